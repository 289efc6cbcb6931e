#pragma once

#include "platform/core/Color.h"
#include "platform/core/Object.h"

#include <vector>

namespace Nimbus {
class NBU3dEffect;
class Renderer;
} // namespace Nimbus

namespace Vantor {

/// How the render managers fade an effect out: its renderers' tints lose their alpha over `FadeTotalTime`
/// milliseconds of the battle clock. Main thread only.
namespace EffectFade {

using Renders = std::vector<Nimbus::Ref<Nimbus::Renderer>>;

inline constexpr int FadeTotalTime = 500;

/// Collects the renderers under the effect, inactive ones too, and saves one tint each: a renderer whose material has
/// "_TintColor" gets a copy of that material of its own, whose tint is saved; the others save white. The lists start
/// empty, and stay so when the effect's object is gone.
void Start(const Nimbus::NBU3dEffect& effect, Renders& renders, std::vector<Nimbus::Color>& alphas);
/// Each saved tint with its alpha scaled by `fadeTime` of `FadeTotalTime`, never below 0.
void Apply(const Renders& renders, const std::vector<Nimbus::Color>& alphas, int fadeTime);
/// Puts the saved tints back, so that a reused effect is seen whole.
void Restore(const Renders& renders, const std::vector<Nimbus::Color>& alphas);

} // namespace EffectFade

} // namespace Vantor
