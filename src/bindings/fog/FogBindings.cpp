/*
 * Publishes the fog of war classes to Lua scripts through one entry point, BindWorldFog, which
 * hands the same binder to four local steps. Nothing runs at this stage beyond registration: the
 * fog code executes later, when a script calls a bound name. Scripts reach the configuration, the
 * grid system and the facade through an instance property, while they obtain revealers from a
 * static Get. The script names are string literals, so renaming a C++ member leaves scripts
 * working, whereas changing a literal breaks the scripts that use it.
 */
#include "bindings/fog/FogBindings.h"

#include "lua/Binder.h"
#include "platform/assets/Texture.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "world/fog/FOWBehaviour.h"
#include "world/fog/FOWLogic.h"
#include "world/fog/FOWRender.h"
#include "world/fog/FOWRevealer.h"
#include "world/fog/FOWSystem.h"
#include "world/fog/FogConfig.h"

namespace Nimbus {

namespace {

void BindConfiguration(Lua::Binder& lua) {
    // The lambda spells out its reference return type because a plain lambda would deduce a value
    // and give scripts a copy, so that changes to FogDataId or FogAlpha would miss the shared
    // object. The constants are turned into std::string here, so scripts get text of their own and
    // not a view into the class.
    lua.Class<FogConfig, NBConfig>("FogConfig")
        .StaticProperty("instance", []() -> FogConfig& { return FogConfig::instance(); })
        .Constant("FOG_CONFIG_FILE", std::string(FogConfig::FOG_CONFIG_FILE))
        .Constant("FOG_CONFIG", std::string(FogConfig::FOG_CONFIG))
        .Constant("FOG_CONFIG_ID_KEY", std::string(FogConfig::FOG_CONFIG_ID_KEY))
        .Constant("FOG_CONFIG_VALUE_KEY", std::string(FogConfig::FOG_CONFIG_VALUE_KEY))
        .Constant("FOG_CONFIG_ALPHA_KEY", std::string(FogConfig::FOG_CONFIG_ALPHA_KEY))
        .Method("LoadFogConfig", &FogConfig::LoadFogConfig)
        .Method("CheckFogData", &FogConfig::CheckFogData)
        .Method("LoadFogCfg", &FogConfig::LoadFogCfg)
        .Property("FogDataId", &FogConfig::FogDataId, &FogConfig::SetFogDataId)
        .Property("FogDatas", &FogConfig::FogDatas, &FogConfig::SetFogDatas)
        .Property("FogAlpha", &FogConfig::FogAlpha, &FogConfig::SetFogAlpha);
}

void BindRevealers(Lua::Binder& lua) {
    // Registered ahead of the two revealer kinds below, which name it as their base and so share
    // its position, radius, Update and Release.
    lua.Class<FOWRevealer>("FOWRevealer")
        .Static("Get", [] { return FOWRevealer::Get(); })
        .Method("IsValid", &FOWRevealer::IsValid)
        .Method("GetPosition", &FOWRevealer::GetPosition)
        .Method("GetRadius", &FOWRevealer::GetRadius)
        .Method("Update", &FOWRevealer::Update)
        .Method("Release", &FOWRevealer::Release);
    // Get is bound again for this class so that the name leads to its own Get and not to the one
    // of the base. Contains takes a reference and passes on its address, so a call that comes
    // through here never hands over a null pointer.
    lua.Class<FOWCharactorRevealer, FOWRevealer>("FOWCharactorRevealer")
        .Static("Get", [] { return FOWCharactorRevealer::Get(); })
        .Static("Contains", [](Transform& transform) { return FOWCharactorRevealer::Contains(&transform); })
        .Method("InitInfo", &FOWCharactorRevealer::InitInfo)
        .Method("CheckIsValid", &FOWCharactorRevealer::CheckIsValid);
    // m_leftMS is exposed for reading alone: a script can look at the remaining value but has to
    // go through InitInfo to supply new data.
    lua.Class<FOWTempRevealer, FOWRevealer>("FOWTempRevealer")
        .Static("Get", [] { return FOWTempRevealer::Get(); })
        .Method("InitInfo", &FOWTempRevealer::InitInfo)
        .Method("Dispose", &FOWTempRevealer::Dispose)
        .ReadOnly("m_leftMS", &FOWTempRevealer::m_leftMS);
}

void BindSystem(Lua::Binder& lua) {
    // AddRevealer and RemoveRevealer take a shared pointer to the base class, so character and
    // temporary revealers both pass through the same two functions. The entries texture,
    // blendFactor and elapsed have a getter and no setter. The Field entries bind members
    // directly, so a script's write lands in the object without any setter running to check or
    // react to it.
    lua.Class<FOWSystem, Component>("FOWSystem")
        .StaticProperty("instance", []() -> FOWSystem& { return FOWSystem::instance(); })
        .Static("AddRevealer", [](const std::shared_ptr<FOWRevealer>& revealer) { FOWSystem::AddRevealer(revealer); })
        .Static("RemoveRevealer",
                [](const std::shared_ptr<FOWRevealer>& revealer) { FOWSystem::RemoveRevealer(revealer); })
        .Static("DudgeUnLoadCache", &FOWSystem::DudgeUnLoadCache)
        .Method("Init", &FOWSystem::Init)
        .Method("Startup", &FOWSystem::Startup)
        .Method("Dispose", &FOWSystem::Dispose)
        .Method("RenderImmediately", &FOWSystem::RenderImmediately)
        .Method("IsVisible", &FOWSystem::IsVisible)
        .Method("IsExplored", &FOWSystem::IsExplored)
        .Property("texture", &FOWSystem::texture)
        .Property("blendFactor", &FOWSystem::blendFactor)
        .Property("elapsed", &FOWSystem::elapsed)
        .Field("worldSize", &FOWSystem::worldSize)
        .Field("textureSize", &FOWSystem::textureSize)
        .Field("updateFrequency", &FOWSystem::updateFrequency)
        .Field("textureBlendTime", &FOWSystem::textureBlendTime)
        .Field("blurIterations", &FOWSystem::blurIterations)
        .Field("radiusOffsetX", &FOWSystem::radiusOffsetX)
        .Field("radiusOffsetY", &FOWSystem::radiusOffsetY)
        .Field("enableSystem", &FOWSystem::enableSystem)
        .Field("enableRender", &FOWSystem::enableRender)
        .Field("enableFog", &FOWSystem::enableFog)
        .Field("enableDebug", &FOWSystem::enableDebug)
        .Field("textureSaveTime", &FOWSystem::textureSaveTime);
    lua.Class<FOWRender, Component>("FOWRender")
        .Method("Activate", &FOWRender::Activate)
        .Method("IsActive", &FOWRender::IsActive)
        .Field("unexploredColor", &FOWRender::unexploredColor)
        .Field("exploredColor", &FOWRender::exploredColor)
        .Field("mMat", &FOWRender::mMat);
    // Several names here also exist on FOWSystem, such as enableFog and blurIterations, but they
    // are bound to separate members: writing one through a script does not by itself write the
    // other. The offset differs in shape too, a single radiusOffset here against radiusOffsetX and
    // radiusOffsetY there.
    lua.Class<FOWBehaviour, Component>("FOWBehaviour")
        .Method("OnDistory", &FOWBehaviour::OnDistory)
        .Field("enableFog", &FOWBehaviour::enableFog)
        .Field("enableRender", &FOWBehaviour::enableRender)
        .Field("enableSystem", &FOWBehaviour::enableSystem)
        .Field("updateFrequency", &FOWBehaviour::updateFrequency)
        .Field("textureBlendTime", &FOWBehaviour::textureBlendTime)
        .Field("blurIterations", &FOWBehaviour::blurIterations)
        .Field("radiusOffset", &FOWBehaviour::radiusOffset);
}

void BindFacade(Lua::Binder& lua) {
    // No constructor is bound, so a script gets this object from the instance property and calls
    // the methods on that shared object.
    lua.Class<FOWLogic>("FOWLogic")
        .StaticProperty("instance", []() -> FOWLogic& { return FOWLogic::instance(); })
        .Method("Init", &FOWLogic::Init)
        .Method("Update", &FOWLogic::Update)
        .Method("AddCharactor", &FOWLogic::AddCharactor)
        .Method("AddTempRevealer", &FOWLogic::AddTempRevealer)
        .Method("RemoveTempRevealer", &FOWLogic::RemoveTempRevealer)
        .Method("CreateRender", &FOWLogic::CreateRender)
        .Method("ActivateRender", &FOWLogic::ActivateRender)
        .Method("Hide", &FOWLogic::Hide)
        .Method("Show", &FOWLogic::Show)
        .Method("ClearCache", &FOWLogic::ClearCache)
        .Method("IsExplored", &FOWLogic::IsExplored)
        .Method("Dispose", &FOWLogic::Dispose);
}

} // namespace

void BindWorldFog(Lua::Binder& lua) {
    BindConfiguration(lua);
    // Revealers are registered before the system because the system's AddRevealer and
    // RemoveRevealer have FOWRevealer in their signatures.
    BindRevealers(lua);
    BindSystem(lua);
    BindFacade(lua);
}

} // namespace Nimbus
