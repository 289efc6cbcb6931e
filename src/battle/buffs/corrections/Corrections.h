#pragma once

#include "battle/buffs/CorrectStateInfo.h"

namespace Vantor {

/// One test of one condition of a fighter's correction.
struct ConditionCheck {
    CharacterInfo& charInfo;
    SkillCreTriggerData& triggerData;
    CorrectData data;
    /// How often the actions are to run; the condition may change it.
    std::uint32_t triggerCount = 1;
};

/// One run of one action. The raiser of the event reads `value` back.
struct ActionRun {
    CharacterInfo& charInfo;
    SkillCorrectData& correctInfo;
    CorrectValue& value;
    CorrectData data;
};

using CorrectTrigger = bool (*)(ConditionCheck& check);
using CorrectLogic = void (*)(const ActionRun& run);

/// Null for an event without a condition, which always passes.
CorrectTrigger GetCorrectTrigger(CorrectEvent event);
/// Null for an unknown `ResultType`.
CorrectLogic GetCorrectLogic(std::uint32_t resultType);

/// An item of an event's data if it is there and of that kind, else null.
template <class T>
const T* ItemOf(CorrectData data, std::size_t index) {
    return index < data.size() ? std::get_if<T>(&data[index]) : nullptr;
}

/// A skill that is asked to start by itself yields to a hit reaction, a control and a running skill of higher rank.
bool MayBreakIn(const CharacterInfo& caster, const SkillInfo& skill);
/// Standing by, not used up, and not banned for that fighter.
bool IsAvailable(const CharacterInfo& fighter, const SkillInfo& skill);

} // namespace Vantor
