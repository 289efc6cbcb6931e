/*
 * Registers the client's global context with the script binder, so that scripts can start at
 * `GameInstance` and walk from there to the signals, managers, models and the running app.
 * `BindClient` is the way in: it lets the libraries bind their classes first and then calls the
 * local functions, which cover one group of classes apiece. For objects the getters give out
 * references, pointers or shared owners, so scripts work on the same state as the C++ code. The
 * quoted names are what scripts spell, and they have to stay when a C++ member is renamed.
 */
#include "app/GameInstanceBindings.h"

#include "account/MartenPlatformModel.h"
#include "app/EngineFacade.h"
#include "app/GameInstance.h"
#include "app/LogicApp.h"
#include "app/StartUpHandler.h"
#include "battle/flow/FightManage.h"
#include "battle/flow/FightPlayback.h"
#include "bindings/Bindings.h"
#include "config/GameConfig.h"
#include "config/PlatformConfig.h"
#include "engine/audio/AudioManager.h"
#include "engine/look/SettingManager.h"
#include "engine/scene/NBScene.h"
#include "framework/actions/ActionProcessor.h"
#include "framework/core/EventManager.h"
#include "framework/core/HardWareManager.h"
#include "login/LoginData.h"
#include "login/LoginService.h"
#include "lua/Binder.h"
#include "resources/downloads/AliyunOSSManager.h"
#include "resources/pools/NBObjectPool.h"
#include "story/plot/DialogModel.h"
#include "story/plot/DialogSignal.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/managers/StrDBConfigManager.h"
#include "ui/content/ui3d/ModelRTTMgr.h"
#include "ui/content/ui3d/UI3dObjectCanvas.h"
#include "ui/content/waiting/WaitMsgManager.h"
#include "ui/framework/windows/BaseWindow.h"
#include "ui/framework/windows/CommonUISignal.h"
#include "ui/framework/windows/UIDynamicAtlas.h"
#include "ui/framework/windows/UIManager.h"
#include "world/characters/NBPlayer.h"
#include "world/scene/NBGameScene.h"
#include "world/scene/SceneModels.h"
#include "world/scene/SceneSignal.h"

