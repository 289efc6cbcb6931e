/*
 * Turns two fighters' attributes into amounts of damage, healing and lifesteal. A skill hit passes
 * dodge, ward, crit and block in that order, and a dodge or ward ends it early with 0 or 1. The
 * surviving hit takes its base damage from the defence formula and is then multiplied by one
 * factor after another. The rolls draw from the sender's random helper, so adding, dropping or
 * reordering one shifts the results of those after it. A skill hit may also spend a stored crit
 * and raise correction events; the damage-over-time and healing formulas roll nothing.
 */
#include "battle/model/DamageCalculator.h"

#include "battle/buffs/BuffStateInfo.h"
#include "battle/fixed/BattleRandomHelper.h"
#include "battle/model/CharacterInfo.h"
#include "battle/model/FightModes.h"
#include "battle/model/IBuffSystem.h"
#include "battle/skills/SkillInfo.h"
#include "tables/records/SkillTables.h"

#include <algorithm>

namespace Vantor::DamageCalculator {

namespace {

constexpr Fix64 Zero = Fix64::Zero;
constexpr Fix64 One = Fix64::One;
constexpr Fix64 Thousand = Fix64::Thousand;

// Per mille.
constexpr Fix64 ElementMinValue{600};
constexpr Fix64 ElementMaxValue{1400};
constexpr Fix64 WardOddsMaxValue{700};
constexpr Fix64 HurtLessenOddsMinValue{-500};
constexpr Fix64 HurtLessenOddsMaxValue{700};
constexpr Fix64 CritMinValue{1500};
constexpr Fix64 CritMaxValue{3500};
constexpr Fix64 MinHitChance{200};
constexpr Fix64 RestraintBonus{250};

constexpr Fix64 DefenceWeight{5};
// Dividing by 0.3 makes one point of dodge odds worth about 3.3 points of hit chance.
constexpr Fix64 DodgeDivisor = Fix64(3) / Fix64::Ten;
constexpr Fix64 PrecisionShare = Fix64(3) / Fix64::Ten;
constexpr Fix64 BlockedShare = Fix64(7) / Fix64::Ten;
/// The sign of the skills that avoidance weakens.
constexpr std::uint8_t AvoidableSign = 33;

// Dodge and ward roll up to 999, crit and block up to 1000.
constexpr std::int32_t ShortRoll = 1000;
constexpr std::int32_t FullRoll = 1001;

Fix64 Roll(CharacterInfo& sender, std::int32_t bound) {
    return Fix64(sender.RandomHelper()->Next(bound));
}

// Accuracy beyond the dodge odds eats into the ward: ward 300, accuracy 150 and dodge odds 100
// leave 250.
bool RollWard(CharacterInfo& sender, const CharacterInfo& target, Fix64 dodgeOdds) {
    const Fix64 ward = target.ActualProperty().Ward() - (sender.ActualProperty().AccurateOdds() - dodgeOdds);
    return Roll(sender, ShortRoll) <= std::clamp(ward, Zero, WardOddsMaxValue);
}

// A stored crit is spent first, without a roll and whatever the chance. Otherwise the chance must
// be above 0, or a roll of 0 would crit on a chance of 0.
bool RollCrit(CharacterInfo& sender, Fix64 chance) {
    if (sender.CritNum() >= 1) {
        sender.SetCritNum(sender.CritNum() - 1);
        return true;
    }
    return chance > Zero && Roll(sender, FullRoll) <= chance;
}

/// The share of the damage that the target's reduction lets through.
Fix64 ReductionFactor(CharacterInfo& sender, const CharacterInfo& target, const SkillHit& hit) {
    Fix64 odds = hit.hurtLessenOdds;
    sender.BuffStateInfo().ForEachBuff(BuffKind::TargetDefCorrect, [&](const BuffInfo& buff) {
        // Only buffs that this very target put on the sender count here.
        if (buff.Sender() == &target) {
            odds += buff.ChangeValue();
        }
    });
    // The ignored share comes off before the flat pass-through: odds 600 with 500 ignored become
    // 300, and pass-through of 100 leaves 200.
    odds *= (Thousand - hit.ignoreHurtLessenOdds) / Thousand;
    odds = odds - sender.ActualProperty().PassThrough() - hit.passThrough;

    // What lies above the knee is compressed toward 1000.
    constexpr Fix64 Knee{400};
    constexpr Fix64 Room = Thousand - Knee;
    // Odds of 700 become 400 + 300 / 1300 × 600, about 538. The cap of 700 is only reached at odds
    // of 1400.
    if (odds > Knee) {
        odds = Knee + (odds - Knee) / (odds + Room) * Room;
    }
    // The result runs from 0.3 at the upper limit to 1.5 at the lower one, where negative odds
    // raise the damage.
    return (Thousand - std::clamp(odds, HurtLessenOddsMinValue, HurtLessenOddsMaxValue)) / Thousand;
}

/// (attack × ratio)² / (attack × ratio + 5 × defence), times the reduction and the corrections.
Fix64 BaseDamage(CharacterInfo& sender, const CharacterInfo& target, const SkillHit& hit) {
    const CharacterProperty& attacker = sender.ActualProperty();
    const CharacterProperty& defender = target.ActualProperty();
    Fix64 ratio = hit.power / Thousand;
    // The split happens inside the formula, so against defence the parts add up to less than the
    // whole. With attack 1000, power 1000 and defence 100 one hit gives about 667, but two parts
    // give 250 each.
    if (hit.damageTimes != Zero) {
        ratio /= hit.damageTimes;
    }
    Fix64 defence = sender.IsHaveStateFlag(CST_ForceSkillEffect) ? Zero : defender.Def();
    // Ignoring more than 1000 per mille would turn the defence negative and shrink the divisor,
    // hence the floor at 0.
    defence = std::max(defence * ((Thousand - sender.IgnoreDef()) / Thousand), Zero);

    const Fix64 attack = attacker.Atk();
    const Fix64 divisor = attack * ratio + defence * DefenceWeight;
    // Without attack and defence there is nothing to divide by.
    if (divisor == Zero) {
        return Zero;
    }
    const Fix64 reduction = ReductionFactor(sender, target, hit);
    const Fix64 correction = (Thousand + attacker.AtkCorrect() - defender.DefCorrect()) / Thousand;
    // Dividing first avoids ever forming the square of the attack, which keeps the intermediate
    // fixed-point values smaller.
    return attack / divisor * attack * ratio * ratio * reduction * correction * hit.damageCorrect;
}

// Expects an element of at least 1, since 0 would index below the first injury; the caller filters
// it out. Resistance 300 against injury 100 gives 0.8.
Fix64 ElementFactor(const CharacterProperty& attacker, const CharacterProperty& defender, std::uint8_t element) {
    constexpr std::uint8_t ElementCount = 6;
    if (element > ElementCount) {
        return ElementMinValue / Thousand;
    }
    // Each element has its injury and then its resistance.
    const int injury = static_cast<int>(CharacterPropertyType::FlameInjury) + 2 * (element - 1);
    const Fix64 factor = Thousand - defender.Get(static_cast<CharacterPropertyType>(injury + 1)) +
                         attacker.Get(static_cast<CharacterPropertyType>(injury));
    return std::clamp(factor, ElementMinValue, ElementMaxValue) / Thousand;
}

Fix64 WithSkillFactors(Fix64 damage, const CharacterInfo& sender, const CharacterInfo& target, std::int32_t skillPos) {
    const SkillInfo* skill = skillPos < 0 ? nullptr : sender.SkillStateInfo().GetSkillByPos(skillPos);
    if (!skill) {
        return damage;
    }
    const CharacterProperty& defender = target.ActualProperty();
    // Avoidance counts once, however often the skill carries the sign.
    if (defender.Avoid() > Zero && std::ranges::count(skill->Signs(), AvoidableSign) > 0) {
        damage *= One - defender.Avoid() / Thousand;
    }
    if (const std::uint8_t element = skill->Data().Element; element != 0) {
        damage *= ElementFactor(sender.ActualProperty(), defender, element);
    }
    return damage;
}

// Corrections may replace the bonus of 250, which alone gives a factor of 1.25. If they leave a
// value of another type, the default is used.
Fix64 RestraintFactor(CharacterInfo& sender) {
    CorrectValue bonus = RestraintBonus;
    if (IBuffSystem* buffs = sender.BuffSystem()) {
        buffs->TriggerCorrect(sender, CorrectEvent::TribeRestraint, bonus, {});
    }
    const Fix64* corrected = std::get_if<Fix64>(&bonus);
    return (corrected ? *corrected : RestraintBonus) / Thousand + One;
}

// An attacker's bonus of 150 against a defender's reduction of 50 gives 1.1. The difference is not
// clamped.
Fix64 ModeFactor(const CharacterInfo& sender, const CharacterInfo& target) {
    const CharacterProperty& attacker = sender.ActualProperty();
    const CharacterProperty& defender = target.ActualProperty();
    const Fix64 bonus = FightModes::IsPvp(sender.FightMode()) ? attacker.PvpHurtAdd() - defender.PvpHurtLess()
                                                              : attacker.PveHurtAdd() - defender.PveHurtLess();
    return One + bonus / Thousand;
}

} // namespace

// Accuracy only helps physical and aimed magic hits. With accuracy 100 and dodge odds 250 the hit
// chance is 1000 - 150 / 0.3 = 500, so rolls from 501 to 999 dodge. Without accuracy it would be
// about 167, which the minimum lifts to 200.
bool DudgeDodge(CharacterInfo& sender, std::uint8_t damageEnemyType, Fix64 dodgeOdds) {
    const bool aimed = damageEnemyType == DamageKind::Physical || damageEnemyType == DamageKind::AimedMagic;
    const Fix64 hitChance = aimed ? Thousand + (sender.ActualProperty().AccurateOdds() - dodgeOdds) / DodgeDivisor
                                  : Thousand - dodgeOdds / DodgeDivisor;
    return Roll(sender, ShortRoll) > std::max(hitChance, MinHitChance);
}

Fix64 CalcSkillDamage(CharacterInfo& sender, CharacterInfo& target, const SkillHit& hit, bool& bCrit) {
    const CharacterProperty& attacker = sender.ActualProperty();
    const CharacterProperty& defender = target.ActualProperty();
    bCrit = false;
    // A hit without power or one that cannot be dodged makes no dodge roll.
    if (hit.power == Zero || (!hit.mustBe && DudgeDodge(sender, hit.damageEnemyType, hit.dodgeOdds))) {
        return Zero;
    }
    if (RollWard(sender, target, hit.dodgeOdds)) {
        return One;
    }
    bCrit = RollCrit(sender, hit.critOdds - defender.CritResist());
    // Raised before the base damage is worked out, so that what the corrections change can still
    // count for this hit. A negative slot must not get here, as the cast would make it a huge one.
    if (bCrit && hit.skillPos >= 0) {
        sender.TriggerCorrect(CorrectEvent::CritDecided, {&target, static_cast<std::uint32_t>(hit.skillPos)});
    }

    Fix64 damage = BaseDamage(sender, target, hit);
    if (bCrit) {
        damage *= std::clamp(attacker.CritDamageOdds() + attacker.CritDamage(), CritMinValue, CritMaxValue) / Thousand;
    }
    // Precision lowers the block chance here and also adds 0.3 of itself to the damage below: 200
    // gives a factor of 1.06.
    if (Roll(sender, FullRoll) <= defender.Block() - attacker.Precise()) {
        // A blocked crit keeps half and an ordinary hit 70%, so a crit of 1.8 ends at 0.9.
        damage = bCrit ? damage / Fix64::Two : damage * BlockedShare;
    }
    damage *= One + attacker.Precise() * PrecisionShare / Thousand;
    damage = WithSkillFactors(damage, sender, target, hit.skillPos);
    if (target.IsRestraintTribe(sender.TribeId())) {
        damage *= RestraintFactor(sender);
    }
    if (sender.BelongContextInfo()) {
        damage *= ModeFactor(sender, target);
    }
    // The floor keeps 0 for hits that were dodged or had no power.
    return std::max(damage, One);
}

// Power scales this linearly, not squared as in a skill hit, and the reduction is neither
// compressed nor clamped. Attack 1000, defence 200, power 500 and reduction 200 give 500 × 0.8 ×
// 0.5 = 200. The floor of 1 comes before the level correction.
Fix64 CalcDotDamage(const CharacterInfo& sender, const CharacterInfo& target, Fix64 power, Fix64 hurtLessenOdds) {
    const Fix64 attack = sender.ActualProperty().Atk();
    const Fix64 divisor = attack + target.ActualProperty().Def() * DefenceWeight;
    const Fix64 factor = (One - hurtLessenOdds / Thousand) * (power / Thousand);
    const Fix64 damage = divisor == Zero ? Zero : attack / divisor * attack * factor;
    return std::max(damage, One) * sender.GetLvDamageCorrect(target);
}

Fix64 CalTreatment(CharacterInfo& sender, const CharacterInfo& target, Fix64 value) {
    const Fix64 effect =
        Thousand + sender.ActualProperty().TreatmentEffect() + target.ActualProperty().BeTreatmentEffect();
    value *= effect / Thousand;
    // The attribute bonuses are added together, but each buff multiplies: 1000 with bonuses of 200
    // and 100 is 1300, and a buff of 0.1 makes it 1430.
    sender.BuffStateInfo().ForEachBuff(BuffKind::BloodTreatment,
                                       [&](const BuffInfo& buff) { value *= One + buff.GetValByAttrType(); });
    return value;
}

Fix64 CalcBloodSucking(const CharacterInfo& sender) {
    return sender.ActualProperty().VampireLev() / Thousand;
}

} // namespace Vantor::DamageCalculator
