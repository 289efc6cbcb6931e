#include "sandbox/tour/ExploreStages.h"

#include "app/GameInstance.h"
#include "engine/scene/SceneCharacter.h"
#include "net/GameClient.h"
#include "world/explore/NBTreeMapMgr.h"
#include "world/fog/FOWLogic.h"
#include "world/fog/FOWRender.h"
#include "world/fog/FOWSystem.h"
#include "world/scene/NBGameScene.h"

#include <map>
#include <memory>

namespace Nimbus::Tour {

namespace {

constexpr int Seconds = 30;
/// The transfer point of each map on the way, as the level entries list them.
const std::map<std::uint32_t, std::uint32_t> TransferPoints{{1001, 1}, {1002, 2}};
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
        const auto point = TransferPoints.find(scene.data.ID);
        if (point != TransferPoints.end() && scene.data.ID != m_left) {
            m_left = scene.data.ID;
            GameClient::SendEnterTransPoint(point->second, scene.data.ID);
        }
        return false;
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

} // namespace

std::vector<Stage> ExploreStages() {
    auto walk = std::make_shared<WalkOnToTheBoard>();
    return {
        {"board", 120 * Seconds, [walk] { return walk->Arrived() && BoardBuilt() && FogRingsTheTrainer(); }, {}},
    };
}

} // namespace Nimbus::Tour
