#include "app/ExplorationWiring.h"

#include "platform/core/Transform.h"
#include "platform/core/Wait.h"
#include "resources/loading/ResourceMgr.h"
#include "world/explore/NBTreeMapMgr.h"
#include "world/explore/tables/ExplorationTables.h"
#include "world/fog/FOWLogic.h"
#include "world/fog/FogConfig.h"
#include "world/scene/WorldServices.h"

namespace Nimbus {

namespace {

using TreeMap::NBTreeMapMgr;

/// The board copies a road template only when it is already loaded, and a room that loads after the positioning step
/// is left at the origin, so both are loaded first. A template that fails is left to the board, which marks it.
Routine LoadTemplates(const ExplorationMapTables& map, std::vector<ResourcePtr>& loads) {
    const ResourceManagerPtr& resources = ResourceMgr::m_SceneMgr();
    for (const CfgExplorationRoom* row : map.rooms->list) {
        loads.push_back(resources->Load(row->resID, false));
    }
    for (const CfgExplorationRoad* row : map.roads->list) {
        for (const std::uint32_t id : row->resID) {
            if (id != 0) {
                loads.push_back(resources->Load(id, false));
            }
        }
    }
    for (const ResourcePtr& load : loads) {
        while (load && !load->IsDone) {
            co_await NextFrame();
        }
    }
}

/// The board of the map that the scripts named before the switch, under the scene's root, with the scene's resources.
Routine BuildMapBoard(Transform* root) {
    NBTreeMapMgr& board = NBTreeMapMgr::instance();
    board.Init(root->GetEntity(), ResourceMgr::m_SceneMgr());
    const ExplorationMapTables map = LoadExplorationMap(board.m_MapId);
    std::vector<ResourcePtr> templates;
    co_await LoadTemplates(map, templates);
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
