#pragma once

#include "base/EAnimName.h"

#include <cstdint>

namespace Nimbus {

class CharacterController;
class Entity;

/// Sizes a model shown in the UI by its character capsule, the capsule-shaped character collider among its children.
namespace CapsuleFit {

/// The base size at which models smaller than it keep their own size.
inline constexpr float DefaultBase = 0.7f;

/// The first capsule below `root`, or null.
CharacterController* Find(const Entity& root);

/// The factor that brings a capsule of that height and radius to `baseNum`.
float ScaleFor(float height, float radius, float baseNum);

/// Lifts the capsule's entity so that the capsule's bottom sits at its parent's origin, then scales it to `baseNum`.
void Apply(CharacterController& capsule, float baseNum);

/// What a rider plays on a mount of that type. Another type is logged and gives `RideIdle`.
EAnimName RiderAnimation(std::uint32_t mountType);

} // namespace CapsuleFit

} // namespace Nimbus
