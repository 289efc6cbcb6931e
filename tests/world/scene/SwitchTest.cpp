/*
 * Drives complete scene switches against a local game server, from the request through level
 * loading to the entry report and the closing of the loading view. A test raises the switch signal
 * or asks the server for a map, then steps network and scene together until the switch has ended.
 * The noted loading view, the list of completed scenes and the server's count of entries show
 * which steps ran and in what order. Other tests cover failing levels, scenes without a row,
 * requests that arrive during a switch, the transition effect and stories.
 */
#include "base/Files.h"
#include "engine/audio/AudioManager.h"
#include "framework/oper/BasicOpers.h"
#include "framework/oper/NBQueue.h"
#include "net/GameClient.h"
#include "net/NetworkHelper.h"
#include "platform/animation/Animator.h"
#include "platform/audio/Voice.h"
#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "sandbox/server/MapServer.h"
#include "story/client/ClientStorySystem.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/CharacterTables.h"
#include "tables/records/SceneTables.h"
#include "tests/support/net/GameConnection.h"
#include "tests/support/tables/TestTables.h"
#include "tests/support/ui/UiRoot.h"
#include "tests/world/scene/WorldFixture.h"
#include "ui/content/loading/LoadingUI.h"
#include "ui/framework/windows/DisplayObjectContainer.h"
#include "ui/framework/windows/NBWindowManager.h"
#include "ui/framework/windows/UIManager.h"
#include "world/scene/MapMessages.h"
#include "world/scene/SceneModels.h"
#include "world/scene/SceneSignal.h"
#include "world/switch/SceneFacade.h"
#include "world/switch/SwitchOpers.h"

#include <chrono>
#include <thread>

namespace Nimbus {
namespace {

using namespace testing;

constexpr std::uint32_t Town = 1001;
constexpr std::uint32_t Field = 1002;
// Has a scene row but no level that can be loaded, so a switch to it starts and then fails. An id
// without a row, such as 4242 below, is turned away before that.
constexpr std::uint32_t Unregistered = 77;
constexpr std::uint32_t Guard = 3001;
constexpr std::uint32_t ExitToField = 8;

/// A loading view that notes what the switch shows on it.
class NotedLoading final : public LoadingBase {
public:
    void Show(const CfgSceneInfo* row, const std::string& tip, float value, DisplayObjectContainer*) override {
        // A missing row is noted as -1, which keeps it apart from row 0.
        events.push_back(Format("show {0} {1} {2}", row ? static_cast<int>(row->id) : -1, tip, value));
        shownAt = Time::Now();
    }
    void UpdateLoading(const std::string& tip, float value) override {
        // Tip and value are appended together, so the same index in both lists belongs to one
        // update.
        tips.push_back(tip);
        values.push_back(value);
    }
    void Hide() override { events.push_back("hide"); }

    std::vector<std::string> events;
    std::vector<std::string> tips;
    std::vector<float> values;
    double shownAt = 0;
};

/// The world's switch against the stand-in game server, on the sample levels.
class Switch : public WorldFixture<> {
protected:
    struct Host : GameClientHost {
        // Connects the world's handlers to the game socket, so that map messages from the server
        // reach the scene.
        void BindHandlers(TcpPeer1& gameSocket) override { BindWorldHandlers(gameSocket); }
    };

