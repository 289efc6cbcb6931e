/*
 * Copies entities, switches layers over whole trees, answers whether pointer hits pass through an
 * entity, and works out facing angles. RegisterUtilComponents makes the marker component known to
 * the platform, with its flag described by name. The helpers keep no state between calls.
 */
#include "framework/util/engine/ObjectHelpers.h"

#include "platform/core/Fields.h"

namespace Nimbus {

void RaycastThrough::Describe(Fields& fields) {
    fields.Add("_isThrough", &RaycastThrough::_isThrough);
}

bool NBGameObjectExt::IsRaycastThrough(const Entity* obj) {
    const auto* marker = obj ? obj->GetComponent<RaycastThrough>() : nullptr;
    return marker && marker->IsThrough();
}

Entity* XUtil::Instantiate(const Entity* original, Entity* parent, Vector3 localPosition, Vector3 localRocation) {
    if (!original || original->IsDestroyed()) {
        return nullptr;
    }
    Entity& copy = original->Copy();
    if (copy.IsDestroyed()) {
        return nullptr;
    }
    // The parent comes first: the pose set below is relative to it, and attaching with the world
    // pose kept would rewrite local values set earlier.
    copy.SetParent(parent, KeepPose::World);
    copy.GetTransform().SetLocalPosition(localPosition);
    copy.GetTransform().SetLocalEulerAngles(localRocation);
    return &copy;
}

Entity* XUtil::Instantiate(const Entity* original) {
    return original && !original->IsDestroyed() ? &original->Copy(original->Parent()) : nullptr;
}

void XUtil::SetLayer(Entity& go, int layer) {
    // Walked in place: setting a layer runs no callback, so the tree stays as it is.
    go.SetLayer(layer);
    for (Entity* child : go.Children()) {
        SetLayer(*child, layer);
    }
}

Vector3 DirectionHelper::Rotato(const Transform& target, Vector3 toPos) {
    // Magnified, so that a point very near still gives a direction.
    constexpr float Magnification = 10000;
    const Vector3 position = target.LocalPosition();
    // Taking the target's own height makes the aim level, so the difference in height does not
    // matter.
    const Vector3 aim(toPos.x, position.y, toPos.z);
    const float heading = ToEuler(Facing(aim * Magnification - position * Magnification)).y;
    Vector3 angles = target.LocalEulerAngles();
    // The remainder lies within -180 to 180: from 350 to a heading of 10, -340 becomes 20 and the
    // angle goes on to 370.
    angles.y += std::remainder(heading - angles.y, 360.0f);
    return angles;
}

void RegisterUtilComponents() {
    ComponentType::Register<RaycastThrough>();
}

} // namespace Nimbus
