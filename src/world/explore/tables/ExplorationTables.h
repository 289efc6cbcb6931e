#pragma once

#include "tables/format/Schema.h"
#include "tables/managers/ManagerTemplates.h"

#include <array>
#include <memory>

namespace Nimbus {

/// A room of an exploration map. Only `id`, `resID` and `floor` mean something to the client; the scripts read the
/// rest.
struct CfgExplorationRoom {
    NIMBUS_RECORD(CfgExplorationRoom);
    NIMBUS_COLUMN(std::uint32_t, id);
    NIMBUS_COLUMN(std::uint32_t, reborn_x);
    NIMBUS_COLUMN(std::uint32_t, reborn_y);
    NIMBUS_COLUMN(std::uint32_t, resID);
    NIMBUS_COLUMN(std::uint8_t, map_type);
    NIMBUS_COLUMN(std::uint8_t, fog);
    /// 0 stands for every floor.
    NIMBUS_COLUMN(std::uint8_t, floor);
    NIMBUS_COLUMN(std::uint32_t, door_0);
    NIMBUS_COLUMN(std::uint32_t, door_1);
    NIMBUS_COLUMN(std::uint32_t, door_2);
    NIMBUS_COLUMN(std::uint32_t, door_3);

    std::uint32_t GetKey1() const { return id; }
};

/// A road from a door of one room to a door of another.
struct CfgExplorationRoad {
    static constexpr std::size_t ResourceCount = 5;

    NIMBUS_RECORD(CfgExplorationRoad);
    NIMBUS_COLUMN(std::uint32_t, id);
    NIMBUS_COLUMN(std::uint32_t, road_index);
    NIMBUS_COLUMN(std::uint32_t, start_room);
    NIMBUS_COLUMN(std::uint32_t, end_room);
    /// 0 one way, 1 both ways; above 1 the road is not built.
    NIMBUS_COLUMN(std::uint32_t, back_flag);
    /// In steps; the board lays it anew when the end room was placed by another road.
    NIMBUS_COLUMN(std::uint32_t, road_length);
    NIMBUS_COLUMN(std::uint32_t, startDoorIndex);
    NIMBUS_COLUMN(std::uint32_t, endDoorIndex);
    /// Road object templates; 0 is none.
    std::array<std::uint32_t, ResourceCount> resID{};
    NIMBUS_ELEMENT(resID, 5, 0);
    NIMBUS_ELEMENT(resID, 5, 1);
    NIMBUS_ELEMENT(resID, 5, 2);
    NIMBUS_ELEMENT(resID, 5, 3);
    NIMBUS_ELEMENT(resID, 5, 4);
};

/// Something that happens in a room. The client reads `id`, `npc_name` and `npc_dir`; the scripts read the rest.
struct CfgExplorationEvent {
    NIMBUS_RECORD(CfgExplorationEvent);
    NIMBUS_COLUMN(std::uint32_t, id);
    NIMBUS_COLUMN(std::uint32_t, event_group);
    NIMBUS_COLUMN(std::string, event_name);
    NIMBUS_COLUMN(std::uint32_t, main_evnet);
    NIMBUS_COLUMN(std::uint32_t, pre_event);
    NIMBUS_COLUMN(std::uint32_t, show_type);
    NIMBUS_COLUMN(std::uint32_t, event_type);
    NIMBUS_COLUMN(std::uint32_t, trigger_times);
    NIMBUS_COLUMN(std::uint32_t, event_mode1);
    NIMBUS_COLUMN(std::uint32_t, event_param1);
    NIMBUS_COLUMN(std::uint32_t, event_paramex1);
    NIMBUS_COLUMN(std::uint32_t, event_mode2);
    NIMBUS_COLUMN(std::uint32_t, event_param2);
    NIMBUS_COLUMN(std::uint32_t, event_paramex2);
    NIMBUS_COLUMN(std::uint32_t, event_mode3);
    NIMBUS_COLUMN(std::uint32_t, event_param3);
    NIMBUS_COLUMN(std::uint32_t, event_paramex3);
    NIMBUS_COLUMN(std::uint32_t, event_mode4);
    NIMBUS_COLUMN(std::uint32_t, event_param4);
    NIMBUS_COLUMN(std::uint32_t, event_paramex4);
    NIMBUS_COLUMN(std::string, options_text);
    NIMBUS_COLUMN(std::uint32_t, pos_x);
    NIMBUS_COLUMN(std::uint32_t, pox_y);
    NIMBUS_COLUMN(std::uint32_t, drop_list);
    NIMBUS_COLUMN(std::uint32_t, status_id);
    NIMBUS_COLUMN(std::uint32_t, statisticstype);
    NIMBUS_COLUMN(std::uint32_t, npc_model);
    NIMBUS_COLUMN(std::string, npc_name);
    /// Degrees about the vertical.
    NIMBUS_COLUMN(float, npc_dir);
    NIMBUS_COLUMN(float, npc_scale);
    NIMBUS_COLUMN(std::string, npc_speak);
    NIMBUS_COLUMN(std::uint8_t, npc_show_mode);
    NIMBUS_COLUMN(std::uint32_t, statistics_flag);
    NIMBUS_COLUMN(float, trigger_area);
    NIMBUS_COLUMN(std::uint8_t, show_map);
    NIMBUS_COLUMN(std::uint8_t, animation);
    NIMBUS_COLUMN(std::uint32_t, dialog);
    NIMBUS_COLUMN(std::uint32_t, unlockroadid);
    NIMBUS_COLUMN(std::uint32_t, lockroadid);
    NIMBUS_COLUMN(std::uint32_t, triggerevent_id);
    NIMBUS_COLUMN(std::uint32_t, freezeevent_id);
    NIMBUS_COLUMN(std::string, lockdialog);
    NIMBUS_COLUMN(std::string, logid);
    NIMBUS_COLUMN(std::uint32_t, cameramove);
    NIMBUS_COLUMN(std::uint32_t, topicon);
    NIMBUS_COLUMN(std::uint32_t, halo);
    NIMBUS_COLUMN(std::uint32_t, soundeffects);

    std::uint32_t GetKey1() const { return id; }
};

class CfgExplorationRoomMgr final
    : public CCfg1KeyMgrTemplate<CfgExplorationRoomMgr, std::uint32_t, CfgExplorationRoom> {};
class CfgExplorationRoadMgr final : public CCfgListMgrTemplate<CfgExplorationRoadMgr, CfgExplorationRoad> {};
class CfgExplorationEventMgr final
    : public CCfg1KeyMgrTemplate<CfgExplorationEventMgr, std::uint32_t, CfgExplorationEvent> {};

/// The three tables of one map, made fresh for each visit, since a loaded manager refuses another load.
struct ExplorationMapTables {
    std::shared_ptr<CfgExplorationRoomMgr> rooms = std::make_shared<CfgExplorationRoomMgr>();
    std::shared_ptr<CfgExplorationRoadMgr> roads = std::make_shared<CfgExplorationRoadMgr>();
    std::shared_ptr<CfgExplorationEventMgr> events = std::make_shared<CfgExplorationEventMgr>();
};

/// "Config/ExplorationMap/<id>/" followed by the table's file name.
std::string ExplorationRoomPath(std::uint32_t mapId);
std::string ExplorationRoadPath(std::uint32_t mapId);
std::string ExplorationEventPath(std::uint32_t mapId);

/// In the form that the data tables' switch says. A missing file gives an empty table; damage is logged with the file.
ExplorationMapTables LoadExplorationMap(std::uint32_t mapId);

} // namespace Nimbus
