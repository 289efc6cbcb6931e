#include "battle/hud/HudMath.h"

namespace Vantor {

Fix64 SafeRatio(Fix64 part, Fix64 whole) {
    return whole == Fix64::Zero ? Fix64::Zero : part / whole;
}

HpBarWidths LayOutHpBar(float fullWidth, Fix64 hp, Fix64 maxHp, const std::array<Fix64, 3>& shields) {
    const Fix64 total = shields[0] + shields[1] + shields[2] + hp;
    const bool over = total > maxHp;
    const Fix64 scale = over ? total : maxHp;
    HpBarWidths widths;
    widths.hp = fullWidth * SafeRatio(hp, scale).ToFloat();
    if (over) {
        widths.overlap = fullWidth * SafeRatio(hp, maxHp).ToFloat() - widths.hp;
    }
    // A shield bar starts where the overlap ends; one that would be narrower than that eats into the next.
    float carry = widths.overlap;
    for (std::size_t i = 0; i < shields.size(); ++i) {
        const float width = fullWidth * SafeRatio(shields[i], scale).ToFloat() - carry;
        widths.shields[i] = width < 0 ? 0 : width;
        carry = width < 0 ? -width : 0;
    }
    widths.ratio = SafeRatio(total, scale).ToFloat();
    return widths;
}

} // namespace Vantor
