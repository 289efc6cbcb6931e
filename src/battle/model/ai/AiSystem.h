#pragma once

#include "battle/model/BattleTypes.h"

namespace Vantor {

enum class AiTickAction : std::uint8_t {
    Normal,
    /// A triggered passive skill is waiting.
    Trigger,
    /// Updates the readiness of the ultimate.
    BigSkill,
    /// Casts the skills that buffs grant.
    BuffSkill,
};

/// The id of the logic that drives every fighter.
inline constexpr std::int32_t CommonMeleeAiLogic = 10000;

/// Hands a fighter to its AI logic. All state is the fighter's.
class AiSystem {
public:
    void TickUser(UserInfo& user, std::uint32_t delta, AiTickAction aiTickAction) const;
};

} // namespace Vantor