namespace Nimbus {

namespace {

/// Scripts know every signal as the one class "Signal".
template <class Set, auto Getter>
BaseSignal& SignalOf(Set& set) {
    // The getter is a template argument, so `SignalOf<EngineSignal, &EngineSignal::started>` is a
    // plain function with its own address and nothing captured. Returning `BaseSignal&` drops the
    // signal's own type while still referring to the signal inside the set.
    return (set.*Getter)();
}

void BindSignalSets(Lua::Binder& lua) {
    lua.Class<EngineSignal, SignalSet>("EngineSignal")
        .Property("started", &SignalOf<EngineSignal, &EngineSignal::started>)
        .Property("LoginSuccess", &SignalOf<EngineSignal, &EngineSignal::LoginSuccess>);
    // The lambdas spell out their reference return types because a lambda without one returns by
    // value, and scripts would then not get the set that C++ dispatches on. `scene` and `plot` are
    // calls on the registry, while `commanUI`, `engine` and `login` are its data members.
    lua.Class<SignalInstance>("SignalInstance")
        .Property("commanUI", [](SignalInstance& self) -> CommonUISignal& { return self.commanUI; })
        .Property("engine", [](SignalInstance& self) -> EngineSignal& { return self.engine; })
        .Property("scene", [](SignalInstance& self) -> SceneSignal& { return self.scene(); })
        .Property("login", [](SignalInstance& self) -> LoginSignal& { return self.login; })
        .Property("plot", [](SignalInstance& self) -> DialogSignal& { return self.plot(); })
        .Property("SignalSets", [](SignalInstance&) { return ModuleSignals::instance().Sets(); })
        .Method("GetSignal",
                [](SignalInstance& self, const std::string& module, const std::string& name) -> BaseSignal& {
                    // A name not yet requested makes a new signal, so a misspelt name gives a
                    // signal that nobody dispatches instead of an error. Since names are compared
                    // exactly, "Ready" and "ready" would be two signals.
                    return self.GetSignal(module, name);
                });
}

void BindManagers(Lua::Binder& lua) {
    // Getters that already return what scripts need are bound as member pointers; the lambdas wrap
    // a raw address in `Lua::Permanent`. A wrapped object has to outlive its use by scripts: the
    // clients behind `bugupOSSMgr` and `gfxInvoker` are owned by the `ManagerInstance` itself.
    // `uiDynamicAtlas` is no member of it, so that lambda ignores its argument and asks the
    // singleton.
    lua.Class<ManagerInstance>("ManagerInstance")
        .Property("fightMgr", &ManagerInstance::fightMgr)
        .Property("hardWare", &ManagerInstance::hardWare)
        .Property("setting", [](ManagerInstance& self) { return Lua::Permanent<SettingManager>{&self.setting()}; })
        .Property("uiDynamicAtlas",
                  [](ManagerInstance&) { return Lua::Permanent<UIDynamicAtlas>{&UIDynamicAtlas::instance()}; })
        .Property("cfgPlatform", &ManagerInstance::cfgPlatform)
        .Property("cfgGame", &ManagerInstance::cfgGame)
        .Property("modelRTTMgr", &ManagerInstance::modelRTTMgr)
        .Property("ObjectCanvasMgr", &ManagerInstance::ObjectCanvasMgr)
        .Property("aliyunOSSMgr",
                  [](ManagerInstance& self) { return Lua::Permanent<AliyunOSSManager>{&self.aliyunOSSMgr()}; })
        .Property("bugupOSSMgr",
                  [](ManagerInstance& self) { return Lua::Permanent<AliyunOSSManager>{&self.bugupOSSMgr()}; })
        .Property("gfxInvoker",
                  [](ManagerInstance& self) { return Lua::Permanent<AsyncActionProcessor>{&self.gfxInvoker()}; });
    lua.Class<LoadModel>("LoadModel")
        .Field("fontName", &LoadModel::fontName)
        .Field("LoadInitFile1Done", &LoadModel::LoadInitFile1Done)
        .Field("LoadInitFile2Done", &LoadModel::LoadInitFile2Done)
        .Field("CurLoadOrder", &LoadModel::CurLoadOrder)
        .Static("GetLoadingProgress1", &LoadModel::GetLoadingProgress1)
        .Static("GetLanguageUrl", &LoadModel::GetLanguageUrl)
        .Static("GetShareResPath", &LoadModel::GetShareResPath);
    // `martenPlatform` has no getter on `ModelInstance`; it is a singleton that appears here so
    // that scripts find it beside the other models.
    lua.Class<ModelInstance>("ModelInstance")
        .Property("load", &ModelInstance::load)
        .Property("login", &ModelInstance::login)
        .Property("plot", &ModelInstance::plot)
        .Property("scene", &ModelInstance::scene)
        .Property("maps", &ModelInstance::maps)
        .Property("npcs", &ModelInstance::npcs)
        .Property("martenPlatform",
                  [](ModelInstance&) -> MartenPlatformModel& { return MartenPlatformModel::instance(); });
}

// The instance is asked for on each read rather than stored at binding time, and it can be null,
// which the boot routines test for as well. `UIRoot` gets its value from the boot once the UI root
// is made.
void BindApp(Lua::Binder& lua) {
    lua.Class<LogicApp>("LogicApp")
        .StaticProperty("instance", [] { return LogicApp::instance(); })
        .Field("UIRoot", &LogicApp::UIRoot);
}

void BindContext(Lua::Binder& lua) {
    // Properties given two functions can be assigned by scripts: `strConfig`, `ServerTime` and
    // `ClientTime`. The lambdas for `mainChar` and `hero` return by value, so a script receives
    // its own share of the character instead of a reference to the context's pointer.
    // `UnloadResource` is a property too: reading it creates the routine, which the reader then
    // has to run.
    lua.Class<GameInstance>("GameInstance")
        .StaticProperty("signals", &GameInstance::signals)
        .StaticProperty("mgrs", &GameInstance::mgrs)
        .StaticProperty("model", &GameInstance::model)
        .StaticProperty("scene", &GameInstance::scene)
        .StaticProperty("uim", &UIManager::instance)
        .StaticProperty("LoginServiceIns", [] { return &LoginService::instance(); })
        .StaticProperty("mainChar", [] { return GameInstance::mainChar(); })
        .StaticProperty("hero", [] { return GameInstance::hero(); })
        .StaticProperty("strConfigs", &GameInstance::strConfigs)
        .StaticProperty("strConfig", &GameInstance::strConfig, &GameInstance::SetStrConfig)
        .StaticProperty("configs", &GameInstance::configs)
        .StaticProperty("eventMgr", [] { return Lua::Permanent<EventManager>{&GameInstance::eventMgr()}; })
        .StaticProperty("audioMgr", &GameInstance::audioMgr)
        .StaticProperty("fightPlaybackMgr", &GameInstance::fightPlaybackMgr)
        .StaticProperty("modelObjectPool", &GameInstance::modelObjectPool)
        .StaticProperty("waitMsg", &GameInstance::waitMsg)
        .StaticProperty("ServerTime", &GameInstance::ServerTime, &GameInstance::SetServerTime)
        .StaticProperty("ClientTime", &GameInstance::ClientTime, &GameInstance::SetClientTime)
        .StaticProperty("CurTimeStamp", &GameInstance::CurTimeStamp)
        .StaticProperty("OnlineTime", &GameInstance::OnlineTime)
        .StaticProperty("UnloadResource", &GameInstance::UnloadResource);
}

void BindStartUp(Lua::Binder& lua) {
    lua.Class<StartUpHandler, Component>("StartUpHandler")
        .StaticProperty("PlatformRoot", &StartUpHandler::PlatformRoot);
}

} // namespace

// `BindAll` goes first because the classes below build on types that these functions do not
// register themselves, such as the bases `SignalSet` and `Component`.
void BindClient(Lua::Binder& lua) {
    BindAll(lua);
    BindSignalSets(lua);
    BindManagers(lua);
    BindContext(lua);
    BindApp(lua);
    BindStartUp(lua);
}

} // namespace Nimbus
