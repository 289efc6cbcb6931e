/*
 * Groups table rows by map and fills the current scene from them. The Init methods build the
 * groups, so they have to run after the tables are loaded and before the lookups. MapModel finds
 * routes over the exits, while SceneModel places the main character, the exits, the NPCs and the
 * gears, and does nothing while there is no scene.
 */
#include "world/scene/SceneModels.h"

#include "engine/objects/NBEngine.h"
#include "engine/scene/GearBase.h"
#include "engine/scene/NBScene.h"
#include "engine/scene/SceneCharacter.h"
#include "engine/scene/WorldPorts.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/CharacterTables.h"
#include "tables/records/SceneTables.h"
#include "world/characters/NBNPC.h"
#include "world/scene/Transport.h"
#include "world/scene/WorldTypes.h"

#include <algorithm>

namespace Nimbus {

namespace {

constexpr char TransportPrefix[] = "Transport_";

/// The models go with the engine, so that no row or element outlives the tables and the scene.
struct ModelHolder final : System {
    WorldModels models;
};

template <class Map, class Key>
const typename Map::mapped_type* Lookup(const Map& map, const Key& key) {
    // The result points into the map, so it is valid only until the next Init clears the groups.
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

} // namespace

WorldModels& WorldModels::Instance() {
    return Engine::Get<ModelHolder>().models;
}

bool MapModel::Init() {
    // Cleared first, so that another Init does not double the rows. The groups hold bare pointers,
    // so the table's rows must outlive them.
    m_datas.clear();
    for (const auto& [id, row] : DBConfigManager::Instance().cfgLevelEntryMgr().ItemTable()) {
        m_datas[row->SceneID].push_back(row);
    }
    return true;
}

const MapModel::Exits* MapModel::getCfgLevelEnters(std::uint32_t templateId) const {
    return Lookup(m_datas, templateId);
}

std::vector<MovePosInfo> MapModel::Find(std::uint32_t start, std::uint32_t end) const {
    // Both maps need exits of their own, so a map without any is no destination even if an exit
    // leads there.
    if (start == end || !getCfgLevelEnters(start) || !getCfgLevelEnters(end)) {
        return {};
    }
    std::vector<Exits> results;
    search(start, end, {start}, {}, results);
    std::vector<MovePosInfo> points;
    if (results.empty()) {
        return points;
    }
    // Takes the first route found, in the order of the exits, without comparing lengths. Each
    // point is an exit with the map it stands on: a route from 1 over 2 to 3 gives points on maps
    // 1 and 2.
    for (const CfgLevelEntry* exit : results.front()) {
        points.push_back({Vector3(exit->PosX, 0, exit->PosZ), exit->SceneID});
    }
    return points;
}

void MapModel::search(std::uint32_t start, std::uint32_t end, const std::vector<std::uint32_t>& searched,
                      const Exits& route, std::vector<Exits>& results) const {
    const Exits* exits = getCfgLevelEnters(start);
    if (!exits) {
        return;
    }
    for (const CfgLevelEntry* exit : *exits) {
        if (std::ranges::find(searched, exit->TargetID) != searched.end()) {
            continue;
        }
        Exits further = route;
        further.push_back(exit);
        if (exit->TargetID == end) {
            results.push_back(std::move(further));
            return;
        }
        std::vector<std::uint32_t> deeper = searched;
        // Siblings count as searched below this exit. If map 1 leads to 2 and 3, and 2 also leads
        // to 3, a search for 3 gets nothing through 2 and takes the direct exit. The growing list
        // also keeps a branch from running in circles.
        for (const CfgLevelEntry* sibling : *exits) {
            deeper.push_back(sibling->TargetID);
        }
        search(exit->TargetID, end, deeper, further, results);
    }
}

bool NpcModel::Init() {
    m_datas.clear();
    for (const auto& [id, row] : DBConfigManager::Instance().cfgNpcBaseMgr().ItemTable()) {
        // Rows without the flag stay out of the groups, so ShowNpc does not see them.
        if (row->bAutoShow != 0) {
            m_datas[row->mapid].push_back(row);
        }
    }
    return true;
}

const NpcModel::Npcs* NpcModel::getScenNpc(std::uint32_t templateId) const {
    return Lookup(m_datas, templateId);
}

void SceneModel::SetMainPlayerPos() {
    NBScene* scene = GameWorld::Get().Scene();
    if (!_cutMapInfo || !scene || !scene->mainChar) {
        return;
    }
    // The map's posY becomes the scene's z. The height is 0 until FixTerrainHeight sets it.
    scene->mainChar->SetPosition(
        Vector3(static_cast<float>(_cutMapInfo->posX) / ratio, 0, static_cast<float>(_cutMapInfo->posY) / ratio));
    scene->FixTerrainHeight(*scene->mainChar);
}

void SceneModel::ShowTransPoint() {
    NBScene* scene = GameWorld::Get().Scene();
    const MapModel::Exits* exits = scene ? WorldModels::Instance().maps.getCfgLevelEnters(scene->data.typeID) : nullptr;
    if (!exits) {
        return;
    }
    for (const CfgLevelEntry* row : *exits) {
        const std::shared_ptr<Transport> point = Transport::Create(row->ModeID, row);
        // Set before AddElement, because the world scene files an element under its id.
        point->SetID(row->id);
        point->SetName(TransportPrefix + std::to_string(row->id));
        point->SetPosition(Vector3(row->PosX / ratio, 0, row->PosZ / ratio));
        scene->FixTerrainHeight(*point);
        scene->AddElement(point);
    }
}

void SceneModel::ShowNpc(std::uint32_t templateId) {
    NBScene* scene = GameWorld::Get().Scene();
    const NpcModel::Npcs* npcs = WorldModels::Instance().npcs.getScenNpc(templateId);
    if (!scene || !npcs) {
        return;
    }
    for (const CfgNpcBase* row : *npcs) {
        // Rows are grouped by mapid, so this skips them only when templateId is 0.
        if (row->mapid == 0) {
            continue;
        }
        auto character = std::make_shared<SceneCharacter>(ESceneObjectType::Npc, scene, NBEngine::resMgr(),
                                                          std::nullopt, ELayer::Layer_GameObject);
        NBNPC::New(character, row);
        AddNpcPathAction(*row, character);
    }
}

void SceneModel::BindingGear() {
    NBScene* scene = GameWorld::Get().Scene();
    Entity* trap = Entity::Find(NBSceneConst::Trap);
    if (!scene || !trap) {
        return;
    }
    // Gears on inactive children are bound too, but a trap root that is itself switched off is not
    // found above, and its gears stay unbound.
    for (GearBase* gear : trap->GetComponentsInChildren<GearBase>(Inactive::Include)) {
        scene->AddGearObj(*gear);
    }
}

} // namespace Nimbus
