#pragma once

#include "app/ClientSignals.h"
#include "config/ModuleSignals.h"
#include "login/LoginSignal.h"
#include "platform/core/Routine.h"

#include <cstdint>
#include <memory>

namespace Nimbus {

class AliyunOSSManager;
class AsyncActionProcessor;
class AudioManager;
class CommonUISignal;
class DialogModel;
class DialogSignal;
class DBConfigManager;
class EventManager;
class GameConfig;
class HardWareManager;
class LoadModel;
class LoginModel;
class MapModel;
class NpcModel;
class SceneModel;
class ModelRTTMgr;
class UI3dObjectCanvasMgr;
class NBObjectPool;
class ModelInstance;
class NBGameScene;
class SceneSignal;
class PlatformConfig;
class SceneCharacter;
class SettingManager;
class StrDBConfigManager;
class WaitMsgManager;

} // namespace Nimbus

namespace Vantor {
class FightManage;
class FightPlaybackMgr;
} // namespace Vantor

namespace Nimbus {

/// The manager set: the singletons that scripts reach, a cloud-storage client of its own, and the graphics invoker
/// through which any thread hands work to the main thread.
class ManagerInstance : public Trackable {
public:
    ManagerInstance();
    ~ManagerInstance();

    Vantor::FightManage& fightMgr() const;
    HardWareManager& hardWare() const;
    SettingManager& setting() const;
    AliyunOSSManager& aliyunOSSMgr() const;
    AliyunOSSManager& bugupOSSMgr();
    PlatformConfig& cfgPlatform() const;
    GameConfig& cfgGame() const;
    ModelRTTMgr& modelRTTMgr() const;
    UI3dObjectCanvasMgr& ObjectCanvasMgr() const;
    AsyncActionProcessor& gfxInvoker() const { return *m_GfxInvoker; }

private:
    std::unique_ptr<AliyunOSSManager> mBugupOSSMgr;
    const std::unique_ptr<AsyncActionProcessor> m_GfxInvoker;
};

/// The signal registry: the fixed sets of the modules, and named signals by module.
class SignalInstance : public Trackable {
public:
    SignalInstance();

    /// Made on first request; both names are compared exactly.
    ModuleSignals::UntypedSignal& GetSignal(const std::string& module, const std::string& name);

    LoadSignal load;
    /// The UI's one set.
    CommonUISignal& commanUI;
    PacketSignal packet;
    EngineSignal engine;
    /// The world's set.
    SceneSignal& scene();
    LoginSignal login;
    /// The dialogue module's set.
    DialogSignal& plot();
};

/// The models of the modules, each owned by its own library.
class ModelInstance : public Trackable {
public:
    ModelInstance();
    ~ModelInstance();

    /// The boot's model, which only the scripts read.
    LoadModel& load() const;
    LoginModel& login() const;
    SceneModel& scene() const;
    MapModel& maps() const;
    NpcModel& npcs() const;
    /// The plot queue and its run settings.
    DialogModel& plot() const;

private:
    const std::shared_ptr<LoadModel> m_load;
};

/// The client's global context, the front door for the program and for the scripts. Each object is made on its first
/// request and lives as long as the engine. Main thread only, but for posting to the graphics invoker.
class NBMainPlayer;

class GameInstance {
public:
    static SignalInstance& signals();
    static ManagerInstance& mgrs();
    static ModelInstance& model();
    static NBGameScene& scene();
    /// Made again, with its engine object, when that is gone.
    static const std::shared_ptr<SceneCharacter>& mainChar();
    /// The game character of `mainChar`, made with it.
    static const std::shared_ptr<NBMainPlayer>& hero();
    static DBConfigManager& configs();
    /// Made again when it is missing.
    static StrDBConfigManager& strConfigs();
    /// The field behind `strConfigs`, as the scripts may read and replace it.
    static const std::shared_ptr<StrDBConfigManager>& strConfig();
    static void SetStrConfig(std::shared_ptr<StrDBConfigManager> config);
    static AudioManager& audioMgr();
    static Vantor::FightPlaybackMgr& fightPlaybackMgr();
    static EventManager& eventMgr();
    static NBObjectPool& modelObjectPool();
    /// The wait-indicator state, which its library keeps for as long as the engine runs.
    static WaitMsgManager& waitMsg();

    static std::uint32_t ServerTime();
    /// Also notes when it was set, for `OnlineTime`.
    static void SetServerTime(std::uint32_t time);
    static std::uint32_t ClientTime();
    static void SetClientTime(std::uint32_t time);
    /// Unix seconds, halves rounded to even, cut to 32 bits.
    static std::uint32_t CurTimeStamp();
    /// Seconds since `ServerTime` was set; wraps like the unsigned 32-bit number it is.
    static std::uint32_t OnlineTime();

    /// Empties the resource managers and the unused assets, and ends a frame later.
    static Routine UnloadResource();
};

} // namespace Nimbus
