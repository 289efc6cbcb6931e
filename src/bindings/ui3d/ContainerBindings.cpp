/*
 * Registers the avatar container, the effect container and their helper types with the Lua binder,
 * so that scripts can drive them. The three local functions take the same binder by reference and
 * only add entries to it, and BindContainers runs them in turn as the single entry point. The
 * quoted names are what scripts see: a C++ member can be renamed as long as its string stays,
 * while a changed string breaks the scripts that use it, odd spellings included.
 */
#include "bindings/ui3d/Ui3dBindings.h"

#include "engine/camera/NBCharaLightEffect.h"
#include "engine/scene/SceneCharacter.h"
#include "lua/Binder.h"
#include "platform/animation/AnimationClip.h"
#include "platform/physics/Collider.h"
#include "resources/loading/NBResourceManager.h"
#include "ui/content/containers/NBUIAvatarContainer.h"
#include "ui/content/containers/NBUIEffectContainer.h"
#include "ui/content/containers/UIModel.h"
#include "ui/framework/windows/NBComponent.h"
#include "ui/framework/windows/NBLuaWindow.h"

namespace Nimbus {

namespace {

using Container = NBUIAvatarContainer;
using Listener = std::shared_ptr<BehaviourListener>;
using Loaded = Container::Loaded;

// UpdateAvatar is overloaded, so its bare address would be ambiguous, and the two aliases spell
// out the signatures to pick from. Ids takes seven integers, Skin takes a SkinInfoPtr and five
// integers, and both end with the listener and the loaded callback. If either C++ signature
// changes, its alias must change too or the cast stops compiling.
void BindAvatarContainer(Lua::Binder& lua) {
    using Ids = void (Container::*)(std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t,
                                    std::uint32_t, std::uint32_t, Listener, Loaded);
    using Skin = void (Container::*)(SkinInfoPtr, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t,
                                     std::uint32_t, Listener, Loaded);
    // Values after a member pointer line up with its last parameters: the two nullptrs of
    // UpdateAvatar fall on Listener and Loaded, so a script can leave both out.
    lua.Class<Container, Component>("NBUIAvatarContainer")
        .StaticField("m_oneAniType", &Container::m_oneAniType)
        .Property("TAvatar", &Container::TAvatar)
        .Property("clickListenerObj", &Container::ClickListenerObj)
        .Property("idResource", &Container::IdResource)
        .Method("Init", &Container::Init)
        .Method("UpdateAvatar", static_cast<Ids>(&Container::UpdateAvatar), nullptr, nullptr)
        .Method("UpdateAvatar", static_cast<Skin>(&Container::UpdateAvatar), nullptr, nullptr)
        .Method("UpdateAvatarByEudID", &Container::UpdateAvatarByEudID, nullptr, nullptr)
        .Method("RemoveModel", &Container::RemoveModel)
        .Method("PlayAnimation", &Container::PlayAnimation, 1.0f, false, 0.0f, false)
        .Method("PushAnimation", &Container::PushAnimation, 1.0f)
        .Method("PlayAction", &Container::PlayAction)
        .Method("ChangeColor", &Container::ChangeColor)
        .Method("SetDeep", &Container::SetDeep)
        .Method("SetIBehaviourListener", &Container::SetIBehaviourListener)
        .Method("SetCharlightEffect", &Container::SetCharlightEffect)
        .Method("GetTargetScale", &Container::GetTargetScale)
        .Method("SetRenderQueue", &Container::SetRenderQueue)
        .Method("OnLoadFinish", &Container::OnLoadFinish)
        .Method("NBOnMouseDown", &Container::NBOnMouseDown)
        .Method("NBOnMouseUp", &Container::NBOnMouseUp)
        .Method("OnDestory", &Container::OnDestory);
}

void BindEffectContainer(Lua::Binder& lua) {
    using Effects = NBUIEffectContainer;
    using enum Effects::Layer;
    // The script name is plain Layer although the C++ enum is nested in NBUIEffectContainer, so
    // another enum bound as Layer would share that name.
    lua.Enum<Effects::Layer>("Layer", {{"Layer_Default", Layer_Default},
                                       {"Layer_UI", Layer_UI},
                                       {"Layer_UI_2D", Layer_UI_2D},
                                       {"Layer_ModelRTT", Layer_ModelRTT},
                                       {"Layer_PreEffect", Layer_PreEffect},
                                       {"Layer_BackEffect", Layer_BackEffect}});
    lua.Class<NBUIEffect, NBU3dEffect>("NBUIEffect").Static("New", &NBUIEffect::Create);
    // Writes to effect go through SetEffect, while the three Field entries expose data members
    // directly and run no setter.
    lua.Class<Effects, Component>("NBUIEffectContainer")
        .Method("Play", &Effects::Play, nullptr, nullptr)
        .Method("RemoveEffect", &Effects::RemoveEffect)
        .Method("SetDeep", &Effects::SetDeep)
        .Method("AddLoadHandle", &Effects::AddLoadHandle)
        .Property("effect", &Effects::effect, &Effects::SetEffect)
        .Field("onEffectPlayOver", &Effects::onEffectPlayOver)
        .Field("loadedFunc", &Effects::loadedFunc)
        .Field("parentComponent", &Effects::parentComponent);
}

void BindHelpers(Lua::Binder& lua) {
    lua.Class<UIModel>("UIModel")
        .Constructor<>()
        .Field("m_ObjectModel", &UIModel::m_ObjectModel)
        .Method("Init", &UIModel::Init)
        .Method("SetObjectModel", &UIModel::SetObjectModel)
        .Method("SetPosition", &UIModel::SetPosition)
        .Method("SetScale", &UIModel::SetScale)
        .Method("SetRotationL", &UIModel::SetRotationL)
        .Method("SetRotationR", &UIModel::SetRotationR);
    // A table rather than a class, because both functions are static and need no object.
    lua.Table("HeadFaceManager")
        .Static("AddHead", &HeadFaceManager::AddHead)
        .Static("RemoveHead", &HeadFaceManager::RemoveHead);
}

} // namespace

void BindContainers(Lua::Binder& lua) {
    BindAvatarContainer(lua);
    BindEffectContainer(lua);
    BindHelpers(lua);
}

} // namespace Nimbus
