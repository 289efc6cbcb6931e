/*
 * Boots the client from a copy of the sample package, with a login server on the loopback address,
 * and checks how the boot ends: started, stopped by a script error, or left with an exit code. The
 * boot reads the package and the entry script, so a test prepares both before it starts the app,
 * and then steps frames until the awaited outcome. AllDoneTest runs no boot; it drives routines of
 * LoadResCommand by hand and counts frames. The script manager and the run modes are shared
 * between tests, so the fixtures set them back.
 */
#include "account/MartenPlatformFacade.h"
#include "app/ClientWiring.h"
#include "app/EngineFacade.h"
#include "app/GameInstance.h"
#include "app/LoadResCommand.h"
#include "app/LogicApp.h"
#include "base/Files.h"
#include "base/Text.h"
#include "config/ConfigPorts.h"
#include "config/ModuleSignals.h"
#include "config/PlatformConfig.h"
#include "config/ServiceInfo.h"
#include "engine/camera/NBSceneCamera.h"
#include "engine/scene/NBScene.h"
#include "login/LoginData.h"
#include "login/LoginFacade.h"
#include "lua/LuaScriptManager.h"
#include "platform/core/Folders.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "sandbox/server/LoginServer.h"
#include "tests/support/engine/EngineTest.h"
#include "ui/content/input/TouchEffect.h"
#include "ui/framework/windows/BaseWindow.h"
#include "ui/framework/windows/CommonUISignal.h"
#include "ui/framework/windows/NBApplication.h"
#include "ui/framework/windows/NBUIGlobals.h"
#include "ui/framework/windows/NBWindowManager.h"
#include "ui/framework/windows/UIManager.h"
#include "world/scene/NBGameScene.h"
#include "world/switch/SceneFacade.h"

#include <filesystem>

namespace Nimbus {
namespace {

/// Scripts that load and initialise at once; `broken` names the step that raises an error instead.
std::string EntryScript(std::string_view broken = {}) {
    // The flags are local to the chunk, so a step counts as ended once LoadFiles or Init has run.
    // `asked` is a global that this text leaves unset; a test that counts calls has to define it.
    std::string script = R"(
LuaMain = {}
local loaded, initialised = false, false
function LuaMain.LoadFiles() loaded = true end
function LuaMain.IsLoadEnd() return loaded end
function LuaMain.Init() initialised = true end
function LuaMain.IsInitEnd() return initialised end
local told = false
function LuaMain.DontNetLuaLoadEnd() told = true end
function LuaMain.WasTold() return told end
function LuaMain.Asked() return asked end
function LuaMain.SeesTheUIRoot() return LogicApp.instance.UIRoot ~= nil end
)";
    if (!broken.empty()) {
        // A later definition replaces the earlier function of the same name, so this must follow
        // the text above. For `Init` it adds `function LuaMain.Init() error('Broken Init') end`:
        // the file itself still loads, and the error comes when the step is called.
        script += "function LuaMain." + std::string(broken) + "() error('Broken " + std::string(broken) + "') end\n";
    }
    return script;
}

// Reports a fixed amount of memory in place of the machine's own, to test both sides of the limit.
class MemoryOf final : public DeviceReport {
public:
    explicit MemoryOf(std::int64_t kilobytes) : m_kilobytes(kilobytes) {}
    std::int64_t TotalMemoryKilobytes() override { return m_kilobytes; }

private:
    std::int64_t m_kilobytes;
};

/// The sample package with scripts of the test's own, and the run modes of a started client.
class BootTest : public EngineTest {
protected:
    BootTest() {
        FreshPackage();
        ServiceInfo::SetRunModes(true);
        ServiceInfo::FillPaths();
        // The login window asks the login server for its list as soon as it opens.
        stand.AddTo(login, game);
        login.Start();
        PlatformConfig::instance().LoginHost = "127.0.0.1:" + std::to_string(login.Port());
        Wire();
    }

    ~BootTest() override {
        ServiceInfo::SetRunModes(false);
        // As at quit, the objects go first and the scripts last, in a fresh engine.
        RestartEngine();
        LuaScriptManager::DestroyInstance();
    }

    /// As the program does, but for the window.
    void Wire() {
        wiring.emplace();
        wiring->Start();
        LuaScriptManager::instance().Init();
        // Counted, not just noted, so that a second "started" in one boot would show.
        // RestartClient does not set the count back.
        GameInstance::signals().engine.started().AddListener([this] { ++started; });
    }

