/*
 * Connects the client's modules, which reach each other through small port interfaces, by giving
 * each port an object that forwards to the real owner. Constructing ClientWiring installs the
 * ports. Start, which needs a running engine, then registers the component types, hands out the
 * shipped keys and keeps the socket settings, and StartNetwork later opens the network with them.
 * The ports and settings live in one Wired object, and a file-level pointer leads StartNetwork to
 * the settings of the wiring that started last.
 */
#include "app/ClientWiring.h"

#include "account/MWLoginHistory.h"
#include "account/MartenPlatformFacade.h"
#include "account/overseas/OverseasSDKMgr.h"
#include "app/DialogWiring.h"
#include "app/ExplorationWiring.h"
#include "app/FightHudWiring.h"
#include "app/GameInstance.h"
#include "app/GameInstanceBindings.h"
#include "app/LogWiring.h"
#include "app/LogicApp.h"
#include "app/SdkWiring.h"
#include "app/StartUpHandler.h"
#include "app/StoryWiring.h"
#include "app/battle/EngineFightServices.h"
#include "app/battle/FightWorldWiring.h"
#include "battle/flow/BattleHandlers.h"
#include "config/ConfigPorts.h"
#include "config/Keys.h"
#include "config/NBEncryptor.h"
#include "config/QuitHelper.h"
#include "config/ServiceInfo.h"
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
#include "framework/util/engine/ObjectHelpers.h"
#include "helpers/StringTable.h"
#include "helpers/widgets/WidgetHelpers.h"
#include "login/LoginPorts.h"
#include "login/LoginService.h"
#include "login/LoginStepHandler.h"
#include "login/LoginWindow.h"
#include "login/LoginWords.h"
#include "login/PrivacyClause.h"
#include "login/sdk/PlatformHelp.h"
#include "login/sdk/PlatformSdkManager.h"
#include "login/sdk/hall/QQHallHandler.h"
#include "lua/LuaScriptManager.h"
#include "net/NetworkHelper.h"
#include "platform/animation/AnimationComponents.h"
#include "platform/assets/Levels.h"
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
#include "resources/downloads/MemoryState.h"
#include "resources/levels/LevelPorts.h"
#include "resources/levels/VersionResourceDownLoad.h"
#include "resources/levels/VersionResourceHelp.h"
#include "resources/loading/DownLoadManager.h"
#include "resources/loading/NBResourceManager.h"
#include "resources/loading/ResourceMgr.h"
#include "resources/pools/NBObjectContainer.h"
#include "resources/setup/ResourceLoadHandler.h"
#include "resources/setup/SetUpPorts.h"
#include "resources/update/UpdateHandler.h"
#include "resources/update/UpdateInfo.h"
#include "tools/NBResourceBaseTest.h"
#include "tools/linkpiece/RiskLinkPieceMain.h"
#include "tools/pieceeditor/RiskPieceMain.h"
#include "ui/content/containers/Registration.h"
#include "ui/content/delays/Delay.h"
#include "ui/content/delays/Registration.h"
#include "ui/content/fog/Registration.h"
#include "ui/content/guide/Registration.h"
#include "ui/content/images/NBLanImage.h"
#include "ui/content/images/Registration.h"
#include "ui/content/input/Registration.h"
#include "ui/content/loading/Registration.h"
#include "ui/content/look/Registration.h"
#include "ui/content/messages/MessageView.h"
#include "ui/content/messages/Registration.h"
#include "ui/content/tweens/Registration.h"
#include "ui/content/ui3d/UI3dComponents.h"
#include "ui/content/video/Registration.h"
#include "ui/content/waiting/Registration.h"
#include "ui/framework/controls/NBText.h"
#include "ui/framework/controls/Registration.h"
#include "ui/framework/lists/Registration.h"
#include "ui/framework/richtext/Registration.h"
#include "ui/framework/windows/NBUIGlobals.h"
#include "ui/framework/windows/NBWindowManager.h"
#include "ui/framework/windows/Registration.h"
#include "ui/framework/windows/UIDynamicAtlas.h"
#include "ui/framework/windows/UIManager.h"
#include "ui/update/UpdateView.h"
#include "world/characters/NBPlayer.h"
#include "world/explore/Registration.h"
#include "world/fog/Registration.h"
#include "world/movement/WorldMovement.h"
#include "world/scene/MapMessages.h"
#include "world/scene/NBGameScene.h"
#include "world/scene/SceneSignal.h"
#include "world/scene/WorldServices.h"
#include "world/switch/SceneFacade.h"