    Switch() {
        // A luaFile of "0" names no module, so these scenes switch without scripts. The NPC and
        // the exit both belong to Town and give the tests something to find once it has loaded.
        tables.Add(
            CfgSceneInfo{.id = Town, .name = "town", .ini_index = Sample::Town, .luaFile = "0", .map_time = 3},
            CfgSceneInfo{.id = Field, .name = "field", .ini_index = Field, .luaFile = "0"},
            CfgSceneInfo{.id = Unregistered, .name = "nowhere", .ini_index = Unregistered},
            CfgNpcBase{
                .id = Guard, .name = "guard", .mapid = Town, .cellx = 3, .celly = -2, .bAutoShow = 1, .path = "0"},
            CfgLevelEntry{.id = ExitToField, .SceneID = Town, .PosX = 15, .PosZ = -25, .TargetID = Field});
        // Both models build their lists from the tables, so this has to follow the rows above.
        WorldModels::Instance().maps.Init();
        WorldModels::Instance().npcs.Init();
        Entity& view = Entity::Create("Loading");
        // As the UI root does, it outlives the levels.
        view.KeepAcrossLevels();
        loading = &view.AddComponent<NotedLoading>();
        UIManager::instance().loadingUI = UIView::Create(*loading);
        facade->Startup();
        SceneSignal::Instance().switchComplete().AddListener([this](std::uint32_t id) { completed.push_back(id); });
        // The server gets its handlers before it starts, and it starts before the client connects,
        // since the connection needs its port.
        maps.AddHandlers(game);
        game.Start();
        ConnectGameSocket(std::make_shared<Host>(), game.Port());
    }

    // The body of a destructor runs before the members are destroyed, so the connection is shut
    // down while the server and its handlers still exist.
    ~Switch() override { NetworkHelper::Shutdown(); }

    // Network and scene advance on each step before the condition is tested, so a condition may
    // depend on a message handled in that same step. The result must be checked, or a test would
    // go on with a switch that never ended.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition) {
        return StepUntil([&] {
            NetworkHelper::Tick();
            scene->Breathe();
            return condition();
        });
    }

    // Waits for the right scene, the end of loading and the server's entry report, because the
    // report may arrive after loading has ended. The count runs over the whole test: a second
    // successful switch has to pass 2, not 1.
    bool SwitchedTo(std::uint32_t templateId, int entered) {
        return RunUntil(
            [&] { return scene->data.typeID == templateId && scene->isLoadCompate && maps.EnteredCount() == entered; });
    }

    // Raises the signal that a map message would raise, which starts a switch without asking the
    // server first.
    static void Request(std::uint32_t templateId, std::uint32_t mapId) {
        SceneSignal::Instance().switchScene().Dispatch(templateId, mapId);
    }

    TestTables tables;
    NotedLoading* loading = nullptr;
    std::shared_ptr<SceneFacade> facade = NBFacade::Create<SceneFacade>();
    std::vector<std::uint32_t> completed;
    Sandbox::MapServer maps;
    Sandbox::PacketServer game{"game"};
};

TEST_F(Switch, TheServersMapMessageRunsTheWholeSwitchAndTheViewClosesOnTheScriptsSignal) {
    // This is the full path: the request goes to the server, and its map message then starts the
    // switch.
    GameClient::SendEnterZhuChengScene();
    ASSERT_TRUE(SwitchedTo(Town, 1));
    EXPECT_EQ(scene->mainType, SceneMainType::MainScene);
    EXPECT_EQ(scene->data.ID, Town);
    EXPECT_EQ(scene->data.resID, Sample::Town);
    EXPECT_EQ(scene->gameTime, 1u);
    EXPECT_EQ(scene->gameArolaTime, Sandbox::MapServer::TimeOfDay);
    // The scene row fixes the day part at the end.
    EXPECT_EQ(scene->gameTimeAppoint, 3u);
    EXPECT_THAT(completed, ElementsAre(Town));
    // The switch has ended, but the UI stays locked and the view open until the hide signal
    // further down.
    EXPECT_TRUE(UIManager::instance().IsLock());
    // The town's animator shows the row's day part, 3 less one.
    const Entity* root = Entity::Find("CJ");
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->GetComponent<Animator>(), nullptr);
    EXPECT_EQ(root->GetComponent<Animator>()->GetInteger("gameTime"), 2);