    void RestartClient() {
        // The engine is restarted before the wiring goes, so the old client's objects end while
        // what they were wired to still stands.
        RestartEngine();
        wiring.reset();
        Wire();
    }

    /// A copy that a test may spoil.
    void FreshPackage() const {
        // The old copy has to go first: a recursive copy without an overwrite option fails on
        // files that already exist, and whatever a test wrote into the folder must go too.
        std::filesystem::remove_all(folder / "sample");
        std::filesystem::copy(BuildPath("sandbox/package"), folder / "sample",
                              std::filesystem::copy_options::recursive);
        Folders::SetPackage(folder / "sample");
        const std::string language = folder / ("sample/resource/zlanguage/" + ServiceInfo::Language());
        if (!FileExists(language + "/wwwResource.xml")) {
            WriteFile(language + "/wwwResource.xml", "<?xml version=\"1.0\"?>\n<AssetList>\n</AssetList>\n");
        }
    }

    /// In place of the sample's.
    void WriteEntryScript(const std::string& script) const {
        WriteFile(folder / "sample/resource/lua/luamain.lua", script);
    }

    void StartApp() { Entity::Create("LogicApp").AddComponent<LogicApp>(); }

    [[nodiscard]] bool BootEnds() {
        // True does not say which of the two ends came, so the caller checks `started` or the exit
        // code. A script error brings neither; such a test waits for the error flag instead.
        return StepUntil([this] { return started > 0 || Engine::Current().ExitCode(); });
    }

    int started = 0;
    Sandbox::PacketServer login{"login"};
    Sandbox::PacketServer game{"game"};
    // Members are made in the order of their declaration, so `game` must stay above `stand`, which
    // takes its port here.
    Sandbox::LoginServer stand{game.Port()};
    std::optional<ClientWiring> wiring;
};

TEST_F(BootTest, BootsTheSamplePackageUpToStartedOnce) {
    WriteEntryScript(EntryScript());
    Entity& startRoot = Entity::Create("StartUIRoot");
    const Ref<Entity> loadEffect = &Entity::Create("LoadEffect", &startRoot);
    // Away from the origin, so that the later check for zero proves that the boot moved the effect
    // back.
    loadEffect->GetTransform().SetLocalPosition(Vector3(5));
    const std::size_t windowListeners = CommonUISignal::Instance().OnWindowOpen().ListenerCount();
    struct Owner final : Trackable {
    } owner;
    std::vector<std::int64_t> reported;
    ModuleSignals::instance()
        .GetSignal("StatisticsSignal", "RegisterProcess")
        .AddListener(
            Delegate<void(ValueList)>(&owner, [&](ValueList values) { reported.push_back(values.at(0).AsInteger()); }));
    StartApp();
    ASSERT_TRUE(BootEnds());
    // The login window's showing is reported once it is open, after the boot's start.
    EXPECT_THAT(reported, testing::Contains(33));
    // "started" comes once the login window is up, with the login data, before any login.
    const UIViewPtr& loginWindow = UIManager::instance().loginUI;
    ASSERT_NE(loginWindow, nullptr);
    EXPECT_TRUE(NBWindowManager::instance().IsContains(*loginWindow));
    EXPECT_EQ(loginWindow->LoadedWindow()->data().AsObject<LoginData>(), LoginModel::instance().loginData);
    EXPECT_EQ(LoginModel::instance().loginData->LoginStep(), 0);
    Step(10);
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(Engine::Current().ExitCode());
    EXPECT_TRUE(LuaScriptManager::instance().IsInitDone);
    EXPECT_TRUE(LuaScriptManager::instance().Invoke<bool>("LuaMain.WasTold"));
    EXPECT_TRUE(LuaScriptManager::instance().Invoke<bool>("LuaMain.SeesTheUIRoot"));
    const Entity* uiRoot = LogicApp::instance()->UIRoot.Get();
    ASSERT_NE(uiRoot, nullptr);
    EXPECT_EQ(uiRoot->Name(), "UIRoot");
    EXPECT_EQ(uiRoot->Parent(), &LogicApp::instance()->GetEntity());
    // The start-up's loading effect stays, and the login window, open now, has taken it as its background, first
    // among its children; the rest of the start-up's UI goes.
    ASSERT_TRUE(loadEffect);
    ASSERT_NE(loginWindow->LoadedWindow(), nullptr);
    EXPECT_EQ(loadEffect->Parent(), &loginWindow->LoadedWindow()->GetEntity());
    EXPECT_EQ(loadEffect->SiblingIndex(), 0);
    EXPECT_EQ(loadEffect->GetTransform().LocalPosition(), Vector3(0));
    // The effect began as a child of this root and is still alive, so it must have been moved to
    // the login window before the root went.
    EXPECT_EQ(Entity::Find("StartUIRoot"), nullptr);
    // The engine's facade plays the windows' sounds.
    EXPECT_EQ(CommonUISignal::Instance().OnWindowOpen().ListenerCount(), windowListeners + 1);
    // "started" has bound the pointer, once, and the UI camera plays the touch sparkle.
    EXPECT_EQ(CommonUISignal::Instance().SetUIModelCamera().ListenerCount(), 1u);
    ASSERT_NE(NBUIGlobals::app, nullptr);
    EXPECT_NE(NBUIGlobals::app->uiCamera->GetEntity().GetComponent<TouchEffect>(), nullptr);
    const NBSceneCamera* camera = GameInstance::scene().sceneCamera.Get();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->GetEntity().Name(), "SceneCamera");
    EXPECT_TRUE(camera->GetEntity().IsActive());
    // The common resources come after "started".
    ASSERT_TRUE(StepUntil([uiRoot] { return uiRoot->FindChild("PostVolumes"); }));
    EXPECT_NE(uiRoot->FindChild("UIShared"), nullptr);
    EXPECT_NE(LogicApp::instance()->GetEntity().FindChild("GameRoot"), nullptr);
    EXPECT_NE(LogicApp::instance()->GetEntity().FindChild("Common"), nullptr);
}

