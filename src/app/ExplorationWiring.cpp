#include "app/ExplorationWiring.h"

#include "platform/core/Transform.h"
#include "resources/loading/ResourceMgr.h"
#include "world/explore/NBTreeMapMgr.h"
#include "world/explore/tables/ExplorationTables.h"
#include "world/fog/FOWLogic.h"
#include "world/fog/FogConfig.h"
#include "world/scene/WorldServices.h"

namespace Nimbus {

namespace {

using TreeMap::NBTreeMapMgr;

/// The board of the map that the scripts named before the switch, under the scene's root, with the scene's resources.
Routine BuildMapBoard(Transform* root) {
    NBTreeMapMgr& board = NBTreeMapMgr::instance();
    board.Init(root->GetEntity(), ResourceMgr::m_SceneMgr());
    const ExplorationMapTables map = LoadExplorationMap(board.m_MapId);
    board.Crate(map.rooms, map.roads, map.events);
    co_await board.RefreshPostion();
}

class ClientSceneExploration final : public SceneExploration {
public:
    Routine BuildBoard(Transform* root) override { return root ? BuildMapBoard(root) : Routine(); }
    std::uint32_t MapId() override { return NBTreeMapMgr::instance().m_MapId; }
    Routine LoadFogConfig(std::uint32_t mapId) override {
        return FogConfig::instance().LoadFogConfig(static_cast<int>(mapId));
    }
    void UpdateFog(float milliseconds) override { FOWLogic::instance().Update(static_cast<int>(milliseconds)); }
};

} // namespace

struct ExplorationWiring::Wired {
    ClientSceneExploration exploration;

    SceneExploration::Wiring explorationWiring{exploration};
};

ExplorationWiring::ExplorationWiring() : m_wired(std::make_unique<Wired>()) {}

ExplorationWiring::~ExplorationWiring() = default;

} // namespace Nimbus
