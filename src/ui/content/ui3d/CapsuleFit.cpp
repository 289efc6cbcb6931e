#include "ui/content/ui3d/CapsuleFit.h"

#include "platform/core/EngineLog.h"
#include "platform/core/Entity.h"
#include "platform/physics/Collider.h"

#include <algorithm>

namespace Nimbus::CapsuleFit {

namespace {

/// A small model is enlarged as if it were at least this big.
constexpr float SmallestSize = 0.6f;

} // namespace

CharacterController* Find(const Entity& root) {
    return root.GetComponentInChildren<CharacterController>();
}

float ScaleFor(float height, float radius, float baseNum) {
    const float halfHeight = height * 0.5f;
    const float size = std::max(halfHeight, radius);
    // The size is never below the radius, so it alone is compared.
    if (size > baseNum) {
        return baseNum / size;
    }
    // Compared exactly: only the default base leaves small models as they are.
    if (baseNum == DefaultBase) {
        return 1;
    }
    return baseNum / std::max(size, SmallestSize);
}

void Apply(CharacterController& capsule, float baseNum) {
    Transform& transform = capsule.GetEntity().GetTransform();
    transform.SetLocalPosition({0, capsule.height * 0.5f - capsule.center.y, 0});
    const float factor = ScaleFor(capsule.height, capsule.radius, baseNum);
    transform.SetLocalScale(Vector3(factor));
}

EAnimName RiderAnimation(std::uint32_t mountType) {
    switch (mountType) {
    case 1:
        return EAnimName::Idle;
    case 2:
        return EAnimName::RideIdle;
    case 3:
        return EAnimName::FloatIdle;
    default:
        EngineLog::Error("mount type {0} has no rider animation; the rider plays RideIdle", mountType);
        return EAnimName::RideIdle;
    }
}

} // namespace Nimbus::CapsuleFit
