#pragma once

#include "base/Vector.h"

#include <glm/common.hpp>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>

#include <limits>
#include <numbers>

namespace Nimbus {

// Space is left-handed: y is up, yaw 0 faces +z and yaw 90 faces +x. Angles are in degrees.

using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr float DegreesToRadians = std::numbers::pi_v<float> / 180;
inline constexpr float RadiansToDegrees = 180 / std::numbers::pi_v<float>;
inline constexpr float Unlimited = std::numeric_limits<float>::infinity();

namespace Axis {
inline const Vector3 Right(1, 0, 0);
inline const Vector3 Up(0, 1, 0);
inline const Vector3 Forward(0, 0, 1);
} // namespace Axis

/// Unlike `std::clamp` it is defined for crossed bounds, where the lower one is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : value > high ? high : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float amount) {
    return from + (to - from) * amount;
}

template <class T>
T Lerp(const T& from, const T& to, float amount) {
    return LerpUnclamped(from, to, Clamp01(amount));
}

/// Into [0, period).
float Wrap(float value, float period);
/// The shortest turn, in (-180, 180].
float AngleDifference(float from, float to);

/// The zero vector for one too short to have a direction.
Vector2 Normalized(Vector2 vector);
Vector3 Normalized(Vector3 vector);
float AngleBetween(Vector3 a, Vector3 b);
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep);

/// Roll about z, then pitch about x, then yaw about y. Positive pitch looks down.
Quaternion FromEuler(Vector3 angles);
/// Each angle in [0, 360).
Vector3 ToEuler(Quaternion rotation);
Quaternion AroundAxis(Vector3 axis, float angle);
/// No rotation for a zero direction.
Quaternion Facing(Vector3 direction, Vector3 up = Axis::Up);
Quaternion Inverse(Quaternion rotation);
Quaternion Slerp(Quaternion from, Quaternion to, float amount);
float AngleBetween(Quaternion a, Quaternion b);
Matrix4 ComposeMatrix(Vector3 position, Quaternion rotation, Vector3 scale);

/// One step of a critically damped spring that gets near `target` in about `smoothTime` and never overshoots.
float Damp(float current, float target, float& velocity, float smoothTime, float delta, float maxSpeed = Unlimited);
Vector3 Damp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float delta,
             float maxSpeed = Unlimited);
float DampAngle(float current, float target, float& velocity, float smoothTime, float delta,
                float maxSpeed = Unlimited);

} // namespace Nimbus
