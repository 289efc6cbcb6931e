#pragma once

#include "platform/physics/Physics.h"

namespace Nimbus {

/// A collider's geometry in the collision library. Private to the physics library.
struct CollisionShape {
    explicit CollisionShape(Collider::Form wanted);
    ~CollisionShape();

    /// False when there is no geometry, or the pose is not finite.
    bool Place(Vector3 position, Quaternion rotation);
    const Bounds& WorldBounds() const { return m_bounds; }

    /// The hits name no collider.
    std::optional<RayHit> Cast(const Ray& ray, float length) const;
    /// How far this shape, which must not be a mesh, gets before it meets the other.
    std::optional<RayHit> Sweep(Vector3 motion, const CollisionShape& other) const;
    bool Touches(const CollisionShape& other) const;

    const Collider::Form form;

private:
    struct Geometry;

    std::unique_ptr<Geometry> m_geometry;
    Bounds m_bounds;
};

} // namespace Nimbus