    // The steps in order, each fraction once, and nothing shown or hidden after the start.
    const std::vector<float>& values = loading->values;
    // The values in the middle follow the loading of the level and vary in number, so the fixed
    // steps at both ends are compared and the rest just has to rise.
    ASSERT_GE(values.size(), 15u);
    EXPECT_THAT(std::vector(values.begin(), values.begin() + 7),
                ElementsAre(0.02f, 0.03f, 0.04f, 0.092f, 0.1f, 0.2f, 0.29f));
    EXPECT_THAT(std::vector(values.end() - 7, values.end()),
                ElementsAre(0.39f, 0.6f, 0.9f, 0.91f, 0.92f, 0.93f, 0.94f));
    EXPECT_TRUE(std::ranges::is_sorted(values));
    // The fourth value is 0.092, and its tip shows it as a whole percentage, 9%.
    EXPECT_THAT(loading->tips[3], EndsWith("9%"));
    EXPECT_THAT(loading->tips.back(), EndsWith("94%"));
    EXPECT_THAT(loading->events, ElementsAre("show 1001 开始切换场景 0.01"));

    // The town's NPC and its transfer point, placed in tenths.
    ASSERT_NE(scene->GetElementById(Guard), nullptr);
    const ElementPtr exit = scene->GetElementById(ExitToField);
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->Name(), "Transport_8");
    // The row's 15 and -25 are tenths, which gives 1.5 and -2.5.
    EXPECT_FLOAT_EQ(exit->Position().x, 1.5f);
    EXPECT_FLOAT_EQ(exit->Position().z, -2.5f);

    SceneSignal::Instance().hideLoadingUI().Dispatch();
    // The signal first fills the bar to 1 and then hides the view.
    EXPECT_EQ(loading->values.back(), 1);
    EXPECT_THAT(loading->events, ElementsAre(StartsWith("show"), "hide"));
    // The listener has gone with the view.
    SceneSignal::Instance().hideLoadingUI().Dispatch();
    EXPECT_EQ(loading->events.size(), 2u);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(Switch, TheSceneRowsMusicPlaysLoopingAsTheBackgroundFromTheGeneralSounds) {
    // A sound of the general audio, which the language audio does not hold.
    constexpr std::uint32_t Tune = 3;
    Audio::UseLoopback();
    AudioManager& audio = AudioManager::instance();
    audio.Init(true, 1, true, 1);
    constexpr std::uint32_t Concert = 1005;
    // Shares Town's level but names a tune, so the music can come from nowhere but the row.
    tables.Add(
        CfgSceneInfo{.id = Concert, .name = "concert", .ini_index = Sample::Town, .luaFile = "0", .BgMusic = Tune});
    Request(Concert, 5);
    ASSERT_TRUE(SwitchedTo(Concert, 1));
    const std::shared_ptr<AudioNode> music = audio.GetAudio(Tune);
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->m_isLoop);
    EXPECT_TRUE(music->m_isBgMusic);
    EXPECT_THAT(TakeErrors(), IsEmpty());
    // The audio manager is a single instance for the process, so it is torn down here rather than
    // left set up for later tests.
    AudioManager::DestroyInstance();
}

TEST_F(Switch, WhileTheLoginWindowIsOpenTheSwitchEndsWithoutReportingTheMap) {
    struct LoginWindow final : BaseWindow {};
    Entity& layer = Entity::Create("LoginLayer");
    // The switch loads levels while the window is open, and without this the layer would go with
    // the old one.
    layer.KeepAcrossLevels();
    auto& login = Entity::Create("Login", &layer).AddComponent<LoginWindow>();
    UIManager::instance().loginUI = UIView::Create(login);
    NBWindowManager::instance().Open(&login, {}, 0, &layer.AddComponent<DisplayObjectContainer>());
    Request(Town, 5);
    // SwitchedTo cannot be used here, since it waits for the report that an open login window
    // holds back.
    ASSERT_TRUE(RunUntil([&] { return scene->isLoadCompate; }));
    // Time for a report on its way to reach the stand-in server.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(maps.EnteredCount(), 0);
    // Every other step still runs: the NPC is placed and the end is announced.
    EXPECT_NE(scene->GetElementById(Guard), nullptr);
    EXPECT_THAT(completed, ElementsAre(Town));
    // The progress still passes 0.93, so the switch leaves out the report and not the steps around
    // it.
    EXPECT_THAT(loading->values, Contains(0.93f));
    NBWindowManager::instance().Close(&login);
}

