/*
 * Shared steps for triggers that strike: the `Read` methods fill `m_strike` from the parameter
 * list, `Strike` completes it with the crit odds for one target and calculates the hit, and
 * `HandOutBuffs` then deals with the buff rows. The small static helpers keep their state in the
 * caller's variables.
 */
#include "battle/skills/triggers/StrikeTriger.h"

#include "battle/skills/GfxSkillSystem.h"

namespace Vantor {

// Each read takes the next parameter, so the order of these lines is the order in the skill text.
// The position comes from the instance instead. Receivers left from an earlier start are dropped
// here.
void StrikeTriger::ReadSides(const TriggerStep& step, ParamReader& read) {
    m_strike.skillPos = step.instance.SkillPos();
    m_strike.skillCampId = read.Int();
    m_strike.damageEffect = read.UInt();
    m_strike.treatEffect = read.UInt();
    m_buffTriggers.clear();
}

void StrikeTriger::ReadOdds(ParamReader& read) {
    m_strike.mustBe = read.Byte();
    // The crit values are kept apart from `m_strike`, because the final odds depend on the target
    // and are worked out in `Strike`.
    m_critOddsType = read.Byte();
    m_critOddsParam = read.Fix();
    m_critOdds = read.Fix();
    m_strike.damageEnemyType = read.Byte();
    m_strike.damageFriendType = read.Byte();
}

void StrikeTriger::ReadAftermath(ParamReader& read) {
    m_strike.powerCorrect = read.Fix();
    m_strike.bloodSuckType = read.Byte();
    m_strike.bloodSucking = read.Fix();
    m_strike.bloodSucking2 = read.Fix();
    m_hitBuffTriggerGroup = read.UInt();
    m_strike.hitStatusId = read.UInt();
    m_strike.killBuffTriggerGroup = read.UInt();
    m_activeBuff = read.UInt();
}

std::optional<Fix64> StrikeTriger::Strike(const TriggerStep& step, CharacterInfo& target, const CharacterInfo& oddsOf) {
    // Overwritten for each target, so `m_strike` holds the odds of the latest one.
    m_strike.critOdds = DamageStaticTrigger::CalCritOdds(oddsOf, target, m_critOddsType, m_critOddsParam, m_critOdds);
    Fix64 damage;
    if (!GfxSkillSystem::CalSkillDamage(step.sender, step.User(), target, m_strike, damage)) {
        // No value means that the hit did not land, which differs from a hit with a change of 0.
        return std::nullopt;
    }
    return damage;
}

bool StrikeTriger::ReplyPower(const TriggerStep& step, CharacterInfo& target, Fix64 damage,
                              std::uint32_t triggerCount) const {
    return GfxSkillSystem::CalcPowerReply(step.User(), target, m_strike.skillPos, m_strike.skillCampId, damage,
                                          triggerCount);
}

DamageStaticTrigger::Cast StrikeTriger::CastOf(const TriggerStep& step, std::uint32_t skillTimes) const {
    return {step.instance, step.sender, step.User(), m_strike.skillCampId, skillTimes};
}

void StrikeTriger::HandOutBuffs(const DamageStaticTrigger::Cast& cast, DamageStaticTrigger::BuffRows rows,
                                const CharacterList& all, const CharacterList& reached) {
    for (const CfgSkillBuffTrigger* row : rows) {
        const bool needsHit = DamageStaticTrigger::TypeOf(*row) == DamageBuffTriggerType::TargetOnDamage;
        DamageStaticTrigger::DamageBuffTrigger(cast, needsHit ? reached : all, *row, m_buffTriggers);
    }
    // Done after the last row, so this method does not mark a receiver of one row as served while
    // later rows are still being handled.
    RememberReceivers(cast.instance);
}

void StrikeTriger::RememberReceivers(SkillInstance& instance) {
    CharacterList& triggered = instance.IsBuffTriggered();
    triggered.insert(triggered.end(), m_buffTriggers.begin(), m_buffTriggers.end());
    m_buffTriggers.clear();
}

// A timer of 0.05 with a delta of 0.1 becomes -0.05 and is due. It then stays due at each call
// until the caller sets it again.
bool StrikeTriger::IsDue(Fix64& timer, Fix64 delta) {
    if (timer > Fix64::Zero) {
        timer -= delta;
    }
    return timer <= Fix64::Zero;
}

// With a limit of 2, two calls raise `hits` to 2 and the third returns false and leaves it there.
bool StrikeTriger::CountUpTo(std::uint32_t limit, std::uint32_t& hits) {
    if (limit != 0 && hits >= limit) {
        return false;
    }
    ++hits;
    return true;
}

// With two sounds, number 5 is cut to 2 and gives index 1. A number above 0 needs a list with at
// least one sound.
std::uint32_t StrikeTriger::SoundOf(const std::vector<std::uint32_t>& sounds, std::uint32_t number) {
    return number == 0 ? 0 : sounds[std::min<std::size_t>(number, sounds.size()) - 1];
}

} // namespace Vantor
