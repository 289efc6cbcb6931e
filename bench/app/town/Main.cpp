#include "app/GameInstance.h"
#include "base/Text.h"
#include "bench/app/Town.h"
#include "bench/support/Compare.h"
#include "engine/objects/NBEngine.h"
#include "engine/scene/SceneCharacter.h"
#include "platform/core/Engine.h"
#include "platform/host/Window.h"
#include "tables/records/CharacterTables.h"
#include "world/characters/NBNPC.h"
#include "world/scene/NBGameScene.h"
#include "world/scene/SceneModels.h"

#include <GLES3/gl3.h>

#include <deque>
#include <stdexcept>

using namespace Nimbus;

namespace {

constexpr int Walkers = 50;
/// Frames that the walkers get to load their models, which a player's town has done before it is walked in.
constexpr int LoadFrames = 600;
/// Above the ids of the sample's NPCs.
constexpr std::uint32_t FirstWalkerId = 90'000;

[[noreturn]] void Fail(const char* what) {
    throw std::runtime_error(what);
}

/// A town NPC that patrols its waypoints to and fro, whose patrol the walkers all follow.
const CfgNpcBase& WalkingRow() {
    const std::optional<MapInfo>& map = WorldModels::Instance().scene.CutMapInfo();
    const NpcModel::Npcs* rows = map ? WorldModels::Instance().npcs.getScenNpc(map->idTemplateMap) : nullptr;
    if (rows) {
        for (const CfgNpcBase* row : *rows) {
            if (row->path.find(';') != std::string::npos) {
                return *row;
            }
        }
    }
    Fail("the town has no NPC on patrol");
}

/// The waypoints with no waits and no hiding at them, so that the walkers walk on every frame timed.
std::string WithoutWaits(std::string_view path) {
    std::vector<std::string> waypoints;
    for (std::string_view waypoint : Split(path, '|')) {
        std::vector<std::string> fields;
        for (std::string_view field : Split(waypoint, ';')) {
            fields.emplace_back(field);
        }
        if (fields.size() == 5) {
            fields[2] = "0";
            fields[3] = "0";
        }
        waypoints.push_back(Join(fields, ";"));
    }
    return Join(waypoints, "|");
}

/// Each a copy of the patrolling NPC under an id of its own, since the scene keeps one element for each id.
std::vector<std::shared_ptr<SceneCharacter>> AddWalkers(const CfgNpcBase& row, std::deque<CfgNpcBase>& rows) {
    std::vector<std::shared_ptr<SceneCharacter>> walkers;
    for (int i = 0; i < Walkers; ++i) {
        CfgNpcBase& own = rows.emplace_back(row);
        own.id = FirstWalkerId + static_cast<std::uint32_t>(i);
        own.path = WithoutWaits(row.path);
        auto walker = std::make_shared<SceneCharacter>(ESceneObjectType::Npc, &GameInstance::scene(),
                                                       NBEngine::resMgr(), std::nullopt, ELayer::Layer_GameObject);
        NBNPC::New(walker, &own);
        SceneModel::AddNpcPathAction(own, walker);
        walkers.push_back(std::move(walker));
    }
    return walkers;
}

std::vector<Vector3> Positions(const std::vector<std::shared_ptr<SceneCharacter>>& walkers) {
    std::vector<Vector3> positions;
    for (const auto& walker : walkers) {
        positions.push_back(walker->Position());
    }
    return positions;
}

void Measure() {
    // Before the driver is loaded, which reads it once: on every core, the empty town's drawing would hang on how many
    // of them other programs leave free, and the walkers' own work on the main thread would not.
    setenv("LP_NUM_THREADS", Bench::RendererThreads, 0);
    Bench::TownVisit visit;
    Window& window = visit.GetWindow();
    // Each frame is drawn to the end, since the driver's threads would otherwise draw it during the next one.
    const Bench::Workload frames = Bench::Repeat([&window] {
        window.RunFrame(Bench::FrameSeconds);
        glFinish();
    });
    glFinish();
    const double empty = Bench::Seconds(frames);

    std::deque<CfgNpcBase> rows;
    const std::vector<std::shared_ptr<SceneCharacter>> walkers = AddWalkers(WalkingRow(), rows);
    for (int frame = 0; frame < LoadFrames && !std::ranges::all_of(walkers, &SceneCharacter::IsDone); ++frame) {
        window.RunFrame(Bench::FrameSeconds);
    }
    if (!std::ranges::all_of(walkers, &SceneCharacter::IsDone)) {
        Fail("the walkers' models did not load");
    }
    const std::vector<Vector3> starts = Positions(walkers);
    glFinish();
    const double crowded = Bench::Seconds(frames);
    // What was timed is a crowd that shows and walks.
    const std::vector<Vector3> ends = Positions(walkers);
    for (std::size_t i = 0; i < walkers.size(); ++i) {
        if (!GameInstance::scene().IsShown(*walkers[i]) || starts[i] == ends[i]) {
            Fail("a walker is hidden or stands still");
        }
    }
    Bench::AtMost("app/town_frame_with_50_walkers_over_none", crowded / empty, 5);
    Engine::Current().Quit();
}

} // namespace

int main() {
    return Bench::RunReporting("app/town", &Measure);
}
