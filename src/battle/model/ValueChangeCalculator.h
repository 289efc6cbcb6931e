#pragma once

#include "battle/model/BattleTypes.h"

#include <string_view>

/// Turns a buff's configured change into an amount.
namespace Vantor::ValueChangeCalculator {

/// By change type: 0 and 1 add the value, 2 takes it off, 3 and 4 do so with that many per mille of the base.
Fix64 GetFixChangeValue(std::uint8_t changeType, Fix64 baseValue, Fix64 changeValue);
/// A stack multiplier counted from the battle: living allies (all, or by tribe, job or tag) or living opponents.
Fix64 GetSuperpositionValue(const CharacterInfo& character, std::uint8_t superpositionType,
                            std::string_view superpositionParam);
/// Caps the negative HP change `limitValue`, computed as `changeValue` per mille of an area boss's HP.
Fix64 LimitBossPercentDamage(const CharacterInfo& sender, const CharacterInfo& target, Fix64 changeValue,
                             Fix64 limitValue);

} // namespace Vantor::ValueChangeCalculator
