/*
 * Computes how a fighter's buffs alter damage, amplified amounts and dot values. Each BuffSystem
 * function here walks buffs of one kind through ForEachBuff and folds them into a Fix64. Shields
 * use two overloads: the outer walks the target's shields and ends the drained ones, the inner
 * takes one shield's share. Some calls change state: absorbing lowers the shield, and
 * CalDotExtraCrit advances a counter on buffs it applies.
 */
#include "battle/buffs/BuffSystem.h"

#include "battle/buffs/BuffColumns.h"
#include "battle/buffs/BuffRules.h"
#include "battle/buffs/BuffStateInfo.h"
#include "battle/model/ValueChangeCalculator.h"
#include "tables/records/BuffTables.h"

namespace Vantor {

namespace {

// The default covers the shield for both kinds, since the only other logic types listed under
// BuffKind::Shield are the two cases above it.
bool Stops(const BuffInfo& shield, std::uint8_t kind) {
    switch (shield.Logic()) {
    case BuffLogicType::BuffLogic_PShield:
        return kind == DamageKind::Physical;
    case BuffLogicType::BuffLogic_MShield:
        return kind == DamageKind::Magic || kind == DamageKind::AimedMagic;
    default:
        return true;
    }
}

} // namespace

Fix64 BuffSystem::CalAbsorbDamage(CharacterInfo& sender, CharacterInfo& target, std::uint8_t damageEnemyType,
                                  Fix64 damage, Fix64& absorbDamage) {
    // Drained shields are only noted during the walk, because RemoveBuff erases from buff lists
    // and would disturb it. The handles keep buff and group alive until the second loop is done.
    ShortList<BuffHandle> usedUp;
    target.BuffStateInfo().ForEachBuff(BuffKind::Shield, [&](BuffInfo& shield) {
        if (damage <= Fix64::Zero || shield.Param() <= Fix64::Zero || !Stops(shield, damageEnemyType)) {
            return;
        }
        // Without correcting buffs, 100 damage against shields of 30 and 50 leaves 70, then 20,
        // and 20 is returned.
        absorbDamage = CalAbsorbDamage(sender, target, shield, damage);
        if (shield.Param() <= Fix64::Zero) {
            usedUp.Add(BuffHandle(shield));
        }
        if (absorbDamage > Fix64::Zero) {
            damage -= absorbDamage;
            shield.Parent()->Owner()->ActualProperty().SetShield(OT_Relative, shield.Data().Group, -absorbDamage);
        }
    });
    for (const BuffHandle& shield : usedUp) {
        BuffGroupInfo& group = *shield.group;
        AddBuffGroup(&target, &target, shield->Data().BuffID, Fix64::Zero, {}, group.SkillPos(), group.SkillTimes());
        RemoveBuff(*group.Owner(), group, *shield);
    }
    return damage;
}

Fix64 BuffSystem::CalAbsorbDamage(CharacterInfo& sender, CharacterInfo& target, BuffInfo& buff, Fix64 damage) {
    if (buff.Param() <= Fix64::Zero) {
        return Fix64::Zero;
    }
    // Each changer sees the damage as the previous one left it, so two that each add a tenth turn
    // 100 into 110, then 121.
    sender.BuffStateInfo().ForEachBuff(BuffKind::AtkShieldDamageCorrect,
                                       [&](const BuffInfo& changer) { damage += changer.GetFixChangeValue(damage); });
    // Capping at what is left keeps Param from falling below zero.
    damage = std::min(damage, buff.Param());
    // The credit goes to whoever applied the shield's group, not to the attacker passed as sender.
    buff.Parent()->Sender()->CombatStatisticInfo().AddShield(target, damage.ToUInt());
    buff.SetParam(buff.Param() - damage);
    return damage;
}

Fix64 BuffSystem::CalAmplification(BuffInfo& buff, Fix64 val) {
    Fix64 result = val;
    buff.Owner()->BuffStateInfo().ForEachBuff(BuffKind::Amplification, [&](const BuffInfo& amplifier) {
        // The amplifier's Param names the logic group it boosts. Each share is taken from the
        // original val, so two tenths of 100 give 120, not 121.
        if (std::cmp_equal(amplifier.Data().Param, buff.Data().Group)) {
            result += amplifier.GetFixChangeValue(val);
        }
    });
    return result;
}

Fix64 BuffSystem::CalDotPowerChangeValue(BuffInfo& dotBuffInfo, Fix64 dotDamage) {
    const BuffGroupInfo& dot = *dotBuffInfo.Parent();
    Fix64 result;
    dot.Owner()->BuffStateInfo().ForEachBuff(BuffKind::DotPowerCorrect, [&](const BuffInfo& changer) {
        const CfgSkillBuff& row = changer.Data();
        // Returns only the change, not the new damage. A row whose Param2 is 1 is skipped for a
        // dot of zero damage; other rows still apply.
        if (std::cmp_equal(row.Param, dot.Data().ID) && (row.Param2 != 1 || dotDamage != Fix64::Zero)) {
            result += ValueChangeCalculator::GetFixChangeValue(row.ChangeType, dotDamage, changer.ChangeValue());
        }
    });
    return result;
}

Fix64 BuffSystem::CalDotExtraCrit(BuffInfo& dotBuffInfo, Fix64) {
    const BuffGroupInfo& dot = *dotBuffInfo.Parent();
    Fix64 result = Fix64::One;
    dot.Owner()->BuffStateInfo().ForEachBuff(BuffKind::DotDamageCorrect, [&](BuffInfo& multiplier) {
        const CfgSkillBuff& row = multiplier.Data();
        // A Param of -1 matches every dot; otherwise it must equal the ID of the dot's group.
        if (row.Param != -1 && !std::cmp_equal(row.Param, dot.Data().ID)) {
            return;
        }
        // This branch adds while the one below multiplies, so the order of the buffs matters: 0.5
        // added before a factor of 1.1 gives 1.65, after it 1.6.
        if (row.HpAttrType != HpAttrType::None) {
            result += multiplier.GetValByAttrTypeByTarget(*dot.Owner());
            return;
        }
        const Fix64 factor = Fix64::One + multiplier.Param2() / Fix64::Thousand;
        // The factor is applied once per earlier use. With Param2 at 100 and Times starting at 0,
        // successive calls multiply by 1, 1.1 and 1.21, so an extra call raises later results.
        for (std::int32_t i = 0; i < multiplier.Times().ToInt(); ++i) {
            result = result * factor;
        }
        multiplier.SetTimes(multiplier.Times() + Fix64::One);
    });
    return result;
}

} // namespace Vantor
