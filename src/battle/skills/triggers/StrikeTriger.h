#pragma once

#include "battle/skills/AbstractSkillTriger.h"
#include "battle/skills/DamageStaticTrigger.h"
#include "battle/skills/SkillStrike.h"

#include <optional>

namespace Vantor {

/// The values of "TriggerArea".
enum class TriggerArea : std::uint8_t { Marks, Circle, Fan, Rect, CentredRect, MoveTarget };

/// The values of "TraceDamage": whom something that moves strikes on its way.
namespace TraceDamage {
inline constexpr std::uint8_t Nobody = 0;
inline constexpr std::uint8_t Everybody = 1;
inline constexpr std::uint8_t OwnTarget = 2;
} // namespace TraceDamage

/// The base of the triggers that hand hits to the damage step. Their long parameter lists share three runs.
class StrikeTriger : public AbstractSkillTriger {
protected:
    /// skillCampId, damageEffect, treatEffect
    void ReadSides(const TriggerStep& step, ParamReader& read);
    /// mustBe, critOddsType, critOddsParam, critOdds, damageEnemyType, damageFriendType
    void ReadOdds(ParamReader& read);
    /// damageCorrect, bloodSuckType, bloodSucking, bloodSucking2, hitBuffTriggerGroup, hitStatusId,
    /// killBuffTriggerGroup, activeBuff
    void ReadAftermath(ParamReader& read);

    /// Hands `m_strike` to the damage step, with the crit odds of `oddsOf`. Gives the HP change if it landed.
    std::optional<Fix64> Strike(const TriggerStep& step, CharacterInfo& target, const CharacterInfo& oddsOf);
    bool ReplyPower(const TriggerStep& step, CharacterInfo& target, Fix64 damage, std::uint32_t triggerCount) const;

    DamageStaticTrigger::Cast CastOf(const TriggerStep& step, std::uint32_t skillTimes) const;
    /// Goes through all rows: `TargetOnDamage` with the fighters that were reached, the others with all.
    void HandOutBuffs(const DamageStaticTrigger::Cast& cast, DamageStaticTrigger::BuffRows rows,
                      const CharacterList& all, const CharacterList& reached);
    /// From now on the run passes over the receivers in `m_buffTriggers`.
    void RememberReceivers(SkillInstance& instance);

    /// Counts the timer down, if it runs; true when it has run out.
    static bool IsDue(Fix64& timer, Fix64 delta);
    /// Counts one more hit unless that would pass the limit; 0 is no limit.
    static bool CountUpTo(std::uint32_t limit, std::uint32_t& hits);
    /// The sound of the hit of that number, from 1. The last one repeats, and number 0 has none.
    static std::uint32_t SoundOf(const std::vector<std::uint32_t>& sounds, std::uint32_t number);

    SkillStrike m_strike;
    std::uint32_t m_hitBuffTriggerGroup = 0;
    std::uint32_t m_activeBuff = 0;
    CharacterList m_buffTriggers;

private:
    std::uint8_t m_critOddsType = 0;
    Fix64 m_critOddsParam;
    Fix64 m_critOdds;
};

} // namespace Vantor
