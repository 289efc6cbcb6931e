#include "sandbox/tour/ExploreStages.h"

#include "app/GameInstance.h"
#include "engine/scene/SceneCharacter.h"
#include "net/GameClient.h"
#include "world/explore/NBTreeMapMgr.h"
#include "world/fog/FOWLogic.h"
#include "world/fog/FOWRender.h"
#include "world/fog/FOWSystem.h"
#include "world/fog/FogConfig.h"
#include "world/scene/NBGameScene.h"

#include <algorithm>
#include <map>
#include <memory>

namespace Nimbus::Tour {

namespace {

constexpr int Seconds = 30;
/// The transfer point of each map on the way, as the level entries list them.
constexpr std::uint32_t Exploration = 4001;
const std::map<std::uint32_t, std::uint32_t> TransferPoints{{1001, 1}, {1002, 2}, {Exploration, 3}};
/// The sample's exploration map, whose explored fog the persistent configuration keeps.
constexpr int BoardMap = 1;
constexpr std::size_t Rooms = 3;
constexpr std::size_t Roads = 2;
/// The last room of the map, which the trainer has not seen.
constexpr std::uint32_t FarRoom = 3;

/// Steps on the transfer point of each map that the trainer enters, as its trigger reports it to the game server,
/// until the exploration map is loaded.
class WalkOnToTheBoard {
public:
    bool Arrived() {
        const NBGameScene& scene = GameInstance::scene();
        if (!scene.isLoadCompate || !GameInstance::mainChar()) {
            return false;
        }
        if (scene.mainType == SceneMainType::RiskScene) {
            return true;
        }
        Leave(scene.data.ID);
        return false;
    }

    /// Once for each map, until the trainer has been elsewhere.
    void Leave(std::uint32_t map) {
        const auto point = TransferPoints.find(map);
        if (point != TransferPoints.end() && map != m_left) {
            m_left = map;
            GameClient::SendEnterTransPoint(point->second, map);
        }
    }

private:
    std::uint32_t m_left = 0;
};

/// The fog is drawn, and only the trainer's surroundings are clear of it.
bool FogRingsTheTrainer() {
    const FOWSystem* fog = FOWSystem::Existing();
    const std::vector<Ref<FOWRender>>& renders = FOWLogic::instance().Renders();
    if (!fog || !fog->texture() || renders.empty() || !renders.front() || !renders.front()->IsActive()) {
        return false;
    }
    const TreeMap::NBNodeBehavior* far = TreeMap::NBTreeMapMgr::instance().GetNodeTransform(FarRoom);
    return far && fog->IsVisible(GameInstance::mainChar()->Position()) &&
           !fog->IsExplored(far->GetTransform().Position());
}

bool BoardBuilt() {
    const TreeMap::NBTreeMapMgr& board = TreeMap::NBTreeMapMgr::instance();
    return !board.HaveResError() && board.GetAllRooms().size() == Rooms && board.GetAllLinks().size() == Roads;
}

/// The cache holds what the trainer explored of the board, under its map.
bool FogKept() {
    const FogConfig& config = FogConfig::instance();
    const std::optional<IniBytes>& explored = config.FogDatas();
    return config.FogDataId() == BoardMap && explored &&
           std::ranges::any_of(*explored, [](auto texel) { return texel != 0; });
}

} // namespace

std::vector<Stage> ExploreStages(const TourSettings& settings) {
    auto walk = std::make_shared<WalkOnToTheBoard>();
    auto entries = std::make_shared<int>(0);
    return {
        {"board", 120 * Seconds, [walk] { return walk->Arrived() && BoardBuilt() && FogRingsTheTrainer(); },
         [walk, entries, settings] {
             *entries = settings.enteredMaps();
             walk->Leave(Exploration);
         }},
        // Out to the field and back: two more maps entered.
        {"fog kept",
         120 * Seconds,
         [walk, entries, settings] {
             // The walk goes on each frame, wherever the trainer is.
             const bool inTheBoard = walk->Arrived();
             return inTheBoard && settings.enteredMaps() >= *entries + 2 && BoardBuilt() && FogKept() &&
                    FogRingsTheTrainer();
         },
         {}},
    };
}

} // namespace Nimbus::Tour
