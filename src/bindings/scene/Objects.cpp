/*
 * Publishes the foundation of the scene bindings to Lua: layers, engine-wide managers, input and
 * trigger listeners, and the handles that wrap scene objects. BindSceneObjects runs three
 * file-local functions on one Binder. A script creates a listener with New, connects to its
 * signals, and adds it to a behaviour or a dynamic object. NBU3dObject and NBU3dDynObject are the
 * base handles that the model and effect classes build on, so a change to them reaches those types
 * as well.
 */
#include "bindings/scene/SceneBindings.h"
#include "engine/objects/IAudioManager.h"
#include "engine/objects/NBEngine.h"
#include "engine/objects/NBU3dDynObject.h"
#include "engine/scene/SceneCharacter.h"
#include "lua/Binder.h"
#include "resources/loading/NBResourceManager.h"

namespace Nimbus {

namespace {

/// A scene character owns the avatar whose parts carry its listeners, so a listener looks back at it weakly; any other
/// target is kept by the listener, as the script may hold it nowhere else.
template <class Listener>
std::shared_ptr<Listener> MakeTargeted(Value target) {
    // AsObject gives an empty result when the script value is not a SceneCharacter, which makes
    // this both the type test and the access. It has to come before the move of target further
    // down, since a moved-from value could no longer be examined.
    if (const auto character = target.AsObject<SceneCharacter>()) {
        // The cast to Shared& selects the listener constructor that does not keep the target
        // alive. A strong reference here would close a ring from character to avatar to listener
        // and back, and reference counting alone never frees a ring.
        return std::make_shared<Listener>(static_cast<Shared&>(*character));
    }
    // Ownership of the script value passes into the listener, so the target lives at least as long
    // as the listener holds it.
    return std::make_shared<Listener>(std::move(target));
}

using Clicks = std::shared_ptr<BehaviourListener>;
using Triggers = std::shared_ptr<TriggerListener>;

void BindRoot(Lua::Binder& lua) {
    // Layers are constants in a plain table, not an enum registration as for EBehaviourType below.
    // A layer missing from this list has no name in scripts even if it exists in C++, so a new one
    // has to be added here by hand.
    lua.Table("ELayer")
        .Constant("Layer_Default", ELayer::Layer_Default)
        .Constant("Layer_IgnoreRaycast", ELayer::Layer_IgnoreRaycast)
        .Constant("Layer_UI", ELayer::Layer_UI)
        .Constant("Layer_UI_2D", ELayer::Layer_UI_2D)
        .Constant("Layer_GameObject", ELayer::Layer_GameObject)
        .Constant("Layer_Decal", ELayer::Layer_Decal)
        .Constant("Layer_Ground", ELayer::Layer_Ground)
        .Constant("Layer_ModelRTT", ELayer::Layer_ModelRTT)
        .Constant("Layer_MainPlayer", ELayer::Layer_MainPlayer)
        .Constant("Layer_TerrainObject", ELayer::Layer_TerrainObject)
        .Constant("Layer_PreGameObject", ELayer::Layer_PreGameObject)
        .Constant("Layer_PreEffect", ELayer::Layer_PreEffect)
        .Constant("Layer_ObjectCanvas", ELayer::Layer_ObjectCanvas);
    // Most engine properties have only a getter, so a script cannot replace those managers by
    // assignment; sceneMgr and tempRoot also have setters and can be swapped at run time. The
    // getters run on each access, so a script that keeps the result in a local will not notice a
    // later swap.
    lua.Table("NBEngine")
        .Static("InitRes", &NBEngine::InitRes)
        .Static("Regiest", &NBEngine::Regiest)
        .Static("RegiestAudioManager", &NBEngine::RegiestAudioManager)
        .StaticProperty("resMgr", &NBEngine::resMgr)
        .StaticProperty("audioResMgr", &NBEngine::audioResMgr)
        .StaticProperty("lanResMgr", &NBEngine::lanResMgr)
        .StaticProperty("animationResMgr", &NBEngine::animationResMgr)
        .StaticProperty("audioMgr", &NBEngine::audioMgr)
        .StaticProperty("objRoot", &NBEngine::objRoot)
        .StaticProperty("sceneMgr", &NBEngine::sceneMgr, &NBEngine::SetSceneMgr)
        .StaticProperty("tempRoot", &NBEngine::tempRoot, &NBEngine::SetTempRoot);
}

void BindListeners(Lua::Binder& lua) {
    lua.Enum<EBehaviourType>("EBehaviourType",
                             {{"e_BehaviourType_MainPlayer", EBehaviourType::e_BehaviourType_MainPlayer},
                              {"e_BehaviourType_OtherPlayer", EBehaviourType::e_BehaviourType_OtherPlayer},
                              {"e_BehaviourType_Npc", EBehaviourType::e_BehaviourType_Npc},
                              {"e_BehaviourType_Monster", EBehaviourType::e_BehaviourType_Monster},
                              {"e_BehaviourType_Item", EBehaviourType::e_BehaviourType_Item},
                              {"e_BehaviourType_TransPoint", EBehaviourType::e_BehaviourType_TransPoint},
                              {"e_BehaviourType_GatherObject", EBehaviourType::e_BehaviourType_GatherObject},
                              {"e_BehaviourType_Weapon", EBehaviourType::e_BehaviourType_Weapon},
                              {"e_BehaviourType_OtherWeapon", EBehaviourType::e_BehaviourType_OtherWeapon},
                              {"e_BehaviourType_Terrain", EBehaviourType::e_BehaviourType_Terrain},
                              {"e_BehaviourType_Other", EBehaviourType::e_BehaviourType_Other},
                              {"e_BehaviourType_Build", EBehaviourType::e_BehaviourType_Build},
                              {"e_BehaviourType_RiskEvent", EBehaviourType::e_BehaviourType_RiskEvent},
                              {"e_BehaviourType_UI3D", EBehaviourType::e_BehaviourType_UI3D}});
    // The lambdas accept a shared BehaviourListener and discard any native result. RemoveListener
    // takes the listener itself and not a handle or number, so a script that wants to detach one
    // later has to keep it after adding it.
    lua.Class<NBBehaviour>("NBBehaviour")
        .Method("AddListener", [](NBBehaviour& self, const Clicks& listener) { self.AddListener(listener); })
        .Method("RemoveListener", [](NBBehaviour& self, const Clicks& listener) { self.RemoveListener(listener); })
        .Method("WeOnMouseDown", &NBBehaviour::WeOnMouseDown)
        .Method("WeOnMouseUp", &NBBehaviour::WeOnMouseUp)
        .Method("WeOnMouseUpAsButton", &NBBehaviour::WeOnMouseUpAsButton)
        .Method("WeOnMouseEnter", &NBBehaviour::WeOnMouseEnter)
        .Method("WeOnMouseExit", &NBBehaviour::WeOnMouseExit)
        .Method("OnCancelSelect", &NBBehaviour::OnCancelSelect);
    // Same pattern as NBBehaviour, but for TriggerListener; the two listener kinds are separate
    // types and cannot be passed in each other's place.
    lua.Class<NBTriggerBehaviour>("NBTriggerBehaviour")
        .Method("AddListener", [](NBTriggerBehaviour& self, const Triggers& listener) { self.AddListener(listener); })
        .Method("RemoveListener",
                [](NBTriggerBehaviour& self, const Triggers& listener) { self.RemoveListener(listener); });
    // Common base of the two listener classes that follow, so target and the switching of
    // interaction are bound once. target has no setter: it is fixed from the script's side when
    // New is called, and aiming at something else takes a new listener.
    lua.Class<TargetedListener, SignalSet>("TargetedListener")
        .Method("EnableInteractive", &TargetedListener::EnableInteractive)
        .Method("DisableInteractive", &TargetedListener::DisableInteractive)
        .Property("target", &TargetedListener::target)
        .Field("mIsEnable", &TargetedListener::mIsEnable);
    // New goes through MakeTargeted, not a constructor, so that the choice between weak and owning
    // target is made for every listener a script creates. It returns the shared pointer type that
    // the AddListener and AddBehaviourListener lambdas take. The signals are read-only properties:
    // scripts connect to them but cannot replace them.
    lua.Class<BehaviourListener, TargetedListener>("BehaviourListener")
        .Static("New", &MakeTargeted<BehaviourListener>)
        .Method("NBOnMouseDown", &BehaviourListener::NBOnMouseDown)
        .Method("NBOnMouseUp", &BehaviourListener::NBOnMouseUp)
        .Method("NBOnMouseUpAsButton", &BehaviourListener::NBOnMouseUpAsButton)
        .Property("mouseDownSignal", &BehaviourListener::mouseDownSignal)
        .Property("mouseUpSignal", &BehaviourListener::mouseUpSignal)
        .Property("mouseUpAsButtonSignal", &BehaviourListener::mouseUpAsButtonSignal);
    // Uses the same factory, instantiated for trigger listeners, so the ownership rule for
    // characters holds here too. Any further listener type bound this way needs both constructors
    // that MakeTargeted calls.
    lua.Class<TriggerListener, TargetedListener>("TriggerListener")
        .Static("New", &MakeTargeted<TriggerListener>)
        .Property("triggerEnterSignal", &TriggerListener::triggerEnterSignal)
        .Property("triggerStaySignal", &TriggerListener::triggerStaySignal)
        .Property("triggerExitSignal", &TriggerListener::triggerExitSignal);
}

void BindHandles(Lua::Binder& lua) {
    // LocalPosition is read with the getter of that name but assigned through MoveToLocal, while
    // SetLocalPosition is bound as a method of its own. In a script, assigning LocalPosition and
    // calling SetLocalPosition therefore run different native functions. The constructor's name
    // argument is optional, both attach methods default their last two vectors to zero, and
    // Destroy defaults its flag to false.
    lua.Class<NBU3dObject>("NBU3dObject")
        .Constructor<std::optional<std::string>>()
        .Property("LocalPosition", &NBU3dObject::LocalPosition, &NBU3dObject::MoveToLocal)
        .Method("SetLocalPosition", &NBU3dObject::SetLocalPosition)
        .Method("NewGameObject", &NBU3dObject::NewGameObject)
        .Method("CopyGameObject", &NBU3dObject::CopyGameObject)
        .Method("AttachGameObject", &NBU3dObject::AttachGameObject, Vector3(0), Vector3(0))
        .Method("DetachGameObject", &NBU3dObject::DetachGameObject)
        .Method("AttachU3dObject", &NBU3dObject::AttachU3dObject, Vector3(0), Vector3(0))
        .Method("DetachU3dObject", &NBU3dObject::DetachU3dObject)
        .Method("Destroy", &NBU3dObject::Destroy, false)
        .Property("Visible", &NBU3dObject::Visible, &NBU3dObject::SetVisible)
        .Property("Position", &NBU3dObject::Position, &NBU3dObject::SetPosition)
        .Property("Direction", &NBU3dObject::Direction, &NBU3dObject::SetDirection)
        .Property("LocalDirection", &NBU3dObject::LocalDirection, &NBU3dObject::SetLocalDirection)
        .Property("Scale", &NBU3dObject::Scale, &NBU3dObject::SetScale)
        .Property("Layer", &NBU3dObject::Layer, &NBU3dObject::SetLayer)
        .Property("Parent", &NBU3dObject::Parent, &NBU3dObject::SetParent)
        .Property("Name", &NBU3dObject::Name, &NBU3dObject::SetName)
        .Property("GameObject", &NBU3dObject::GameObject)
        .Property("TransForm", &NBU3dObject::TransForm)
        .Property("IsExist", &NBU3dObject::IsExist);
    // Trigger listeners can be added and removed here, but behaviour listeners only added, and
    // those need an EBehaviourType as well. ID has no setter; a script passes a new id through
    // RefreshDynObject.
    lua.Class<NBU3dDynObject, NBU3dObject>("NBU3dDynObject")
        .Method("RefreshDynObject",
                [](NBU3dDynObject& self, std::uint32_t id, std::optional<MaterialOverrides> mats) {
                    // Leaving out the materials means a default MaterialOverrides, the same rule
                    // that NBU3dEffect follows for its own RefreshDynObject. Keep both wrappers
                    // alike, or the same script call would act differently on an effect.
                    self.RefreshDynObject(id, mats.value_or(MaterialOverrides()));
                })
        .Method("AddBehaviourListener", [](NBU3dDynObject& self, EBehaviourType type,
                                           const Clicks& listener) { self.AddBehaviourListener(type, listener); })
        .Method("AddTriggerListener",
                [](NBU3dDynObject& self, const Triggers& listener) { self.AddTriggerListener(listener); })
        .Method("RemoveTriggerListener",
                [](NBU3dDynObject& self, const Triggers& listener) { self.RemoveTriggerListener(listener); })
        .Property("TriggerEnable", &NBU3dDynObject::TriggerEnable, &NBU3dDynObject::SetTriggerEnable)
        .Property("IsTrigger", &NBU3dDynObject::IsTrigger, &NBU3dDynObject::SetIsTrigger)
        .Property("ID", &NBU3dDynObject::ID)
        .Property("Behaviour", &NBU3dDynObject::Behaviour)
        .Field("m_triggerBehaviour", &NBU3dDynObject::m_triggerBehaviour)
        .Field("m_collider", &NBU3dDynObject::m_collider);
}

} // namespace

// The handles come last, after the listener types and EBehaviourType that their methods take as
// arguments.
void BindSceneObjects(Lua::Binder& lua) {
    BindRoot(lua);
    BindListeners(lua);
    BindHandles(lua);
}

} // namespace Nimbus
