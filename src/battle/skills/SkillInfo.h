#pragma once

#include "battle/buffs/BuffHandle.h"
#include "battle/skills/SkillTypes.h"
#include "framework/signals/SignalSet.h"

namespace Nimbus {
class CfgDymaicTabItem1Key;
}

namespace Vantor {

struct DisplayColumns;
struct ReplyPowers;

/// One skill of one fighter: its row, and all that changes during a battle. Times are milliseconds. The fighter's
/// `SkillStateInfo` holds it, and so does whatever may outlast that fighter's reset.
class SkillInfo : public SignalSet {
public:
    /// Prepares a new or recycled record. The phase lengths and dictionaries follow with `InitDisplayData`.
    void Init(std::uint32_t skillId, std::uint32_t skillPos, const CfgSkillBase* data);
    void InitDisplayData(const CfgDymaicTabItem1KeyMgr* displayTable);
    /// Lets go of all that ties the record to its battle. False when something there still shares a part of it.
    bool LeaveBattle();

    std::uint32_t SkillId() const { return m_skillId; }
    std::uint32_t SkillPos() const { return m_skillPos; }
    const CfgSkillBase& Data() const { return *m_data; }
    /// The script that performs it.
    SkillType DisplayType() const;
    bool IsTriggeredAs(SkillTriggerType type) const;
    /// Its user's power comes from `skillpower`, and not from its hits.
    bool GivesPowerOnLaunch() const {
        return DisplayType() == SkillType::Trace || DisplayType() == SkillType::BuffTrace;
    }
    /// It has a limit of uses, and has reached it.
    bool IsUsedUp() const;
    /// In `Prepare`, `Move` or `Action`.
    bool IsRunning() const { return m_skillState >= SkillState::Prepare && m_skillState <= SkillState::Action; }
    /// Never null.
    const std::shared_ptr<SkillTexts>& DisplayData() const { return m_disPlaydata; }
    const std::shared_ptr<SkillFixes>& FixCon() const { return m_fixCon; }
    /// Empty for none.
    const std::vector<std::uint8_t>& Signs() const { return m_signs; }
    void SetSigns(const std::vector<std::uint8_t>& value) { m_signs = value; }
    /// Only an active skill's corrections fire.
    bool Active() const { return m_active; }
    void SetActive(bool value) { m_active = value; }

    /// How the AI chooses targets: the rule, how many, of which jobs (empty for any) and within what range.
    std::uint8_t MarkParam2() const { return m_markParam2; }
    void SetMarkParam2(std::uint8_t value) { m_markParam2 = value; }
    std::uint32_t MarkNum() const { return m_markNum; }
    void SetMarkNum(std::uint32_t value) { m_markNum = value; }
    const std::vector<std::uint32_t>& Jobs() const { return m_jobs; }
    void SetJobs(const std::vector<std::uint32_t>& value) { m_jobs = value; }
    void SetJob(std::string_view text);
    Fix64 TriggerDistance() const { return m_triggerDistance; }

    Vantor::SkillState SkillState() const { return m_skillState; }
    void SetSkillState(Vantor::SkillState value) { m_skillState = value; }
    /// The time spent in the current phase.
    Fix64 CountTime() const { return m_countTime; }
    void SetCountTime(Fix64 value) { m_countTime = value; }
    Fix64 CD() const { return m_cd; }
    Fix64 PrepareCD() const { return m_prepareCD; }
    Fix64 ActionCD() const { return m_actionCD; }
    Fix64 OldCoolCD() const { return m_oldCoolCD; }
    Fix64 CoolCD() const { return m_coolCD; }
    void SetCoolCD(Fix64 value) { m_coolCD = value; }
    /// Uses so far.
    std::uint32_t Times() const { return m_times; }
    void SetTimes(std::uint32_t value) { m_times = value; }
    std::int32_t AnimationIndex() const { return m_animationIndex; }
    void SetAnimationIndex(std::int32_t value) { m_animationIndex = value; }
    /// A repetition has been granted; one is running; how many this use has had.
    bool IsAddedTimes() const { return m_isAddedTimes; }
    void SetIsAddedTimes(bool value) { m_isAddedTimes = value; }
    bool IsRefuseAddTimes() const { return m_isRefuseAddTimes; }
    void SetIsRefuseAddTimes(bool value) { m_isRefuseAddTimes = value; }
    std::int32_t AddTimes() const { return m_addTimes; }
    void SetAddTimes(std::int32_t value) { m_addTimes = value; }
    /// The power that a hit gives the user, and the fighter hit.
    Fix64 ReplyPower() const { return m_replyPower; }
    void SetReplyPower(Fix64 value) { m_replyPower = value; }
    Fix64 HitReplyPower() const { return m_hitReplyPower; }
    void SetHitReplyPower(Fix64 value) { m_hitReplyPower = value; }

