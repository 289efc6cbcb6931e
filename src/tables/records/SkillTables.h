/*
 * Defines skills and the pieces used to perform them: visual effects, hit reactions, caster
 * animations and the buffs that hits hand out. Skills, effects and hit reactions are looked up by
 * a single ID, while animations and buff triggers come in groups, so one group number can bring up
 * several rows. The skill row has no effect or animation column of its own; it names its display
 * row through DisplayID.
 */
#pragma once

#include "tables/format/Schema.h"
#include "tables/managers/ManagerTemplates.h"

namespace Nimbus {

/// A skill: when it is ready, whom it picks and which script and display row perform it.
struct CfgSkillBase {
    NIMBUS_RECORD(CfgSkillBase);
    NIMBUS_COLUMN(std::uint32_t, ID);
    NIMBUS_COLUMN(std::string, Sign);
    NIMBUS_COLUMN(std::uint8_t, Type);
    NIMBUS_COLUMN(std::uint32_t, Sort);
    // Signed, like the other three CD columns, so subtracting elapsed time from it can go below
    // zero without wrapping round to a huge number.
    NIMBUS_COLUMN(int, BeginCD);
    NIMBUS_COLUMN(int, PrepareCD);
    NIMBUS_COLUMN(int, ActionCD);
    NIMBUS_COLUMN(int, CoolCD);
    NIMBUS_COLUMN(std::uint8_t, MoveType);
    NIMBUS_COLUMN(std::uint32_t, MaxTimes);
    NIMBUS_COLUMN(std::uint8_t, TriggerType);
    NIMBUS_COLUMN(std::uint32_t, TriggerTimes);
    // Text, although TriggerTimes before it is a number, so it has to be parsed before use.
    NIMBUS_COLUMN(std::string, TriggerInterVal);
    NIMBUS_COLUMN(std::string, MarkJob);
    NIMBUS_COLUMN(std::uint8_t, MarkSex);
    NIMBUS_COLUMN(std::uint8_t, MarkType);
    // The Mark parameters are one byte each and hold 0 to 255; a value such as 300 needs a wider
    // column type.
    NIMBUS_COLUMN(std::uint8_t, MarkParam1);
    NIMBUS_COLUMN(std::uint8_t, MarkParam2);
    NIMBUS_COLUMN(std::uint32_t, MarkNum);
    NIMBUS_COLUMN(int, TriggerDistance);
    NIMBUS_COLUMN(std::uint8_t, DisplayType);
    NIMBUS_COLUMN(std::uint32_t, DisplayID);
    NIMBUS_COLUMN(int, StatusPer);
    NIMBUS_COLUMN(std::uint32_t, Status);
    NIMBUS_COLUMN(std::uint8_t, IngoreControl);
    // Text as well, so it has to be converted before it can serve as a numeric key such as Group
    // in CfgSkillCreGroup.
    NIMBUS_COLUMN(std::string, CorrectID);
    NIMBUS_COLUMN(std::uint8_t, Priority);
    NIMBUS_COLUMN(std::uint32_t, PriorityParam);
    NIMBUS_COLUMN(std::string, Name);
    NIMBUS_COLUMN(std::string, Description);
    NIMBUS_COLUMN(std::uint32_t, IconId);
    NIMBUS_COLUMN(std::uint8_t, Reload);
    NIMBUS_COLUMN(std::uint32_t, ConnectSkill);
    NIMBUS_COLUMN(std::uint32_t, ConnectLevelBuff);
    NIMBUS_COLUMN(std::uint8_t, Element);

