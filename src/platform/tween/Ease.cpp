/*
 * Bends linear progress into eased progress. Only the "in" curve of each family is written out;
 * `ApplyEase` picks it from the table by arithmetic on the enum's numbers and derives the other
 * two forms by mirroring it. The table and `Ease` must therefore keep the same order, three
 * numbers to a family.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Nimbus {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

float Back(float t) {
    constexpr float Overshoot = 1.70158f;
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

/// Arcs of one parabola, each half as wide as the next.
float Bounce(float t) {
    const float x = (1 - t) * 2.75f;
    // The arc that x falls in. For t = 0.5, x is 1.375, so the arc is centred on 1.5 and the
    // result is 0.25 - 0.015625 = 0.234375.
    const float middle = x < 1 ? 0 : x < 2 ? 1.5f : x < 2.5f ? 2.25f : 2.625f;
    const float halfWidth = x < 1 ? 1 : x < 2 ? 0.5f : x < 2.5f ? 0.25f : 0.125f;
    return halfWidth * halfWidth - (x - middle) * (x - middle);
}

/// The "in" curve of each family, in the order of `Ease`.
constexpr float (*Families[])(float) = {
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / 0.3f); },
    Back,
    Bounce,
};

} // namespace

float ApplyEase(Ease ease, float progress) {
    if (progress <= 0 || progress >= 1) {
        return progress <= 0 ? 0 : 1;
    }
    if (ease == Ease::Linear) {
        return progress;
    }
    if (ease < Ease::InSine || ease > Ease::InOutBounce) {
        ease = Ease::OutQuad;
    }
    // `InOutQuad` is 7, which gives 5: family 1, form 2. At progress 0.25 that is in(0.5) / 2 =
    // 0.125.
    const int number = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = Families[number / 3];
    switch (number % 3) {
    case 0:
        return in(progress);
    case 1:
        return 1 - in(1 - progress);
    default:
        return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
    }
}

} // namespace Nimbus
