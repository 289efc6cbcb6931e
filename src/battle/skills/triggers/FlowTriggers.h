#pragma once

#include "battle/skills/AbstractSkillTriger.h"

namespace Vantor {

/// `delay(time) { ... }` starts its body after that many milliseconds.
class DelayTriger : public AbstractSkillTriger {
protected:
    void Begin(const TriggerStep& step, ParamReader& read) override;
    bool Run(const TriggerStep& step) override;
    virtual void OnTimeUp(const TriggerStep&) {}

private:
    Fix64 m_time;
};

/// `preparedelay(time) { ... }` is the delay of a wind-up: at its end the caster's bump buffs may trip it.
class PrepareDelayTriger : public DelayTriger {
    void OnTimeUp(const TriggerStep& step) override;
};

/// `stopskill()` ends the script normally at the end of this tick.
class StopSkillTriger : public AbstractSkillTriger {
    bool Run(const TriggerStep& step) override;
};

/// `resetskill(state, connectSkill)` ends the use of the current skill. State 0, a completed use, chains that skill.
class ResetSkillTriger : public AbstractSkillTriger {
    void Begin(const TriggerStep& step, ParamReader& read) override;
    bool Run(const TriggerStep& step) override;

    std::uint8_t m_state = 0;
    std::uint32_t m_connectSkill = 0;
};

/// `skilltimes()` counts one use of the current skill.
class SkillTimesTriger : public AbstractSkillTriger {
    bool Run(const TriggerStep& step) override;
};

} // namespace Vantor
