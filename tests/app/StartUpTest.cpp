#include "app/ClientWiring.h"
#include "app/LogicApp.h"
#include "app/StartUpHandler.h"
#include "base/Files.h"
#include "config/ModuleSignals.h"
#include "config/PlatformConfig.h"
#include "config/QuitHelper.h"
#include "config/ServiceInfo.h"
#include "config/StatisticsSteps.h"
#include "framework/core/NBDontDestroyOnLoadMgr.h"
#include "login/PrivacyClause.h"
#include "login/sdk/JavaBridge.h"
#include "login/sdk/PlatformHelp.h"
#include "platform/assets/Levels.h"
#include "platform/core/Device.h"
#include "platform/core/Folders.h"
#include "platform/core/Preferences.h"
#include "platform/core/Time.h"
#include "platform/widgets/LayoutRect.h"
#include "resources/update/UpdatePorts.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/http/HttpServer.h"
#include "tools/debug/NBDebugServerMgr.h"
#include "tools/debug/RemoteDebugServerMgr.h"
#include "ui/framework/controls/NBButton.h"
#include "ui/framework/controls/NBInputField.h"

#include <filesystem>

namespace Nimbus {
namespace {

namespace fs = std::filesystem;

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// The update as far as the start-up sees it: how often it began.
/// Stands for the update screen, and counts the updates that start.
struct NoticedUpdate : UpdateScreen {
    bool Create() override {
        ++starts;
        return true;
    }

    int starts = 0;
};

/// The wired client on the sample package, or on one that holds only the keys, with `SpecialOptions` given in the
/// writable copy of the platform configuration. The update step is off, so that no server is needed.
class StartUp : public EngineTest {
protected:
    // The package is chosen before the wiring starts. The small package gets nothing but keys.ini,
    // so its levels, splash and own platform configuration are absent.
    explicit StartUp(bool samplePackage = true) {
        // The main level's boot has tests of its own.
        LogicApp::BootsModules = false;
        if (samplePackage) {
            Folders::SetPackage(BuildPath("sandbox/package"));
        } else {
            fs::create_directories(folder / "package/config/system");
            fs::copy_file(SourcePath("sandbox/content/config/system/keys.ini"),
                          folder / "package/config/system/keys.ini");
        }
        m_wiring.Start();
        ModuleSignals::instance()
            .GetSignal("StatisticsSignal", "RegisterProcess")
            .AddListener({&m_listener, [this](const ValueList& values) {
                              steps.push_back(static_cast<int>(values.at(0).AsDouble()));
                          }});
    }
    // These are static and outlive the fixture, so they go back to their usual values for the
    // tests that follow.
    ~StartUp() override {
        QuitHelper::IsWantsToQuit = false;
        LogicApp::BootsModules = true;
    }

    /// `options` as the file writes them, in binary.
    void Configure(const std::string& options, bool agreed) {
        WriteFile(folder / "data/resource/config/system/platformcfg.ini",
                  "[PlatformCfg]\nUpdateMode=0\nSpecialOptions=" + options + "\n");
        // Written in both cases, so that the answer does not depend on what an earlier run stored.
        Preferences::SetInt(PrivacyClauseManager::AgreePreference, agreed ? 1 : 0);
    }

    /// The first level, and the child of the start-up object that stands for the crash reporter.
    Entity& Launch() {
        // The level comes first, because it brings the start-up object under which the reporter is
        // placed. The reporter begins inactive, so finding it active later shows that the start-up
        // switched it on.
        Levels::LoadNow(StartUpHandler::FirstLevel);
        Entity& reporter = Entity::Create(StartUpHandler::CrashReporterName, StartUpHandler::PlatformRoot());
        reporter.SetActive(false);
        return reporter;
    }

    // Null while no clause exists. The tests look it up anew each time, as it appears only some
    // frames after the launch.
    static PrivacyClauseManager* Gate() {
        const std::vector<PrivacyClauseManager*> gates = Entity::FindAll<PrivacyClauseManager>();
        return gates.empty() ? nullptr : gates.front();
    }