TEST_F(Switch, WithTheViewSwitchedOffItNeverOpensButStillHearsTheProgress) {
    scene->m_bShowChangeLoading = false;
    Request(Town, 5);
    ASSERT_TRUE(SwitchedTo(Town, 1));
    // The flag keeps the view from opening, while the updates from 0.02 to 0.94 are still sent to
    // it.
    EXPECT_THAT(loading->events, IsEmpty());
    ASSERT_FALSE(loading->values.empty());
    EXPECT_EQ(loading->values.front(), 0.02f);
    EXPECT_EQ(loading->values.back(), 0.94f);
}

TEST_F(Switch, AHideSignalDuringTheSwitchClosesTheViewOnlyAtItsEnd) {
    Request(Town, 5);
    // Sent before the first step, while the switch has only just begun. The request has already
    // opened the view, and the signal is merely remembered in a flag until the switch ends.
    SceneSignal::Instance().hideLoadingUI().Dispatch();
    EXPECT_TRUE(scene->isRecieveHideLoad);
    EXPECT_THAT(loading->events, ElementsAre(StartsWith("show")));
    ASSERT_TRUE(SwitchedTo(Town, 1));
    EXPECT_THAT(loading->events, ElementsAre(StartsWith("show"), "hide"));
    // 1 comes with the end's announcement, before the view hides.
    EXPECT_EQ(loading->values.back(), 1);
    // Exactly one update to 1 shows that the remembered signal closes the view once and not a
    // second time.
    EXPECT_EQ(std::ranges::count(loading->values, 1.0f), 1);
}

TEST_F(Switch, ALevelThatDoesNotLoadEndsTheSwitchUnlockedWithTheViewClosedAndNoReport) {
    Request(Unregistered, 5);
    ASSERT_TRUE(RunUntil([&] { return scene->isLoadCompate; }));
    // Some more steps and a network tick give a mistaken report the chance to arrive before the
    // count is checked.
    Step(10);
    NetworkHelper::Tick();
    EXPECT_EQ(maps.EnteredCount(), 0);
    EXPECT_FALSE(UIManager::instance().IsLock());
    EXPECT_THAT(loading->events, ElementsAre(StartsWith("show 77"), "hide"));
    // A failed switch is never announced as complete, though it does unlock the UI and close the
    // view.
    EXPECT_THAT(completed, IsEmpty());
    const std::vector<std::string> errors = TakeErrors();
    EXPECT_THAT(errors, Contains(HasSubstr("找不到里的场景模型77")));
    EXPECT_THAT(errors, Contains(HasSubstr("the switch to scene 77 failed")));
    // A later switch runs as usual.
    Request(Town, 6);
    EXPECT_TRUE(SwitchedTo(Town, 1));
}

TEST_F(Switch, ASceneWithoutARowShowsWhyForThreeSecondsAndLeavesAnotherLockAlone) {
    // Somebody else's lock, taken before the request. It has to hold both while the failure is
    // shown and after the tip has gone.
    UIManager::instance().LockUI("a request before");
    Request(4242, 1);
    EXPECT_THAT(loading->events, ElementsAre("show -1 进入场景失败,找不到场景类型配置ID:4242 0"));
    EXPECT_TRUE(UIManager::instance().IsLock());
    // No step has run since the request: a scene without a row is refused at once and the scene
    // counts as loaded, so later requests are not kept waiting.
    EXPECT_TRUE(scene->isLoadCompate);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("4242")));
    Step(1, 2.9f);
    Step(2);
    EXPECT_THAT(loading->events, SizeIs(1));
    // 2.9 seconds were not enough to close the tip; another 0.2 makes 3.1 and passes the three
    // seconds.
    Step(1, 0.2f);
    Step(2);
    EXPECT_THAT(loading->events, ElementsAre(StartsWith("show -1"), "hide"));
    EXPECT_TRUE(UIManager::instance().IsLock());
}

