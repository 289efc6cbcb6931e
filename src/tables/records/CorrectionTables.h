/*
 * Describes passive corrections of skills in three linked group tables, plus a separate table of
 * level factors. A CfgSkillCreGroup row leads through TriggerID to the rows that say when it
 * fires, and through ActionID to the rows that say what it does. Those three tables use group
 * managers, so several rows may share one Group value, while the level table has a single key per
 * row.
 */
#pragma once

#include "tables/format/Schema.h"
#include "tables/managers/ManagerTemplates.h"

namespace Nimbus {

/// A passive correction of a skill: it joins a trigger group to an action group.
struct CfgSkillCreGroup {
    NIMBUS_RECORD(CfgSkillCreGroup);
    NIMBUS_COLUMN(std::uint32_t, Group);
    NIMBUS_COLUMN(std::uint32_t, TriggerID);
    NIMBUS_COLUMN(std::uint32_t, ActionID);
    NIMBUS_COLUMN(std::uint32_t, TriggerPer);
    NIMBUS_COLUMN(std::uint32_t, MaxTimes);
    NIMBUS_COLUMN(std::uint32_t, Interval);
    NIMBUS_COLUMN(std::uint8_t, ShareTarget);

    std::uint32_t GetKey1() const { return Group; }
};

class CfgSkillCreGroupMgr final : public CCfg1GroupMgrTemplate<CfgSkillCreGroupMgr, std::uint32_t, CfgSkillCreGroup> {};

/// When a correction fires.
struct CfgSkillCreTrigger {
    NIMBUS_RECORD(CfgSkillCreTrigger);
    NIMBUS_COLUMN(std::uint32_t, Group);
    NIMBUS_COLUMN(std::uint32_t, TriggerType);
    NIMBUS_COLUMN(int, TriggerParam);
    NIMBUS_COLUMN(std::string, TriggerParam2);
    NIMBUS_COLUMN(std::string, BuffGroupId);

    std::uint32_t GetKey1() const { return Group; }
};

class CfgSkillCreTriggerMgr final
    : public CCfg1GroupMgrTemplate<CfgSkillCreTriggerMgr, std::uint32_t, CfgSkillCreTrigger> {};

/// What a correction does, and under which conditions.
struct CfgSkillCorrect {
    NIMBUS_RECORD(CfgSkillCorrect);
    NIMBUS_COLUMN(std::uint32_t, Group);
    // Condition and ConditionParam are parallel arrays: slot 2 of one goes with slot 2 of the
    // other. Their elements are registered in turn, so the columns alternate between a condition
    // and its parameter. Registering one array whole before the other would change that order.
    std::array<std::uint8_t, 4> Condition{};
    std::array<int, 4> ConditionParam{};
    NIMBUS_ELEMENT(Condition, 4, 0);
    NIMBUS_ELEMENT(ConditionParam, 4, 0);
    NIMBUS_ELEMENT(Condition, 4, 1);
    NIMBUS_ELEMENT(ConditionParam, 4, 1);
    NIMBUS_ELEMENT(Condition, 4, 2);
    NIMBUS_ELEMENT(ConditionParam, 4, 2);
    NIMBUS_ELEMENT(Condition, 4, 3);
    NIMBUS_ELEMENT(ConditionParam, 4, 3);
    NIMBUS_COLUMN(std::uint8_t, TargetType);
    NIMBUS_COLUMN(std::uint32_t, ResultType);
    NIMBUS_COLUMN(int, ResultParam);
    NIMBUS_COLUMN(int, ResultData);

    std::uint32_t GetKey1() const { return Group; }
};

class CfgSkillCorrectMgr final : public CCfg1GroupMgrTemplate<CfgSkillCorrectMgr, std::uint32_t, CfgSkillCorrect> {};

/// The damage factor, in thousandths, for a difference in level. Readers rely on ascending rows.
struct CfgLevelCorrect {
    NIMBUS_RECORD(CfgLevelCorrect);
    // Unsigned, so a row cannot hold a negative difference.
    NIMBUS_COLUMN(std::uint32_t, level_difference);
    // With 1200 the factor is 1.2, and a damage of 500 becomes 500 * 1200 / 1000 = 600.
    NIMBUS_COLUMN(std::uint32_t, correct);

    std::uint32_t GetKey1() const { return level_difference; }
};

class CfgLevelCorrectMgr final : public CCfg1KeyMgrTemplate<CfgLevelCorrectMgr, std::uint32_t, CfgLevelCorrect> {};

} // namespace Nimbus