    // The cast drops a part of a frame, which the five extra frames more than make up for.
    void RunPastSplash() { Step(static_cast<int>(StartUpHandler::SplashSeconds / FrameSeconds) + 5); }
    /// The configuration files load on workers.
    [[nodiscard]] bool RunToUpdate() {
        return StepUntil([this] { return update.starts > 0; });
    }

    NoticedUpdate update;
    std::vector<int> steps;

private:
    ClientWiring m_wiring;
    UpdateScreen::Wiring m_screen{update};
    Shared m_listener;
};

struct CacheCase {
    int preference;
    bool clears;
};

class CacheClear : public StartUp, public testing::WithParamInterface<CacheCase> {};

TEST_P(CacheClear, ClearsTheDownloadsOnlyWhenAskedTo) {
    WriteFile(folder / "data/resource/prefab/hero_1.asset", "patched");
    WriteFile(folder / "cache/download", "cached");
    Configure("0", false);
    Preferences::SetInt(StartUpHandler::CachePreference, GetParam().preference);
    Launch();
    // A request to clear is used up and falls back to 0, so the next start keeps its downloads.
    // Other values stay as they were, 2 included.
    EXPECT_EQ(Preferences::GetInt(StartUpHandler::CachePreference), GetParam().clears ? 0 : GetParam().preference);
    // Two booleans that must differ: the file is there exactly when nothing was to be cleared. No
    // frame is stepped after the launch, so the clearing has to be done by the time the level is
    // loaded.
    EXPECT_NE(FileExists(folder / "data/resource/prefab/hero_1.asset"), GetParam().clears);
    EXPECT_NE(FileExists(folder / "cache/download"), GetParam().clears);
    EXPECT_TRUE(fs::is_directory(folder / "cache"));
}

INSTANTIATE_TEST_SUITE_P(StartUp, CacheClear,
                         testing::Values(CacheCase{1, true}, CacheCase{0, false}, CacheCase{2, false}));

// `gate` says whether the clause is expected to appear, and `reporter` whether the crash reporter
// is active once the update has begun.
struct GateCase {
    const char* options;
    bool agreed;
    bool gate;
    bool reporter;
};

class PrivacyGate : public StartUp, public testing::WithParamInterface<GateCase> {};

TEST_P(PrivacyGate, ShowsTheClauseOnlyWithBitTwoAndStartsTheReporterOnlyWhenAllowed) {
    const GateCase& given = GetParam();
    Configure(given.options, given.agreed);
    const Entity& reporter = Launch();
    if (given.gate) {
        ASSERT_TRUE(StepUntil([] { return Gate() != nullptr; }));
        const Entity& view = Gate()->GetEntity();
        EXPECT_EQ(view.Parent(), Entity::Find(StartUpHandler::LogoName));
        const ScreenInfo screen = Device::Screen();
        EXPECT_EQ(view.GetComponent<LayoutRect>()->SizeDelta(),
                  Vector2(static_cast<float>(screen.width), static_cast<float>(screen.height)));
        // The start-up rests at the clause until the player agrees.
        RunPastSplash();
        EXPECT_EQ(update.starts, 0);
        EXPECT_FALSE(reporter.IsActiveSelf());
        // Calls the button's handler directly, which stands for the player's click.
        Gate()->m_clauseAgree->onClickFunc();
        EXPECT_EQ(Preferences::GetInt(PrivacyClauseManager::AgreePreference), 1);
    }
    ASSERT_TRUE(RunToUpdate());
    // Holds both when no clause was ever made and when an accepted one is still there but hidden.
    EXPECT_EQ(Gate() != nullptr && Gate()->GetEntity().IsActiveSelf(), false);
    EXPECT_EQ(update.starts, 1);
    EXPECT_EQ(reporter.IsActiveSelf(), given.reporter);
}

// The digits count from the right, starting at zero. "100" has bit two, so the clause shows unless
// the player has agreed. "1000" has only bit three: no clause shows, yet without agreement the
// reporter stays off to the end. "1100" without agreement shows the clause, and the click then
// lets the reporter start.
INSTANTIATE_TEST_SUITE_P(StartUp, PrivacyGate,
                         testing::Values(GateCase{"0", false, false, true}, GateCase{"100", true, false, true},
                                         GateCase{"1000", false, false, false}, GateCase{"1100", true, false, true},
                                         GateCase{"100", false, true, true}, GateCase{"1100", false, true, true}));

TEST_F(StartUp, HandsOverToTheUpdateAfterTheSplashOnceForAllLevels) {
    Configure("0", false);
    Launch();
    EXPECT_EQ(Time::TargetFrameRate(), StartUpHandler::FrameRate);
    EXPECT_TRUE(ServiceInfo::RunModeConfig && ServiceInfo::RunBattleThread);
    EXPECT_EQ(ServiceInfo::persistentDataPathNoHead, folder / "data/resource");
    const double started = Time::Now();
    ASSERT_TRUE(RunToUpdate());
    EXPECT_GE(Time::Now() - started, StartUpHandler::SplashSeconds);
    EXPECT_EQ(update.starts, 1);
    // The order counts as well as the values. The same list is compared again after the second
    // level, where a repeated step would make it longer.
    EXPECT_THAT(steps, ElementsAre(0, 24, 25, 7));
    EXPECT_FALSE(NBDontDestroyOnLoadMgr::Instance().isDebugger);

    // The splash holds the channel's loading effect first in its UI, and the health notice has ended.
    const Entity* splash = Entity::Find(StartUpHandler::StartUIRootName);
    ASSERT_TRUE(splash);
    const Entity* container = splash->FindChild(StartUpHandler::StartUIContainer);
    ASSERT_TRUE(container && !container->Children().empty());
    EXPECT_EQ(container->Children().front()->Name(), StartUpHandler::LoadEffectName);
    Step(static_cast<int>(1 / FrameSeconds));
    EXPECT_FALSE(Entity::Find("Logo/Notice"));

    // A later level with another start-up object keeps the first, and nothing starts again.
    Entity* first = StartUpHandler::PlatformRoot();
    Levels::LoadNow(StartUpHandler::FirstLevel);
    // Gives a second start-up the time it would need to reach the update, so that the unchanged
    // count below means something.
    RunPastSplash();
    EXPECT_EQ(Entity::FindAll<StartUpHandler>().size(), 1u);
    // Compares addresses, so a new object of the same name would not pass.
    EXPECT_EQ(StartUpHandler::PlatformRoot(), first);
    EXPECT_EQ(update.starts, 1);
    EXPECT_THAT(steps, ElementsAre(0, 24, 25, 7));
}

/// The Java side of a third-party SDK, which reports its initialisation when the test says.
class ThirdPartySdk final : public JavaBridge {
public:
    Value GetStaticField(const std::string&, const std::string&) override { return {}; }
    // Only the exit texts are recorded, each argument followed by a bar, so four arguments give
    // one string with four bars. Every call is answered with an empty value.
    Value CallStatic(const std::string&, const std::string& method, const ValueList& arguments) override {
        if (method == "SetExitShowText") {
            std::string texts;
            for (const Value& argument : arguments) {
                texts += argument.ToString() + "|";
            }
            exitTexts.push_back(texts);
        }
        return {};
    }
    Value Call(const std::shared_ptr<JavaObject>&, const std::string&, const ValueList&) override { return {}; }

