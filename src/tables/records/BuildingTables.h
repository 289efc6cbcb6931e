/*
 * Describes buildings in two tables, one with a row per building type and one with a row per
 * building level. A level row names its type in building_type, which is the key of the first
 * table, so a reader gets from a level to its type with one lookup. Both tables use a manager with
 * a single key, which each row supplies through GetKey1.
 */
#pragma once

#include "tables/format/Schema.h"
#include "tables/managers/ManagerTemplates.h"

namespace Nimbus {

/// A type of building.
struct CfgBuildBaseInfo {
    NIMBUS_RECORD(CfgBuildBaseInfo);
    NIMBUS_COLUMN(std::uint32_t, building_type);
    NIMBUS_COLUMN(std::string, building_name);
    NIMBUS_COLUMN(std::uint32_t, belong);
    NIMBUS_COLUMN(std::uint32_t, building_area);
    NIMBUS_COLUMN(std::uint32_t, area);
    NIMBUS_COLUMN(std::uint32_t, funtion_type);
    NIMBUS_COLUMN(std::string, stament);
    NIMBUS_COLUMN(std::uint32_t, order);
    NIMBUS_COLUMN(std::uint32_t, model);
    NIMBUS_COLUMN(ConfigVector3, pos);
    NIMBUS_COLUMN(std::uint32_t, unlock_type);
    NIMBUS_COLUMN(std::uint32_t, important);
    NIMBUS_COLUMN(std::uint32_t, effect);

    std::uint32_t GetKey1() const { return building_type; }
};

class CfgBuildBaseInfoMgr final : public CCfg1KeyMgrTemplate<CfgBuildBaseInfoMgr, std::uint32_t, CfgBuildBaseInfo> {};

/// One level of a building.
struct CfgBuildLevelInfo {
    NIMBUS_RECORD(CfgBuildLevelInfo);
    NIMBUS_COLUMN(std::uint32_t, building_id);
    NIMBUS_COLUMN(std::uint32_t, building_type);
    NIMBUS_COLUMN(std::uint32_t, curlevel);
    NIMBUS_COLUMN(std::uint32_t, icon);
    NIMBUS_COLUMN(std::uint32_t, model);
    NIMBUS_COLUMN(std::string, cur_stament);
    NIMBUS_COLUMN(std::uint32_t, upgrade_time);
    NIMBUS_COLUMN(std::uint32_t, unlock_effect);
    // Costs come as three pairs, a money column and its _num partner. Keep the number in each pair
    // of names equal when reading or adding one.
    NIMBUS_COLUMN(std::uint32_t, upgrade_money1);
    NIMBUS_COLUMN(std::uint32_t, upgrade_money1_num);
    NIMBUS_COLUMN(std::uint32_t, upgrade_money2);
    NIMBUS_COLUMN(std::uint32_t, upgrade_money2_num);
    NIMBUS_COLUMN(std::uint32_t, upgrade_money3);
    NIMBUS_COLUMN(std::uint32_t, upgrade_money3_num);
    NIMBUS_COLUMN(std::uint32_t, pre_building_1);
    NIMBUS_COLUMN(std::uint32_t, pre_building_2);
    NIMBUS_COLUMN(ConfigVector3, pos);

    // The key is building_id and not building_type, because a type can have several levels: type 3
    // at levels 1 and 2 takes two rows with two different ids.
    std::uint32_t GetKey1() const { return building_id; }
};

class CfgBuildLevelInfoMgr final : public CCfg1KeyMgrTemplate<CfgBuildLevelInfoMgr, std::uint32_t, CfgBuildLevelInfo> {
};

} // namespace Nimbus