    /// Of the current use.
    CharacterList& GetTargets() { return m_targets; }
    const CharacterList& GetTargets() const { return m_targets; }
    const Fix64Vector3& TargetPos() const { return m_targetPos; }
    void SetTargetPos(const Fix64Vector3& value) { m_targetPos = value; }
    CharacterInfo* MoveTarget() const { return m_moveTarget; }
    void SetMoveTarget(CharacterInfo* value) { m_moveTarget = value; }
    std::int32_t CurSortLinkIndex() const { return m_curSortLinkIndex; }
    void SetCurSortLinkIndex(std::int32_t value) { m_curSortLinkIndex = value; }

    /// Other skills of the same fighter.
    SkillInfo* ReplaceSkill() const { return m_replaceSkill; }
    void SetReplaceSkill(SkillInfo* value) { m_replaceSkill = value; }
    SkillInfo* ParentSkill() const { return m_parentSkill; }
    void SetParentSkill(SkillInfo* value) { m_parentSkill = value; }
    const BuffHandle& ReplaceBuff() const { return m_replaceBuff; }
    void SetReplaceBuff(const BuffHandle& value) { m_replaceBuff = value; }

    /// Marks the ultimate ready or not, and raises `SetStateSignal`. The list is referred to, not copied.
    void SetActiveSkillState(bool state, const TargetList* targets, Fix64Vector3 targetPos);
    bool ActiveSkillState() const { return m_activeSkillState; }
    const TargetList* ActiveSkillTargets() const { return m_activeSkillTargets; }
    const Fix64Vector3& ActiveSkillTargetPos() const { return m_activeSkillTargetPos; }
    Signal<bool>& SetStateSignal();

private:
    /// Null while nobody has asked for the signal, so that nobody can listen to it. Ultimates are marked every frame.
    Signal<bool>* AskedStateSignal();

    const DisplayColumns& ReadDisplayRow(const CfgDymaicTabItem1Key& row);
    /// The dictionaries as the rows give them, before the phase lengths. Throws on a bad column.
    DisplayColumns ParseDisplayRow(const CfgDymaicTabItem1Key& row) const;
    /// The offsets of the effects that the display data names.
    static void InitEffectData(DisplayColumns& columns);
    /// Throws `BadColumn`.
    ReplyPowers ReadReplyPowers(const SkillTexts& texts) const;

    const CfgSkillBase* m_data = nullptr;
    std::uint32_t m_skillId = 0;
    std::uint32_t m_skillPos = 0;
    std::shared_ptr<SkillTexts> m_disPlaydata = std::make_shared<SkillTexts>();
    std::shared_ptr<SkillFixes> m_fixCon = std::make_shared<SkillFixes>();
    std::vector<std::uint8_t> m_signs;
    bool m_active = false;
    std::uint8_t m_markParam2 = 0;
    std::uint32_t m_markNum = 0;
    std::vector<std::uint32_t> m_jobs;
    Fix64 m_triggerDistance;
    Vantor::SkillState m_skillState = Vantor::SkillState::Begin;
    Fix64 m_countTime;
    Fix64 m_cd;
    Fix64 m_prepareCD;
    Fix64 m_actionCD;
    Fix64 m_oldCoolCD;
    Fix64 m_coolCD;
    std::uint32_t m_times = 0;
    std::int32_t m_animationIndex = 0;
    bool m_isAddedTimes = false;
    bool m_isRefuseAddTimes = false;
    std::int32_t m_addTimes = 0;
    Fix64 m_replyPower;
    Fix64 m_hitReplyPower;
    CharacterList m_targets;
    Fix64Vector3 m_targetPos;
    CharacterInfo* m_moveTarget = nullptr;
    std::int32_t m_curSortLinkIndex = 0;
    SkillInfo* m_replaceSkill = nullptr;
    SkillInfo* m_parentSkill = nullptr;
    BuffHandle m_replaceBuff;
    bool m_activeSkillState = false;
    const TargetList* m_activeSkillTargets = nullptr;
    Fix64Vector3 m_activeSkillTargetPos;
    /// Kept once asked for, since it is raised every frame.
    Signal<bool>* m_setStateSignal = nullptr;
};

} // namespace Vantor
