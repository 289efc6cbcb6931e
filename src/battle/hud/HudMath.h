#pragma once

#include "battle/fixed/Fix64.h"

#include <array>

namespace Vantor {

/// `part` / `whole` in the battle's fixed point, or 0 for a whole of 0: a fighter whose maximum is 0 shows empty bars.
Fix64 SafeRatio(Fix64 part, Fix64 whole);

/// The widths of a fighter panel's bars. HP and the three shields share one scale: the maximum HP, or their total when
/// that is larger; what goes beyond the maximum shows as the overlap bar.
struct HpBarWidths {
    float hp = 0;
    float overlap = 0;
    /// Shield, physical shield, magic shield.
    std::array<float, 3> shields{};
    /// The filled share of the trailing bar.
    float ratio = 0;
};

HpBarWidths LayOutHpBar(float fullWidth, Fix64 hp, Fix64 maxHp, const std::array<Fix64, 3>& shields);

} // namespace Vantor