TEST_F(Switch, ASwitchAfterASceneWithoutARowKeepsItsViewUntilItsOwnEnd) {
    Request(4242, 1);
    // Sent while the tip of the refused scene is still up, so its timer is pending when the real
    // switch opens the view for itself.
    Request(Town, 6);
    ASSERT_TRUE(SwitchedTo(Town, 1));
    // Takes the time past the tip's three seconds. A timer that did not notice the newer view
    // would hide it here.
    Step(1, 3.1f);
    Step(2);
    // Without the server's hide signal the switch's view stays, and the tip's time closes it no more than before.
    EXPECT_THAT(loading->events, ElementsAre(StartsWith("show -1"), StartsWith("show 1001")));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("4242")));
}

TEST_F(Switch, ALevelThatDoesNotLoadReleasesOnlyItsOwnLock) {
    Request(Unregistered, 5);
    // Taken during the switch, after the switch has locked the UI itself. When the level fails,
    // just the switch's own lock may go, so the UI has to be locked still.
    UIManager::instance().LockUI("a script's window");
    ASSERT_TRUE(RunUntil([&] { return scene->isLoadCompate; }));
    EXPECT_TRUE(UIManager::instance().IsLock());
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("the switch to scene 77 failed")));
}

TEST_F(Switch, RequestsDuringASwitchWaitAndOnlyTheNewestRuns) {
    Request(Town, 5);
    Request(Unregistered, 6);
    Request(Field, 7);
    // Town runs to its end, then Field with map 7, which makes two reports. Scene 77 was replaced
    // while it waited: it neither shows a view nor logs its failure.
    ASSERT_TRUE(SwitchedTo(Field, 2));
    EXPECT_EQ(scene->data.ID, 7u);
    EXPECT_THAT(completed, ElementsAre(Town, Field));
    EXPECT_THAT(loading->events, ElementsAre(StartsWith("show 1001"), StartsWith("show 1002")));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(Switch, ARequestDuringASwitchThatFailsRunsOnceItHasFailed) {
    Request(Unregistered, 5);
    Request(Town, 6);
    // The failed switch sends no report, so Town's is the first one and the count to wait for is
    // 1.
    ASSERT_TRUE(SwitchedTo(Town, 1));
    EXPECT_EQ(scene->data.ID, 6u);
    EXPECT_THAT(completed, ElementsAre(Town));
    // The failed switch closes its view before the waiting one opens its own.
    EXPECT_THAT(loading->events, ElementsAre(StartsWith("show 77"), "hide", StartsWith("show 1001")));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("the switch to scene 77 failed")));
}

TEST_F(Switch, BeforeTheViewHasEverShownTheTransitionFollowsSceneRowZero) {
    struct Case {
        std::uint8_t rowZero;
        std::uint8_t target;
        bool plays;
    };
    for (const Case& one : {Case{1, 0, true}, Case{0, 1, false}}) {
        // In the first case row zero asks for the effect and Town does not, and the effect plays:
        // the row of the scene being left decides, not that of the target.
        tables.Add(CfgSceneInfo{.id = 0, .BoxMovie = one.rowZero},
                   CfgSceneInfo{.id = Town, .ini_index = Sample::Town, .luaFile = "0", .BoxMovie = one.target});
        const double start = Time::Now();
        Request(Town, 5);
        ASSERT_TRUE(RunUntil([&] { return !loading->events.empty(); }));
        // The effect stays 0.3 seconds before the view opens.
        EXPECT_EQ(loading->shownAt - start >= SwitchSceneMotionOper::TransitionSeconds, one.plays);
        // The switch is run to its end before the notes are cleared, so that the next request
        // starts at once instead of waiting behind this one.
        ASSERT_TRUE(RunUntil([&] { return scene->isLoadCompate; }));
        loading->events.clear();
    }
}

