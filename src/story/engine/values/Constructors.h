#pragma once

#include "story/engine/values/KeywordValue.h"

namespace Nimbus::StorySystem::CommonValues {

/// A vector, quaternion or rotation of exactly `Count` float components.
template <class Derived, int Count>
class ComponentsValue : public OperandsValue<Derived, float, Count> {
public:
    static bool Accepts(int count) { return count == Count; }
};

class Vector2Value final : public ComponentsValue<Vector2Value, 2> {
public:
    static constexpr std::string_view Keyword = "vector2";
    std::optional<Nimbus::Value> Compute() const;
};

class Vector3Value final : public ComponentsValue<Vector3Value, 3> {
public:
    static constexpr std::string_view Keyword = "vector3";
    std::optional<Nimbus::Value> Compute() const;
};

class Vector4Value final : public ComponentsValue<Vector4Value, 4> {
public:
    static constexpr std::string_view Keyword = "vector4";
    std::optional<Nimbus::Value> Compute() const;
};

/// x, y, z and w as written, not normalised.
class QuaternionValue final : public ComponentsValue<QuaternionValue, 4> {
public:
    static constexpr std::string_view Keyword = "quaternion";
    std::optional<Nimbus::Value> Compute() const;
};

/// The rotation of three angles in degrees, in the engine's order: roll about z, then pitch about x, then yaw
/// about y.
class EularValue final : public ComponentsValue<EularValue, 3> {
public:
    static constexpr std::string_view Keyword = "eular";
    std::optional<Nimbus::Value> Compute() const;
};

} // namespace Nimbus::StorySystem::CommonValues
