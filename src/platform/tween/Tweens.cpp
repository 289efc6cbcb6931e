/*
 * Makes the ready-made tweens. Each function gives `Animate` a reader for the start value and a
 * function that shows the state for an amount; `Animated` calls the first once, in `Begin`, and
 * the second at each `Apply`. `Animate` also sets the target and hands the tween to the engine, so
 * callers adjust a tween that is already registered but has not yet begun. Amounts may leave the
 * range 0 to 1, through elastic or back easing and incremental loops, and the functions that show
 * a state have to cope with that.
 */
#include "platform/tween/Tweens.h"

#include "base/Numbers.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace Nimbus::Tweens {

namespace {

/// Reads a start value once, and then hands it with each amount to a function that shows the state.
template <class Start>
class Animated final : public Tween {
public:
    using Reader = Delegate<Start()>;
    using Shower = Delegate<void(const Start& start, float amount)>;

    Animated(float duration, Reader read, Shower show)
        : Tween(duration), m_read(std::move(read)), m_show(std::move(show)) {}

private:
    void Begin() override { m_start = m_read(); }
    // Whole laps extend the path past its end: from 0 to 10, half way through the loop after two
    // finished ones is amount 2.5, which shows 25.
    void Apply(float amount, float laps) override { m_show(m_start, amount + laps); }
    // The functions may capture something that holds this tween; dropping them breaks that cycle.
    void Release() override {
        m_read = nullptr;
        m_show = nullptr;
    }

    Reader m_read;
    Shower m_show;
    Start m_start{};
};

template <class Start>
TweenPtr Animate(Transform* target, float duration, typename Animated<Start>::Reader read,
                 typename Animated<Start>::Shower show) {
    TweenPtr tween = std::make_shared<Animated<Start>>(duration, std::move(read), std::move(show));
    tween->SetTarget(target);
    StartTween(tween);
    return tween;
}

template <class T>
T Between(const T& start, const T& end, float amount) {
    // Worked out in double, so the difference of two far apart integers does not overflow. From 0
    // to 10, amount 0.26 gives 2.6 and shows 3.
    if constexpr (std::is_integral_v<T>) {
        return RoundToInt(start + (static_cast<double>(end) - start) * amount);
    } else {
        // Returns the end itself at 1, free of rounding from the interpolation.
        return amount == 1 ? end : LerpUnclamped(start, end, amount);
    }
}

/// A transform's position in one space.
struct Place {
    Ref<Transform> transform;
    Space space;
    bool snap;

    // Makes a `Place` usable directly as the reader of `Animate`.
    Vector3 operator()() const { return space == Space::World ? transform->Position() : transform->LocalPosition(); }

    void Set(Vector3 position) const {
        for (int axis = 0; snap && axis < Vector3::length(); ++axis) {
            position[axis] = static_cast<float>(RoundHalfEven(position[axis]));
        }
        space == Space::World ? transform->SetPosition(position) : transform->SetLocalPosition(position);
    }
};

// The angles are scaled before they become a rotation, so more than a half turn survives: 720
// degrees at amount 0.25 is a turn of 180. Multiplying on the left turns about the world's axes,
// on the right about the transform's own.
Quaternion Turned(Quaternion start, Vector3 angles, float amount, RotateMode mode) {
    if (mode == RotateMode::AddWorld) {
        return FromEuler(angles * amount) * start;
    }
    if (mode == RotateMode::AddLocal) {
        return start * FromEuler(angles * amount);
    }
    const Vector3 from = ToEuler(start);
    Vector3 turn = angles - from;
    if (mode != RotateMode::FullTurns) {
        // From 10 to 350 degrees the plain difference is 340; the shorter way is -20.
        turn = {AngleDifference(0, turn.x), AngleDifference(0, turn.y), AngleDifference(0, turn.z)};
    }
    return FromEuler(from + turn * amount);
}

// The points a shake passes through, one more than there are swings. The first and last stay zero,
// so it starts and ends at rest. A duration of 0.5 with vibrato 10 gives 5 swings and 6 points,
// the inner four at strengths 1, 0.8, 0.6 and 0.4.
std::vector<Vector3> ShakeOffsets(float duration, Vector3 strength, int vibrato, float randomness) {
    constexpr int MaxSwings = 10000;
    static std::minstd_rand random(std::random_device{}());
    const auto stray = [](float degrees) { return std::uniform_real_distribution<float>(-1, 1)(random) * degrees; };

    // At least 2 swings, so there is an inner point to move to, and `Shake` always has two
    // neighbouring points to blend.
    const int swings = std::clamp(Truncate(static_cast<double>(vibrato) * duration), 2, MaxSwings);
    std::vector<Vector3> offsets(swings + 1, Vector3(0));
    float heading = stray(180);
    for (int i = 1; i < swings; ++i) {
        // Half a turn from the last heading, so each swing crosses over to roughly the other side.
        heading = Wrap(heading + 180 + stray(randomness), 360);
        const Vector3 direction = FromEuler({0, stray(randomness), heading}) * Axis::Right;
        offsets[i] = direction * strength * (1 - static_cast<float>(i - 1) / static_cast<float>(swings));
    }
    return offsets;
}

} // namespace