TEST_F(Switch, ReenteringTheSceneSkipsTheTransitionButReloadsTheLevel) {
    tables.Add(CfgSceneInfo{.id = 0, .BoxMovie = 1});
    std::vector<double> delays;
    // Both rounds enter Town, the second with another map id. The scene's type stays the same, and
    // that is what leaves out the effect.
    for (const std::uint32_t mapId : {5u, 6u}) {
        loading->events.clear();
        const double start = Time::Now();
        Request(Town, mapId);
        ASSERT_TRUE(RunUntil([&] { return !loading->events.empty(); }));
        delays.push_back(loading->shownAt - start);
        // Map 5 expects the first report and map 6 the second, hence the map id less 4.
        ASSERT_TRUE(SwitchedTo(Town, static_cast<int>(mapId) - 4));
    }
    EXPECT_GE(delays[0], SwitchSceneMotionOper::TransitionSeconds);
    EXPECT_LT(delays[1], SwitchSceneMotionOper::TransitionSeconds);
    EXPECT_EQ(scene->data.ID, 6u);
    // The guard is present after the second entry as well, so its scene contents were placed
    // again.
    EXPECT_NE(scene->GetElementById(Guard), nullptr);
    // Both entries are announced, although the scene stays the same.
    EXPECT_THAT(completed, ElementsAre(Town, Town));
}

TEST_F(Switch, AnEmptyLevelThatDoesNotLoadIsLoggedAndTheSwitchGoesOn) {
    const auto clear = std::make_shared<ClearSceneOper>();
    clear->sceneName = "NoSuchLevel";
    const auto queue = std::make_shared<NBQueue>("clear");
    bool after = false;
    // The loading step is queued ahead of the event, so the event can only set the flag if the
    // queue moves on after the failed load.
    clear->Commit(queue);
    std::make_shared<EventOper>(Action([&after] { after = true; }))->Commit(queue);
    EXPECT_TRUE(RunUntil([&] { return after; }));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("NoSuchLevel")));
}

TEST_F(Switch, TheTransitionLiesOnThePopupLayersOriginInFrontOfIt) {
    Entity& host = Entity::Create("UI");
    host.KeepAcrossLevels();
    // Away from the origin and scaled, so that a place or a size kept from before the parenting shows.
    host.GetTransform().SetPosition(Vector3(31, -17, 5));
    host.GetTransform().SetLocalScale(Vector3(2));
    NBApplication& app = BuildUiRoot(host);
    tables.Add(CfgSceneInfo{.id = 0, .BoxMovie = 1});
    Request(Town, 5);
    const Entity& popup = app.popuplayer->GetEntity();
    ASSERT_TRUE(RunUntil([&] { return !popup.Children().empty(); }));
    // Makes sure that the popup layer really lies away from the world's origin; otherwise the
    // check of the local position below would prove nothing.
    ASSERT_NE(popup.GetTransform().Position(), Vector3(0));
    const Transform& effect = popup.Children().front()->GetTransform();
    EXPECT_EQ(effect.LocalPosition(), Vector3(0));
    EXPECT_EQ(effect.LocalScale(), Vector3(1));
    // Inactive children are included, so a part of the effect that is switched on later is checked
    // for its depth too.
    const auto renderers = popup.Children().front()->GetComponentsInChildren<Renderer>(Inactive::Include);
    ASSERT_FALSE(renderers.empty());
    for (const Renderer* renderer : renderers) {
        EXPECT_EQ(renderer->sortingOrder, SwitchSceneMotionOper::TransitionDepth);
    }
    // It goes once its time is up.
    ASSERT_TRUE(RunUntil([&] { return popup.Children().empty(); }));
    EXPECT_TRUE(SwitchedTo(Town, 1));
}

