/*
 * Works out one strike on one target, from the immunities to the change of HP and what follows
 * from it. CalSkillDamage heals targets of the strike's own camp; for others it rolls the damage
 * and passes it to Land, which applies bonuses, blood sucking, reflection and shields in turn. The
 * damage is positive up to the shields and negative once it is an HP change, and CalcPowerReply
 * relies on that sign to see that the target was hurt.
 */
#include "battle/buffs/BuffStateInfo.h"
#include "battle/model/BulletInfo.h"
#include "battle/model/DamageCalculator.h"
#include "battle/model/IShowActionManager.h"
#include "battle/model/ValueChangeCalculator.h"
#include "battle/skills/DamageStaticTrigger.h"
#include "battle/skills/FighterServices.h"
#include "battle/skills/GfxSkillSystem.h"
#include "battle/skills/SkillInfo.h"
#include "tables/records/BuffTables.h"
#include "tables/records/SkillTables.h"

// The steps of a hit draw from the battle's generator and change buffs that later steps read: their order is binding.

namespace Vantor {

namespace {

constexpr std::int32_t AnySlot = -1;
/// The `HpAttrType` of a buff that reflects a share of the damage taken.
constexpr std::uint8_t ShareOfDamage = 7;
constexpr std::uint32_t SlotsPerBulletKey = 10000;

/// The values of `bloodSuckType`.
constexpr std::uint8_t SuckAtOnce = 0;
constexpr std::uint8_t SuckLater = 1;
constexpr std::uint8_t SuckBoth = 2;

/// One strike on one target.
struct Hit {
    // The one that strikes, a fighter or a bullet. `sender` is the fighter whose attributes count
    // and who gets the credit.
    CharacterInfo& owner;
    CharacterInfo& sender;
    CharacterInfo& target;
    const SkillStrike& strike;
    /// The number of the cast that it belongs to.
    std::uint32_t skillTimes;
};

Fix64 PerMille(Fix64 value) {
    return value / Fix64::Thousand;
}

bool IsDamageKind(std::uint8_t type) {
    // Relies on the kinds being consecutive numbers with these two at the ends. Kind 0, a strike
    // without damage, falls outside.
    return type >= DamageKind::Physical && type <= DamageKind::AimedMagic;
}

/// The attributes of a damage kind. In a reflection all three are of the reflecting side.
DamageCalculator::SkillHit HitOfKind(std::uint8_t type, const CharacterInfo& piercing, const CharacterInfo& resisting,
                                     const CharacterInfo& dodging) {
    const bool isPhysical = type == DamageKind::Physical;
    const CharacterProperty& offence = piercing.ActualProperty();
    const CharacterProperty& defence = resisting.ActualProperty();
    DamageCalculator::SkillHit hit;
    hit.damageEnemyType = type;
    hit.hurtLessenOdds = isPhysical ? defence.PhysicalHurtLessenOdds() : defence.MagicHurtLessenOdds();
    hit.ignoreHurtLessenOdds =
        isPhysical ? piercing.IgnorePhysicalHurtLessenOdds() : piercing.IgnoreMagicHurtLessenOdds();
    hit.passThrough = isPhysical ? offence.PhysicalPassThrough() : offence.MagicPassThrough();
    // The aimed kind is magic for piercing and lessening but is dodged with the general odds, as
    // physical damage is.
    hit.dodgeOdds =
        type == DamageKind::Magic ? dodging.ActualProperty().MagicDodgeOdds() : dodging.ActualProperty().DodgeOdds();
    return hit;
}

void ShowEffect(CharacterInfo& target, std::uint32_t effect) {
    // Either test may fail without any effect on the result of the hit: this is display only.
    if (effect != 0 && target.ShowActionManager()) {
        target.ShowActionManager()->AddDamageAction(target, effect, ShowActionState::Add);
    }
}

void ShowHurtSound(CharacterInfo& target, const SkillStrike& strike) {
    if (strike.damageAudio != 0 && target.ShowActionManager()) {
        target.ShowActionManager()->AddAudioAction(target, strike.damageAudio, strike.damageAudioVolume,
                                                   BattleAudioType::Hurt, ShowActionState::Add);
    }
}

void Announce(CharacterInfo& target, CharacterPropertySignalType signal) {
    target.ActualProperty().DiapchProperty(signal, Fix64::Zero, Fix64::One, 0);
}

/// Gives the HP that the fighter really gained.
std::uint32_t Heal(CharacterInfo& fighter, CharacterInfo& sender, Fix64 amount, bool skillDamage) {
    // Measured around the change because SetHp may give less than `amount`: a fighter that goes
    // from 950 to a maximum of 1000 has gained 50 from a heal of 100.
    const Fix64 before = fighter.ActualProperty().Hp();
    fighter.SetHp(&sender, OT_Relative, amount, false, true, skillDamage, true);
    return (fighter.ActualProperty().Hp() - before).ToUInt();
}

Fix64 TreatmentBase(const Hit& hit) {
    // Kinds 1 and 2 go by the target's maximum HP, 4 by the healer's and 5 by the healer's attack.
    // Other kinds give a base of zero.
    switch (hit.strike.damageFriendType) {
    case 1:
    case 2:
        return hit.target.ActualProperty().HpMax();
    case 4:
        return hit.sender.ActualProperty().HpMax();
    case 5:
        return hit.sender.ActualProperty().Atk();
    default:
        return Fix64::Zero;
    }
}

Fix64 CalTreatment(const Hit& hit) {
    if (hit.strike.damageFriendType == 0) {
        return Fix64::Zero;
    }
    // The power is in thousandths: 250 of a maximum HP of 4000 gives a base of 1000.
    const Fix64 base = TreatmentBase(hit) * PerMille(hit.strike.power);
    const Fix64 heal = DamageCalculator::CalTreatment(hit.sender, hit.target, base) * hit.strike.crit;
    if (heal != Fix64::Zero) {
        const std::uint32_t gained = Heal(hit.target, hit.sender, heal, true);
        // Takes both the full heal and the part that was gained, so the statistics can tell them
        // apart.
        hit.sender.CombatStatisticInfo().AddSkillCure(hit.target, heal.ToUInt(), gained, hit.strike.skillPos);
    }
    return heal;
}

bool IsUntouchable(const Hit& hit) {
    // Tested first, since this flag of the attacker overrides both immunities below.
    if (hit.sender.IsHaveStateFlag(CST_ForceSkillEffect)) {
        return false;
    }
    const std::uint8_t type = hit.strike.damageEnemyType;
    const bool isMagic = type == DamageKind::Magic || type == DamageKind::AimedMagic;
    // Invincibility stops every damage kind, the magic immunity just the two magic ones.
    return hit.target.IsHaveStateFlag(CST_Invincible) || (isMagic && hit.target.IsHaveStateFlag(CST_ImmuneMaigc));
}

Fix64 RollDamage(const Hit& hit, bool& isCrit) {
    const SkillStrike& strike = hit.strike;
    if (!IsDamageKind(strike.damageEnemyType)) {
        return Fix64::Zero;
    }
    DamageCalculator::SkillHit formula = HitOfKind(strike.damageEnemyType, hit.sender, hit.target, hit.target);
    formula.power = strike.power;
    formula.damageCorrect = strike.powerCorrect;
    formula.mustBe = strike.mustBe != 0;
    formula.critOdds = strike.critOdds;
    formula.damageTimes = strike.damageTimes;
    formula.skillPos = static_cast<std::int32_t>(strike.skillPos);
    return DamageCalculator::CalcSkillDamage(hit.sender, hit.target, formula, isCrit);
}

Fix64 CalExtraDamage(CharacterInfo& sender, CharacterInfo& target, std::uint32_t skillPos) {
    // The shares of the buffs are added up before they multiply the damage: 0.2 and 0.3 give a
    // factor of 1.5, not 1.56.
    Fix64 factor = Fix64::One;
    const auto add = [&](const BuffInfo& buff) {
        // `cmp_equal` compares by value across signed and unsigned, so a negative `Param` cannot
        // match a slot by wrapping around.
        if (buff.Data().Param == AnySlot || std::cmp_equal(buff.Data().Param, skillPos)) {
            factor += buff.GetValByAttrTypeByTarget(target);
        }
    };
    sender.BuffStateInfo().ForEachBuff(BuffKind::AtkCorrect, add);
    target.BuffStateInfo().ForEachBuff(BuffKind::TargetAtkCorrect, [&](const BuffInfo& buff) {
        // Such a mark on the target works only for the fighter who placed it.
        if (buff.Sender() == &sender) {
            add(buff);
        }
    });
    return factor;
}

/// Sets `hitCount` if the crit kind counts hits.
Fix64 AddBonuses(const Hit& hit, Fix64 damage, std::uint32_t& hitCount) {
    const SkillStrike& strike = hit.strike;
    if (const UserInfo* fighter = hit.target.AsUser()) {
        damage *= fighter->SummonHurtAdd();
    }
    const Fix64 extra = CalExtraDamage(hit.sender, hit.target, strike.skillPos);
    // The grouping is part of the result. Fixed-point products lose digits at each step, so
    // another order could give another last digit and a replay that differs.
    damage *= (extra * hit.sender.GetLvDamageCorrect(hit.target)) * strike.damageChange;

    Fix64 crit = strike.crit;
    // The factor is squared once for each hit that the target has taken in this cast, this one
    // included: a crit of 2 becomes 4 at the first hit and 16 at the second.
    if (strike.critType == CritType::Growing) {
        // Handed back to the caller, so that CalHurtReturnPower can use the number and does not
        // count the same hit again.
        hitCount = ControllerOf(hit.sender).AddSkillTrigger(hit.target);
        // Squaring soon settles at 0, 1 or the largest number.
        for (std::uint32_t i = 0; i < hitCount && Square(crit) != crit; ++i) {
            crit = Square(crit);
        }
    }
    damage *= crit;

    CorrectValue corrected = damage;
    BuffSystemOf(hit.sender)
        .TriggerCorrect(hit.sender, CorrectEvent::CalSkillDamage, corrected, {&hit.target, strike.skillPos});
    // Handlers may replace the value. If it comes back holding another type, the damage from
    // before the event stands.
    const Fix64* replaced = std::get_if<Fix64>(&corrected);
    return replaced ? *replaced : damage;
}

void CalBloodSuckingDamage(const Hit& hit, Fix64 damage) {
    const SkillStrike& strike = hit.strike;
    if (hit.sender.IsHaveStateFlag(CST_BanBloodSuck) || strike.bloodSuckType > SuckBoth) {
        return;
    }
    // Works on the damage before shields, so a shield on the target does not lessen what the
    // attacker drinks.
    const Fix64 level = DamageCalculator::CalcBloodSucking(hit.sender);
    // A ratio of 100 and a level of 0.05 give 150 from a damage of 1000.
    const auto share = [&](Fix64 ratio) { return damage * (PerMille(ratio) + level); };
    const Fix64 heal = strike.bloodSuckType == SuckLater ? Fix64::Zero : share(strike.bloodSucking);
    if (heal != Fix64::Zero) {
        Heal(hit.sender, hit.sender, heal, false);
        hit.sender.CombatStatisticInfo().AddSkillBlood(strike.skillPos, hit.skillTimes, heal);
    }
    if (strike.bloodSuckType != SuckAtOnce) {
        // The second ratio is used just by the kind that does both. For the later kind, the first
        // ratio is the stored one.
        const Fix64 stored = share(strike.bloodSuckType == SuckBoth ? strike.bloodSucking2 : strike.bloodSucking);
        // Added to what earlier hits have stored, and kept on the striking fighter or bullet, not
        // on the sender.
        hit.owner.SetBloodSuckNum(hit.owner.BloodSuckNum() + stored);
    }
}

/// Whoever has marked the target drinks from the damage that it takes.
void CalDamageBloodSucking(CharacterInfo& target, Fix64 damage) {
    const BuffGroupInfo* group = nullptr;
    bool isBanned = false;
    target.BuffStateInfo().ForEachBuff(BuffKind::SkillDamageBloodSuck, [&](const BuffInfo& buff) {
        // The ban is looked up when the group changes, not for each buff, so it stays the same for
        // a run of buffs of one group.
        if (buff.Parent() != group) {
            group = buff.Parent();
            isBanned = group->Sender()->IsHaveStateFlag(CST_BanBloodSuck);
        }
        if (isBanned) {
            return;
        }
        CharacterInfo& drinker = *buff.Sender();
        // A ratio of 100 lets the buff's sender drink 50 from a damage of 500, whoever struck.
        // Several marks each take their share of the full damage.
        const Fix64 heal = damage * PerMille(buff.HpAttrOddrs());
        const std::uint32_t gained = Heal(drinker, drinker, heal, false);
        drinker.CombatStatisticInfo().AddBloodSuck(heal);
        drinker.CombatStatisticInfo().AddBeCure(gained);
    });
}

Fix64 ReflectedDamage(const Hit& hit, const BuffInfo& buff, Fix64 damage, bool& isCrit) {
    const CfgSkillBuff& row = buff.Data();
    if (row.HpAttrType == ShareOfDamage) {
        // A ratio of 200 turns a damage of 500 into 100, without a roll of its own.
        return damage * PerMille(buff.HpAttrOddrs());
    }
    if (!IsDamageKind(row.DamageType)) {
        return Fix64::Zero;
    }
    // The fighter who gave the buff supplies piercing and resistance, the struck target the dodge
    // odds. The attacker's own attributes do not enter here.
    DamageCalculator::SkillHit formula = HitOfKind(row.DamageType, *buff.Sender(), *buff.Sender(), hit.target);
    formula.power = buff.HpAttrOddrs();
    formula.mustBe = true;
    formula.damageTimes = Fix64::One;
    return DamageCalculator::CalcSkillDamage(*buff.Sender(), hit.sender, formula, isCrit);
}

/// Each reflecting buff also passes the damage through the target's shields once more, which drains them.
void CalAntiInjuryDamage(const Hit& hit, Fix64 damage) {
    // Runs on from buff to buff but stays in this function. Land goes on with its own damage, and
    // meets shields that are already lower.
    Fix64 rest = damage;
    hit.target.BuffStateInfo().ForEachBuff(BuffKind::AntiInjury, [&](const BuffInfo& buff) {
        const CfgSkillBuff& row = buff.Data();
        IBuffSystem& buffs = BuffSystemOf(hit.target);
        bool isCrit = false;
        // Goes by the full damage of the hit, not by what the shields have left over.
        const Fix64 reflected = ReflectedDamage(hit, buff, damage, isCrit);
        Fix64 absorbed;
        // Has to stay above the test for zero: a buff that reflects nothing still drains the
        // shields.
        rest = buffs.CalAbsorbDamage(hit.sender, hit.target, row.DamageType, rest, absorbed);
        if (reflected == Fix64::Zero) {
            return;
        }
        // The roles are swapped: the attacker loses the HP and the target counts as the one who
        // caused it. The buff group below goes to the attacker as well.
        hit.sender.SetHp(&hit.target, OT_Relative, -reflected, isCrit, true, true, true);
        if (row.BuffID != 0) {
            buffs.AddBuffGroup(&hit.target, &hit.sender, row.BuffID, Fix64::Zero, {}, buff.Parent()->SkillPos(),
                               buff.Parent()->SkillTimes());
        }
    });
}

/// Whether this is the first hit of its cast or volley. `times` is 0 while the hit has not been counted.
bool GetHurtReturnPowerTimes(const Hit& hit, std::uint32_t times) {
    if (const BulletInfo* bullet = hit.owner.AsBullet()) {
        // Slot 3 of cast 12 gives 120003. Slots have to stay below 10000, or two casts could share
        // a key.
        const std::uint32_t volley = bullet->SkillPos() + bullet->SkillTimes() * SlotsPerBulletKey;
        // Bullets are counted by volley, whatever target they hit, and so count here even if
        // `times` is already set. Other hits are counted by target.
        times = ControllerOf(hit.sender).AddBulletTrigger(volley);
    } else if (times == 0) {
        times = ControllerOf(hit.sender).AddSkillTrigger(hit.target);
    }
    return times <= 1;
}

/// The hit is counted as soon as one of the target's groups has a list of such buffs, even an emptied one.
void CalHurtReturnPower(const Hit& hit, std::uint32_t times) {
    bool hasList = false;
    hit.target.BuffStateInfo().ForEachGroup(
        [&](const BuffGroupInfo& group) { hasList = hasList || group.HasList(BuffKind::HurtReturn); });
    // The order matters: without a list the hit is not counted. Unless a growing crit has counted
    // the earlier hits, a buff gained in the middle of a cast can therefore still pay at the next
    // one.
    if (!hasList || !GetHurtReturnPowerTimes(hit, times)) {
        return;
    }
    hit.target.BuffStateInfo().ForEachBuff(BuffKind::HurtReturn, [&](const BuffInfo& buff) {
        const std::uint8_t changeType = buff.Data().ChangeType;
        // With zero as the value to change, the result is the change itself, which goes to the
        // attacker as power.
        const Fix64 power = ValueChangeCalculator::GetFixChangeValue(changeType, Fix64::Zero, buff.ChangeValue());
        hit.sender.SetPower(OT_Relative, power, 1);
    });
}

void GiveKillBuffs(CharacterInfo& sender, std::uint32_t triggerGroup) {
    const auto give = [&](CharacterInfo& receiver, std::uint32_t buffGroupId) {
        BuffSystemOf(sender).AddBuffGroup(&sender, &receiver, buffGroupId, Fix64::Zero, {}, 0, 0);
    };
    for (const CfgSkillBuffTrigger* row : DamageStaticTrigger::GetBuffRows(triggerGroup)) {
        if (row->BuffGroupId == 0) {
            continue;
        }
        // Every type but this one rewards the killer alone; this one rewards all living fighters
        // of the killer's camp.
        if (DamageStaticTrigger::TypeOf(*row) != DamageBuffTriggerType::AllFriend) {
            give(sender, row->BuffGroupId);
            continue;
        }
        for (UserInfo* ally : ContextOf(sender).Characters().UserMgr().CampUsers(sender.CampId())) {
            if (!ally->IsDead()) {
                give(*ally, row->BuffGroupId);
            }
        }
    }
}

void React(const Hit& hit) {
    GfxSkillSystem::SetSkillHitStatus(hit.strike.hitStatusId, hit.sender, hit.target, hit.strike.skillPos,
                                      hit.skillTimes);
}

/// Everything after the formula. Gives the HP change.
Fix64 Land(const Hit& hit, Fix64 damage, bool isCrit) {
    const auto& [owner, sender, target, strike, skillTimes] = hit;
    ShowHurtSound(target, strike);
    std::uint32_t hitCount = 0;
    damage = AddBonuses(hit, damage, hitCount);
    // Blood sucking, reflection and the statistics all see the damage before shields. With 1000
    // damage and 300 absorbed they go by 1000, while the target loses 700.
    CalBloodSuckingDamage(hit, damage);
    CalDamageBloodSucking(target, damage);
    CalAntiInjuryDamage(hit, damage);
    sender.CombatStatisticInfo().AddSkillDamage(target, strike.skillPos, skillTimes, damage, false);

    Fix64 absorbed;
    damage = BuffSystemOf(target).CalAbsorbDamage(sender, target, strike.damageEnemyType, damage, absorbed);
    // Fully absorbed damage changes no HP, raises no crit event and returns no power, but the
    // target still reacts to the hit below.
    if (damage > Fix64::Zero) {
        damage = -damage;
        target.SetHp(&sender, OT_Relative, damage, isCrit, true, true, true);
        if (isCrit) {
            sender.TriggerCorrect(CorrectEvent::CritDamage, {&target, strike.skillPos});
        }
        CalHurtReturnPower(hit, hitCount);
    }

    if (target.IsDead()) {
        // A killed target gets no hit status, wound or block sign any more. The negative damage is
        // still returned, so the caller can pay power for it.
        GiveKillBuffs(sender, strike.killBuffTriggerGroup);
        return damage;
    }
    React(hit);
    // The damage is negative or zero by now, the form in which the HP changed.
    GfxSkillSystem::SetWoundStatus(target, damage, false);
    if (absorbed > Fix64::Zero) {
        Announce(target, CharacterPropertySignalType::Block);
    }
    return damage;
}

std::uint32_t CastNumber(CharacterInfo& owner, const CharacterInfo& sender) {
    // A bullet carries the number of its own cast, which holds even if its sender has moved on to
    // another skill. For a fighter the current skill tells it, and 0 stands for none.
    if (const BulletInfo* bullet = owner.AsBullet()) {
        return bullet->SkillTimes();
    }
    const SkillInfo* skill = CurSkillOf(sender);
    return skill ? skill->Times() : 0;
}

} // namespace

// False means that the strike did not take effect: the target was dead, banished, untouchable or
// dodged. `damage` is written only by a treatment or a roll, so on the other ways out it keeps the
// caller's value.
bool GfxSkillSystem::CalSkillDamage(CharacterInfo& owner, CharacterInfo& sender, CharacterInfo& target,
                                    const SkillStrike& strike, Fix64& damage) {
    if (target.IsDead()) {
        return false;
    }
    const Hit hit{owner, sender, target, strike, CastNumber(owner, sender)};
    // The camp comes from the strike, not from the sender's present state.
    if (target.CampId() == strike.skillCampId) {
        ShowEffect(target, strike.treatEffect);
        // The ban stops the heal but the strike still counts as landed, with `damage` as the
        // caller passed it.
        if (!target.IsHaveStateFlag(CST_BanTreat)) {
            damage = CalTreatment(hit);
        }
        return true;
    }

    ShowEffect(target, strike.damageEffect);
    // A strike without a damage kind just makes the target react. It ends here, before banishment
    // and immunities are looked at, so they do not stop it.
    if (strike.damageEnemyType == 0) {
        React(hit);
        return true;
    }
    if (target.IsHaveStateFlag(CST_Banishment)) {
        return false;
    }
    // Raised before the immunity test, so a buff that the target gains from it can already ward
    // off this hit.
    target.TriggerCorrect(CorrectEvent::PreSkillDamage, {&sender});
    if (IsUntouchable(hit)) {
        return false;
    }
    // These come after the immunities and before the roll, so what they change in buffs or
    // attributes counts for this hit.
    sender.TriggerCorrect(CorrectEvent::CalSkillDamage2, {&target, strike.skillPos});
    sender.TriggerCorrect(CorrectEvent::CalSkillDamage3, {&target, strike.skillPos});
    target.TriggerCorrect(CorrectEvent::CalSkillDamage4, {&sender, strike.skillPos});

    bool isCrit = false;
    damage = RollDamage(hit, isCrit);
    // A roll of zero is how a dodge shows. A strike with no power gives zero as well, and the
    // first test lets it go on to Land, so its buffs and reactions still work.
    if (strike.power != Fix64::Zero && damage == Fix64::Zero) {
        ++target.CombatStatisticInfo().DogeCount;
        Announce(target, CharacterPropertySignalType::Doge);
        target.TriggerCorrect(CorrectEvent::Dodge);
        return false;
    }
    damage = Land(hit, damage, isCrit);
    return true;
}

bool GfxSkillSystem::CalcPowerReply(CharacterInfo& sender, CharacterInfo& target, std::uint32_t skillPos,
                                    std::int32_t skillCampId, Fix64 damage, std::uint32_t triggerCount) {
    const SkillInfo& skill = SkillOf(sender, skillPos);
    // Paid for trigger 0 alone, so a skill that strikes several times does not pay its caster each
    // time. Skills that give their power on launch are left out, or they would pay twice.
    const bool paysSender = skill.ReplyPower() != Fix64::Zero && !skill.GivesPowerOnLaunch() && triggerCount == 0 &&
                            !sender.IsHaveStateFlag(CST_BanAtkPower);
    if (paysSender) {
        sender.SetPower(OT_Relative, skill.ReplyPower(), 0);
        sender.CombatStatisticInfo().AddSkillPower(skillPos, skill.ReplyPower(), Fix64::Zero);
    }
    const Fix64 hitPower = skill.HitReplyPower();
    // Needs the signed HP change that CalSkillDamage leaves: a heal, a dodge or a fully absorbed
    // hit is not below zero and pays the target nothing.
    const bool paysTarget = damage < Fix64::Zero && hitPower != Fix64::Zero && target.CampId() != skillCampId &&
                            !target.IsHaveStateFlag(CST_BanHitPower);
    if (paysTarget) {
        // `HurtPower` adds thousandths on top: a reply of 100 with a value of 200 gives 120.
        target.SetPower(OT_Relative, hitPower + PerMille(hitPower * target.ActualProperty().HurtPower()), 0);
    }
    return paysSender || paysTarget;
}

} // namespace Vantor