namespace Nimbus {

namespace {

/// The world scene of the global context, and its own main character.
class ClientWorld final : public GameWorld {
public:
    NBScene* Scene() override { return &GameInstance::scene(); }
    std::optional<int> MainType() override { return GameInstance::scene().mainType; }
    ElementPtr MainCharacter() override { return GameInstance::mainChar(); }
    int GameTime() override { return static_cast<int>(GameInstance::scene().gameTime); }
    void UpdateGameTime() override {
        // The listeners get the scene's own gameTime, without the cast to int that GameTime makes.
        GameInstance::signals().scene().updateGameTime().Dispatch(GameInstance::scene().gameTime);
    }
    void EnableSceneRealShadow() override { GameInstance::scene().EnableSceneRealShadow(); }
    void DisableSceneRealShadow() override { GameInstance::scene().DisableSceneRealShadow(); }
};

class ClientSceneHost final : public SceneHost {
public:
    Routine UnloadResource() override { return GameInstance::UnloadResource(); }
};

class ClientUiRoots final : public UiRoots {
public:
    Transform* App() override {
        // Null while there is no application object or its UI root is gone, so callers have to
        // test the result.
        const LogicApp* app = LogicApp::instance();
        Entity* root = app ? app->UIRoot.Get() : nullptr;
        return root ? &root->GetTransform() : nullptr;
    }
};

// Zero stands for no character while the engine is not running, because the global context is not
// asked then. The settings, the battle stage, the login figures and the statistics all take their
// id from here.
std::uint32_t MainCharacterId() {
    return Engine::IsRunning() ? GameInstance::mainChar()->ID() : 0;
}

class ClientSettingsOwner final : public SettingsOwner {
public:
    // The qualifier is needed: inside the class the plain name finds this method first, and it
    // would call itself without end.
    std::uint32_t MainCharacterId() override { return Nimbus::MainCharacterId(); }
};

class ClientQuality final : public QualitySwitch {
public:
    void SwitchQuality(int level) override { SettingManager::instance().SetQualityLevel(level); }
};

class ClientControlSounds final : public ControlSounds {
public:
    // The port takes a reference and the globals keep a pointer, so the manager has to outlive its
    // use there. ClientWiring::Start makes this call for the game's audio manager.
    void RegiestAudioManager(IAudioManager& manager) override { NBUIGlobals::RegiestAudioManager(&manager); }
};

class ClientFightStage final : public FightWorldStage {
public:
    std::uint32_t LocalPlayerId() override { return MainCharacterId(); }
};

class ClientTextParsing final : public UITextParsing {
public:
    void UseStringTable() override {
        // Gives the text control its parser. Until this has run, NBText has not been handed
        // StringHelper::ParseText from here, so texts that name string-table entries depend on the
        // call.
        NBText::ReigsterTextParsr([](const std::string& text) { return StringHelper::ParseText(text); });
    }
};

/// The login steps' and the battle's handlers are mapped when the game client is made.
class ClientGameHost final : public GameClientHost {
public:
    void BindHandlers(TcpPeer1& gameSocket) override {
        // All three groups go onto the same socket, so a message has to find its handler in one of
        // them. A new family of game messages needs its own call here.
        BindWorldHandlers(gameSocket);
        BindLoginHandlers(gameSocket);
        Vantor::BindBattleHandlers(gameSocket);
    }
};

/// The main player is the main character: it keeps the account and the server that the login's records carry, and
/// the engine hears when the game login has finished.
class ClientLoginGame final : public LoginGame {
public:
    LoginPlayerFigures Player() override {
        const NBMainPlayer* hero = Hero();
        // Before there is a main player the login gets default figures rather than a failure.
        if (!hero) {
            return {};
        }
        return {.accountId = hero->AccountID(),
                .serverId = hero->ServerID(),
                .vipLevel = hero->VIPLevel(),
                .roleId = MainCharacterId()};
    }
    void SetAccountID(std::uint32_t idAccount) override {
        // Stored before the main player is looked for, so the overseas SDK has the account even
        // when there is no player yet to take it.
        OverseasSDKMgr::instance().idAccount = idAccount;
        if (NBMainPlayer* hero = Hero()) {
            hero->SetAccountID(idAccount);
        }
    }
    void RaiseLoginSuccess() override { GameInstance::signals().engine.LoginSuccess().Dispatch(); }

private:
    // Tests the engine before it touches the global context, and gives null both without an engine
    // and without a main player. Callers need only the one test.
    static NBMainPlayer* Hero() { return Engine::IsRunning() ? GameInstance::hero().get() : nullptr; }
};

/// The scripts' load errors show in the message box, with the confirm button only.
class ClientLuaErrorScreen final : public LuaErrorScreen {
public:
    std::string Text(int stringId) override { return StringHelper::GetCfgStringContent(stringId); }

