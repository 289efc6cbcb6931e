#pragma once

#include "platform/core/Color.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"

namespace Nimbus {

enum class Space { World, Local };

enum class RotateMode {
    /// To the angles, each by its shorter way round.
    Shortest,
    /// To the angles as written, so 720 is two full turns.
    FullTurns,
    /// By the angles, about the world's axes.
    AddWorld,
    /// By the angles, about the transform's own axes.
    AddLocal,
};

/// Each of these makes a tween and starts it. Start values are read at its first update.
namespace Tweens {

/// For float, int, `Vector2`, `Vector3` and `Color`. Name the type: `Tweens::To<float>(getter, setter, 1, 0.5f)`.
template <class T>
TweenPtr To(Delegate<T()> getter, Delegate<void(T)> setter, T end, float duration);

template <class T>
TweenPtr FromTo(T start, T end, float duration, Delegate<void(T)> setter) {
    return To<T>([start] { return start; }, std::move(setter), end, duration);
}

/// With `snap`, positions are whole numbers.
TweenPtr Move(Transform& transform, Vector3 end, float duration, Space space = Space::World, bool snap = false);
TweenPtr Rotate(Transform& transform, Vector3 angles, float duration, RotateMode mode = RotateMode::Shortest,
                Space space = Space::World);
TweenPtr Scale(Transform& transform, Vector3 end, float duration);

/// Moves to `end` in `jumps` arcs of that height.
std::shared_ptr<Sequence> Jump(Transform& transform, Vector3 end, float height, int jumps, float duration,
                               Space space = Space::World, bool snap = false);

/// Shakes the local position with fading strength and ends where it began. `vibrato` is swings a second;
/// `randomness` is how many degrees a swing may stray from straight back.
TweenPtr Shake(Transform& transform, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
               bool snap = false);

} // namespace Tweens
} // namespace Nimbus
