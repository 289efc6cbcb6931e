/*
 * Changes health, power and shields on behalf of buffs. AddVitalLogics splits the work in two: a
 * stepped logic pairs a start with a stop that reverses it, while a periodic one has a single
 * pulse function and no step that takes its changes back. A pulse works out an amount from the row
 * or an attribute, bounds it where needed, applies it and reports it to the sender's combat
 * statistics. Where these need the real effect of a heal or a loss, health is read before and
 * after the change.
 */
#include "battle/buffs/logics/Amounts.h"
#include "battle/model/DamageCalculator.h"
#include "battle/model/SceneContextInfo.h"

namespace Vantor {

using namespace Amounts;
using BuffRules::ChangeHp;
using BuffRules::ChangePower;

namespace {

/// The stop works its amounts out afresh, so the maximum can drift.
template <bool IsAdd>
void RefixHpMax(CharacterInfo& owner, BuffInfo& buff) {
    const CfgSkillBuff& row = buff.Data();
    // The maximum can be changed by a share only. Another type is logged and skipped at the start
    // and again at the stop, so the two stay in step.
    if (!ChangeType::IsShare(row.ChangeType)) {
        LogSystem::Error("血量上限buff类型配置错误{0}", row.ChangeType);
        return;
    }
    CharacterProperty& actual = owner.ActualProperty();
    const Fix64 change = RiskedChange(buff);
    // Both amounts are worked out before SetHpMax. The maximum moves by a share of its base value,
    // health by a share of what the fighter has now. With a tenth, one stack, a base of 1000 and
    // health of 500, the start adds 100 and 50; a stop at 550 takes off 100 and 55, which leaves
    // 495.
    const Fix64 ofMaximum = ByType(buff, owner.BaseProperty().HpMax(), change) * Stacks(owner, buff);
    const Fix64 ofHp = row.Param == 0 ? ByType(buff, actual.Hp(), change) * Stacks(owner, buff) : Fix64::Zero;
    actual.SetHpMax(OT_Relative, IsAdd ? ofMaximum : -ofMaximum);

    // The row decides about the text at the start only; the stop asks for it regardless.
    const bool showFlowText = !IsAdd || row.FlowText == 1;
    if (row.Param == 0) {
        ChangeHp(owner, buff.Sender(), IsAdd ? ofHp : -ofHp, showFlowText);
    } else if (actual.Hp() > actual.HpMax()) {
        // With another Param, health moves only if it lies above the new maximum: 1000 over a
        // maximum of 900 gives a change of -100.
        ChangeHp(owner, buff.Sender(), actual.HpMax() - actual.Hp(), showFlowText);
    }
}

Fix64 LimitShare(const CharacterInfo& owner, const BuffInfo& buff, Fix64 change) {
    // Only a subtracting share passes through the boss limit; other change types come back
    // unaltered.
    const bool isShare = buff.Data().ChangeType == ChangeType::SubtractShare;
    return isShare ? ValueChangeCalculator::LimitBossPercentDamage(*buff.Sender(), owner, buff.ChangeValue(), change)
                   : change;
}

/// Within the row's share of the sender's attack, and credited to the sender as far as it took effect.
void ApplyHpPulse(CharacterInfo& owner, const BuffInfo& buff, Fix64 change) {
    CharacterInfo& sender = *buff.Sender();
    // Param2 counts thousandths of the sender's attack and bounds gains and losses alike. Attack
    // 2000 and Param2 150 give a cap of 300, so -450 becomes -300. At zero or below there is no
    // cap.
    if (buff.Param2() > Fix64::Zero) {
        const Fix64 cap = sender.ActualProperty().Atk() * buff.Param2() / Fix64::Thousand;
        change = std::max(std::min(change, cap), -cap);
    }
    // The two readings show what ChangeHp really did. A heal reports both the wanted and the real
    // amount, and if health did not move, nothing is reported.
    const Fix64 before = owner.ActualProperty().Hp();
    ChangeHp(owner, &sender, change);
    const Fix64 gained = owner.ActualProperty().Hp() - before;
    if (gained > Fix64::Zero) {
        sender.CombatStatisticInfo().AddCure(owner, change.ToUInt(), gained.ToUInt());
    } else if (gained < Fix64::Zero) {
        sender.CombatStatisticInfo().AddSkillDamage(owner, buff.Parent()->SkillPos(), buff.Parent()->SkillTimes(),
                                                    -gained, false);
    }
}

void SetHp(CharacterInfo& owner, BuffInfo& buff) {
    CountPulse(buff);
    Fix64 change = UsesAttr(buff) ? buff.GetValByAttrType(buff.OutValue()) : ByType(buff, owner.ActualProperty().Hp());
    change = LimitShare(owner, buff, change);
    // A treatment ban stops gains but lets losses through. By now the pulse has been counted, even
    // if nothing follows.
    if (change < Fix64::Zero || (change > Fix64::Zero && !owner.IsHaveStateFlag(CST_BanTreat))) {
        ApplyHpPulse(owner, buff, change);
    }
}

void SetHpByMaximum(CharacterInfo& owner, BuffInfo& buff) {
    CountPulse(buff);
    ApplyHpPulse(owner, buff, LimitShare(owner, buff, ByType(buff, owner.ActualProperty().HpMax())));
}

void CreditPower(const BuffInfo& buff, Fix64 senderChange, Fix64 ownerChange) {
    buff.Sender()->CombatStatisticInfo().AddSkillPower(buff.Parent()->SkillPos(), senderChange, ownerChange);
}

// Hands out all of the owner's power in equal parts and leaves the owner with none.
void SharePower(CharacterInfo& owner, BuffInfo& buff) {
    if (owner.ActualProperty().Power() <= Fix64::Zero || !owner.BelongContextInfo()) {
        return;
    }
    TargetList& allies = buff.Searchs1();
    owner.BelongContextInfo()->Characters().GetCharactersByCamp(
        {.campId = owner.CampId(), .campType = CampCode::OwnButSelf}, &owner, PosType::None, false, DisType::Target,
        allies);
    // Without allies the owner keeps its power. Going on would divide by zero, for which Fix64
    // throws.
    if (allies.empty()) {
        return;
    }
    // The share is fixed before any power changes: 100 among three allies gives each about 33.33.
    const Fix64 share = owner.ActualProperty().Power() / Fix64(static_cast<int>(allies.size()));
    for (const CharacterInfoAndDis& ally : allies) {
        ChangePower(*ally.CharacterInfo, share);
    }
    owner.SetPower(OT_Absolute, Fix64::Zero, BuffRules::ShownPower);
    CreditPower(buff, Fix64::Zero, share);
}

void SetPower(CharacterInfo& owner, BuffInfo& buff) {
    if (buff.Data().HpAttrType == HpAttrType::SharedPower) {
        SharePower(owner, buff);
        return;
    }
    CountPulse(buff);
    const Fix64 change = ByType(buff, owner.ActualProperty().Power());
    // The flag holds back losses; gains pass in spite of it.
    if (change > Fix64::Zero || !owner.IsHaveStateFlag(CST_BanOutSkillPower)) {
        ChangePower(owner, change);
        CreditPower(buff, Fix64::Zero, change);
    }
}

void StealPower(CharacterInfo& owner, BuffInfo& buff) {
    CountPulse(buff);
    const Fix64 power = owner.ActualProperty().Power();
    // The level multiplies the amount, which is then cut to what the owner has: 20 at level 2
    // against a power of 30 takes 30.
    const Fix64 amount = std::min(ByType(buff, power) * buff.Parent()->Level(), power);
    ChangePower(owner, -amount);
    ChangePower(*buff.Sender(), amount);
    CreditPower(buff, amount, -amount);
}

void Treatment(CharacterInfo& owner, BuffInfo& buff) {
    // Unlike in SetHp, a banned pulse ends before it is counted.
    if (owner.IsHaveStateFlag(CST_BanTreat)) {
        return;
    }
    CountPulse(buff);
    CharacterInfo& sender = *buff.Sender();
    const Fix64 heal = DamageCalculator::CalTreatment(sender, owner, buff.GetValByAttrType(buff.OutValue()));
    if (heal == Fix64::Zero) {
        return;
    }
    // The level multiplies the finished heal, after CalTreatment has done its work.
    const Fix64 amount = heal * buff.Parent()->Level();
    const Fix64 before = owner.ActualProperty().Hp();
    ChangeHp(owner, &sender, amount);
    sender.CombatStatisticInfo().AddCure(owner, amount.ToUInt(), (owner.ActualProperty().Hp() - before).ToUInt());
}

void BloodSucking(CharacterInfo& owner, BuffInfo& buff) {
    CharacterInfo& sender = *buff.Sender();
    // The ban is looked up on the sender, who would gain the health.
    if (sender.IsHaveStateFlag(CST_BanBloodSuck)) {
        return;
    }
    CountPulse(buff);
    const Fix64 wanted = buff.GetValByAttrType();
    if (wanted == Fix64::Zero) {
        return;
    }
    const Fix64 hp = owner.ActualProperty().Hp();
    // Health bounds the amount twice, because the level can lift it above that bound again. If
    // LimitHpShare leaves 80 as it is, level 2 makes 160, and health of 100 cuts this to 100.
    const Fix64 amount = std::min(LimitHpShare(buff, owner, std::min(wanted, hp)) * buff.Parent()->Level(), hp);
    // The sender gains first, so whatever the owner's loss sets off finds the sender already
    // healed.
    ChangeHp(sender, &sender, amount);
    sender.CombatStatisticInfo().AddBloodSuck(amount);
    ChangeHp(owner, &sender, -amount);
}

void RaiseShield(CharacterInfo& owner, BuffInfo& buff) {
    // The shield changes relatively within its group, and LowerShield later takes off the same
    // Param. It is raised before ShieldStart is triggered, so corrections that react to the event
    // find it in place.
    owner.ActualProperty().SetShield(OT_Relative, buff.Data().Group, buff.Param());
    owner.TriggerCorrect(CorrectEvent::ShieldStart);
    buff.Sender()->CombatStatisticInfo().AddSkillShield(buff.Parent()->SkillPos(), buff.Param());
}

void LowerShield(CharacterInfo& owner, BuffInfo& buff) {
    owner.ActualProperty().SetShield(OT_Relative, buff.Data().Group, -buff.Param());
}

} // namespace

void BuffLogicManager::AddVitalLogics() {
    using enum BuffLogicType;
    Add<SteppedBuffLogic>(BuffLogic_Attr_HpMax, &RefixHpMax<true>, &RefixHpMax<false>);
    Add<PeriodicBuffLogic>(BuffLogic_Attr_Hp, &SetHp);
    Add<PeriodicBuffLogic>(BuffLogic_Attr_MaxHp, &SetHpByMaximum);
    Add<PeriodicBuffLogic>(BuffLogic_Attr_Power, &SetPower);
    Add<PeriodicBuffLogic>(BuffLogic_StealPower, &StealPower);
    Add<PeriodicBuffLogic>(BuffLogic_Treatment, &Treatment);
    Add<PeriodicBuffLogic>(BuffLogic_BloodSucking, &BloodSucking);
    for (const BuffLogicType id : {BuffLogic_P_M_Shield, BuffLogic_PShield, BuffLogic_MShield}) {
        Add<SteppedBuffLogic>(id, &RaiseShield, &LowerShield);
    }
}

} // namespace Vantor
