/*
 * Gives Lua access to how the scene looks: camera fades and animation, quality levels,
 * post-processing, shaders, sorting layers and video. BindLook runs three file-local functions
 * that register into the same Binder. Singletons are published through static properties that
 * return a pointer to the native object, so scripts and C++ work on the same state. Components are
 * registered with their base class and without a constructor, while VideoOper can be constructed
 * from a script.
 */
#include "bindings/scene/SceneBindings.h"
#include "engine/camera/CameraFade.h"
#include "engine/camera/CameraHelper.h"
#include "engine/camera/NBCameraCtrl.h"
#include "engine/camera/NBCharaLightEffect.h"
#include "engine/look/GaussianBlur.h"
#include "engine/look/Lightmaps.h"
#include "engine/look/NBShaderCtrlManager.h"
#include "engine/look/NBVideoPlayer.h"
#include "engine/look/PostProcessLayerManager.h"
#include "engine/look/QualitySettings.h"
#include "engine/look/QualityStates.h"
#include "engine/look/SetSortlayer.h"
#include "engine/look/SettingManager.h"
#include "engine/look/Shadows.h"
#include "engine/look/VideoOper.h"
#include "lua/Binder.h"
#include "lua/LuaTable.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"

namespace Nimbus {
namespace {

void BindCameraHelpers(Lua::Binder& lua) {
    // The methods go through CameraFade's own code, while CurrentScreenOverlayColor is bound as a
    // plain data member, so assigning it runs none of them.
    lua.Class<CameraFade, Component>("CameraFade")
        .Method("SetColor", &CameraFade::SetColor)
        .Method("TweenTo", &CameraFade::TweenTo)
        .Method("TweenOut", &CameraFade::TweenOut)
        .Method("Die", &CameraFade::Die)
        .Method("SetScreenOverlayColor", &CameraFade::SetScreenOverlayColor)
        .Field("CurrentScreenOverlayColor", &CameraFade::CurrentScreenOverlayColor);
    using Anchored = Routine (*)(std::uint32_t, Transform&, bool, bool, float);
    using OnRig = Routine (*)(std::uint32_t);
    // PlayCameraAni has two native forms, and the casts pick one each: five arguments (id,
    // Transform, two bools, float) or the id alone. The cast must match the whole signature,
    // including the Routine return type, so changing either native signature means changing the
    // matching alias above.
    lua.Table("CameraHelper")
        .Static("SetCameraColor", &CameraHelper::SetCameraColor)
        .Static("TweenColorOut", &CameraHelper::TweenColorOut)
        .Static("TweenColorTo", &CameraHelper::TweenColorTo)
        .Static("PlayCameraAni", static_cast<Anchored>(&CameraHelper::PlayCameraAni))
        .Static("PlayCameraAni", static_cast<OnRig>(&CameraHelper::PlayCameraAni));
    // IsLongPress and LastTouchPoint have a getter and no setter, so scripts read them as results;
    // LongPressIntervate is a data member that scripts can also set.
    lua.Class<NBCameraCtrl, Component>("NBCameraCtrl")
        .Property("IsLongPress", &NBCameraCtrl::IsLongPress)
        .Property("LastTouchPoint", &NBCameraCtrl::LastTouchPoint)
        .Field("LongPressIntervate", &NBCameraCtrl::LongPressIntervate);
    // LightDir is written through SetLightDir, whereas the rim values, flags and materials are
    // bound as data members. Turning LightDir into a plain field would bypass whatever its setter
    // does.
    lua.Class<NBCharaLightEffect, Component>("NBCharaLightEffect")
        .Method("ChangeMaterialColor", &NBCharaLightEffect::ChangeMaterialColor)
        .Property("LightDir", &NBCharaLightEffect::LightDir, &NBCharaLightEffect::SetLightDir)
        .Field("luaTable", &NBCharaLightEffect::luaTable)
        .Field("daytimeRim", &NBCharaLightEffect::daytimeRim)
        .Field("duskRim", &NBCharaLightEffect::duskRim)
        .Field("nightRim", &NBCharaLightEffect::nightRim)
        .Field("isReceive", &NBCharaLightEffect::isReceive)
        .Field("resetvalues", &NBCharaLightEffect::resetvalues)
        .Field("materials", &NBCharaLightEffect::materials);
}

void BindQuality(Lua::Binder& lua) {
    using namespace QualitySetting;
    using Type = QualitySettingType;
    // Scripts see the dotted name in full, although the C++ side shortens it with a
    // using-directive and an alias. Moving the C++ namespace would not change these strings; they
    // have to be kept as scripts spell them.
    lua.Enum<Type>("Nimbus.QualitySetting.QualitySettingType", {{"CameraPost", Type::CameraPost},
                                                                {"CameraDepth", Type::CameraDepth},
                                                                {"Fog", Type::Fog},
                                                                {"Shader", Type::Shader},
                                                                {"Shadows", Type::Shadows}});
    // instance() returns a reference, and its address is wrapped in Lua::Permanent, so Lua gets
    // the one shared object and not a copy. Settings made from a script are thus the ones that C++
    // reads from the same instance.
    lua.Class<GameQualitySettings>("Nimbus.QualitySetting.GameQualitySettings")
        .StaticProperty("instance",
                        [] { return Lua::Permanent<GameQualitySettings>{&GameQualitySettings::instance()}; })
        .Method("SetQualityByType", &GameQualitySettings::SetQualityByType)
        .Method("GetQualityByType", &GameQualitySettings::GetQualityByType)
        .Method("SetCameraPostProcessSet", &GameQualitySettings::SetCameraPostProcessSet)
        .Method("GetCameraPostProcessSetting", &GameQualitySettings::GetCameraPostProcessSetting)
        .Method("GetCameraPostBloom", &GameQualitySettings::GetCameraPostBloom)
        .Method("SetFogsetting", &GameQualitySettings::SetFogsetting)
        .Method("GetFogSetting", &GameQualitySettings::GetFogSetting)
        .Method("SetCameraDepth", &GameQualitySettings::SetCameraDepth)
        .Method("GetCameraDepthSetting", &GameQualitySettings::GetCameraDepthSetting)
        .Method("SetShaderVarients", &GameQualitySettings::SetShaderVarients)
        .Method("GetShaderVarentSetting", &GameQualitySettings::GetShaderVarentSetting);
    // The three switch methods are separate entry points, so a script selects a state by choosing
    // the method and not by passing a level.
    lua.Class<QualitySettingManager>("Nimbus.QualitySetting.QualitySettingManager")
        .StaticProperty("instance",
                        [] { return Lua::Permanent<QualitySettingManager>{&QualitySettingManager::instance()}; })
        .Method("SwtichToLowerState", &QualitySettingManager::SwtichToLowerState)
        .Method("SwtichToMiddleState", &QualitySettingManager::SwtichToMiddleState)
        .Method("SwtichToHigherState", &QualitySettingManager::SwtichToHigherState);
    // Instance and static members share this table: SetQualityLevel and RefreshRealLigth need the
    // object from instance, while ApplyScreenSizeSetting, HalfRes and the static fields are
    // reached on the class itself. The SwitchQuality lambda states its BaseSignal& return type on
    // purpose: a deduced type would drop the reference and return a signal by value, so a listener
    // added by a script would not land on the manager's own signal.
    lua.Class<SettingManager>("SettingManager")
        .StaticProperty("instance", [] { return Lua::Permanent<SettingManager>{&SettingManager::instance()}; })
        .Method("SetQualityLevel", &SettingManager::SetQualityLevel)
        .Property("SwitchQuality", [](SettingManager& manager) -> BaseSignal& { return manager.SwitchQuality(); })
        .Method("RefreshRealLigth", &SettingManager::RefreshRealLigth)
        .Static("ApplyScreenSizeSetting", &SettingManager::ApplyScreenSizeSetting)
        .StaticProperty("HalfRes", &SettingManager::HalfRes, &SettingManager::SetHalfRes)
        .StaticField("ScreenLockSize", &SettingManager::ScreenLockSize)
        .StaticField("originHeight", &SettingManager::originHeight)
        .StaticField("ratio", &SettingManager::ratio);
    lua.Class<LODSettingBase, Component>("LODSettingBase")
        .Property("CurrentRate", &LODSettingBase::CurrentRate, &LODSettingBase::SetCurrentRate);
}

void BindLookComponents(Lua::Binder& lua) {
    // The accessor is spelled Instance with a capital here, while the other singletons in these
    // bindings use instance. Lua names are case-sensitive, so the two spellings are not
    // interchangeable.
    lua.Class<PostProcessLayerManager>("PostProcessLayerManager")
        .StaticProperty("Instance",
                        [] { return Lua::Permanent<PostProcessLayerManager>{&PostProcessLayerManager::Instance()}; })
        .Method("Init", &PostProcessLayerManager::Init)
        .Method("SetItemEnable", &PostProcessLayerManager::SetItemEnable)
        .Method("SetItemEnableByCamera", &PostProcessLayerManager::SetItemEnableByCamera)
        .Method("SetPostProcessEnable", &PostProcessLayerManager::SetPostProcessEnable);
    // EnableWhenActive and IsMainScene are read-only from this table; the enabled state is changed
    // by calling SetItemEnabled.
    lua.Class<PostProcessLayerItem, Component>("PostProcessLayerItem")
        .Property("EnableWhenActive", &PostProcessLayerItem::EnableWhenActive)
        .Property("IsMainScene", &PostProcessLayerItem::IsMainScene)
        .Method("SetItemEnabled", &PostProcessLayerItem::SetItemEnabled);
    lua.Class<PostEffectBase, Component>("PostEffectBase").Property("_Material", &PostEffectBase::_Material);
    // Names PostEffectBase as its base, which is registered just before it and carries the
    // read-only _Material property, so only the blur's own parameters are listed here.
    lua.Class<GaussianBlur, PostEffectBase>("GaussianBlur")
        .Field("BlurRadius", &GaussianBlur::BlurRadius)
        .Field("downSample", &GaussianBlur::downSample)
        .Field("iteration", &GaussianBlur::iteration);
    lua.Enum<ShaderType>("ShaderType", {{"Model", ShaderType::Model}, {"Water", ShaderType::Water}});
    lua.Class<NBMaterShaderCtrl, Component>("NBMaterShaderCtrl")
        .Method("SetShader", &NBMaterShaderCtrl::SetShader)
        .Method("SetXEffectShader", &NBMaterShaderCtrl::SetXEffectShader)
        .Field("type", &NBMaterShaderCtrl::type)
        .Field("renderers", &NBMaterShaderCtrl::renderers)
        .Field("bXEffect", &NBMaterShaderCtrl::bXEffect)
        .Field("needUpdate", &NBMaterShaderCtrl::needUpdate);
    // SetDeep is a call into the component, while sortingOrder and isChangeChild are data members;
    // writing those two does not by itself run SetDeep.
    lua.Class<SetSortlayer, Component>("SetSortlayer")
        .Method("SetDeep", &SetSortlayer::SetDeep)
        .Field("sortingOrder", &SetSortlayer::sortingOrder)
        .Field("isChangeChild", &SetSortlayer::isChangeChild);
    // The clip name and both callbacks are data members with no method beside them, so a script
    // configures the player purely by assignment.
    lua.Class<NBVideoPlayer, Component>("NBVideoPlayer")
        .Field("videoName", &NBVideoPlayer::videoName)
        .Field("onPlayStart", &NBVideoPlayer::onPlayStart)
        .Field("onPlayFinish", &NBVideoPlayer::onPlayFinish);
    // The constructor takes a single unsigned number. Position, direction, the keep-alive flag and
    // both callbacks are not constructor arguments, so a script has to assign them on the object
    // after creating it.
    lua.Class<VideoOper, Oper>("VideoOper")
        .Constructor<std::uint32_t>()
        .Field("pos", &VideoOper::pos)
        .Field("dir", &VideoOper::dir)
        .Field("isDontDestroyOnLoad", &VideoOper::isDontDestroyOnLoad)
        .Field("onStartPlay", &VideoOper::onStartPlay)
        .Field("onFinshPlay", &VideoOper::onFinshPlay);
}

} // namespace

void BindLook(Lua::Binder& lua) {
    BindCameraHelpers(lua);
    BindQuality(lua);
    BindLookComponents(lua);
}

} // namespace Nimbus
