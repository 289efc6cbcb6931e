/*
 * Registers models, animations and avatars with Lua, together with the enum tables they take as
 * arguments. BindModels publishes the names first, then the ways to create a model, then the
 * model's members, and last the avatar types, one of which derives from the model. Model creation
 * funnels through NewModel, which turns an optional material argument into a definite one before
 * calling NBU3dModel::Create. Most other entries are plain member pointers; lambdas appear where a
 * native signature does not suit a script.
 */
#include "bindings/scene/SceneBindings.h"
#include "engine/objects/NBAnimationManager.h"
#include "engine/objects/NBAvatar.h"
#include "lua/Binder.h"
#include "platform/animation/Animation.h"
#include "platform/render/Material.h"
#include "resources/loading/NBResourceManager.h"

namespace Nimbus {

namespace {

using Clicks = std::shared_ptr<BehaviourListener>;
using Overrides = std::optional<MaterialOverrides>;

void BindNames(Lua::Binder& lua) {
    // Tables hold animation numbers that have no name.
    for (const auto& [name, value] : AnimationNames()) {
        // Flags is called once per entry with a one-element list, so this relies on repeated calls
        // with the same name adding to the table and not replacing it. The skeleton names below
        // depend on the same behaviour.
        lua.Flags<EAnimName>("EAnimName", {{name, value}});
    }
    // These two are listed by hand, while the loop below names the slots by number.
    lua.Flags<ESkeleton>("ESkeleton", {{"eCapsuleBottom", ESkeleton::eCapsuleBottom}, {"eCount", ESkeleton::eCount}});
    // Covers the values 0 to SlotCount - 1, with the name taken from NameOf. A slot added inside
    // that range reaches Lua without an edit here, provided NameOf knows it; a value beyond the
    // range must be listed by hand.
    for (std::size_t i = 0; i < NBSkeleton::SlotCount; ++i) {
        const auto slot = static_cast<ESkeleton>(i);
        lua.Flags<ESkeleton>("ESkeleton", {{NameOf(slot), slot}});
    }
    auto partTypes = lua.Table("NBAvatarPartType");
    partTypes.StaticProperty("Names", &NBAvatarPartType::Names);
    // The pairs come as (type, name), the reverse of the (name, value) pairs of AnimationNames
    // above. The name becomes the key and the type its value: a pair (3, "Foo") would give
    // NBAvatarPartType.Foo = 3.
    for (const auto& [type, name] : NBAvatarPartType::Names()) {
        partTypes.Constant(name, type);
    }
    lua.Enum<EMountModelType>("EMountModelType", {{"eMountZhan", EMountModelType::eMountZhan},
                                                  {"eMountZuo", EMountModelType::eMountZuo},
                                                  {"eMountFei", EMountModelType::eMountFei}});
    lua.Enum<EXRayMatType>("EXRayMatType",
                           {{"EXRayMatType_None", EXRayMatType::EXRayMatType_None},
                            {"EXRayMatType_MainPlayer", EXRayMatType::EXRayMatType_MainPlayer},
                            {"EXRayMatType_MainPlayerWeapon", EXRayMatType::EXRayMatType_MainPlayerWeapon},
                            {"EXRayMatType_Num", EXRayMatType::EXRayMatType_Num}});
    lua.Enum<PetrifiedType>("PetrifiedType", {{"Hide", PetrifiedType::Hide}, {"Shader", PetrifiedType::Shader}});
}

// Common end of the four New forms below. The mats argument overwrites options.mats, so a caller
// that filled that member in options would lose it; pass materials through the parameter.
ModelPtr NewModel(const std::string& name, std::uint32_t id, Overrides mats, ModelOptions options) {
    // Moving the optional first lets value_or move the contained overrides out instead of copying
    // them. When it is empty, a default MaterialOverrides is used.
    options.mats = std::move(mats).value_or(MaterialOverrides());
    return NBU3dModel::Create(name, id, std::move(options));
}

void BindModelConstructors(Lua::Binder& lua) {
    using Name = const std::string&;
    // Four functions share the name New and are told apart by their arguments. After name and id,
    // the third argument is material overrides, a callback, a parent Transform or a mount type;
    // the last two forms both take six arguments, so that third one alone separates them. The
    // trailing nullptr belongs to the first form and stands in for resMgr when a script leaves it
    // out.
    lua.Class<NBU3dModel, NBU3dDynObject>("NBU3dModel")
        .Static(
            "New",
            [](Name name, std::uint32_t id, Overrides mats, NBEngine::Manager resMgr) {
                return NewModel(name, id, std::move(mats), {.resMgr = std::move(resMgr)});
            },
            nullptr)
        .Static("New",
                [](Name name, std::uint32_t id, OnModelLoadDone done, Overrides mats) {
                    return NewModel(name, id, std::move(mats), {.LogicDone = std::move(done)});
                })
        .Static("New",
                [](Name name, std::uint32_t id, Transform* parent, OnModelLoadDone done, Overrides mats, bool visible) {
                    // Designated initializers must follow the declaration order in ModelOptions,
                    // here LogicDone, parent, bVisibleModel; reordering those members breaks the
                    // build. Members not named keep the defaults of the struct, so this form sets
                    // no mountType.
                    return NewModel(name, id, std::move(mats),
                                    {.LogicDone = std::move(done), .parent = parent, .bVisibleModel = visible});
                })
        .Static("New", [](Name name, std::uint32_t id, EMountModelType mount, OnModelLoadDone done, Overrides mats,
                          bool visible) {
            // The mount form names no parent, so that option stays at its default.
            return NewModel(name, id, std::move(mats),
                            {.LogicDone = std::move(done), .bVisibleModel = visible, .mountType = mount});
        });
}

void BindModel(Lua::Binder& lua) {
    // Opens the same class name a second time to add members to the New functions registered
    // before, so the type and base must match in both places. AttachGameObject is bound twice:
    // NBU3dModel's own skeleton version hides the inherited one in C++, which is why the second
    // line names NBU3dObject explicitly. Values after a member pointer fill its last parameters,
    // because a member pointer carries no default arguments; PlayAnimation without its last four
    // runs with 1.0, false, 0.0, false.
    lua.Class<NBU3dModel, NBU3dDynObject>("NBU3dModel")
        .Method("LoadCompleted", Lua::Overload<const std::shared_ptr<Asset>&>(&NBU3dModel::LoadCompleted))
        .Method("LoadCompleted", Lua::Overload<const Entity&>(&NBU3dModel::LoadCompleted))
        .Method("AttachGameObject", Lua::Overload<ESkeleton, Entity*, Vector3, Vector3>(&NBU3dModel::AttachGameObject),
                Vector3(0), Vector3(0))
        .Method("AttachGameObject", &NBU3dObject::AttachGameObject, Vector3(0), Vector3(0))
        .Method("GetObjectType", &NBU3dModel::GetObjectType)
        .Method("DetachObject", &NBU3dModel::DetachObject)
        .Method("GetSkeleton", &NBU3dModel::GetSkeleton)
        .Method("ResetSkeletonPoint", &NBU3dModel::ResetSkeletonPoint)
        .Method("SetLayer", &NBU3dModel::SetLayer)
        .Method("SetIBehaviourListener", &NBU3dModel::SetIBehaviourListener)
        .Method("SetBehaviousBoxCtrl", &NBU3dModel::SetBehaviousBoxCtrl)
        .Method("PlayAnimation", &NBU3dModel::PlayAnimation, 1.0f, false, 0.0f, false)
        .Method("SetAnimationFream", &NBU3dModel::SetAnimationFream)
        .Method("StopAnimation", &NBU3dModel::StopAnimation)
        .Method("RestarAnimation", &NBU3dModel::RestarAnimation)
        .Method("SetAnimSpeed", &NBU3dModel::SetAnimSpeed)
        .Method("GetAnimLength", &NBU3dModel::GetAnimLength)
        .Method("AnimLength", &NBU3dModel::AnimLength)
        .Method("AddAnimationClip", &NBU3dModel::AddAnimationClip)
        .Method("AttachAnimation", &NBU3dModel::AttachAnimation)
        .Method("WaitAnimPlay", &NBU3dModel::WaitAnimPlay)
        .Method("SetPetrified", &NBU3dModel::SetPetrified)
        .Method("FadeOut", &NBU3dModel::FadeOut)
        .Method("CloseShader", &NBU3dModel::CloseShader)
        .Method("OriginalShader", &NBU3dModel::OriginalShader)
        .Method("SetMaterial", &NBU3dModel::SetMaterial, nullptr)
        .Method("SetColor", &NBU3dModel::SetColor)
        .Method("SetShaderWithKeywords", &NBU3dModel::SetShaderWithKeywords)
        .Method("AttachU3dModel", &NBU3dModel::AttachU3dModel)
        .Method("AttachRideModel", &NBU3dModel::AttachRideModel)
        .Method("SyncSkeleton", &NBU3dModel::SyncSkeleton)
        .Method("SyncChildObject", &NBU3dModel::SyncChildObject)
        .Property("VisibleModel", &NBU3dModel::VisibleModel, &NBU3dModel::SetVisibleModel)
        .Property("ModelDirection", &NBU3dModel::ModelDirection, &NBU3dModel::SetModelDirection)
        .Property("XRayType", &NBU3dModel::XRayType, &NBU3dModel::SetXRayType)
        .Property("isLoaded", &NBU3dModel::isLoaded)
        .Property("RealModel", &NBU3dModel::RealModel)
        .Property("ResourceName", &NBU3dModel::ResourceName)
        .Property("Radius", &NBU3dModel::Radius)
        .Property("MountModelType", &NBU3dModel::MountModelType)
        .Field("CurAnimName", &NBU3dModel::CurAnimName)
        .Field("CurAnimSpeed", &NBU3dModel::CurAnimSpeed)
        .Field("CharCtrlEnable", &NBU3dModel::CharCtrlEnable)
        .Field("BoxCtrlEnable", &NBU3dModel::BoxCtrlEnable)
        .Field("SendLoadDone", &NBU3dModel::SendLoadDone)
        .StaticField("EmpytModel", &NBU3dModel::EmpytModel);
    lua.Class<PetrifiedControl>("PetrifiedControl").Method("SetPetrifiedState", &PetrifiedControl::SetPetrifiedState);
    // The trailing 1.0f, false and 0.0f match speed, push and time of the lambda, so a script may
    // pass just the player and the two animation names.
    lua.Class<NBAnimationManager>("NBAnimationManager")
        .StaticProperty("instance", &NBAnimationManager::instance)
        .Static("AttachToAnimation", &NBAnimationManager::AttachToAnimation)
        .Method(
            "PlayAnimation",
            [](const NBAnimationManager& self, Animation* player, EAnimName now, EAnimName next, float speed, bool push,
               float time) {
                // The native call takes a shared AnimationState between push and time, which a
                // script does not supply. A local pointer fills the place and is released on
                // return, so the script receives only the function's result.
                std::shared_ptr<AnimationState> queued;
                return self.PlayAnimation(player, now, next, speed, push, queued, time);
            },
            1.0f, false, 0.0f)
        .Method("SetAnimationFream", &NBAnimationManager::SetAnimationFream)
        .Method("StopAnimation", &NBAnimationManager::StopAnimation)
        .Method("RestarAnimation", &NBAnimationManager::RestarAnimation);
}

void BindAvatar(Lua::Binder& lua) {
    // Of the five constructor arguments the last three have defaults: eMainObject for both
    // skeletons and MOUNT for the final int, so two are enough. Mats goes through lambdas because
    // the member is a pointer. The getter returns a copy of the overrides, so a script must assign
    // the changed value back; the setter replaces the content and leaves the pointer itself alone,
    // so it must already point to an object.
    lua.Class<NBAvatarPartData>("NBAvatarPartData")
        .Constructor<int, std::uint32_t, ESkeleton, ESkeleton, int>(ESkeleton::eMainObject, ESkeleton::eMainObject,
                                                                    NBAvatarPartType::MOUNT)
        .Method("Equals", &NBAvatarPartData::Equals)
        .Method("Clone", &NBAvatarPartData::Clone)
        .Property("Type", &NBAvatarPartData::Type)
        .Field("ModelID", &NBAvatarPartData::ModelID)
        .Field("TgtType", &NBAvatarPartData::TgtType)
        .Field("SrcSke", &NBAvatarPartData::SrcSke)
        .Field("TgtSke", &NBAvatarPartData::TgtSke)
        .Field("PartName", &NBAvatarPartData::PartName)
        .Property(
            "Mats", [](const NBAvatarPartData& self) { return *self.Mats; },
            [](NBAvatarPartData& self, MaterialOverrides mats) { *self.Mats = std::move(mats); })
        .Field("AnimResDic", &NBAvatarPartData::AnimResDic);
    // Derives from NBU3dModel, so a part also offers the model members bound earlier. Apd can be
    // replaced through its setter, while NbAvatar can only be read.
    lua.Class<NBAvatarPart, NBU3dModel>("NBAvatarPart")
        .Static("New", &NBAvatarPart::Create, nullptr)
        .Property("Apd", &NBAvatarPart::Apd, &NBAvatarPart::SetApd)
        .Property("NbAvatar", &NBAvatarPart::NbAvatar);
    lua.Table("NBAvatarPartAniMappingMgr").Static("GetTgaAni", &NBAvatarPartAniMappingMgr::GetTgaAni);
    // The manager argument may be left out and is then null. The listener lambdas fix the listener
    // type to a shared BehaviourListener and return nothing to the script. PlayAnimation repeats
    // the defaults used for NBU3dModel, so a change to one set should be made in both to keep
    // calls alike. AvatarParts is bound read-only; parts are added and removed through the
    // methods.
    lua.Class<NBAvatar>("NBAvatar")
        .Constructor<Transform*, NBEngine::Manager>(nullptr)
        .Method("AddBehaviourListener", [](NBAvatar& self, EBehaviourType type,
                                           const Clicks& listener) { self.AddBehaviourListener(type, listener); })
        .Method("AddBehaviourListenerByPart", [](NBAvatar& self, EBehaviourType type, const Clicks& listener,
                                                 int part) { self.AddBehaviourListenerByPart(type, listener, part); })
        .Method("AddBehaviourListenerByAllPart",
                [](NBAvatar& self, EBehaviourType type, const Clicks& listener) {
                    self.AddBehaviourListenerByAllPart(type, listener);
                })
        .Method("AddAvatarPart", &NBAvatar::AddAvatarPart)
        .Method("AddAvatarParts", &NBAvatar::AddAvatarParts)
        .Method("RefreshPartLayerPoint", &NBAvatar::RefreshPartLayerPoint)
        .Method("GetPartByType", &NBAvatar::GetPartByType)
        .Method("GetAvatarPart", &NBAvatar::GetAvatarPart)
        .Method("RemoveAvatarPartByType", &NBAvatar::RemoveAvatarPartByType)
        .Method("RemoveAllAvatarPart", &NBAvatar::RemoveAllAvatarPart)
        .Method("Destory", &NBAvatar::Destory)
        .Method("GetSkeleton", &NBAvatar::GetSkeleton)
        .Method("GetCameraSkeleton", &NBAvatar::GetCameraSkeleton)
        .Method("AttachGo", &NBAvatar::AttachGo, Vector3(0), Vector3(0))
        .Method("SetPosition", &NBAvatar::SetPosition)
        .Method("PlayAnimation", &NBAvatar::PlayAnimation, 1.0f, false, 0.0f, false)
        .Method("StopAnimation", &NBAvatar::StopAnimation)
        .Method("RestarAnimation", &NBAvatar::RestarAnimation)
        .Method("SetPetrified", &NBAvatar::SetPetrified)
        .Method("SetAnimationSpeed", &NBAvatar::SetAnimationSpeed)
        .Method("PlayAction", &NBAvatar::PlayAction)
        .Method("IsDone", &NBAvatar::IsDone)
        .Method("GetBodyAnimLength", &NBAvatar::GetBodyAnimLength)
        .Property("Scale", &NBAvatar::Scale, &NBAvatar::SetScale)
        .Property("Layer", &NBAvatar::Layer, &NBAvatar::SetLayer)
        .Property("Visible", &NBAvatar::Visible, &NBAvatar::SetVisible)
        .Property("XRayType", &NBAvatar::XRayType, &NBAvatar::SetXRayType)
        .Field("parent", &NBAvatar::parent)
        .ReadOnly("AvatarParts", &NBAvatar::AvatarParts);
}

} // namespace

// BindModelConstructors and BindModel fill one class between them, and BindAvatar comes after both
// because NBAvatarPart names that class as its base.
void BindModels(Lua::Binder& lua) {
    BindNames(lua);
    BindModelConstructors(lua);
    BindModel(lua);
    BindAvatar(lua);
}

} // namespace Nimbus
