#pragma once

#include "battle/skills/triggers/StrikeTriger.h"

namespace Vantor {

/// `damage(...)` strikes once: the marks, which are the skill's targets or the bullet's, or all in a shape at them.
class DamageTriger : public StrikeTriger {
    void Begin(const TriggerStep& step, ParamReader& read) override;
    bool Run(const TriggerStep& step) override;

    Fix64 OrdinaryCrit(const TriggerStep& step) const;
    void FindTargets(const TriggerStep& step);
    void SearchAt(const TriggerStep& step, const CharacterInfo& mark);
    void SearchCircle(const CharacterInfo& user, const Fix64Vector3& center);
    void SearchRect(const CharacterInfo& user, const Fix64Vector3& start, Fix64 forwardAngle);
    void SearchCentredRect(const CharacterInfo& user, const Fix64Vector3& center, Fix64 forwardAngle,
                           const Fix64Vector3& backward);
    void RaiseHitCount(const TriggerStep& step) const;
    bool PassesCampFilter(const CharacterInfo& user, const CharacterInfo& target) const;
    void CalSkillDamage(const TriggerStep& step, const CharacterList& targets, Fix64 crit,
                        DamageStaticTrigger::BuffRows rows);

    TriggerArea m_triggerArea = TriggerArea::Marks;
    /// A radius or half-width, and a half-angle or length.
    Fix64 m_triggerParam1;
    Fix64 m_triggerParam2;
    Fix64 m_critParamFix;
    std::int32_t m_critParam = 0;
    Fix64 m_crit;
    std::uint8_t m_triggerCamp = 0;
    std::vector<std::uint32_t> m_damageAudio;

    SkillInfo* m_skillInfo = nullptr;
    std::uint32_t m_skillTimes = 0;
    Fix64 m_centerCritRange;
    /// The hits of this execution that gave power.
    std::uint32_t m_triggerCount = 0;
    CharacterList m_searchTargets;
    CharacterList m_coreTargets;
    CharacterList m_damageTargets;
    CharacterList m_hitBuffTriggerList;
};

} // namespace Vantor