TEST_F(BootTest, PlacesTheLargerCameraOnADeviceWithMuchMemory) {
    // Exactly the limit, turned from megabytes into kilobytes, so the limit itself has to count as
    // large.
    MemoryOf large(LoadResCommand::LargeMemoryMegabytes * 1024);
    const DeviceReport::Wiring wiring(large);
    WriteEntryScript(EntryScript());
    StartApp();
    ASSERT_TRUE(BootEnds());
    EXPECT_EQ(GameInstance::scene().sceneCamera->GetEntity().Name(), "SceneCameraHigh");
}

TEST(LargeMemoryTest, CountsFromTwoGigabytes) {
    // The limit lies at 2048 * 1024 = 2097152 kilobytes: one kilobyte less, 2097151, is still
    // small, and so is a report of 0.
    const std::pair<std::int64_t, bool> cases[] = {
        {0, false}, {2047 * 1024, false}, {2048 * 1024 - 1, false}, {2048 * 1024, true}, {4096 * 1024, true}};
    for (const auto& [kilobytes, large] : cases) {
        MemoryOf device(kilobytes);
        const DeviceReport::Wiring wiring(device);
        EXPECT_EQ(LoadResCommand::IsLargeMemoryDevice(), large) << kilobytes;
    }
}

TEST_F(BootTest, StopsOnAFailingScriptAndRecordsTheError) {
    // What fails on the worker is recorded in lower case after "error:"; what fails on the main thread as raised.
    const std::pair<const char*, bool> cases[] = {
        {"LoadFiles", true}, {"IsLoadEnd", true}, {"Init", false}, {"IsInitEnd", false}};
    for (const auto& [broken, onWorker] : cases) {
        LuaScriptManager& scripts = LuaScriptManager::instance();
        WriteEntryScript(EntryScript(broken));
        StartApp();
        ASSERT_TRUE(StepUntil([&] { return scripts.mIsLoadLuaError; })) << broken;
        const std::string raised = "Broken " + std::string(broken);
        EXPECT_EQ(scripts.RecordedLoadError().starts_with("error:"), onWorker) << broken;
        EXPECT_THAT(scripts.RecordedLoadError(), testing::HasSubstr(onWorker ? ToLower(raised) : raised)) << broken;
        // The record equals its own lower-case form only if it comes from the worker: on the main
        // thread the capital B of "Broken" is kept.
        EXPECT_EQ(scripts.RecordedLoadError() == ToLower(scripts.RecordedLoadError()), onWorker) << broken;
        EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr(scripts.RecordedLoadError())));
        // Well past the frames that the scripts are given to get ready. An error stops the boot
        // for good, whereas scripts that are merely slow are passed over once the budget is spent.
        Step(LoadResCommand::LuaFrameBudget + 30);
        EXPECT_EQ(started, 0) << broken;
        EXPECT_FALSE(scripts.IsInitDone);
        EXPECT_FALSE(Engine::Current().ExitCode());
        RestartClient();
    }
}

