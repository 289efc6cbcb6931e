/*
 * Deals the damage of buffs that hurt in pulses, either to their owner or to everyone hostile
 * within an area. Each pulse finds a base damage, passes it through PastShields, and then changes
 * health, credits the sender's statistics and may change power. RefixDamage handles the single
 * target and adds amplification and a chance to interrupt. The two aura steps share FindVictims
 * and StrikeVictim and differ in how the base is found and who sends the follow-up buff. The
 * sender is used throughout without a null check.
 */
#include "battle/buffs/logics/Amounts.h"
#include "battle/model/DamageCalculator.h"
#include "battle/model/IBuffSystem.h"
#include "battle/model/SceneContextInfo.h"

namespace Vantor {

using namespace Amounts;

namespace {

Fix64 DotDamage(const BuffInfo& buff, const CharacterInfo& target) {
    const std::uint8_t kind = buff.Data().DamageType;
    // A type outside this range deals nothing. Within it, only Physical uses the physical
    // reduction; all the others use the magic one.
    if (kind < DamageKind::Physical || kind > DamageKind::AimedMagic) {
        return Fix64::Zero;
    }
    const CharacterProperty& actual = target.ActualProperty();
    const Fix64 lessen = kind == DamageKind::Physical ? actual.PhysicalHurtLessenOdds() : actual.MagicHurtLessenOdds();
    return DamageCalculator::CalcDotDamage(*buff.Sender(), target, buff.HpAttrOddrs(), lessen);
}

/// What is left of a pulse after its multipliers and the target's shields.
Fix64 PastShields(IBuffSystem& engine, BuffInfo& buff, CharacterInfo& target, Fix64 base) {
    // The level multiplies the whole pulse: a base of 100 with a multiplier of 1.5 at level 2
    // brings 300 to the shields. The absorbed part is an output that this code does not use.
    const Fix64 damage = base * engine.CalDotExtraCrit(buff, base) * buff.Parent()->Level();
    Fix64 absorbed;
    return engine.CalAbsorbDamage(*buff.Sender(), target, buff.Data().DamageType, damage, absorbed);
}

void ChangePowerBy(IBuffSystem& engine, BuffInfo& buff, CharacterInfo& target, Fix64 damage) {
    if (const Fix64 power = engine.CalDotPowerChangeValue(buff, damage); power != Fix64::Zero) {
        BuffRules::ChangePower(target, power);
    }
}

void Credit(const BuffInfo& buff, const CharacterInfo& target, Fix64 damage) {
    buff.Sender()->CombatStatisticInfo().AddSkillDamage(target, buff.Parent()->SkillPos(), buff.Parent()->SkillTimes(),
                                                        damage, true);
}

/// The sender's buffs each get one roll to interrupt, until one succeeds.
bool RollsInterrupt(CharacterInfo& sender) {
    bool succeeded = false;
    sender.BuffStateInfo().ForEachBuff(BuffKind::InterruptOnDB, [&](const BuffInfo& chance) {
        // The walk still visits the remaining buffs, but after a success the short circuit keeps
        // them from rolling.
        succeeded = succeeded || BuffRules::Rolls(sender, chance.Data().Param);
    });
    return succeeded;
}

void RefixDamage(CharacterInfo& owner, BuffInfo& buff) {
    IBuffSystem& engine = *owner.BuffSystem();
    CountPulse(buff);
    Fix64 damage = PastShields(engine, buff, owner, DotDamage(buff, owner));
    // Power is worked out from the damage before amplification, and even when the shields left
    // nothing.
    ChangePowerBy(engine, buff, owner, damage);
    if (damage > Fix64::Zero) {
        damage = engine.CalAmplification(buff, damage);
        // Amplification comes first, so the statistics and the health change use the same figure.
        Credit(buff, owner, damage);
        BuffRules::ChangeHp(owner, buff.Sender(), -damage);
    }
    // Stands outside the damage test, so a fully absorbed pulse can still interrupt. An owner that
    // cannot be controlled costs no rolls, as that is asked first.
    if (BuffRules::CanBeControlled(owner) && RollsInterrupt(*buff.Sender())) {
        BuffRules::InterruptSkill(owner);
    }
}

/// The sender's enemies in the aura.
const CharacterList& FindVictims(CharacterInfo& owner, BuffInfo& buff, bool rectangle) {
    const bool follows = buff.Data().Follow == 1;
    const Fix64Vector3 place = follows ? owner.Position() : buff.Pos();
    const CharacterManager& characters = owner.BelongContextInfo()->Characters();
    // The result lives in the buff's own list, which each call empties and fills again. Use it up
    // before the next search for the same buff.
    CharacterList& victims = buff.Searchs2();
    victims.clear();
    if (rectangle) {
        const Fix64 yaw = (follows ? owner.MovementStateInfo().Rotate() : buff.Rotate()).Y;
        // Half a turn from the yaw points backwards, so the search starts half of Param2 behind
        // the place: with a Param2 of 6, 3 behind it.
        const Fix64Vector3 start = place + Fix64::GetDirY(yaw + Fix64::HalfRound) * (buff.Param2() / Fix64::Two);
        characters.GetCharactersInRect(&owner, start, yaw, buff.Param(), buff.Param2(), buff.CampId(),
                                       CampCode::Opponents, Fix64::Zero, victims, nullptr);
    } else {
        characters.GetCharactersInCircle(nullptr, place, buff.Param(), buff.CampId(), CampCode::Opponents, Fix64::Zero,
                                         victims, nullptr, false);
    }
    return victims;
}

void StrikeVictim(IBuffSystem& engine, BuffInfo& buff, CharacterInfo& victim, Fix64 base,
                  CharacterInfo& followUpSender) {
    const Fix64 damage = PastShields(engine, buff, victim, base);
    if (damage > Fix64::Zero) {
        BuffRules::ChangeHp(victim, buff.Sender(), -damage);
        Credit(buff, victim, damage);
        // The follow-up group is added only to victims that really lost health, and carries the
        // position and times of the skill behind this buff.
        engine.AddBuffGroup(&followUpSender, &victim, buff.Data().BuffID, Fix64::Zero, {}, buff.Parent()->SkillPos(),
                            buff.Parent()->SkillTimes());
    }
    // Also runs when the damage is zero, as in RefixDamage.
    ChangePowerBy(engine, buff, victim, damage);
}

void Sacrifice(CharacterInfo& owner, BuffInfo& buff) {
    CountPulse(buff);
    // Param2 of the row both selects the rectangle, from 1 upwards, and gives its length; below 1
    // the area is a circle.
    for (CharacterInfo* victim : FindVictims(owner, buff, buff.Data().Param2 >= 1)) {
        StrikeVictim(*owner.BuffSystem(), buff, *victim, DotDamage(buff, *victim), owner);
    }
}

void TargetSacrifice(CharacterInfo& owner, BuffInfo& buff) {
    CountPulse(buff);
    for (CharacterInfo* victim : FindVictims(owner, buff, false)) {
        // The base is read from each victim's own attributes, so one pulse can hit them
        // differently. LimitHpShare is applied before level and shields.
        const Fix64 base = LimitHpShare(buff, *victim, buff.GetValByAttrTypeByTarget(*victim));
        // Here the victim counts as sender of its own follow-up group, while in Sacrifice it is
        // the aura's owner. The damage is credited to the buff's sender in both.
        StrikeVictim(*owner.BuffSystem(), buff, *victim, base, *victim);
    }
}

} // namespace

void BuffLogicManager::AddDamageLogics() {
    using enum BuffLogicType;
    // The three kinds share one step and have no stop step, so damage dealt is not given back.
    for (const BuffLogicType id : {BuffLogic_Poisoning, BuffLogic_Burning, BuffLogic_Bleeding}) {
        Add<PeriodicBuffLogic>(id, &RefixDamage);
    }
    Add<PeriodicBuffLogic>(BuffLogic_Sacrifice, &Sacrifice);
    Add<PeriodicBuffLogic>(BuffLogic_TargetSacrifice, &TargetSacrifice);
}

} // namespace Vantor
