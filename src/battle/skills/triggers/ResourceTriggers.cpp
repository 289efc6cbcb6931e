/*
 * Each trigger here performs one change of HP, power, buffs or summons at the moment its step
 * runs, and `Run` returns false on every path. Triggers with parameters read them in `Begin` and
 * keep them for `Run`. The two buff triggers work as a pair through the skill controller: one
 * stores the group it added there, the other takes it from there and removes it.
 */
#include "battle/skills/triggers/ResourceTriggers.h"

#include "battle/fixed/BattleRandomHelper.h"
#include "battle/skills/FighterServices.h"
#include "battle/skills/SkillInfo.h"
#include "battle/skills/SkillInstance.h"

namespace Vantor {

namespace {

constexpr std::int32_t SkillBuffChanceBound = 1001;

// Null counts as no ultimate, so a skill's parent can be passed without a check.
bool IsUltimate(const SkillInfo* skill) {
    return skill && skill->IsTriggeredAs(SkillTriggerType::Active);
}

} // namespace

void SkillBloodCostTrigger::Begin(const TriggerStep&, ParamReader& read) {
    m_bloodCost = read.Fix();
}

bool SkillBloodCostTrigger::Run(const TriggerStep& step) {
    if (m_bloodCost == Fix64::Zero) {
        return false;
    }
    CharacterInfo& caster = step.sender;
    IBuffSystem& buffs = BuffSystemOf(caster);
    const Fix64 hp = caster.ActualProperty().Hp();
    // With 100 HP and a ratio of 0.25 the cost is 25. With 2 HP and 0.75 it would be 1.5 and leave
    // 0.5, so it is lowered to 1 and leaves 1. A cost that leaves exactly zero is not changed.
    Fix64 cost = hp * m_bloodCost;
    // HP changes are floored, so a fraction that is left would kill.
    if (hp - cost > Fix64::Zero && hp - cost < Fix64::One) {
        cost = hp - Fix64::One;
    }
    caster.SetHp(&caster, OT_Relative, -cost, false, true, false, true);
    // The buffs are told the cost after that adjustment, and only once the HP has been taken.
    CorrectValue paid = cost;
    buffs.TriggerCorrect(caster, CorrectEvent::SkillCostHp, paid, {step.instance.SkillPos()});
    return false;
}

bool SkillBloodSuckTrigger::Run(const TriggerStep& step) {
    CharacterInfo& sender = step.sender;
    if (!sender.IsDead() && sender.BloodSuckNum() != Fix64::Zero) {
        step.User().SetHp(&sender, OT_Relative, sender.BloodSuckNum(), false, true, false, true);
        // Emptied after the heal, so the same hits are not paid out twice. A dead sender keeps its
        // store.
        sender.SetBloodSuckNum(Fix64::Zero);
    }
    return false;
}

void SkillPowerTriger::Begin(const TriggerStep&, ParamReader& read) {
    m_triggerType = ParamReader::ToByte(read.Literal());
}

bool SkillPowerTriger::Run(const TriggerStep& step) {
    CharacterInfo& caster = step.sender;
    // The current skill only decides whether anything happens; the values below come from the
    // step's own skill.
    if (!ControllerOf(caster).GetCurSkill()) {
        return false;
    }
    const SkillInfo& skill = step.Skill();
    if (m_triggerType == 0) {
        // A skill started by an ultimate counts as one through its parent.
        if (IsUltimate(&skill) || IsUltimate(skill.ParentSkill())) {
            caster.SetPower(OT_Absolute, Fix64::Zero, 0);
        }
    } else if (!caster.IsHaveStateFlag(CST_BanAtkPower) && skill.ReplyPower() > Fix64::Zero &&
               skill.GivesPowerOnLaunch()) {
        caster.SetPower(OT_Relative, skill.ReplyPower(), 0);
        caster.CombatStatisticInfo().AddSkillPower(skill.SkillPos(), skill.ReplyPower(), Fix64::Zero);
    }
    return false;
}

void AddSkillBuffTriger::Begin(const TriggerStep&, ParamReader& read) {
    m_buffId = read.UInt();
    m_buffPer = read.Int();
}

bool AddSkillBuffTriger::Run(const TriggerStep& step) {
    CharacterInfo& caster = step.sender;
    ISkillController& controller = ControllerOf(caster);
    // A roll equal to `m_buffPer` still succeeds. The roll comes before the look at the current
    // skill, so it draws from the fighter's random numbers even when there is no skill.
    if (m_buffPer < caster.RandomHelper()->Next(SkillBuffChanceBound)) {
        return false;
    }
    if (const SkillInfo* skill = controller.GetCurSkill()) {
        controller.SetCurBuff(BuffSystemOf(caster).AddBuffDirect(&caster, &caster, m_buffId, skill->ActionCD(), {},
                                                                 step.instance.SkillPos(), skill->Times(), 0));
    }
    return false;
}

bool RemoveSkillBuffTriger::Run(const TriggerStep& step) {
    ISkillController& controller = ControllerOf(step.sender);
    if (const std::shared_ptr<BuffGroupInfo> group = controller.GetCurBuff()) {
        BuffSystemOf(step.sender).RemoveBuffGroup(step.sender, *group);
        // Forgotten after the removal, so a second call finds no group and does nothing.
        controller.SetCurBuff(nullptr);
    }
    return false;
}

bool SummonObjectTrigger::Run(const TriggerStep& step) {
    const SkillInfo* skill = ControllerOf(step.sender).GetCurSkill();
    if (skill && !skill->GetTargets().empty()) {
        // Only the first target is handed on; without a target nothing is queued.
        ContextOf(step.sender).Summons().push_back({&step.sender, skill->GetTargets().front(), skill->SkillId()});
    }
    return false;
}

} // namespace Vantor
