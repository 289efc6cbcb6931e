#include "app/GameInstance.h"
#include "bench/app/Town.h"
#include "bench/support/Compare.h"
#include "engine/objects/NBEngine.h"
#include "engine/scene/SceneCharacter.h"
#include "platform/core/Engine.h"
#include "platform/host/Window.h"
#include "tables/records/CharacterTables.h"
#include "tests/support/Paths.h"
#include "world/characters/NBNPC.h"
#include "world/scene/NBGameScene.h"
#include "world/scene/SceneModels.h"

#include <cstdio>
#include <cstdlib>

using namespace Nimbus;

namespace {

constexpr int Walkers = 50;
/// Frames that the walkers get to load their models, which a player's town has done before it is walked in.
constexpr int LoadFrames = 600;

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "app/town: %s\n", what);
    std::exit(1);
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

std::vector<std::shared_ptr<SceneCharacter>> AddWalkers(const CfgNpcBase& row) {
    std::vector<std::shared_ptr<SceneCharacter>> walkers;
    for (int i = 0; i < Walkers; ++i) {
        auto walker = std::make_shared<SceneCharacter>(ESceneObjectType::Npc, &GameInstance::scene(),
                                                       NBEngine::resMgr(), std::nullopt, ELayer::Layer_GameObject);
        NBNPC::New(walker, &row);
        SceneModel::AddNpcPathAction(row, walker);
        walkers.push_back(std::move(walker));
    }
    return walkers;
}

} // namespace

int main() {
    const Sandbox::StandIns servers({}, BuildPath("sandbox/patches"));
    const TempFolder data;
    Bench::PointAtServers(data.Path(), servers.Ports());
    ClientProgram client(Bench::TownClient(data.Path()));
    if (!Bench::ReachTown(client)) {
        Fail("the client did not reach the town");
    }
    Window& window = client.GetWindow();
    const Bench::Workload frames = Bench::Repeat([&window] { window.RunFrame(Bench::FrameSeconds); });
    const double empty = Bench::Seconds(frames);

    const std::vector<std::shared_ptr<SceneCharacter>> walkers = AddWalkers(WalkingRow());
    for (int frame = 0; frame < LoadFrames && !std::ranges::all_of(walkers, &SceneCharacter::IsDone); ++frame) {
        window.RunFrame(Bench::FrameSeconds);
    }
    if (!std::ranges::all_of(walkers, &SceneCharacter::IsDone)) {
        Fail("the walkers' models did not load");
    }
    const double crowded = Bench::Seconds(frames);
    Bench::AtMost("app/town_frame_with_50_walkers_over_none", crowded / empty, 4);
    Engine::Current().Quit();
}