TEST_F(BootTest, StopsAskingTheScriptsWhenTheClientEnds) {
    // Replaces IsLoadEnd with one that counts its calls and never says yes, so the scripts are not
    // initialised. The counter is a global because Asked, defined in the text before it, reads
    // that name.
    WriteEntryScript(EntryScript() + "asked = 0\nfunction LuaMain.IsLoadEnd() asked = asked + 1; return false end\n");
    StartApp();
    // The boot goes on without the scripts, which it keeps asking.
    ASSERT_TRUE(BootEnds());
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(LuaScriptManager::instance().IsInitDone);
    EXPECT_GT(LuaScriptManager::instance().Invoke<int>("LuaMain.Asked"), 1);
    // Ending the engine joins the worker, which would otherwise ask for ever.
    RestartClient();
}

TEST_F(BootTest, StopsWithAFailureWhenAResourceListOrTheUIRootIsMissing) {
    // The first entry names a whole file, the second only the beginning of a file name. The other
    // text of each pair is part of the error expected.
    const std::pair<const char*, const char*> cases[] = {
        {"prefab/wwwResource.xml", "general resource list"},
        {"uiresources/uiroot_", "找不到UIRoot预制体"},
    };
    for (const auto& [removed, cause] : cases) {
        FreshPackage();
        // Splits the entry into folder and prefix: `uiresources/uiroot_` goes through
        // `uiresources` and removes each file whose name starts with `uiroot_`.
        for (const auto& file : std::filesystem::directory_iterator(folder / "sample/resource" /
                                                                    std::filesystem::path(removed).parent_path())) {
            if (file.path().filename().string().starts_with(std::filesystem::path(removed).filename().string())) {
                std::filesystem::remove(file.path());
            }
        }
        WriteEntryScript(EntryScript());
        StartApp();
        ASSERT_TRUE(BootEnds()) << removed;
        // A script error leaves the client running without an exit code; a missing resource ends
        // it with 1.
        EXPECT_EQ(Engine::Current().ExitCode(), 1) << removed;
        EXPECT_EQ(started, 0);
        EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr(cause)));
        RestartClient();
    }
}

/// Flags that the test sets, and scripts that it says are initialised or not.
class AllDoneTest : public EngineTest {
protected:
    // The resource check says yes here, so that only the flags and the scripts decide; a test may
    // replace the function. The script flag sits on a shared instance and is therefore cleared
    // before and after a test.
    AllDoneTest() : command(std::make_shared<LoadResCommand>()) {
        command->IsResourceLoadDone = [] { return true; };
        LuaScriptManager::instance().IsInitDone = false;
    }
    ~AllDoneTest() override { LuaScriptManager::instance().IsInitDone = false; }

    void SetAllFlags() const {
        command->IsInitFacadeDone = true;
        command->IsInitGameMgrDone = true;
        command->IsInitGameRootDone = true;
        command->IsInitUIRootDone = true;
        command->mIsLuaMainLoad = true;
    }

    std::shared_ptr<LoadResCommand> command;
};

TEST_F(AllDoneTest, EndsInTheFrameOfTheFlagsWhenTheScriptsAreReady) {
    LuaScriptManager::instance().IsInitDone = true;
    SetAllFlags();
    // No Step comes in between, so the routine has to end within Start itself, without waiting for
    // a frame.
    EXPECT_FALSE(Start(LoadResCommand::AllDone(command)).IsRunning());
}

TEST_F(AllDoneTest, GivesTheScriptsSoManyFramesFromWhenTheOthersAreDone) {
    // One flag alone must not start the count: if it did, the 20 frames below would be taken from
    // the budget.
    command->IsInitUIRootDone = true;
    const RoutineHandle waiting = Start(LoadResCommand::AllDone(command));
    Step(20);
    SetAllFlags();
    // After the whole budget the routine still waits; one frame more ends it, although the scripts
    // are still not ready.
    Step(LoadResCommand::LuaFrameBudget);
    EXPECT_TRUE(waiting.IsRunning());
    Step();
    EXPECT_FALSE(waiting.IsRunning());
}