    std::vector<std::string> exitTexts;
};

class SdkStartUp : public StartUp {
protected:
    // The bridge is installed before the launch, so the start-up finds it when it looks for the
    // SDK. Ownership passes to JavaBridge, and the plain pointer kept in `sdk` is only for looking
    // at what was recorded.
    SdkStartUp() {
        auto made = std::make_unique<ThirdPartySdk>();
        sdk = made.get();
        JavaBridge::Install(std::move(made));
        WriteFile(folder / "data/resource/config/system/platformcfg.ini",
                  "[PlatformCfg]\nUpdateMode=0\nSpecialOptions=0\n[SDKCfg]\nSDKType=2\n");
        Launch();
        RunPastSplash();
    }

    // Delivered by name to the SDK manager's object, as a message from the Java side would be. The
    // tests wait for IsInitDon first, so that someone is there to receive it.
    static void Report(const std::string& code) {
        JavaBridge::SendMessage(PlatformHelp::SdkManagerRootName, "onInitResult", code);
    }

    ThirdPartySdk* sdk = nullptr;
};

TEST_F(SdkStartUp, WaitsForTheSdkAndReportsItsRealResult) {
    ASSERT_TRUE(StepUntil([] { return PlatformHelp::IsInitDon(); }));
    // The splash time is already over, so after these frames only the missing report can be
    // holding the update back.
    Step(20);
    EXPECT_EQ(update.starts, 0);
    EXPECT_THAT(steps, ElementsAre(0));
    Report("0");
    ASSERT_TRUE(RunToUpdate());
    // Once from the SDK's report and once from the start-up, which the helper sends only once.
    EXPECT_THAT(steps, ElementsAre(0, 24, 24, 25, 7));
    // The Java side's own defaults first, then the update texts.
    ASSERT_EQ(sdk->exitTexts.size(), 2u);
    EXPECT_EQ(sdk->exitTexts[1], "退出游戏 Quit|确定要退出游戏吗？ Quit the game?|确定 Quit|取消 Cancel|");
}

TEST_F(SdkStartUp, StopsWithAFailureWhenTheSdkCannotStart) {
    ASSERT_TRUE(StepUntil([] { return PlatformHelp::IsInitDon(); }));
    Report("-3");
    // The exit code is an optional that stays empty while the engine has not been asked to stop.
    ASSERT_TRUE(StepUntil([] { return Engine::Current().ExitCode().has_value(); }));
    EXPECT_EQ(Engine::Current().ExitCode(), StartUpHandler::FailureCode);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("failed initialisation -3")));
    EXPECT_EQ(update.starts, 0);
}

