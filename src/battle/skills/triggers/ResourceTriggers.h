#pragma once

#include "battle/skills/AbstractSkillTriger.h"

namespace Vantor {

/// `skillbloodcost(ratio)` takes that share of the caster's present HP.
class SkillBloodCostTrigger : public AbstractSkillTriger {
    void Begin(const TriggerStep& step, ParamReader& read) override;
    bool Run(const TriggerStep& step) override;

    Fix64 m_bloodCost;
};

/// `skillbloodsuck()` heals the caster by the lifesteal that the sender's hits have stored.
class SkillBloodSuckTrigger : public AbstractSkillTriger {
    bool Run(const TriggerStep& step) override;
};

/// `skillpower(0)` spends the power of an ultimate; `skillpower(1)` gives a shooting skill its power.
class SkillPowerTriger : public AbstractSkillTriger {
    void Begin(const TriggerStep& step, ParamReader& read) override;
    bool Run(const TriggerStep& step) override;

    std::uint8_t m_triggerType = 0;
};

/// `addskillbuff(group, chance)` puts a buff group on the caster for the length of the skill's action.
class AddSkillBuffTriger : public AbstractSkillTriger {
    void Begin(const TriggerStep& step, ParamReader& read) override;
    bool Run(const TriggerStep& step) override;

    std::uint32_t m_buffId = 0;
    std::int32_t m_buffPer = 0;
};

/// `removeskillbuff()` takes that group off again, even one that has already run out.
class RemoveSkillBuffTriger : public AbstractSkillTriger {
    bool Run(const TriggerStep& step) override;
};

/// `summonobject()` asks the battle for the summons of the current skill.
class SummonObjectTrigger : public AbstractSkillTriger {
    bool Run(const TriggerStep& step) override;
};

} // namespace Vantor
