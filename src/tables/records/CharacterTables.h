/*
 * Holds the rows for heroes and for the characters of the world maps, each table with its own
 * manager. The two are independent: both use a numeric id as key, but the ids belong to separate
 * managers, so the same number may occur in both tables and mean different characters.
 */
#pragma once

#include "tables/format/Schema.h"
#include "tables/managers/ManagerTemplates.h"

namespace Nimbus {

/// A type of hero.
struct CfgHeroBase {
    NIMBUS_RECORD(CfgHeroBase);
    NIMBUS_COLUMN(std::uint32_t, id);
    NIMBUS_COLUMN(std::uint32_t, hero_index);
    NIMBUS_COLUMN(std::string, nickname);
    NIMBUS_COLUMN(std::string, name);
    NIMBUS_COLUMN(std::uint32_t, lookface);
    NIMBUS_COLUMN(std::uint32_t, high_lookface);
    NIMBUS_COLUMN(std::uint32_t, icon);
    NIMBUS_COLUMN(std::uint32_t, tribe);
    NIMBUS_COLUMN(std::uint32_t, job);
    // One byte wide among 32-bit columns, so a value above 255 does not fit.
    NIMBUS_COLUMN(std::uint8_t, sex);
    NIMBUS_COLUMN(std::uint32_t, hero_star);
    NIMBUS_COLUMN(std::uint32_t, chip_typeid);
    NIMBUS_COLUMN(std::uint32_t, hero_chip);
    NIMBUS_COLUMN(std::uint32_t, quality_type);
    NIMBUS_COLUMN(std::uint32_t, dismiss_num);
    NIMBUS_COLUMN(std::uint32_t, lv_group);
    NIMBUS_COLUMN(std::uint32_t, star_group);
    NIMBUS_COLUMN(std::uint32_t, life);
    NIMBUS_COLUMN(std::uint32_t, attack);
    NIMBUS_COLUMN(std::uint32_t, defence);
    NIMBUS_COLUMN(std::uint32_t, speed);
    NIMBUS_COLUMN(std::uint32_t, crit);
    NIMBUS_COLUMN(std::uint32_t, debut_time);
    NIMBUS_COLUMN(std::uint32_t, magic_group);
    NIMBUS_COLUMN(std::uint32_t, unlcok_conditime);
    NIMBUS_COLUMN(std::uint32_t, unlcok_param);
    NIMBUS_COLUMN(std::uint32_t, unlcok_param2);
    NIMBUS_COLUMN(std::uint32_t, unlock_time);
    NIMBUS_COLUMN(std::uint32_t, star_coefficient);
    NIMBUS_COLUMN(std::string, describe);
    NIMBUS_COLUMN(std::uint32_t, dialog);
    NIMBUS_COLUMN(std::string, story);
    NIMBUS_COLUMN(float, scale);
    NIMBUS_COLUMN(std::uint32_t, show);
    NIMBUS_COLUMN(std::string, introduce);
    NIMBUS_COLUMN(std::uint32_t, appear_effect);
    NIMBUS_COLUMN(std::uint32_t, appear_time);
    NIMBUS_COLUMN(std::uint32_t, appear_audio);
    NIMBUS_COLUMN(std::uint32_t, debut_begin_time);
    NIMBUS_COLUMN(std::uint32_t, debut_end_time);
    NIMBUS_COLUMN(std::string, hero_tag);

    // The key is id. hero_index is a column of its own, and its value cannot stand in for the id
    // in a lookup.
    std::uint32_t GetKey1() const { return id; }
};

// The class passes itself as the first template argument, so the base is instantiated separately
// for this manager and can refer to the concrete class. The second argument has to fit what
// GetKey1 returns.
class CfgHeroBaseMgr final : public CCfg1KeyMgrTemplate<CfgHeroBaseMgr, std::uint32_t, CfgHeroBase> {};

/// A character of the world maps.
struct CfgNpcBase {
    NIMBUS_RECORD(CfgNpcBase);
    NIMBUS_COLUMN(std::uint32_t, id);
    NIMBUS_COLUMN(std::string, name);
    NIMBUS_COLUMN(std::string, faction_tag);
    NIMBUS_COLUMN(std::uint32_t, modelId);
    NIMBUS_COLUMN(std::uint32_t, mapid);
    NIMBUS_COLUMN(int, cellx);
    // dir stands between cellx and celly in the column order, so code that goes by position must
    // not take the column after cellx for celly.
    NIMBUS_COLUMN(float, dir);
    NIMBUS_COLUMN(int, celly);
    NIMBUS_COLUMN(std::uint32_t, lookface);
    NIMBUS_COLUMN(std::string, describe);
    NIMBUS_COLUMN(std::uint32_t, bAutoShow);
    NIMBUS_COLUMN(std::uint32_t, magic_amend_id);
    NIMBUS_COLUMN(std::string, path);
    NIMBUS_COLUMN(float, speed);

    // mapid is not part of the key, so finding the characters of one map means going through the
    // rows and comparing mapid.
    std::uint32_t GetKey1() const { return id; }
};

class CfgNpcBaseMgr final : public CCfg1KeyMgrTemplate<CfgNpcBaseMgr, std::uint32_t, CfgNpcBase> {};

} // namespace Nimbus