    void ShowMessage(const std::string& title, const std::string& text, Action onConfirm) override {
        const UIViewPtr& view = UIManager::instance().messageView;
        // With no message box to open, the error goes to the engine's log instead. The confirm
        // action is not run in that case, so a caller must not wait for it.
        if (!view) {
            EngineLog::Error("No message box for \"{0}\": {1}", title, text);
            return;
        }
        auto message = std::make_shared<MessageViewData>(title, text, false, true, Action(), std::move(onConfirm));
        NBWindowManager::instance().Open(*view, message);
    }

    // Deletes the downloaded data first, while the program still runs. The wish to quit is set
    // before Quit is called, so that whatever reads the flag during the quit already finds it
    // true.
    void ClearDownloadsAndQuit() override {
        UpdateHandler::ClearPersistentData();
        QuitHelper::IsWantsToQuit = true;
        Engine::Current().Quit();
    }
};

/// Before the scripts have set themselves up there is nobody to ask.
class ClientQuitPrompt final : public QuitPrompt {
public:
    void Show() override {
        LuaScriptManager& scripts = LuaScriptManager::instance();
        // A request that comes too early is dropped, not kept for later, so the user has to ask
        // again once the scripts are ready.
        if (scripts.IsInitDone) {
            scripts.GuardedCall("GameUtility.ShowMessageQuitTip");
        }
    }
};

/// The delayed displays are advanced by the application object, while there is one.
class ClientDelayDriver final : public DelayDriver {
public:
    bool HasApplication() override { return LogicApp::instance() != nullptr; }
};

/// After the update comes the main level, which holds the application object.
class ClientUpdateSequel final : public UpdateSequel {
public:
    static constexpr char GameLevel[] = "game";

