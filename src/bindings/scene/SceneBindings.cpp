/*
 * Makes the scene, the elements and characters in it and the actions that move them available to
 * Lua scripts. BindScene is the entry point: it runs the binders of the neighbouring areas, then
 * the local ones, and registers NBScene last. They all add to the same Lua::Binder and keep no
 * state of their own. The order puts a base ahead of the classes built on it here, as with
 * BaseElement before SceneCharacter and NBTerrainBase before NBScene. Where a C++ signature does
 * not suit a script, a small lambda adapts it.
 */
#include "bindings/scene/SceneBindings.h"

#include "engine/camera/NBSceneCamera.h"
#include "engine/scene/GearBase.h"
#include "engine/scene/NBScene.h"
#include "framework/mvc/DisplayObject.h"
#include "framework/oper/NBQueue.h"
#include "lua/Binder.h"
#include "platform/animation/AnimationClip.h"
#include "platform/navigation/Navigation.h"
#include "resources/loading/NBResourceManager.h"

namespace Nimbus {

namespace {

// Moves the actions into a vector behind a shared pointer, the form in which RunActionList and
// RunMoveActionList take them, so that the callee can keep the list after the script's call
// returns. The argument comes by value, so later changes to the script's own table do not reach
// this list. An empty vector gives an empty list, not a null pointer.
MoveActionList ShareList(std::vector<MoveActionPtr> actions) {
    return std::make_shared<std::vector<MoveActionPtr>>(std::move(actions));
}

// Registers the move actions and the manager that runs them. A script builds actions with a
// manager, fills in their fields and passes them back in a table through RunActionList.
void BindMoves(Lua::Binder& lua) {
    lua.Enum<EMoveAction>("EMoveAction", {{"None", EMoveAction::None},
                                          {"Idle", EMoveAction::Idle},
                                          {"Move", EMoveAction::Move},
                                          {"Fly", EMoveAction::Fly},
                                          {"Wait", EMoveAction::Wait},
                                          {"Hide", EMoveAction::Hide}});
    // A script builds one with no arguments and assigns just the fields it wants, since they are
    // plain writable members.
    lua.Class<MoveCallBack>("MoveCallBack")
        .Constructor<>()
        .Method("Clone", &MoveCallBack::Clone)
        .Field("onWalkReady", &MoveCallBack::onWalkReady)
        .Field("onWalkThrough", &MoveCallBack::onWalkThrough)
        .Field("onWalkArrived", &MoveCallBack::onWalkArrived)
        .Field("onWalkUnable", &MoveCallBack::onWalkUnable);
    // The constructor takes the manager by reference, so a script needs an NBMoveActionMgr before
    // it can build an action. IsDone has a getter and no setter: a script can test it but not
    // assign it, while MoveAction, CallBack and EndAniName can be written.
    lua.Class<NBMoveBaseAction>("NBMoveBaseAction")
        .Constructor<NBMoveActionMgr&>()
        .Method("Step", &NBMoveBaseAction::Step)
        .Method("Reset", &NBMoveBaseAction::Reset)
        .Method("ForeDone", &NBMoveBaseAction::ForeDone)
        .Property("IsDone", &NBMoveBaseAction::IsDone)
        .Field("MoveAction", &NBMoveBaseAction::MoveAction)
        .Field("CallBack", &NBMoveBaseAction::CallBack)
        .Field("EndAniName", &NBMoveBaseAction::EndAniName);
    // Idle, fly and walk form a chain, each built on the one before, so a walk action has CallBack
    // from the base and ToPos from the fly action without binding them again.
    lua.Class<NBMoveIdleAction, NBMoveBaseAction>("NBMoveIdleAction").Constructor<NBMoveActionMgr&>();
    lua.Class<NBMoveFlyAction, NBMoveIdleAction>("NBMoveFlyAction")
        .Constructor<NBMoveActionMgr&>()
        .Field("ToPos", &NBMoveFlyAction::ToPos);
    lua.Class<NBMoveWalkAction, NBMoveFlyAction>("NBMoveWalkAction")
        .Constructor<NBMoveActionMgr&>()
        .Method("HaveRoad", &NBMoveWalkAction::HaveRoad)
        .Field("Speed", &NBMoveWalkAction::Speed)
        .Field("Acceleration", &NBMoveWalkAction::Acceleration)
        .Field("AngularSpeed", &NBMoveWalkAction::AngularSpeed)
        .Field("StanDis", &NBMoveWalkAction::StanDis)
        .Field("MoveAniName", &NBMoveWalkAction::MoveAniName);
    lua.Class<NBMoveWaitAction, NBMoveBaseAction>("NBMoveWaitAction")
        .Constructor<NBMoveActionMgr&>()
        .Field("WaitTime", &NBMoveWaitAction::WaitTime)
        .Field("delaTime", &NBMoveWaitAction::delaTime);
    lua.Class<NBMoveHideAction, NBMoveBaseAction>("NBMoveHideAction").Constructor<NBMoveActionMgr&>();
    // No constructor is bound, so a script gets its manager from elsewhere, such as a character's
    // MoveActionMgr. RunActionList goes through a lambda because the script's table arrives as a
    // vector, while the engine wants the shared list that ShareList makes. Writing a setting such
    // as Speed runs its setter. Sc is a wrapper in C++; its getter calls Get on each read, so
    // scripts receive what is inside and not the wrapper.
    lua.Class<NBMoveActionMgr>("NBMoveActionMgr")
        .Method("RunActionList", [](NBMoveActionMgr& self, std::vector<MoveActionPtr> actions,
                                    bool loop) { self.RunActionList(ShareList(std::move(actions)), loop); })
        .Method("Step", &NBMoveActionMgr::Step)
        .Method("NextAction", &NBMoveActionMgr::NextAction)
        .Method("Clear", &NBMoveActionMgr::Clear)
        .Method("RunAction", &NBMoveActionMgr::RunAction)
        .Method("PauseAction", &NBMoveActionMgr::PauseAction)
        .Method("ResumAction", &NBMoveActionMgr::ResumAction)
        .Method("ReviseMove", &NBMoveActionMgr::ReviseMove)
        .Property("Enabled", &NBMoveActionMgr::Enabled, &NBMoveActionMgr::SetEnabled)
        .Property("IsStopped", &NBMoveActionMgr::IsStopped, &NBMoveActionMgr::SetIsStopped)
        .Property("Speed", &NBMoveActionMgr::Speed, &NBMoveActionMgr::SetSpeed)
        .Property("Acceleration", &NBMoveActionMgr::Acceleration, &NBMoveActionMgr::SetAcceleration)
        .Property("AngularSpeed", &NBMoveActionMgr::AngularSpeed, &NBMoveActionMgr::SetAngularSpeed)
        .Property("IsMoving", &NBMoveActionMgr::IsMoving)
        .Property("CurrentAction", &NBMoveActionMgr::CurrentAction)
        .ReadOnly("Nav", &NBMoveActionMgr::Nav)
        .Property("Sc", [](const NBMoveActionMgr& self) { return self.Sc.Get(); });
}

void BindElements(Lua::Binder& lua) {
    // A table of constants, where EMoveAction is registered as an enum. Scripts see only the names
    // listed, Begin and End included, so a new kind in C++ needs a row here.
    lua.Table("ESceneObjectType")
        .Constant("Begin", ESceneObjectType::Begin)
        .Constant("GameObject", ESceneObjectType::GameObject)
        .Constant("Character", ESceneObjectType::Character)
        .Constant("Npc", ESceneObjectType::Npc)
        .Constant("Monster", ESceneObjectType::Monster)
        .Constant("Eudemon", ESceneObjectType::Eudemon)
        .Constant("OtherPlayer", ESceneObjectType::OtherPlayer)
        .Constant("MainPlayer", ESceneObjectType::MainPlayer)
        .Constant("Item", ESceneObjectType::Item)
        .Constant("TransPoint", ESceneObjectType::TransPoint)
        .Constant("GatherObject", ESceneObjectType::GatherObject)
        .Constant("Trainer", ESceneObjectType::Trainer)
        .Constant("Build", ESceneObjectType::Build)
        .Constant("RiskEvent", ESceneObjectType::RiskEvent)
        .Constant("MazeEvent", ESceneObjectType::MazeEvent)
        .Constant("Guide", ESceneObjectType::Guide)
        .Constant("End", ESceneObjectType::End);
    // A property with two functions is read and written through them, so assigning VisibleBody
    // runs SetVisibleBody; one with a getter alone, such as Type or visibleBodySignal, cannot be
    // assigned. The lambda for getSignal fixes its argument as a string_view, which settles the
    // call whatever other forms the function has.
    lua.Class<BaseElement, NBU3dObject>("BaseElement")
        .Constructor<int, NBScene*, std::optional<std::string>>()
        .Method("getSignal", [](BaseElement& self, std::string_view name) { return self.getSignal(name); })
        .Method("GetCameraTarget", &BaseElement::GetCameraTarget)
        .Method("AddToStage", &BaseElement::AddToStage)
        .Method("Breathe", &BaseElement::Breathe)
        .Method("SetPostion", &BaseElement::SetPostion)
        .Method("Remove", &BaseElement::Remove)
        .Method("SetActArea", &BaseElement::SetActArea)
        .Property("ID", &BaseElement::ID, &BaseElement::SetID)
        .Property("Data", &BaseElement::Data, &BaseElement::SetData)
        .Property("HeadFace", &BaseElement::HeadFace, &BaseElement::SetHeadFace)
        .Property("VisibleBody", &BaseElement::VisibleBody, &BaseElement::SetVisibleBody)
        .Property("VisibleHead", &BaseElement::VisibleHead, &BaseElement::SetVisibleHead)
        .Property("VisibleHeadScene", &BaseElement::VisibleHeadScene, &BaseElement::SetVisibleHeadScene)
        .Property("Type", &BaseElement::Type)
        .Property("NBScene", &BaseElement::NBScene)
        .Property("Appear", &BaseElement::Appear)
        .Property("DisAppear", &BaseElement::DisAppear)
        .Property("visibleBodySignal", &BaseElement::visibleBodySignal)
        .Property("visibleHeadSignal", &BaseElement::visibleHeadSignal)
        .Property("visibleHeadSceneSignal", &BaseElement::visibleHeadSceneSignal)
        .ReadOnly("ClickListenerObj", &BaseElement::ClickListenerObj)
        .ReadOnly("TriggerListener", &BaseElement::TriggerListener);
    // With no constructor bound, a script can only use a gear it is given. ID, gearType and
    // triggleEnable are stored straight into the object, with no setter to react.
    lua.Class<GearBase>("GearBase")
        .Method("Init", &GearBase::Init)
        .Property("listenerObj", &GearBase::listenerObj)
        .Field("ID", &GearBase::ID)
        .Field("gearType", &GearBase::gearType)
        .Field("triggleEnable", &GearBase::triggleEnable);
    lua.Class<ObjectHead>("ObjectHead")
        .Method("Destory", &ObjectHead::Destory)
        .Method("SetVisible", &ObjectHead::SetVisible);
}

// The values after a method pointer are defaults for its last parameters. A pointer to a member
// function carries no default arguments, so any in the C++ declaration do not reach scripts and
// have to be repeated here; a change in one place must be made in the other.
void BindCharacter(Lua::Binder& lua) {
    // Three defaults cover the last three of the five constructor parameters, so an id and a scene
    // are enough to build a character. PlayAnimation without its last four arguments runs with
    // 1.0, false, 0.0 and false. MoveTo has six defaults, the first three taken from
    // NBMoveWalkAction, so a plain move from a script uses the walk action's own figures.
    // MoveActionMgr and WalkAction can be used but not replaced.
    lua.Class<SceneCharacter, BaseElement>("SceneCharacter")
        .Constructor<int, NBScene*, NBEngine::Manager, std::optional<std::string>, int>(nullptr, nullptr,
                                                                                        ELayer::Layer_GameObject)
        .Method("RunMoveActionList", [](SceneCharacter& self, std::vector<MoveActionPtr> actions,
                                        bool loop) { self.RunMoveActionList(ShareList(std::move(actions)), loop); })
        .Method("AddAvatarParts", &SceneCharacter::AddAvatarParts)
        .Method("RemoveAvatarPartByType", &SceneCharacter::RemoveAvatarPartByType)
        .Method("GetAvatarPartByType", &SceneCharacter::GetAvatarPartByType)
        .Method("GetSkeleton", &SceneCharacter::GetSkeleton, NBAvatarPartType::None)
        .Method("AttachGo", &SceneCharacter::AttachGo, Vector3(0), Vector3(0))
        .Method("IsDone", &SceneCharacter::IsDone)
        .Method("AddEffect", &SceneCharacter::AddEffect)
        .Method("PlayAnimation", &SceneCharacter::PlayAnimation, 1.0f, false, 0.0f, false)
        .Method("PushAnimation", &SceneCharacter::PushAnimation, 1.0f)
        .Method("StopAnimation", &SceneCharacter::StopAnimation)
        .Method("ReStarAnimation", &SceneCharacter::ReStarAnimation)
        .Method("SetAnimationSpeed", &SceneCharacter::SetAnimationSpeed)
        .Method("PlayAction", &SceneCharacter::PlayAction)
        .Method("SetPetrified", &SceneCharacter::SetPetrified)
        .Method("MoveTo", &SceneCharacter::MoveTo, NBMoveWalkAction::DefaultSpeed,
                NBMoveWalkAction::DefaultAcceleration, NBMoveWalkAction::DefaultAngularSpeed, 0.0f, nullptr,
                EAnimName::Run)
        .Method("HaveRoad", &SceneCharacter::HaveRoad)
        .Method("RunMoveAction", &SceneCharacter::RunMoveAction)
        .Method("PauseMoveAction", &SceneCharacter::PauseMoveAction)
        .Method("ResumMoveAction", &SceneCharacter::ResumMoveAction)
        .Method("ReviseMove", &SceneCharacter::ReviseMove, false)
        .Property("TAvatar", &SceneCharacter::TAvatar)
        .Property("IsMainChar", &SceneCharacter::IsMainChar)
        .Field("AnimAction", &SceneCharacter::AnimAction)
        .ReadOnly("MoveActionMgr", &SceneCharacter::MoveActionMgr)
        .ReadOnly("WalkAction", &SceneCharacter::WalkAction);
}

// Registers the walkability, height and path queries that NBScene inherits; no constructor is
// bound here, so a script asks a scene. The two FixTerrainHeight rows share a name, and the
// argument, a position or an element, decides which one runs. CellSize, MAX_HEIGHT and BanNavMesh
// are class-wide, so scenes share one value of each.
void BindTerrain(Lua::Binder& lua) {
    // Scripts have one kind of number, so the test by cell has a name of its own. The fixes change their
    // argument in place.
    lua.Class<NBTerrainBase>("NBTerrainBase")
        .Method("IsCellWalkable", Lua::Overload<float, float>(&NBTerrainBase::IsCellWalkable))
        .Method("IsCellIndexWalkable", Lua::Overload<int, int>(&NBTerrainBase::IsCellWalkable))
        .Method("FixExactHeight", &NBTerrainBase::FixExactHeight)
        .Method("FixTerrainHeight", Lua::Overload<Vector3&>(&NBTerrainBase::FixTerrainHeight))
        .Method("FixTerrainHeight", Lua::Overload<BaseElement&>(&NBTerrainBase::FixTerrainHeight))
        .Method("CalculatePath", &NBTerrainBase::CalculatePath)
        .Method("FindPath", &NBTerrainBase::FindPath)
        .Method("GetLineReachablePoint", &NBTerrainBase::GetLineReachablePoint)
        .Method("GetTerrainHeight", &NBTerrainBase::GetTerrainHeight)
        .Method("GetCenterPos", &NBTerrainBase::GetCenterPos)
        .Method("GetExactHeightAt", &NBTerrainBase::GetExactHeightAt)
        .Method("reset", &NBTerrainBase::reset)
        .StaticField("CellSize", &NBTerrainBase::CellSize)
        .StaticField("MAX_HEIGHT", &NBTerrainBase::MAX_HEIGHT)
        .StaticField("BanNavMesh", &NBTerrainBase::BanNavMesh);
}

void BindSceneParts(Lua::Binder& lua) {
    lua.Struct<NBSceneInfo>("NBSceneInfo")
        .Static(
            "New",
            [](std::uint32_t id, std::uint32_t typeID, std::uint32_t resID, std::string name) {
                // The three ids have the same type, so swapping two of them would still compile
                // and go unnoticed. New(5, 2, 9, "Town") passes id 5, typeID 2 and resID 9; the
                // name may be left out, as the default after the lambda fills it.
                return NBSceneInfo{id, typeID, resID, std::move(name)};
            },
            "")
        .Field("ID", &NBSceneInfo::ID)
        .Field("typeID", &NBSceneInfo::typeID)
        .Field("resID", &NBSceneInfo::resID)
        .Field("name", &NBSceneInfo::name);
    // The base SignalSet is registered by BindScripting, which BindScene does not call, so the
    // code that sets up the binder has to run both. The signals have getters only: a script can
    // use one but not put another in its place.
    lua.Class<EngineSceneSignal, SignalSet>("Nimbus.Engine.SceneSignal")
        .Property("appearElement", &EngineSceneSignal::appearElement)
        .Property("disappearElement", &EngineSceneSignal::disappearElement)
        .Property("interactive", &EngineSceneSignal::interactive)
        .Property("trigger", &EngineSceneSignal::trigger)
        .Property("progress", &EngineSceneSignal::progress)
        .Property("status", &EngineSceneSignal::status)
        .Property("collision", &EngineSceneSignal::collision)
        .Property("walk_ready", &EngineSceneSignal::walk_ready)
        .Property("walk_through", &EngineSceneSignal::walk_through)
        .Property("walk_arrived", &EngineSceneSignal::walk_arrived)
        .Property("walk_unable", &EngineSceneSignal::walk_unable)
        .Property("walk_sendpath", &EngineSceneSignal::walk_sendpath);
    lua.Class<SceneRender>("SceneRender")
        .Method("StartRender", &SceneRender::StartRender)
        .Method("StopRender", &SceneRender::StopRender)
        .Method("Render", &SceneRender::Render);
    lua.Class<SceneStatusBase>("SceneStatusBase")
        .Constructor<NBScene*>()
        .Method("OnLoaded", &SceneStatusBase::OnLoaded)
        .Method("OnStart", &SceneStatusBase::OnStart)
        .Method("OnDataLoaded", &SceneStatusBase::OnDataLoaded)
        .Method("WaitingAndLoadRes", &SceneStatusBase::WaitingAndLoadRes)
        .Method("OnLoadedError", &SceneStatusBase::OnLoadedError)
        .Method("OnLeaveScene", &SceneStatusBase::OnLeaveScene)
        .Method("WaitShowUIData", &SceneStatusBase::WaitShowUIData);
    lua.Class<ElementLayer, NBU3dObject>("ElementLayer")
        .Method("AddElement", &ElementLayer::AddElement)
        .Method("RemoveElement", &ElementLayer::RemoveElement)
        .Method("GetElement", &ElementLayer::GetElement)
        .Method("RemoveAllElement", &ElementLayer::RemoveAllElement)
        .Method("ClearRemoves", &ElementLayer::ClearRemoves)
        .Method("AddToStage", &ElementLayer::AddToStage);
    // AddListenerItem is registered twice, and the class of the argument decides which overload
    // runs. Both take a reference, so the script must pass an actual object.
    lua.Class<InteractiveLayer, BehaviourListener>("InteractiveLayer")
        .Method("AddListenerItem", Lua::Overload<BaseElement&>(&InteractiveLayer::AddListenerItem))
        .Method("AddListenerItem", Lua::Overload<TriggerListener&>(&InteractiveLayer::AddListenerItem))
        .Method("SetActiveArea", &InteractiveLayer::SetActiveArea)
        .Method("RemoveListenerItem", &InteractiveLayer::RemoveListenerItem);
}

} // namespace

// Registers the whole area, so a caller needs this function and not the ones it runs. The five
// from BindMoves to BindSceneParts are local to this file.
void BindScene(Lua::Binder& lua) {
    BindSceneObjects(lua);
    BindModels(lua);
    BindAvatars(lua);
    BindSceneCamera(lua);
    BindLook(lua);
    BindSound(lua);
    BindEffects(lua);
    BindMoves(lua);
    BindElements(lua);
    BindCharacter(lua);
    BindTerrain(lua);
    BindSceneParts(lua);
    // Fields such as sceneCamera, sceneStatus and mainChar can be replaced from a script; sign,
    // render, interactiveLayer, elements and charList can only be read. RemoveElementById and
    // GetElementById get 0 when their last argument is left out. The static fields are shared by
    // all scenes, so setting IsNeedShow is not limited to the scene at hand.
    lua.Class<NBScene, NBTerrainBase>("NBScene")
        .Constructor<>()
        .Method("loadScene",
                [](NBScene& self, NBSceneInfo info, const NBQueuePtr& queue, Action onComplete,
                   SceneProgress onProgress, std::optional<Routine> onAddSceneObj) {
                    // The info and the callbacks belong to this call and are moved on, while the
                    // queue is borrowed by reference. onAddSceneObj is optional, so a script may
                    // leave it nil; value_or then supplies a default-constructed Routine, and
                    // loadScene receives a Routine in either case.
                    self.loadScene(std::move(info), queue, std::move(onComplete), std::move(onProgress),
                                   onAddSceneObj.value_or(Routine()));
                })
        .Method("Regiest", &NBScene::Regiest)
        .Method("Breathe", &NBScene::Breathe)
        .Method("SetNeedShow", &NBScene::SetNeedShow)
        .Method("SetNoFilter", &NBScene::SetNoFilter)
        .Method("IsInScreen", &NBScene::IsInScreen)
        .Method("AddGearObj", &NBScene::AddGearObj)
        .Method("AddElement", &NBScene::AddElement)
        .Method("RemoveElement", &NBScene::RemoveElement)
        .Method("RemoveElementById", &NBScene::RemoveElementById, 0)
        .Method("GetElementById", &NBScene::GetElementById, 0)
        .Method("RemoveAllElement", &NBScene::RemoveAllElement)
        .Method("ClearRemoves", &NBScene::ClearRemoves)
        .Method("AddCharacter", &NBScene::AddCharacter)
        .Method("RemoveCharacterById", &NBScene::RemoveCharacterById)
        .Method("RemoveCharacter", &NBScene::RemoveCharacter)
        .Method("GetCharacterById", &NBScene::GetCharacterById)
        .Field("data", &NBScene::data)
        .Field("IsLoading", &NBScene::IsLoading)
        .Field("sceneCamera", &NBScene::sceneCamera)
        .Field("sceneStatus", &NBScene::sceneStatus)
        .Field("mainChar", &NBScene::mainChar)
        .ReadOnly("sign", &NBScene::sign)
        .ReadOnly("render", &NBScene::render)
        .ReadOnly("interactiveLayer", &NBScene::interactiveLayer)
        .ReadOnly("elements", &NBScene::elements)
        .ReadOnly("charList", &NBScene::charList)
        .StaticField("disHeroCameraX", &NBScene::disHeroCameraX)
        .StaticField("disHeroCameraZ", &NBScene::disHeroCameraZ)
        .StaticField("halfScreenWidth", &NBScene::halfScreenWidth)
        .StaticField("halfScreenHight", &NBScene::halfScreenHight)
        .StaticField("IsNeedShow", &NBScene::IsNeedShow)
        .StaticField("IsNoFilter", &NBScene::IsNoFilter);
}

} // namespace Nimbus
