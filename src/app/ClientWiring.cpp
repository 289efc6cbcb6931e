#include "app/ClientWiring.h"

#include "app/GameInstance.h"
#include "app/GameInstanceBindings.h"
#include "app/LogicApp.h"
#include "app/battle/EngineFightServices.h"
#include "battle/flow/BattleHandlers.h"
#include "config/ConfigPorts.h"
#include "config/Keys.h"
#include "config/NBEncryptor.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/NBU3dAudio.h"
#include "engine/camera/NBSceneCamera.h"
#include "engine/effects/Registration.h"
#include "engine/look/NBVideoPlayer.h"
#include "engine/look/SettingManager.h"
#include "engine/objects/NBEngine.h"
#include "engine/scene/GearBase.h"
#include "engine/scene/NBScene.h"
#include "engine/scene/WorldPorts.h"
#include "framework/actions/ActionProcessor.h"
#include "framework/core/NBDontDestroyOnLoadMgr.h"
#include "framework/log/Log.h"
#include "framework/log/front/LogSystem.h"
#include "framework/util/engine/ObjectHelpers.h"
#include "helpers/StringTable.h"
#include "lua/LuaScriptManager.h"
#include "net/NetworkHelper.h"
#include "platform/animation/AnimationComponents.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Folders.h"
#include "platform/navigation/Navigation.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Physics.h"
#include "platform/render/Graphics.h"
#include "platform/video/VideoPlayer.h"
#include "platform/widgets/Widget.h"
#include "resources/levels/VersionResourceDownLoad.h"
#include "resources/pools/NBObjectContainer.h"
#include "ui/framework/controls/NBText.h"
#include "ui/framework/controls/Registration.h"
#include "ui/framework/windows/NBUIGlobals.h"
#include "ui/framework/windows/Registration.h"
#include "ui/framework/windows/UIManager.h"

namespace Nimbus {

namespace {

/// The world scene is the plain scene of the global context, and the main character is its own.
class ClientWorld final : public GameWorld {
public:
    NBScene* Scene() override { return &GameInstance::scene(); }
    ElementPtr MainCharacter() override { return GameInstance::mainChar(); }
};

class ClientUiRoots final : public UiRoots {
public:
    Transform* App() override {
        const LogicApp* app = LogicApp::instance();
        Entity* root = app ? app->UIRoot.Get() : nullptr;
        return root ? &root->GetTransform() : nullptr;
    }
};

std::uint32_t MainCharacterId() {
    return Engine::IsRunning() ? GameInstance::mainChar()->ID() : 0;
}

class ClientSettingsOwner final : public SettingsOwner {
public:
    std::uint32_t MainCharacterId() override { return Nimbus::MainCharacterId(); }
};

class ClientQuality final : public QualitySwitch {
public:
    void SwitchQuality(int level) override { SettingManager::instance().SetQualityLevel(level); }
};

class ClientControlSounds final : public ControlSounds {
public:
    void RegiestAudioManager(IAudioManager& manager) override { NBUIGlobals::RegiestAudioManager(&manager); }
};

class ClientFightStage final : public Vantor::FightStage {
public:
    std::uint32_t LocalPlayerId() override { return MainCharacterId(); }
};

class ClientTextParsing final : public UITextParsing {
public:
    void UseStringTable() override {
        NBText::ReigsterTextParsr([](const std::string& text) { return StringHelper::ParseText(text); });
    }
};

/// The battle's handlers are mapped when the game client is made.
class ClientGameHost final : public GameClientHost {
public:
    void BindHandlers(TcpPeer1& gameSocket) override { Vantor::BindBattleHandlers(gameSocket); }
};

/// Stops the sockets' threads at the end of the run, while the main-thread queue that they post to still exists.
class NetworkRun final : public System {
public:
    void Stop() override { NetworkHelper::Shutdown(); }
};

LogKind ToLogKind(Log_Type type) {
    switch (type) {
    case Log_Type::LT_Error:
        return LogKind::Error;
    case Log_Type::LT_Warn:
        return LogKind::Warning;
    default:
        return LogKind::Log;
    }
}

void WriteToConsole(Log_Type type, std::string_view format, ValueSpan arguments) {
    EngineLog::Write(ToLogKind(type), FormatValues(format, arguments));
}

void RegisterComponents() {
    RegisterRenderComponents();
    RegisterAnimationComponents();
    RegisterAudioComponents();
    RegisterPhysicsComponents();
    RegisterNavigationComponents();
    RegisterParticleComponents();
    RegisterVideoComponents();
    RegisterWidgetComponents();
    RegisterFrameworkComponents();
    RegisterUtilComponents();
    RegisterPoolComponents();
    RegisterObjectComponents();
    RegisterSceneComponents();
    RegisterCameraComponents();
    RegisterEffectComponents();
    RegisterSoundComponents();
    RegisterLookComponents();
    RegisterControlComponents();
    RegisterWindowComponents();
    RegisterAppComponents();
}

/// Hands the shipped keys to the libraries that use them. Without them the sockets get none, so that every connect
/// fails and says why, and no bundle opens.
NetworkSettings ReadNetworkSettings(AsyncActionProcessor& mainThread) {
    NetworkSettings settings;
    settings.postToMainThread = [&mainThread](Action action) { mainThread.QueueAction(std::move(action)); };
    try {
        Keys keys = Keys::Read(Folders::Package());
        NBEncryptor::SetKeys(keys);
        settings.cipherKey = std::move(keys.socketCipher);
        settings.preamble = std::move(keys.socketPreamble);
        Log::SetUploadKeys(std::move(keys.logToken), std::move(keys.logBody));
    } catch (const std::exception& error) {
        EngineLog::Error("{0}", error.what());
    }
    return settings;
}

} // namespace

struct ClientWiring::Wired {
    ClientWorld world;
    ClientUiRoots uiRoots;
    ClientSettingsOwner settingsOwner;
    ClientQuality quality;
    ClientControlSounds controlSounds;
    VersionResourceGate levelPackages;
    EngineFightServices fightServices;
    ClientFightStage fightStage;
    ClientTextParsing textParsing;

    GameWorld::Wiring worldWiring{world};
    UiRoots::Wiring uiRootsWiring{uiRoots};
    SettingsOwner::Wiring settingsOwnerWiring{settingsOwner};
    QualitySwitch::Wiring qualityWiring{quality};
    ControlSounds::Wiring controlSoundsWiring{controlSounds};
    UITextParsing::Wiring textParsingWiring{textParsing};
    LevelPackages::Wiring levelPackagesWiring{levelPackages};
    Vantor::FightServices::Wiring fightServicesWiring{fightServices};
    Vantor::FightStage::Wiring fightStageWiring{fightStage};
};

ClientWiring::ClientWiring() : m_wired(std::make_unique<Wired>()) {
    LogSystem::OnOutput.Add(&WriteToConsole);
}

ClientWiring::~ClientWiring() {
    // The engine has ended, and with it the workers that battles run on.
    Vantor::ShutDownBattles();
    LogSystem::OnOutput.Remove(&WriteToConsole);
}

void ClientWiring::Start() {
    RegisterComponents();
    LuaScriptManager::instance().SetBindings(&BindClient);
    NetworkHelper::Ports().gameClient = std::make_shared<ClientGameHost>();
    Engine::Get<NetworkRun>();
    NetworkHelper::Init(ReadNetworkSettings(GameInstance::mgrs().gfxInvoker()));
    ControlSounds::Get().RegiestAudioManager(GameInstance::audioMgr());
}

} // namespace Nimbus
