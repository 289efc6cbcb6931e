#pragma once

#include "platform/core/Color.h"
#include "platform/core/Object.h"

#include <cstddef>
#include <vector>

namespace Nimbus {
class NBU3dEffect;
class Renderer;
} // namespace Nimbus

namespace Vantor {

/// The fade-out of an effect: its renderers' tints lose their alpha over `FadeTotalTime` milliseconds of the battle
/// clock. Main thread only.
struct EffectFade {
    using Renders = std::vector<Nimbus::Ref<Nimbus::Renderer>>;

    static constexpr int FadeTotalTime = 500;
    /// Room for the fades that one manager runs at once: a death ends all of a fighter's buffs together.
    static constexpr std::size_t FirstFades = 16;

    /// Collects the renderers under the effect, inactive ones too, and saves one tint each: a renderer whose material
    /// has "_TintColor" gets a copy of that material of its own, whose tint is saved; the others save white. Nothing is
    /// collected when the effect's object is gone. The whole fade is left.
    void Start(const Nimbus::NBU3dEffect& effect);
    /// One tick of the battle clock; true once the fade is over.
    bool Step(int interval);
    /// Puts the saved tints back, so that a reused effect is seen whole.
    void Restore() const;
    /// Forgets the renderers and their tints, handing the room of both lists to the fades that start next, and leaves
    /// the whole fade.
    void Clear();

    /// Each saved tint with its alpha scaled by `fadeTime` of `FadeTotalTime`, never below 0.
    static void Apply(const Renders& renders, const std::vector<Nimbus::Color>& alphas, int fadeTime);

    Renders m_renders;
    std::vector<Nimbus::Color> m_renderAlphas;
    int m_fadeTime = FadeTotalTime;
};

/// Steps the fade that each entry of the list holds in `fading`, the newest first, and hands each one that is over
/// to `finish` after taking it out of the list, with the list's hold on it.
template <class Entry, class Finish>
void StepFades(std::vector<Entry>& fades, EffectFade Entry::element_type::* fading, int interval, Finish finish) {
    for (std::size_t i = fades.size(); i-- > 0;) {
        Entry entry = fades[i];
        if (((*entry).*fading).Step(interval)) {
            fades.erase(fades.begin() + static_cast<std::ptrdiff_t>(i));
            finish(std::move(entry));
        }
    }
}

} // namespace Vantor