template <class T>
TweenPtr To(Delegate<T()> getter, Delegate<void(T)> setter, T end, float duration) {
    return Animate<T>(
        nullptr, duration, std::move(getter),
        [setter = std::move(setter), end](const T& start, float amount) { setter(Between(start, end, amount)); });
}

// The template's body is in this file alone, so each type that callers use needs a line here.
template TweenPtr To(Delegate<float()>, Delegate<void(float)>, float, float);
template TweenPtr To(Delegate<int()>, Delegate<void(int)>, int, float);
template TweenPtr To(Delegate<Vector2()>, Delegate<void(Vector2)>, Vector2, float);
template TweenPtr To(Delegate<Vector3()>, Delegate<void(Vector3)>, Vector3, float);
template TweenPtr To(Delegate<Color()>, Delegate<void(Color)>, Color, float);

TweenPtr Move(Transform& transform, Vector3 end, float duration, Space space, bool snap) {
    const Place place{transform, space, snap};
    return Animate<Vector3>(&transform, duration, place,
                            [=](const Vector3& start, float amount) { place.Set(Between(start, end, amount)); });
}

TweenPtr Rotate(Transform& transform, Vector3 angles, float duration, RotateMode mode, Space space) {
    const bool world = space == Space::World;
    const Delegate<void(Quaternion)> set(&transform, world ? &Transform::SetRotation : &Transform::SetLocalRotation);
    return Animate<Quaternion>(
        &transform, duration, {&transform, world ? &Transform::Rotation : &Transform::LocalRotation},
        [=](const Quaternion& start, float amount) { set(Turned(start, angles, amount, mode)); });
}

TweenPtr Scale(Transform& transform, Vector3 end, float duration) {
    TweenPtr tween =
        To<Vector3>({&transform, &Transform::LocalScale}, {&transform, &Transform::SetLocalScale}, end, duration);
    // `To` knows no transform and leaves the target empty; set here, the tween dies with the
    // transform.
    tween->SetTarget(transform);
    return tween;
}

std::shared_ptr<Sequence> Jump(Transform& transform, Vector3 end, float height, int jumps, float duration, Space space,
                               bool snap) {
    const Place place{transform, space, snap};
    // The flight gets no target of its own, since the sequence carries it.
    const TweenPtr flight = Animate<Vector3>(nullptr, duration, place, [=](const Vector3& start, float amount) {
        // Progress within one arc. With 2 jumps, amount 0.25 is arc 0.5, where 4 * 0.5 * 0.5 = 1
        // adds the full height; at 0 and 1 nothing is added, so each jump lands on the straight
        // line.
        const float arc = Wrap(amount * static_cast<float>(std::max(jumps, 1)), 1);
        place.Set(Between(start, end, amount) + Axis::Up * (4 * height * arc * (1 - arc)));
    });
    flight->SetEase(Ease::Linear);
    std::shared_ptr<Sequence> sequence = Sequence::Create();
    sequence->Append(flight).SetTarget(transform);
    return sequence;
}

TweenPtr Shake(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness, bool snap) {
    const Place place{transform, Space::Local, snap};
    // Drawn when the tween is made, so every loop repeats the same shake.
    const std::vector<Vector3> offsets = ShakeOffsets(duration, strength, vibrato, randomness);
    TweenPtr tween = Animate<Vector3>(&transform, duration, place, [=](const Vector3& start, float amount) {
        // Clamped because easing or laps may pass the ends of the list. With 6 points, amount 0.5
        // is swing 2.5, half way between points 2 and 3.
        const float swing = Clamp01(amount) * static_cast<float>(offsets.size() - 1);
        // At amount 1 this stays on the last pair, whose blend of 1 gives the final zero offset.
        const std::size_t index = std::min(Truncate<std::size_t>(swing), offsets.size() - 2);
        place.Set(start + Between(offsets[index], offsets[index + 1], swing - static_cast<float>(index)));
    });
    tween->SetEase(Ease::Linear);
    return tween;
}

} // namespace Nimbus::Tweens