    std::uint32_t GetKey1() const { return ID; }
};

class CfgSkillBaseMgr final : public CCfg1KeyMgrTemplate<CfgSkillBaseMgr, std::uint32_t, CfgSkillBase> {};

/// A visual effect and where it sits on its owner and its target. Offsets are in hundredths of a unit.
struct CfgSkillEffect {
    NIMBUS_RECORD(CfgSkillEffect);
    NIMBUS_COLUMN(std::uint32_t, ID);
    NIMBUS_COLUMN(std::uint32_t, EffectID);
    NIMBUS_COLUMN(int, BindPart);
    NIMBUS_COLUMN(int, Bind);
    NIMBUS_COLUMN(int, TargetBind);
    // Signed hundredths: 150 means 1.5 units and -25 means a quarter of a unit the other way.
    // Divide in floating point, because 150 / 100 in int gives 1 and loses the half unit.
    NIMBUS_COLUMN(int, OffsetPosX);
    NIMBUS_COLUMN(int, OffsetPosY);
    NIMBUS_COLUMN(int, OffsetPosZ);
    // The second set of offsets applies to the target, as TargetBind does, while the first set and
    // Bind apply to the owner.
    NIMBUS_COLUMN(int, TargetOffsetPosX);
    NIMBUS_COLUMN(int, TargetOffsetPosY);
    NIMBUS_COLUMN(int, TargetOffsetPosZ);
    NIMBUS_COLUMN(std::uint32_t, EffectTime);
    NIMBUS_COLUMN(std::uint8_t, FadeOut);

    std::uint32_t GetKey1() const { return ID; }
};

class CfgSkillEffectMgr final : public CCfg1KeyMgrTemplate<CfgSkillEffectMgr, std::uint32_t, CfgSkillEffect> {};

/// How a target reacts to a hit.
struct CfgSkillHitStatus {
    NIMBUS_RECORD(CfgSkillHitStatus);
    NIMBUS_COLUMN(std::uint32_t, ID);
    NIMBUS_COLUMN(int, HitParam1);
    NIMBUS_COLUMN(int, HitParam2);
    NIMBUS_COLUMN(std::uint32_t, BuffID);
    NIMBUS_COLUMN(std::uint32_t, HitStatus);
    NIMBUS_COLUMN(std::uint8_t, Interrupt);

    std::uint32_t GetKey1() const { return ID; }
};

class CfgSkillHitStatusMgr final : public CCfg1KeyMgrTemplate<CfgSkillHitStatusMgr, std::uint32_t, CfgSkillHitStatus> {
};

/// An animation of the caster, with its effect and sounds.
struct CfgSkillAnimation {
    NIMBUS_RECORD(CfgSkillAnimation);
    NIMBUS_COLUMN(std::uint32_t, GroupId);
    NIMBUS_COLUMN(std::uint32_t, AttachEffect);
    NIMBUS_COLUMN(std::uint32_t, Animation);
    NIMBUS_COLUMN(std::uint32_t, Audio1);
    // Each sound is followed by its own volume, so AudioVolume1 applies to Audio1 and AudioVolume2
    // to Audio2.
    NIMBUS_COLUMN(float, AudioVolume1);
    NIMBUS_COLUMN(std::uint32_t, Audio2);
    NIMBUS_COLUMN(float, AudioVolume2);

    // Not unique to a row: animations that share a GroupId form one group in the manager.
    std::uint32_t GetKey1() const { return GroupId; }
};

class CfgSkillAnimationMgr final
    : public CCfg1GroupMgrTemplate<CfgSkillAnimationMgr, std::uint32_t, CfgSkillAnimation> {};

/// A buff group that a hit hands out, and to whom.
struct CfgSkillBuffTrigger {
    NIMBUS_RECORD(CfgSkillBuffTrigger);
    NIMBUS_COLUMN(std::uint32_t, GroupID);
    NIMBUS_COLUMN(std::uint8_t, TriggerTartget);
    // The buff group that is handed out. GroupID, in contrast, is the number under which this
    // trigger row itself is found, so the two must not be swapped in a lookup.
    NIMBUS_COLUMN(std::uint32_t, BuffGroupId);

    std::uint32_t GetKey1() const { return GroupID; }
};

class CfgSkillBuffTriggerMgr final
    : public CCfg1GroupMgrTemplate<CfgSkillBuffTriggerMgr, std::uint32_t, CfgSkillBuffTrigger> {};

} // namespace Nimbus
