#pragma once

#include "framework/util/ValueHelpers.h"
#include "platform/core/Entity.h"
#include "platform/core/Time.h"

namespace Nimbus {

/// Marks an entity that pointer hits pass through.
class RaycastThrough final : public Component {
public:
    static void Describe(Fields& fields);

    bool IsThrough() const { return _isThrough; }

private:
    bool _isThrough = true;
};

namespace NBGameObjectExt {

bool IsRaycastThrough(const Entity* obj);

} // namespace NBGameObjectExt

namespace XUtil {

/// A copy with the source's name and world scale, at that local pose. All forms give null for a missing source.
Entity* Instantiate(const Entity* original, Entity* parent, Vector3 localPosition = {}, Vector3 localRocation = {});
/// A copy beside the source.
Entity* Instantiate(const Entity* original);

template <std::derived_from<Component> T>
T* Instantiate(const T* original) {
    const Entity* copy = original && !original->IsDestroyed() ? Instantiate(&original->GetEntity()) : nullptr;
    return copy ? copy->GetComponent<T>() : nullptr;
}

/// On the whole tree, inactive parts too.
void SetLayer(Entity& go, int layer);

} // namespace XUtil

namespace Tools {

inline constexpr auto SetTimeScale = Time::SetScale;
inline constexpr auto GetTimeScale = Time::Scale;

/// Placeholders.
inline Vector3 OutScreenOffPos(Vector3 /*position*/) {
    return Vector3(0);
}

inline Vector3 OutScreenOff3DPos(const Value& /*character*/) {
    return Vector3(0);
}

} // namespace Tools

namespace Vector3Helper {

inline Vector3 Create(float a, float b, float c) {
    return {a, b, c};
}

inline Vector3 Subtract(Vector3 v1, Vector3 v2) {
    return v1 - v2;
}

inline Vector3 Multiply(float dis, Vector3 v) {
    return v * dis;
}

inline Vector3 Normalize(Vector3 v) {
    return Normalized(v);
}

} // namespace Vector3Helper

namespace DirectionHelper {

/// The local Euler angles that face `toPos` by the shorter turn about the vertical; the heading may leave 0 to 360.
Vector3 Rotato(const Transform& target, Vector3 toPos);

} // namespace DirectionHelper

void RegisterUtilComponents();

} // namespace Nimbus