class EmptyPackage : public StartUp {
protected:
    EmptyPackage() : StartUp(false) {}
};

TEST_F(EmptyPackage, GoesOnToTheUpdateWithoutSplashOrLoadingEffect) {
    Configure("0", false);
    // The package has no first level to load, so the start-up object is made by hand.
    Entity::Create("StartUpHandler").AddComponent<StartUpHandler>();
    ASSERT_TRUE(RunToUpdate());
    EXPECT_FALSE(Entity::Find(StartUpHandler::StartUIRootName));
    EXPECT_FALSE(Entity::Find(StartUpHandler::LoadEffectName));
    // The error names the package's own copy, which is absent; the writable copy from Configure
    // still lets the start-up go on.
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("package/resource/config/system/platformcfg.ini")));
}

TEST_F(EmptyPackage, NamesADamagedLoadingEffectAndGoesOn) {
    // The file exists but is not a bundle, which is a different failure from the absent file in
    // the test above.
    WriteFile(folder / "package/resource/platformres/loginbg.asset", "no bundle");
    Configure("0", false);
    Entity::Create("StartUpHandler").AddComponent<StartUpHandler>();
    ASSERT_TRUE(RunToUpdate());
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("platformres/loginbg.asset")));
}

// The parameter says whether the logo object exists. Without it the error must name the logo; with
// it, the clause gets one step further and the error must name the view's template.
class StartUpWithoutContent : public EmptyPackage, public testing::WithParamInterface<bool> {};

