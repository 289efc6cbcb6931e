/*
 * Checks that starting and stopping a story with the instance pool in use costs at most half of
 * doing so with the pool emptied after every stop. The setup goes from data to runner: a scene row
 * that names the script, the script file at the path the tables resolve, a world whose scene has
 * that row's id, and then the story system. Both workloads share the one runner, so each must
 * leave the story stopped for the next.
 */
#include "base/Files.h"
#include "bench/support/Compare.h"
#include "engine/scene/WorldPorts.h"
#include "platform/core/Engine.h"
#include "story/client/ClientStorySystem.h"
#include "tables/records/SceneTables.h"
#include "tests/support/tables/TestTables.h"
#include "world/scene/NBGameScene.h"

#include <stdexcept>

using namespace Nimbus;
using namespace Nimbus::StorySystem;

namespace {

constexpr std::uint32_t SceneId = 7;
constexpr std::int32_t StoryId = 5;

/// A scene's story of a usual size: a start, a few reactions and their commands.
constexpr std::string_view Script = R"(
story(5) {
    local { @n(0); @hp(100); @name("guard"); };
    onmessage("start") { assign(@n, 0); log("begin {0}", @name); wait(100); };
    onmessage("OnBattleEnd") { inc(@n); if (@n > 3) { assign(@n, 0); localmessage("turn", @n, @name); }; wait(1500); };
    onmessage("turn") { assign(@hp, @hp - 1 + $0); inc(@hp); assign(@last, format("{0}:{1}", $1, @hp)); };
    onmessage("OnDialogEnd1001") { firemessage("talked", @n); wait(200); log("talked {0}", @n); };
    onmessage("talked") { loop(3) { inc(@n); }; while (@n > 10) { dec(@n); wait(10); }; };
};)";

class BenchWorld final : public GameWorld {
public:
    NBScene* Scene() override { return scene.get(); }

    std::shared_ptr<NBGameScene> scene = NBGameScene::Create();
};

} // namespace

int main() {
    Engine engine;
    TestTables tables;
    tables.Add(CfgSceneInfo{.id = SceneId, .StoryDslFile = "bench"});
    // The folder and name follow from the row above: `StoryDslFile` is "bench", and the script is
    // written below the same table root that `DBConfigManager` resolves.
    WriteFile(DBConfigManager::Instance().GetAbsolutePath("bench/Story.dsl"), Script);
    BenchWorld world;
    world.scene->data.typeID = SceneId;
    const GameWorld::Wiring wiring{world};

    ClientStorySystem& runner = RenderClientStorySystem::Instance();
    runner.Init();
    runner.StartStory(StoryId);
    // Without this check a script that fails to load would go unnoticed, and both sides would time
    // starts that do nothing.
    if (runner.ActiveStoryCount() != 1) {
        throw std::logic_error("The benchmark's story does not start");
    }
    runner.StopStory(StoryId);
    // A fresh round leaves the pool empty, so the first start of the next pooled round clones too.
    // Rounds run the work many times over, which spreads that one clone thin.
    const Bench::Workload pooled = Bench::Repeat([&] {
        runner.StartStory(StoryId);
        runner.StopStory(StoryId);
    });
    // With the pool emptied every time, each start clones the template.
    const Bench::Workload fresh = Bench::Repeat([&] {
        runner.StartStory(StoryId);
        runner.StopStory(StoryId);
        runner.ClearStoryInstancePool();
    });
    Bench::AtMost("story/start_pooled_over_fresh", Bench::Ratio(pooled, fresh), 0.5);
}
