/*
 * Builds the paths of one map's room, road and event tables and loads all three into a fresh set
 * of managers.
 */
#include "world/explore/tables/ExplorationTables.h"

#include "base/Format.h"
#include "tables/managers/DBConfigManager.h"

namespace Nimbus {

namespace {

// Map 12 with "CfgExplorationRoom.txt" gives "Config/ExplorationMap/12/CfgExplorationRoom.txt".
std::string MapPath(std::uint32_t mapId, std::string_view file) {
    return Format("Config/ExplorationMap/{0}/{1}", mapId, file);
}

} // namespace

std::string ExplorationRoomPath(std::uint32_t mapId) {
    return MapPath(mapId, "CfgExplorationRoom.txt");
}

std::string ExplorationRoadPath(std::uint32_t mapId) {
    return MapPath(mapId, "CfgExplorationRoad.txt");
}

std::string ExplorationEventPath(std::uint32_t mapId) {
    return MapPath(mapId, "CfgExplorationEvent.txt");
}

ExplorationMapTables LoadExplorationMap(std::uint32_t mapId) {
    ExplorationMapTables tables;
    const DBConfigManager& configs = DBConfigManager::Instance();
    // No load result is checked here, so an empty table is returned like a filled one, behind a
    // non-null pointer.
    configs.LoadTable(*tables.rooms, ExplorationRoomPath(mapId));
    configs.LoadTable(*tables.roads, ExplorationRoadPath(mapId));
    configs.LoadTable(*tables.events, ExplorationEventPath(mapId));
    return tables;
}

} // namespace Nimbus