TEST_F(AllDoneTest, WaitsForTheResourceLists) {
    bool listsRead = false;
    command->IsResourceLoadDone = [&] { return listsRead; };
    LuaScriptManager::instance().IsInitDone = true;
    SetAllFlags();
    const RoutineHandle waiting = Start(LoadResCommand::AllDone(command));
    // Flags and scripts are ready, so only the unread lists can hold the routine back during these
    // frames.
    Step(3);
    EXPECT_TRUE(waiting.IsRunning());
    listsRead = true;
    Step();
    EXPECT_FALSE(waiting.IsRunning());
}

/// Notes when it was made and started, in frames.
class NotingFacade final : public NBFacade {
public:
    NotingFacade(std::vector<std::pair<std::string, int>>& notes, std::string name)
        : m_notes(notes), m_name(std::move(name)) {}

    void Init() override { m_notes.emplace_back(m_name + " made", Time::FrameCount()); }
    void Startup() override { m_notes.emplace_back(m_name + " started", Time::FrameCount()); }

private:
    std::vector<std::pair<std::string, int>>& m_notes;
    std::string m_name;
};

// Counting from 0, facade i is made at first + 2i and started at first + 2i + 2, the frame in
// which the next one is made. Three facades take 3 * 2 = 6 frames, so the done flag is still off
// after five steps and on after the sixth.
TEST_F(AllDoneTest, StartsEachFacadeTwoFramesAfterMakingItAndOnlyThenMakesTheNext) {
    std::vector<std::pair<std::string, int>> notes;
    std::vector<LoadResCommand::FacadeMaker> facades;
    for (const char* name : {"scene", "engine", "login"}) {
        // The name is captured by value, as the loop variable is gone when the maker runs; the
        // list is shared by reference.
        facades.emplace_back([&notes, name] { return NBFacade::Create<NotingFacade>(notes, name); });
    }
    const int first = Time::FrameCount();
    Start(LoadResCommand::StartFacades(command, facades));
    Step(5);
    EXPECT_FALSE(command->IsInitFacadeDone);
    Step();
    EXPECT_TRUE(command->IsInitFacadeDone);
    using Note = std::pair<std::string, int>;
    EXPECT_THAT(notes, testing::ElementsAre(Note{"scene made", first}, Note{"scene started", first + 2},
                                            Note{"engine made", first + 2}, Note{"engine started", first + 4},
                                            Note{"login made", first + 4}, Note{"login started", first + 6}));
}

// Fixes the number of makers at six and the types of the first four. Their order matters because
// StartFacades starts one facade before it makes the next.
TEST_F(AllDoneTest, StartsTheAccountPlatformThirdBeforeTheLogin) {
    const std::vector<LoadResCommand::FacadeMaker> makers = LoadResCommand::Facades();
    ASSERT_EQ(makers.size(), 6u);
    EXPECT_NE(std::dynamic_pointer_cast<SceneFacade>(makers[0]()), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<EngineFacade>(makers[1]()), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<MartenPlatformFacade>(makers[2]()), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<LoginFacade>(makers[3]()), nullptr);
}

TEST(LoadModelTest, FindsTheSharedFolderTwoLevelsAboveTheResourceRoot) {
    // The last two levels, `android/res`, give way to `Shared/`, with or without a slash at the
    // end. A root of a single level leaves nothing before `/Shared/`.
    const std::pair<const char*, const char*> cases[] = {{"http://cdn/game/android/res/", "http://cdn/game/Shared/"},
                                                         {"http://cdn/game/android/res", "http://cdn/game/Shared/"},
                                                         {"res", "/Shared/"}};
    for (const auto& [root, shared] : cases) {
        ServiceInfo::resRootPath = root;
        EXPECT_EQ(LoadModel::GetShareResPath(), shared) << root;
    }
    ServiceInfo::resRootPath = "http://cdn/res/";
    EXPECT_EQ(LoadModel::GetLanguageUrl("font"),
              "http://cdn/res/data/language/font_" + ServiceInfo::Language() + ".txt.gz");
    // The root is static and would otherwise carry over into later tests.
    ServiceInfo::resRootPath.clear();
}

} // namespace
} // namespace Nimbus
