/*
 * Takes the story runner through a whole scene switch, from the dispatched signal over the map
 * server's answer to the start of story 1 in the loaded scene. The fixture wires the runner to the
 * world's story port, starts a local game server, connects the client to it and steps network,
 * scene and runner by hand until the switch is through. The test leaves one story idle and another
 * running beforehand, and checks that the switch clears both.
 */
#include "base/Files.h"
#include "net/GameClient.h"
#include "net/NetworkHelper.h"
#include "sandbox/server/MapServer.h"
#include "tables/records/SceneTables.h"
#include "tests/story/client/ClientStoryFixture.h"
#include "tests/support/net/GameConnection.h"
#include "ui/content/loading/LoadingUI.h"
#include "ui/framework/windows/UIManager.h"
#include "world/scene/MapMessages.h"
#include "world/scene/SceneModels.h"
#include "world/scene/SceneSignal.h"
#include "world/scene/WorldServices.h"
#include "world/switch/SceneFacade.h"

namespace Nimbus::StorySystem {
namespace {

using testing::ElementsAre;

constexpr std::uint32_t Town = 1041;

/// The runner behind the world's story port, as the program wires it.
struct RunnerStories final : SceneStory {
    void Reset() override { RenderClientStorySystem::Instance().Reset(); }
    void ClearStoryInstancePool() override { RenderClientStorySystem::Instance().ClearStoryInstancePool(); }
    void StartStory(int storyId) override { RenderClientStorySystem::Instance().StartStory(storyId); }
};

/// The world's scene switch against the stand-in game server, with the client's story runner on its port.
class SceneSwitch : public ClientStoryTest {
protected:
    struct Host : GameClientHost {
        void BindHandlers(TcpPeer1& gameSocket) override { BindWorldHandlers(gameSocket); }
    };

    SceneSwitch() {
        tables.Add(CfgSceneInfo{
            .id = Town, .name = "town", .ini_index = Sample::Town, .luaFile = "0", .StoryDslFile = "Story/Switch"});
        WriteFile(DBConfigManager::Instance().GetAbsolutePath("Story/Switch/Story.dsl"), R"(
            story(1) { onmessage("start") { assign(@@started, 1); wait(100000); }; };
            story(42) { onmessage("start") { wait(100000); }; };
            story(43) { onmessage("start") { wait(100000); }; };
        )");
        WorldModels::Instance().maps.Init();
        WorldModels::Instance().npcs.Init();
        Entity& view = Entity::Create("Loading");
        // The view has to survive the level change, since the switch uses it while levels are
        // being replaced.
        view.KeepAcrossLevels();
        UIManager::instance().loadingUI = UIView::Create(view.AddComponent<LoadingBase>());
        facade->Startup();
        maps.AddHandlers(game);
        game.Start();
        ConnectGameSocket(std::make_shared<Host>(), game.Port());
        // The scene counts as the town even before the switch, so that stories 42 and 43 are found
        // in the town's file.
        scene->data.typeID = Town;
    }

    // The body runs before the members are destroyed, so the client's network is shut down while
    // the game server still exists.
    ~SceneSwitch() override { NetworkHelper::Shutdown(); }

    [[nodiscard]] bool SwitchedToTown() {
        return StepUntil([&] {
            NetworkHelper::Tick();
            scene->Breathe();
            now += FrameMilliseconds;
            runner.Tick(now);
            // A story that is merely active may not have been ticked yet. Waiting for @@started as
            // well makes sure that the start handler of story 1 has run.
            return scene->isLoadCompate && maps.EnteredCount() == 1 && runner.ActiveStoryCount() > 0 &&
                   Global("@@started") != "missing";
        });
    }

    RunnerStories stories;
    SceneStory::Wiring storyWiring{stories};
    std::shared_ptr<SceneFacade> facade = NBFacade::Create<SceneFacade>();
    Sandbox::MapServer maps;
    Sandbox::PacketServer game{"game"};
};

TEST_F(SceneSwitch, StopsTheRunningStoriesEmptiesTheirGlobalsAndPoolAndStartsStoryOne) {
    runner.StartStory(42);
    Tick();
    // Story 42 is stopped so that it lies idle in the pool, while 43 below stays running; the
    // switch has to remove instances in both states.
    runner.StopStory(42);
    ASSERT_EQ(runner.PooledCount(42), 1u);
    runner.StartStory(43);
    Tick();
    runner.GlobalVariables()["@@kept"] = 1;
    ASSERT_THAT(runner.RunningStoryIds(), ElementsAre(43));

    SceneSignal::Instance().switchScene().Dispatch(Town, 5);
    ASSERT_TRUE(SwitchedToTown());
    EXPECT_THAT(runner.RunningStoryIds(), ElementsAre(1));
    EXPECT_EQ(Global("@@started"), "1");
    EXPECT_EQ(Global("@@kept"), "missing");
    EXPECT_EQ(runner.PooledCount(42), 0u);
    EXPECT_EQ(runner.PooledCount(43), 0u);
}

} // namespace
} // namespace Nimbus::StorySystem