TEST_P(StartUpWithoutContent, StopsWithAFailureWhenTheClauseHasNowhereToShow) {
    const bool logo = GetParam();
    // Bit two without agreement makes the clause necessary, so the start-up cannot simply pass it
    // by.
    Configure("100", false);
    if (logo) {
        Entity::Create(StartUpHandler::LogoName);
    }
    Entity::Create("StartUpHandler").AddComponent<StartUpHandler>();
    ASSERT_TRUE(StepUntil([] { return Engine::Current().ExitCode().has_value(); }));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr(logo ? PrivacyClauseManager::ViewTemplate : "\"Logo\"")));
    EXPECT_EQ(Engine::Current().ExitCode(), StartUpHandler::FailureCode);
    // Runs on after the failure, to show that the update does not start late.
    RunPastSplash();
    EXPECT_EQ(update.starts, 0);
}

INSTANTIATE_TEST_SUITE_P(StartUp, StartUpWithoutContent, testing::Bool());

TEST_F(StartUp, InDebugModeThePickerRunsToItsEndBeforeThePlatformBridgeAndRemoteDebuggingFollows) {
    HttpServer files;
    // The list holds one entry, a path relative to the list's address and a label, parted by a
    // colon. The second handler serves the file at that path.
    files.Get("/cfg/platformcfglist.ini", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("debug/platformcfg.ini:Debug\n", "text/plain");
    });
    files.Get("/cfg/debug/platformcfg.ini", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("[PlatformCfg]\nUpdateMode=0\nSpecialOptions=0\nIsDebugModel=True\nLogLevel=3\n",
                             "text/plain");
    });
    files.Start();
    // This local file has debug mode but no LogLevel. The served one sets it to 3, so the value
    // checked near the end can only come from the picked file.
    WriteFile(folder / "data/resource/config/system/platformcfg.ini",
              "[PlatformHosts]\nPlatformCfgListHost=" + files.Url("/cfg/") +
                  "\n[PlatformCfg]\nUpdateMode=0\nSpecialOptions=0\nIsDebugModel=True\n");
    Launch();
    NBDebugServerMgr& picker = NBDebugServerMgr::instance();
    ASSERT_TRUE(StepUntil([&] { return bool(picker.m_Obj); }));
    EXPECT_EQ(picker.m_Obj->Parent(), StartUpHandler::PlatformRoot());
    // The start-up waits in the picker: no bridge, no update.
    Step(10);
    EXPECT_FALSE(PlatformHelp::SdkManager());
    EXPECT_EQ(update.starts, 0);
    Entity* entry = picker.m_Obj->FindChild("List/Viewport/Content")->Children().at(0);
    NBButton* click = entry->GetComponent<NBButton>();
    // Passes the button its own stored parameter, as a click on the entry would.
    click->onClickFuncParam(click->_param);
    // The download takes some frames, so the test confirms the choice only once the file's text
    // stands in the input field.
    ASSERT_TRUE(StepUntil([&] { return picker.m_InputField->GetText().find("LogLevel=3") != std::string::npos; }));
    picker.m_Obj->FindChild("List/Sure")->GetComponent<NBButton>()->onClickFunc();
    ASSERT_TRUE(RunToUpdate());
    EXPECT_TRUE(PlatformHelp::SdkManager());
    EXPECT_EQ(PlatformConfig::instance().LogLevel, 3);
    EXPECT_TRUE(NBDontDestroyOnLoadMgr::Instance().isDebugger);
    const Entity* server = RemoteDebugServerMgr::Instance().Server();
    ASSERT_TRUE(server);
    EXPECT_EQ(server->Parent(), StartUpHandler::PlatformRoot());
    EXPECT_TRUE(RemoteDebugServerMgr::Instance().GameObjList());
    // The picker is a singleton that would outlive this test; the reference taken above must not
    // be used after this.
    NBDebugServerMgr::DestroyInstance();
}

} // namespace
} // namespace Nimbus
