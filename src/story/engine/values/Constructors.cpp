/*
 * Builds vectors and rotations from float operands. OperandsValue calls a Compute only once the
 * exact number of operands is loaded and each has a value, so the indexes need no check here.
 */
#include "story/engine/values/Constructors.h"

#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_trigonometric.hpp>

#include <numbers>

namespace Nimbus::StorySystem::CommonValues {

namespace {

constexpr float DegreesToRadians = std::numbers::pi_v<float> / 180;

glm::quat AroundAxis(float degrees, const Vector3& axis) {
    return glm::angleAxis(degrees * DegreesToRadians, axis);
}

} // namespace

std::optional<Value> Vector2Value::Compute() const {
    return Value::From(Vector2(Operand(0), Operand(1)));
}

std::optional<Value> Vector3Value::Compute() const {
    return Value::From(Vector3(Operand(0), Operand(1), Operand(2)));
}

std::optional<Value> Vector4Value::Compute() const {
    return Value::From(Vector4(Operand(0), Operand(1), Operand(2), Operand(3)));
}

std::optional<Value> QuaternionValue::Compute() const {
    // glm takes w first.
    return Value::From(glm::quat(Operand(3), Operand(0), Operand(1), Operand(2)));
}

std::optional<Value> EularValue::Compute() const {
    const glm::quat yaw = AroundAxis(Operand(1), Vector3(0, 1, 0));
    const glm::quat pitch = AroundAxis(Operand(0), Vector3(1, 0, 0));
    const glm::quat roll = AroundAxis(Operand(2), Vector3(0, 0, 1));
    // The rightmost factor acts on a vector first, which gives the order roll, pitch, yaw. With
    // operands (0, 90, 90) the roll takes the x axis to y, and the yaw then leaves it there.
    return Value::From(yaw * pitch * roll);
}

} // namespace Nimbus::StorySystem::CommonValues
