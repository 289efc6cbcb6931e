#pragma once

#include "tables/format/Schema.h"
#include "tables/managers/ManagerTemplates.h"

namespace Nimbus {

/// A single buff.
struct CfgSkillBuff {
    NIMBUS_RECORD(CfgSkillBuff);
    NIMBUS_COLUMN(std::uint32_t, ID);
    NIMBUS_COLUMN(std::string, Sign);
    NIMBUS_COLUMN(std::uint8_t, Main);
    NIMBUS_COLUMN(std::uint8_t, Camp);
    NIMBUS_COLUMN(std::uint32_t, Group);
    NIMBUS_COLUMN(std::uint32_t, Times);
    NIMBUS_COLUMN(std::uint8_t, ChangeType);
    NIMBUS_COLUMN(int, ChangeValue);
    NIMBUS_COLUMN(std::uint8_t, HpAttrType);
    NIMBUS_COLUMN(int, HpAttrOddrs);
    NIMBUS_COLUMN(std::uint8_t, DamageType);
    NIMBUS_COLUMN(int, Param);
    NIMBUS_COLUMN(int, Param2);
    NIMBUS_COLUMN(std::string, Param3);
    NIMBUS_COLUMN(std::uint8_t, SuperpositionType);
    NIMBUS_COLUMN(std::string, SuperpositionParam);
    NIMBUS_COLUMN(int, VampireMagic);
    NIMBUS_COLUMN(std::uint32_t, EffectId);
    NIMBUS_COLUMN(std::uint8_t, StopAnim);
    NIMBUS_COLUMN(std::uint32_t, BuffID);
    NIMBUS_COLUMN(std::uint8_t, OverType);
    NIMBUS_COLUMN(int, OverParam);
    NIMBUS_COLUMN(std::uint8_t, Transparent);
    NIMBUS_COLUMN(std::uint8_t, FlowText);
    NIMBUS_COLUMN(std::uint8_t, Follow);
    NIMBUS_COLUMN(int, Offset);
    NIMBUS_COLUMN(std::uint32_t, EndEffect);
    NIMBUS_COLUMN(int, ExpandType);
    NIMBUS_COLUMN(int, ExpandParam);
    NIMBUS_COLUMN(int, RiskType);
    NIMBUS_COLUMN(int, MaxParam);
    NIMBUS_COLUMN(std::uint8_t, ControlParam1);
    NIMBUS_COLUMN(std::string, ControlParam2);
    NIMBUS_COLUMN(int, ControlParam3);

    std::uint32_t GetKey1() const { return ID; }
};

class CfgSkillBuffMgr final : public CCfg1KeyMgrTemplate<CfgSkillBuffMgr, std::uint32_t, CfgSkillBuff> {};

/// The buffs that are added to a fighter as one, and how they stack and end.
struct CfgSkillBuffGroup {
    NIMBUS_RECORD(CfgSkillBuffGroup);
    NIMBUS_COLUMN(std::uint32_t, ID);
    NIMBUS_COLUMN(std::uint32_t, Type);
    NIMBUS_COLUMN(std::uint32_t, Sort);
    NIMBUS_COLUMN(std::uint8_t, Coexist);
    NIMBUS_COLUMN(std::uint32_t, SupperPointTimes);
    NIMBUS_COLUMN(std::uint32_t, Time);
    NIMBUS_COLUMN(std::uint8_t, DieRelieve);
    NIMBUS_COLUMN(std::uint8_t, Interrupt);
    NIMBUS_COLUMN(std::uint8_t, Purify);
    NIMBUS_COLUMN(std::uint8_t, Active);
    NIMBUS_COLUMN(int, Per);
    NIMBUS_COLUMN(std::string, BuffGroup);
    NIMBUS_COLUMN(std::string, MaxTimesBuffGroup);
    NIMBUS_COLUMN(std::uint32_t, EndBuffGroup);
    NIMBUS_COLUMN(std::uint32_t, MainEndBuffGroup);
    NIMBUS_COLUMN(std::uint32_t, Delay);
    NIMBUS_COLUMN(std::uint32_t, ClearFlag);
    NIMBUS_COLUMN(std::uint32_t, IconId);
    NIMBUS_COLUMN(int, WinLimit);
    NIMBUS_COLUMN(std::uint32_t, Audio);
    NIMBUS_COLUMN(float, AudioVolume);
    NIMBUS_COLUMN(std::uint32_t, Effect);
    NIMBUS_COLUMN(std::uint32_t, Plies);

    std::uint32_t GetKey1() const { return ID; }
};

class CfgSkillBuffGroupMgr final : public CCfg1KeyMgrTemplate<CfgSkillBuffGroupMgr, std::uint32_t, CfgSkillBuffGroup> {
};

/// The icon of a kind of buff, for one side.
struct CfgBuffState {
    NIMBUS_RECORD(CfgBuffState);
    NIMBUS_COLUMN(std::uint32_t, Group);
    NIMBUS_COLUMN(std::uint8_t, Camp);
    NIMBUS_COLUMN(std::uint32_t, Iconid);
    NIMBUS_COLUMN(std::uint8_t, Sort);

    std::uint32_t GetKey1() const { return Group; }
};

class CfgBuffStateMgr final : public CCfg1GroupMgrTemplate<CfgBuffStateMgr, std::uint32_t, CfgBuffState> {};

/// A battle card, which gives a skill to some fighters of its side.
struct CfgBuffCard {
    NIMBUS_RECORD(CfgBuffCard);
    NIMBUS_COLUMN(std::uint32_t, id);
    NIMBUS_COLUMN(std::string, name);
    NIMBUS_COLUMN(std::uint32_t, quality);
    NIMBUS_COLUMN(std::uint32_t, icon);
    NIMBUS_COLUMN(std::string, describe);
    NIMBUS_COLUMN(std::uint32_t, skill);
    NIMBUS_COLUMN(std::uint8_t, targetType);
    NIMBUS_COLUMN(std::uint8_t, target_icon);
    NIMBUS_COLUMN(std::string, Param);
    NIMBUS_COLUMN(std::uint32_t, LinkCard);
    NIMBUS_COLUMN(std::uint32_t, LinkTriggerSkill);
    NIMBUS_COLUMN(std::string, hero_tag);

    std::uint32_t GetKey1() const { return id; }
};

class CfgBuffCardMgr final : public CCfg1KeyMgrTemplate<CfgBuffCardMgr, std::uint32_t, CfgBuffCard> {};

/// A team aura.
struct CfgHaloType {
    NIMBUS_RECORD(CfgHaloType);
    NIMBUS_COLUMN(std::uint32_t, id);
    NIMBUS_COLUMN(std::uint32_t, halo_grop);
    NIMBUS_COLUMN(std::string, halo_statment);
    NIMBUS_COLUMN(std::uint32_t, halo_tribe_1);
    NIMBUS_COLUMN(std::uint32_t, halo_num_1);
    NIMBUS_COLUMN(std::uint32_t, halo_tribe_2);
    NIMBUS_COLUMN(std::uint32_t, halo_num_2);
    NIMBUS_COLUMN(std::uint32_t, activate_type1);
    NIMBUS_COLUMN(std::uint32_t, activate_data1);
    NIMBUS_COLUMN(std::uint32_t, activate_type2);
    NIMBUS_COLUMN(std::uint32_t, activate_data2);
    NIMBUS_COLUMN(std::uint32_t, buff_group);

    std::uint32_t GetKey1() const { return id; }
};

class CfgHaloTypeMgr final : public CCfg1KeyMgrTemplate<CfgHaloTypeMgr, std::uint32_t, CfgHaloType> {};

} // namespace Nimbus