    void StartLevelPackages() override { VersionResourceHelp::Init(); }
    void LoadGameScene() override { Levels::Load(GameLevel); }
};

/// A change of language waits for the downloads, then reads the language's resources anew. The language images load
/// the new language's atlas when they next show.
class ClientLanguageResources final : public LanguageResources {
public:
    // Asks the download manager about all its downloads, not only those of the language, so any
    // other download that is still running holds the change of language back too.
    bool AreDownloadsComplete() override { return DownLoadManager::Instance().IsAllCompleted(); }
    void DisposeAtlas() override { UIDynamicAtlas::instance().Dispose(NBLanImage::LanAtlasID); }
    void Release() override { ResourceMgr::m_LanResMgr()->ReleaseAll(true); }
    Routine Load() override { co_await ResourceLoadHandler::LoadLanResource(false); }
};

class ClientFinishedUpdate final : public FinishedUpdate {
public:
    bool RenameOldFile() override { return UpdateHandler::RenameOldFile(); }
    void SetErrorText(const std::string& text) override { UpdateHandler::SetErrorText(text); }
};

/// The login's account and server are not here.
class ClientLevelPackageHost final : public LevelPackageHost {
public:
    std::optional<ContentAddresses> UpdateAddresses() override {
        const UpdateInfoPtr info = UpdateHandler::UpdateInfo();
        // There are no addresses before the update has fetched its information; an empty result
        // tells the level packages so, and differs from an address that is present but blank.
        if (!info) {
            return std::nullopt;
        }
        return ContentAddresses{info->szResAddr(), info->szPcAddr()};
    }
    // Reports only that no load is under way, which is the scene's IsLoading flag turned round.
    bool IsWorldSceneLoaded() override { return !GameInstance::scene().IsLoading; }
    StatisticsPlayer Player() override {
        // The id is sent as text, so without a running engine the record carries "0" and not an
        // empty field.
        return {.userid = std::to_string(MainCharacterId()), .marksign = PlatformHelp::StartProcessTimeStr()};
    }
    void SendStatistics(const std::string& event, const StatisticsFields& fields) override {
        // Without an SDK bridge the event is dropped silently, as statistics must not hold up the
        // level packages. The text form below does the same.
        if (PlatformSdkManager* bridge = PlatformHelp::SdkManager()) {
            PlatformSdkManager::Dictionary record;
            for (const auto& [name, value] : fields) {
                // The fields are copied one by one into the bridge's own dictionary type; a name
                // that comes twice keeps its later value.
                record[name] = value;
            }
            bridge->mrStatistics(event, record, false);
        }
    }
    void SendStatisticsText(const std::string& event, const std::string& text) override {
        if (PlatformSdkManager* bridge = PlatformHelp::SdkManager()) {
            bridge->mrStatistics(event, text, false);
        }
    }
};

/// Hands the sockets' events to the main thread at the start of each frame, from the first level on, as the pool
/// does with its results. Stops the sockets' threads at the end of the run, while its queue still exists.
class NetworkRun final : public System {
public:
    /// Any thread.
    void Post(Action action) { m_posted.QueueAction(std::move(action)); }

    void Run(Phase phase) override {
        // Run is called for every phase, so without this test the queue would be emptied several
        // times a frame. The limit is the one LogicApp sets for a frame, which keeps a burst of
        // socket events from filling a single frame; what is left over waits in the queue.
        if (phase == Phase::Loading) {
            m_posted.HandleActions(LogicApp::MaxGfxActionsPerFrame);
        }
    }