using StorySystem::RenderClientStorySystem;

/// The client's story runner behind the world's story port, as the program wires it.
struct RunnerStories final : SceneStory {
    RunnerStories() {
        // A static inside the constructor, so that Init runs once per process however many of
        // these objects are made.
        static const bool registered = [] {
            RenderClientStorySystem::Instance().Init();
            return true;
        }();
        (void)registered;
    }
    // The runner is shared by the whole process, so running stories and pooled instances are
    // removed before another test can meet them.
    ~RunnerStories() override {
        RenderClientStorySystem::Instance().Reset();
        RenderClientStorySystem::Instance().ClearStoryInstancePool();
    }

    void Reset() override { RenderClientStorySystem::Instance().Reset(); }
    void ClearStoryInstancePool() override { RenderClientStorySystem::Instance().ClearStoryInstancePool(); }
    void StartStory(int storyId) override { RenderClientStorySystem::Instance().StartStory(storyId); }
};

TEST_F(Switch, StopsTheRunningStoriesEmptiesTheirGlobalsAndPoolAndStartsStoryOne) {
    constexpr std::uint32_t Storied = 1041;
    RunnerStories stories;
    // Declared after stories, so it is destroyed first and the port does not outlast the object it
    // refers to.
    const SceneStory::Wiring storyWiring{stories};
    RenderClientStorySystem& runner = RenderClientStorySystem::Instance();
    tables.Add(CfgSceneInfo{
        .id = Storied, .name = "storied", .ini_index = Sample::Town, .luaFile = "0", .StoryDslFile = "Story/Switch"});
    // Story 1 sets a global and then waits, so it can be seen both to have started and to be still
    // running. The long waits keep 42 and 43 alive until something stops them.
    WriteFile(DBConfigManager::Instance().GetAbsolutePath("Story/Switch/Story.dsl"), R"(
        story(1) { onmessage("start") { assign(@@started, 1); wait(100000); }; };
        story(42) { onmessage("start") { wait(100000); }; };
        story(43) { onmessage("start") { wait(100000); }; };
    )");
    // No switch has run yet, so the scene is given this id by hand before stories from its row's
    // file are started.
    scene->data.typeID = Storied;
    std::int64_t now = 1000;
    const auto tick = [&] {
        // The runner's clock is passed in, so the test moves it by 33 on each tick instead of
        // relying on real time.
        now += 33;
        runner.Tick(now);
    };
    runner.StartStory(42);
    tick();
    runner.StopStory(42);
    // Stopping story 42 puts its instance in the pool, while 43 is left running. The switch thus
    // has a pooled story, a running one and a global to get rid of.
    ASSERT_EQ(runner.PooledCount(42), 1u);
    runner.StartStory(43);
    tick();
    runner.GlobalVariables()["@@kept"] = 1;
    ASSERT_THAT(runner.RunningStoryIds(), ElementsAre(43));

    Request(Storied, 5);
    ASSERT_TRUE(RunUntil([&] {
        // Stories advance just when ticked, so the ticks go on during the switch; without them
        // story 1 would never set @@started.
        tick();
        return scene->isLoadCompate && maps.EnteredCount() == 1 && runner.GlobalVariables().contains("@@started");
    }));
    // Story 43 is gone and story 1 runs alone. @@kept has vanished while @@started is there, so
    // the globals were emptied before story 1 began.
    EXPECT_THAT(runner.RunningStoryIds(), ElementsAre(1));
    EXPECT_FALSE(runner.GlobalVariables().contains("@@kept"));
    EXPECT_EQ(runner.PooledCount(42), 0u);
    // Stopping a story normally pools it, as 42 showed, so a count of 0 for 43 means that the pool
    // was emptied after the running stories were stopped.
    EXPECT_EQ(runner.PooledCount(43), 0u);
}

} // namespace
} // namespace Nimbus
