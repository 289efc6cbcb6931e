#pragma once

#include "battle/skills/triggers/StrikeTriger.h"

namespace Vantor {

/// Dashes the caster across the arena, striking the opponents that it passes. It never runs its body.
class DashTriger : public StrikeTriger {
protected:
    /// What a pass for the first target alone does on meeting another opponent.
    enum class AtOthers { GoOn, GiveUp };

    /// Reads the parameters from traceWidth on, and sets the caster's speed.
    void BeginDash(const TriggerStep& step, ParamReader& read, Fix64 moveParam);
    void StrikePass(const TriggerStep& step, AtOthers atOthers);

    std::uint32_t m_maxDamageTimes = 0;
    Fix64Vector3 m_targetPos;
    CharacterList m_liveTargets;

private:
    void StrikeOnce(const TriggerStep& step, CharacterInfo& target);

    Fix64 m_traceWidth;
    Fix64 m_traceDamageInterval;
    std::uint8_t m_traceDamage = 0;
    /// Until the next pass.
    Fix64 m_damageTime;
    /// The hits landed.
    std::uint32_t m_damageCount = 0;
    CharacterMap<std::uint32_t> m_damageTimes;
    CharacterList m_searchTargets;
    CharacterList m_damageResults;
};

/// `moveskillmove(...)` dashes from target to target, or through the first and straight on, until its section ends.
class MoveSkillMoveTriger : public DashTriger {
    void Begin(const TriggerStep& step, ParamReader& read) override;
    bool Run(const TriggerStep& step) override;
    void DashTo(CharacterInfo& sender, const Fix64Vector3& goal);
    void MoveThrough(CharacterInfo& sender);

    std::uint8_t m_targetRandomType = 0;
    /// It has picked its one target; a dash is under way; it has dashed past its targets.
    bool m_once = false;
    bool m_move = false;
    bool m_through = false;
};

/// `sprintskillmove(distance, ...)` dashes once, to that far short of its first target, or beyond it if negative.
class SprintSkillMoveTriger : public DashTriger {
    void Begin(const TriggerStep& step, ParamReader& read) override;
    bool Run(const TriggerStep& step) override;

    bool m_hasWayToGo = false;
};

} // namespace Vantor