    void Stop() override { NetworkHelper::Shutdown(); }

private:
    // The meeting point of the threads: Post fills it from the sockets' threads and Run empties it
    // on the main thread, so the actions themselves may touch the engine's objects.
    AsyncActionProcessor m_posted;
};

// Start calls this before anything else, and ClientProgram loads the first level only after Start.
// A level can therefore find the component types it names. A module that brings new component
// types needs its registration added here.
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
    RegisterListComponents();
    RegisterImageComponents();
    RegisterFadeAndBloomComponents();
    RegisterFogComponents();
    RegisterWorldFogComponents();
    RegisterVideoWidgetComponents();
    RegisterRichTextComponents();
    RegisterInputComponents();
    RegisterTweenComponents();
    RegisterGuideComponents();
    RegisterWindowComponents();
    RegisterMessageComponents();
    RegisterWaitComponents();
    RegisterLoadingComponents();
    RegisterDelayComponents();
    RegisterWidgetHelpers();
    RegisterPrivacyComponents();
    RegisterLoginWindows();
    RegisterAccountWindows();
    RegisterSdkComponents();
    RegisterHallComponents();
    RegisterUpdateComponents();
    RegisterToolComponents();
    RegisterLinkPieceComponents();
    RegisterPieceEditorComponents();
    RegisterAppComponents();
    RegisterStartUpComponents();
    RegisterUi3dComponents();
    RegisterExploreComponents();
    RegisterContainerComponents();
    RegisterWorldComponents();
}

/// Hands the shipped keys to the libraries that use them. Without them the sockets get none, so that every connect
/// fails and says why, and no bundle opens.
NetworkSettings ReadNetworkSettings(NetworkRun& mainThread) {
    NetworkSettings settings;
    // Set outside the try block, so the settings have their way to the main thread even when the
    // keys cannot be read. The lambda holds a reference to the engine's NetworkRun, which has to
    // outlive every socket thread that posts through it; its Stop shuts the network down while the
    // queue still exists.
    settings.postToMainThread = [&mainThread](Action action) { mainThread.Post(std::move(action)); };
    try {
        Keys keys = Keys::Read(Folders::Package());
        // Has to come before the lines below, which move single keys out of the record and would
        // leave the encryptor an emptied set.
        NBEncryptor::SetKeys(keys);
        settings.cipherKey = std::move(keys.socketCipher);
        settings.preamble = std::move(keys.socketPreamble);
        // The log key is copied here and not moved like its neighbours, because SetUploadKeys at
        // the end of the block still needs it. Whoever reorders these calls has to keep the move
        // of a key behind its last use.
        PlatformSdkManager::SetKeys({std::move(keys.accountAppKey), std::move(keys.accountGameId), keys.logBody});
        MWLoginHistory::SetKey(std::move(keys.accountHistoryKey));
        QQHallHandler::SetKeys({std::move(keys.hallAppid), std::move(keys.hallAppkey), std::move(keys.hallSignkey),
                                std::move(keys.hallReportKey)});
        LoginService::SetRekeyConstant(keys.socketRekey);
        LoginWords::Set({std::move(keys.developerPassword), std::move(keys.accountWord)});
        Log::SetUploadKeys(std::move(keys.logToken), std::move(keys.logBody));
    } catch (const std::exception& error) {
        // The program goes on without keys. If Read itself throws, no library has received any,
        // and the settings go back with an empty cipher key and preamble.
        EngineLog::Error("{0}", error.what());
    }
    return settings;
}

} // namespace

// The order of the members matters. The port objects come first and their Wiring members after
// them, and members are destroyed in reverse, so each port is unhooked before the object behind it
// goes. A new port needs both: for example, world above and worldWiring{world} below. Were the
// pair swapped, the wiring would take a reference to an object not yet made and outlast it at the
// end.
struct ClientWiring::Wired {
    ClientWorld world;
    ClientSceneHost sceneHost;
    WorldMovement movement;
    ClientUiRoots uiRoots;
    ClientSettingsOwner settingsOwner;
    ClientQuality quality;
    ClientControlSounds controlSounds;
    VersionResourceGate levelPackages;
    EngineFightServices fightServices;
    ClientFightStage fightStage;
    FightWorldSounds battleSounds;
    ClientTextParsing textParsing;
    UpdateViewScreen updateScreen;
    ClientUpdateSequel updateSequel;
    ClientFinishedUpdate finishedUpdate;
    ClientLanguageResources languageResources;
    ClientLevelPackageHost levelPackageHost;
    ClientLuaErrorScreen luaErrorScreen;
    ClientQuitPrompt quitPrompt;
    ClientDelayDriver delayDriver;
    ClientLoginGame loginGame;
    DelayedDisplayByDelay delayedDisplay;
    // Default settings until Start fills them in; g_network points at this member, so it must not
    // move while the wiring lives.
    NetworkSettings network;
    SdkWiring sdk;
    ExplorationWiring exploration;
    StoryWiring story;
    DialogWiring dialog;
    FightHudWiring fightHud;
    LogWiring log;

