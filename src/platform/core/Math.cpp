/*
 * Angle, rotation and smoothing helpers over glm, taking and giving degrees. Vectors are
 * normalised through `UnitOrZero`, so one without a direction becomes zero, which `AroundAxis` and
 * `Facing` test for instead of dividing by its length. The damping functions share `Spring`, and
 * the caller keeps the velocity from one step to the next.
 */
#include "platform/core/Math.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Nimbus {

namespace {

constexpr float Tiny = 1e-6f;

// Also serves plain floats, where the length is the absolute value and the result a sign: -4 gives
// -1.
template <class T>
T UnitOrZero(T vector) {
    const float length = glm::length(vector);
    return length > Tiny ? vector / length : T(0);
}

template <class T>
T Spring(T current, T target, T& velocity, float smoothTime, float delta, float maxSpeed) {
    if (!(delta > 0)) {
        return current;
    }
    // Keeps `rate` finite, and `reach` from becoming infinity times zero when the speed is
    // unlimited.
    smoothTime = std::max(smoothTime, 1e-4f);
    T offset = current - target;
    const float reach = maxSpeed * smoothTime;
    // Speed is limited by pulling the target closer: at 10 units a second and a smooth time of
    // 0.5, the spring sees it at most 5 away.
    if (glm::length(offset) > reach) {
        offset = UnitOrZero(offset) * reach;
    }
    // The exact solution of x'' = -2wx' - w²x.
    const float rate = 2 / smoothTime;
    const float decay = std::exp(-rate * delta);
    const T drift = (velocity + offset * rate) * delta;
    const T next = current - offset + (offset + drift) * decay;
    velocity = (velocity - drift * rate) * decay;
    // Positive once the step has passed the real target: from 0 to 10, a `next` of 10.2 gives 10 *
    // 0.2, so it stops at 10.
    if (glm::dot(target - current, next - target) > 0) {
        velocity = T(0);
        return target;
    }
    return next;
}

float ReadableAngle(double radians) {
    const auto angle = static_cast<float>(glm::degrees(radians));
    // Rounding noise just below zero must not read as 360.
    return std::abs(angle) < 1e-4f ? 0 : Wrap(angle, 360);
}

} // namespace

float Wrap(float value, float period) {
    const float wrapped = value - std::floor(value / period) * period;
    // A tiny negative value can round up to `period` itself, which is outside the range and
    // becomes 0.
    return wrapped >= 0 && wrapped < period ? wrapped : 0;
}

float AngleDifference(float from, float to) {
    // From 10 to 350 wraps to 340 and turns -20; from 350 to 10 wraps to 20 and stays.
    const float turn = Wrap(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

Vector2 Normalized(Vector2 vector) {
    return UnitOrZero(vector);
}

Vector3 Normalized(Vector3 vector) {
    return UnitOrZero(vector);
}

float AngleBetween(Vector3 a, Vector3 b) {
    // The lengths cancel out, so neither vector has to be normalised, and small angles stay
    // accurate where an arc cosine would not.
    return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * RadiansToDegrees;
}

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep) {
    return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Quaternion FromEuler(Vector3 angles) {
    return AroundAxis(Axis::Up, angles.y) * AroundAxis(Axis::Right, angles.x) * AroundAxis(Axis::Forward, angles.z);
}

Vector3 ToEuler(Quaternion rotation) {
    // The columns are the rotated axes, so `axes[2]` is the new forward. Its horizontal length,
    // `level`, is the cosine of the pitch; near zero there is no heading left to read yaw from.
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double level = std::hypot(axes[2].x, axes[2].z);
    const float pitch = ReadableAngle(std::atan2(-axes[2].y, level));
    if (level < 1e-4) {
        // Straight up or down, yaw and roll are one turn; it is given as yaw.
        return {pitch, ReadableAngle(std::atan2(-axes[0].z, axes[0].x)), 0};
    }
    return {pitch, ReadableAngle(std::atan2(axes[2].x, axes[2].z)), ReadableAngle(std::atan2(axes[0].y, axes[1].y))};
}

Quaternion AroundAxis(Vector3 axis, float angle) {
    axis = Normalized(axis);
    return axis == Vector3(0) ? Quaternion() : glm::angleAxis(angle * DegreesToRadians, axis);
}

Quaternion Facing(Vector3 direction, Vector3 up) {
    const Vector3 forward = Normalized(direction);
    if (forward == Vector3(0)) {
        return {};
    }
    Vector3 right = Normalized(glm::cross(up, forward));
    // `up` is zero or parallel to the direction. An axis well away from `forward`, less its part
    // along it, gives a perpendicular instead: facing straight up uses (1, 0, 0).
    if (right == Vector3(0)) {
        const Vector3 other = std::abs(forward.x) < 0.9f ? Axis::Right : Axis::Forward;
        right = Normalized(other - forward * glm::dot(other, forward));
    }
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quaternion Inverse(Quaternion rotation) {
    // The conjugate is the inverse only for a rotation of unit length.
    return glm::conjugate(rotation);
}

Quaternion Slerp(Quaternion from, Quaternion to, float amount) {
    return glm::normalize(glm::slerp(from, to, Clamp01(amount)));
}

float AngleBetween(Quaternion a, Quaternion b) {
    const Quaternion turn = Inverse(a) * b;
    // A quaternion and its negative are the same rotation; the absolute value picks the shorter
    // way, at most 180.
    return 2 * std::atan2(glm::length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * RadiansToDegrees;
}

Matrix4 ComposeMatrix(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

float Damp(float current, float target, float& velocity, float smoothTime, float delta, float maxSpeed) {
    return Spring(current, target, velocity, smoothTime, delta, maxSpeed);
}

Vector3 Damp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float delta, float maxSpeed) {
    return Spring(current, target, velocity, smoothTime, delta, maxSpeed);
}

float DampAngle(float current, float target, float& velocity, float smoothTime, float delta, float maxSpeed) {
    // The target is restated next to `current`: from 350 towards 10 it is 370, so the result can
    // leave [0, 360).
    return Spring(current, current + AngleDifference(current, target), velocity, smoothTime, delta, maxSpeed);
}

} // namespace Nimbus
