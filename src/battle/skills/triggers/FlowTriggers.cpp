/*
 * Steers a skill script: waits before a body, ends the script, or settles and counts the use of
 * the current skill. Parameters are read in Begin, and Run is then called with each tick's delta
 * until it returns false. The delay offers its subclass a hook just before the body starts, which
 * the wind-up uses to roll the caster's bump buffs. A completed use reports its outcome, may chain
 * a linked skill, and then resets the controller.
 */
#include "battle/skills/triggers/FlowTriggers.h"

#include "battle/buffs/BuffStateInfo.h"
#include "battle/fixed/BattleRandomHelper.h"
#include "battle/skills/FighterServices.h"
#include "battle/skills/GfxSkillSystem.h"
#include "battle/skills/SkillInfo.h"
#include "framework/log/front/LogSystem.h"
#include "tables/records/BuffTables.h"
#include "tables/records/SkillTables.h"

#include <algorithm>

namespace Vantor {

namespace {

constexpr std::int32_t AnySlot = -1;
constexpr std::int32_t BumpChanceBound = 1000;

// A break passive also needs a living lock target. Equal Sort is enough: against a running skill
// of Sort 5, a 5 may break in and a 4 may not. With no skill running, Sort does not count.
bool MayBreakIn(CharacterInfo& fighter, const SkillInfo& skill) {
    if (skill.IsTriggeredAs(SkillTriggerType::BreakPassive)) {
        const CharacterInfo* lockTarget = fighter.BuffStateInfo().LockTarget();
        if (!lockTarget || lockTarget->IsDead()) {
            return false;
        }
    }
    if (fighter.MovementStateInfo().InImpact() || fighter.IsControlState()) {
        return false;
    }
    const SkillInfo* current = CurSkillOf(fighter);
    return !current || !current->IsRunning() || skill.Data().Sort >= current->Data().Sort;
}

void ChainSkill(CharacterInfo& fighter, std::uint32_t skillId) {
    SkillInfo* skill = fighter.SkillStateInfo().GetSkill(skillId);
    if (!skill) {
        LogSystem::Error("英雄缺少关联技能{0}修正", skillId);
        return;
    }
    if (skill->SkillState() != SkillState::StandBy || fighter.IsBanSkill(*skill) || skill->IsUsedUp()) {
        return;
    }
    if (skill->IsTriggeredAs(SkillTriggerType::WaitPassive)) {
        // A waiting passive is queued without the MayBreakIn test; the interrupt belongs to the
        // other branch.
        ControllerOf(fighter).InsertWaitPassiveSkill(*skill);
    } else if (MayBreakIn(fighter, *skill)) {
        ControllerOf(fighter).InterruptSkill();
        fighter.SetPassiveSkill(skill);
    }
}

} // namespace

void DelayTriger::Begin(const TriggerStep&, ParamReader& read) {
    m_time = read.Fix();
}

bool DelayTriger::Run(const TriggerStep& step) {
    m_time -= step.delta;
    // A delay of 100 with ticks of 33 is down to 1 after three and fires on the fourth; a delay of
    // zero fires on the first Run.
    if (m_time > Fix64::Zero) {
        return true;
    }
    OnTimeUp(step);
    StartBody(step);
    return false;
}

void PrepareDelayTriger::OnTimeUp(const TriggerStep& step) {
    CharacterInfo& sender = step.sender;
    const std::uint32_t skillPos = step.instance.SkillPos();
    // cmp_equal compares signed with unsigned by value, so a negative slot other than AnySlot
    // matches no position.
    const auto namesSlot = [&](std::int32_t slot) { return slot == AnySlot || std::cmp_equal(slot, skillPos); };
    sender.BuffStateInfo().ForEachBuff(BuffKind::Bump, [&](BuffInfo& buff) {
        if (std::ranges::none_of(buff.Param3(), namesSlot)) {
            return;
        }
        if (sender.RandomHelper()->Next(BumpChanceBound) <= buff.Data().Param) {
            const SkillInfo* current = CurSkillOf(sender);
            const std::uint32_t times = current ? current->Times() : step.Skill().Times();
            const auto hitStatusId = static_cast<std::uint32_t>(buff.Data().Param2);
            GfxSkillSystem::SetSkillHitStatus(hitStatusId, sender, sender, skillPos, times);
        }
    });
}

bool StopSkillTriger::Run(const TriggerStep& step) {
    step.instance.SetForceEnd(true);
    return false;
}

void ResetSkillTriger::Begin(const TriggerStep&, ParamReader& read) {
    m_state = read.Byte();
    m_connectSkill = read.UInt();
}

bool ResetSkillTriger::Run(const TriggerStep& step) {
    ISkillController& controller = ControllerOf(step.sender);
    if (const SkillInfo* skill = controller.GetCurSkill()) {
        const bool isCompleted = m_state == 0;
        CharacterInfo* firstTarget = skill->GetTargets().empty() ? nullptr : skill->GetTargets().front();
        step.sender.TriggerCorrect(isCompleted ? CorrectEvent::SkillFinished : CorrectEvent::SkillInterrupted,
                                   {firstTarget, step.instance.SkillPos()});
        if (isCompleted && m_connectSkill != 0) {
            ChainSkill(step.sender, m_connectSkill);
        }
    }
    // Comes last because the event above still reads the current skill's targets. It also runs
    // when there is no current skill.
    controller.ResetCurSkill();
    return false;
}

bool SkillTimesTriger::Run(const TriggerStep& step) {
    if (SkillInfo* skill = ControllerOf(step.sender).GetCurSkill()) {
        skill->SetTimes(skill->Times() + 1);
    }
    return false;
}

} // namespace Vantor