    // From here on each member installs its object behind a port. Start relies on this when it
    // calls ControlSounds::Get() and reaches controlSounds through controlSoundsWiring.
    GameWorld::Wiring worldWiring{world};
    SceneHost::Wiring sceneHostWiring{sceneHost};
    SceneMovement::Wiring movementWiring{movement};
    UiRoots::Wiring uiRootsWiring{uiRoots};
    SettingsOwner::Wiring settingsOwnerWiring{settingsOwner};
    QualitySwitch::Wiring qualityWiring{quality};
    ControlSounds::Wiring controlSoundsWiring{controlSounds};
    UITextParsing::Wiring textParsingWiring{textParsing};
    LevelPackages::Wiring levelPackagesWiring{levelPackages};
    Vantor::FightServices::Wiring fightServicesWiring{fightServices};
    Vantor::FightStage::Wiring fightStageWiring{fightStage};
    BattleSounds::Wiring battleSoundsWiring{battleSounds};
    UpdateScreen::Wiring updateScreenWiring{updateScreen};
    UpdateSequel::Wiring updateSequelWiring{updateSequel};
    FinishedUpdate::Wiring finishedUpdateWiring{finishedUpdate};
    LanguageResources::Wiring languageResourcesWiring{languageResources};
    LevelPackageHost::Wiring levelPackageHostWiring{levelPackageHost};
    LuaErrorScreen::Wiring luaErrorScreenWiring{luaErrorScreen};
    QuitPrompt::Wiring quitPromptWiring{quitPrompt};
    DelayDriver::Wiring delayDriverWiring{delayDriver};
    LoginGame::Wiring loginGameWiring{loginGame};
    DelayedDisplay::Wiring delayedDisplayWiring{delayedDisplay};
};

namespace {

/// What the wiring that has started read for the sockets, for the start-up.
const NetworkSettings* g_network = nullptr;

} // namespace

// Making Wired already installs the ports, before ClientProgram makes its engine. The port objects
// must therefore not need an engine in their constructors, and those that ask for the main
// character test for one on each call.
ClientWiring::ClientWiring() : m_wired(std::make_unique<Wired>()) {}

ClientWiring::~ClientWiring() {
    // Cleared only if it still points at this object's settings. If another wiring has started
    // since, its pointer stays. Without this step StartNetwork could read settings that have been
    // destroyed.
    if (g_network == &m_wired->network) {
        g_network = nullptr;
    }
    // The engine has ended, and with it the workers that battles run on.
    Vantor::ShutDownBattles();
}

// Runs once the engine exists, since Engine::Get asks it for its NetworkRun. The component types
// come first, then the script bindings and the network's ports, and the keys are read before the
// sockets are started by StartNetwork.
void ClientWiring::Start() {
    RegisterComponents();
    LuaScriptManager::instance().SetBindings(&BindClient);
    // The sockets' ports have to be filled before StartNetwork calls Init, as the game client asks
    // its host to map the handlers when it is made.
    NetworkHelper::Ports().gameClient = std::make_shared<ClientGameHost>();
    NetworkHelper::Ports().reconnect = std::make_shared<LoginReconnect>();
    LogWiring::Start();
    MemoryState::SetPlatform(std::make_shared<PlatformMemoryState>());
    m_wired->network = ReadNetworkSettings(Engine::Get<NetworkRun>());
    // The address stays good because Wired lies on the heap and m_wired owns it until the
    // destructor, which clears the pointer first.
    g_network = &m_wired->network;
    ControlSounds::Get().RegiestAudioManager(GameInstance::audioMgr());
}

// Goes through g_network and not through m_wired, so it works for the start-up code, which has no
// wiring at hand. Before Start it logs an error and returns false; afterwards the result is that
// of NetworkHelper::Init. Keys that could not be read do not stop it here, since the pointer is
// set in that case too.
bool ClientWiring::StartNetwork() {
    if (!g_network) {
        EngineLog::Error("The sockets have no keys before the wiring starts");
        return false;
    }
    return NetworkHelper::Init(*g_network);
}

} // namespace Nimbus
