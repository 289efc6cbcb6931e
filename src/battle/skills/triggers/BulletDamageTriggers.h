#pragma once

#include "battle/skills/triggers/StrikeTriger.h"

namespace Vantor {

/// Strikes from a bullet for as long as it moves, and starts the trigger's body when it has stopped.
class BulletDamageTriger : public StrikeTriger {
protected:
    void BeginFlight(const TriggerStep& step);
    /// The factor of the bullet's ordinary hits.
    Fix64 OrdinaryCrit(const BulletInfo& bullet) const;

    std::uint8_t m_traceDamage = 0;
    std::int32_t m_critParam = 0;
    Fix64 m_crit;
    /// Each hit multiplies the damage of the next by this.
    Fix64 m_damageChange;
    /// Until the next strike.
    Fix64 m_countTime;
    /// The fighters struck, and those of them that were reached.
    CharacterList m_damageResults1;
    CharacterList m_damageResults2;
};

/// `linkdamage(...) { ... }` strikes the bullet's target, once or at a fixed rhythm.
class LinkDamageTriger : public BulletDamageTriger {
    void Begin(const TriggerStep& step, ParamReader& read) override;
    bool Run(const TriggerStep& step) override;
    void CalDamage(const TriggerStep& step);

    Fix64 m_interval;
    std::uint32_t m_damageCount = 0;
    std::vector<std::uint32_t> m_damageAudio;
};

/// `tracedamage(...) { ... }` strikes the fighters that the bullet passes, each a limited number of times.
class TraceDamageTriger : public BulletDamageTriger {
    void Begin(const TriggerStep& step, ParamReader& read) override;
    bool Run(const TriggerStep& step) override;
    void Sweep(const TriggerStep& step);
    bool CountHit(const BulletInfo& bullet, CharacterInfo& target);
    void CalSkillDamage(const TriggerStep& step, const CharacterList& targets, Fix64 crit,
                        DamageStaticTrigger::BuffRows rows);

    std::uint32_t m_maxDamageTimes = 0;
    Fix64 m_traceWidth;
    Fix64 m_traceDamageInterval;
    std::uint8_t m_triggerType = 0;
    TriggerArea m_triggerArea = TriggerArea::Marks;
    Fix64 m_triggerParam1;
    Fix64 m_triggerParam2;
    Fix64 m_centerCritRange;

    /// The hits of this sweep that took HP.
    std::uint32_t m_triggerCount = 0;
    CharacterMap<std::uint32_t> m_damageTimes;
    CharacterList m_searchTargets;
    CharacterList m_coreTargets;
};

} // namespace Vantor
