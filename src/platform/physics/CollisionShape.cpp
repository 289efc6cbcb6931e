/*
 * Wraps one Bullet shape with its collision object and runs ray casts, sweeps and contact tests on
 * them directly, without adding them to a Bullet world. The constructor builds the shape from a
 * Form, or leaves it null when the form gives nothing usable. Place must then return true before
 * Cast, Sweep or Touches is called, since it sets the pose and the bounds they read. Touches also
 * needs the PairTester, which it gets from the engine.
 */
#include "platform/physics/CollisionShape.h"

#include "platform/assets/Mesh.h"
#include "platform/core/Engine.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace Nimbus {

namespace {

constexpr float Margin = 0.001f;
/// Beyond this, squares overflow inside the library.
constexpr float MaxExtent = 1e9f;

btVector3 ToBullet(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

Vector3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

bool IsSane(Vector3 vector) {
    // NaN fails the comparison as well, so it is refused like an oversized value.
    return glm::length(vector) < MaxExtent;
}

/// What the library needs in order to test one pair of shapes.
struct PairTester final : System {
    // The dispatcher points at the configuration, and the world at all three, so they must be
    // declared in this order.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
};

struct AnyContact final : btCollisionWorld::ContactResultCallback {
    bool found = false;

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet can also report points that are still slightly apart; their distance is positive
        // and does not count as contact.
        found = found || point.getDistance() <= 0;
        return 0;
    }
};

/// The stretch of a ray that lies inside a box, as distances; the first exceeds the second when there is none.
std::pair<float, float> Clip(const Ray& ray, float length, const Bounds& box) {
    float near = 0;
    float far = length;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these two faces gets a tiny step instead of a division by zero. With
        // faces at -1 and 1, an origin at 0 gives -1e12 to 1e12, which limits nothing, while an
        // origin at 5 makes far negative, so there is no overlap.
        const float step = std::abs(ray.direction[axis]) > 1e-12f ? ray.direction[axis] : 1e-12f;
        const float first = (box.Min()[axis] - ray.origin[axis]) / step;
        const float second = (box.Max()[axis] - ray.origin[axis]) / step;
        near = std::max(near, std::min(first, second));
        far = std::min(far, std::max(first, second));
    }
    return {near, far};
}

} // namespace

struct CollisionShape::Geometry {
    // The Bullet mesh shape refers to these triangles without copying them, so they are declared
    // first and destroyed after it.
    btTriangleMesh triangles;
    std::unique_ptr<btCollisionShape> shape;
    btCollisionObject object;

    void BuildMesh(const MeshData& mesh, Vector3 scale) {
        for (const std::vector<std::uint32_t>& indices : mesh.submeshes) {
            const auto corner = [&](std::size_t i) { return ToBullet(mesh.positions[indices[i]] * scale); };
            for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
                triangles.addTriangle(corner(i), corner(i + 1), corner(i + 2));
            }
        }
        // Without a triangle the shape stays null, and Place then returns false.
        if (triangles.getNumTriangles() > 0) {
            shape = std::make_unique<btBvhTriangleMeshShape>(&triangles, false);
        }
    }
};

CollisionShape::CollisionShape(Collider::Form wanted)
    : form(std::move(wanted)), m_geometry(std::make_unique<Geometry>()) {
    using Kind = Collider::Form::Kind;
    const Vector3 size = form.size;
    if (!IsSane(size)) {
        return;
    }
    if (form.kind == Kind::Box) {
        // Bullet takes half the sides. A flat box of (2, 0, 2) still gets a half side of 0.001
        // along y.
        m_geometry->shape = std::make_unique<btBoxShape>(ToBullet(glm::max(size * 0.5f, Margin)));
        m_geometry->shape->setMargin(Margin);
    } else if (form.kind == Kind::Capsule) {
        // Bullet's height leaves out the caps: radius 0.5 and height 2 give 1. When the caps alone
        // exceed the height it is 0, which makes a sphere.
        m_geometry->shape =
            std::make_unique<btCapsuleShape>(std::max(size.x, Margin), std::max(size.y - 2 * size.x, 0.0f));
    } else if (form.mesh && IsSane(form.mesh->GetBounds().Min() * size) &&
               IsSane(form.mesh->GetBounds().Max() * size)) {
        m_geometry->BuildMesh(form.mesh->Data(), size);
    }
    m_geometry->object.setCollisionShape(m_geometry->shape.get());
}

CollisionShape::~CollisionShape() = default;

bool CollisionShape::Place(Vector3 position, Quaternion rotation) {
    if (!m_geometry->shape || !IsSane(position) || !std::isfinite(rotation.w)) {
        return false;
    }
    const btTransform pose({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
    m_geometry->object.setWorldTransform(pose);
    btVector3 min;
    btVector3 max;
    m_geometry->shape->getAabb(pose, min, max);
    m_bounds = Bounds::FromCorners(FromBullet(min), FromBullet(max));
    return true;
}

std::optional<RayHit> CollisionShape::Cast(const Ray& ray, float length) const {
    // A short stretch keeps the library precise, and lets the length be infinite.
    const auto [near, far] = Clip(ray, length, {m_bounds.center, m_bounds.size + 0.2f});
    if (!(near < far)) {
        return std::nullopt;
    }
    const btTransform from(btQuaternion::getIdentity(), ToBullet(ray.PointAt(near)));
    const btTransform to(btQuaternion::getIdentity(), ToBullet(ray.PointAt(far)));
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionObject& object = m_geometry->object;
    btCollisionWorld::rayTestSingle(from, to, &object, object.getCollisionShape(), object.getWorldTransform(), result);
    if (!result.hasHit()) {
        return std::nullopt;
    }
    // The fraction counts from near, not from the ray's origin: near 4, far 6 and a fraction of
    // 0.25 make 4.5.
    const float distance = near + (far - near) * result.m_closestHitFraction;
    return RayHit{nullptr, ray.PointAt(distance), Normalized(FromBullet(result.m_hitNormalWorld)), distance};
}

std::optional<RayHit> CollisionShape::Sweep(Vector3 motion, const CollisionShape& other) const {
    const btTransform& from = m_geometry->object.getWorldTransform();
    const btTransform to(from.getRotation(), from.getOrigin() + ToBullet(motion));
    btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionObject& object = other.m_geometry->object;
    // The cast holds for boxes and capsules only. A triangle mesh is not a btConvexShape, so it
    // can be the target here but must not be the shape that moves.
    btCollisionWorld::objectQuerySingle(static_cast<btConvexShape*>(m_geometry->shape.get()), from, to, &object,
                                        object.getCollisionShape(), object.getWorldTransform(), result, 0);
    if (!result.hasHit()) {
        return std::nullopt;
    }
    // The fraction is a share of the whole motion: half of a motion of length 3 is a distance of
    // 1.5.
    return RayHit{nullptr, FromBullet(result.m_hitPointWorld), Normalized(FromBullet(result.m_hitNormalWorld)),
                  glm::length(motion) * result.m_closestHitFraction};
}

bool CollisionShape::Touches(const CollisionShape& other) const {
    AnyContact contact;
    // Comparing the boxes is cheap and spares Bullet the pairs that are clearly apart.
    if (m_bounds.Overlaps(other.m_bounds)) {
        Engine::Get<PairTester>().world.contactPairTest(&m_geometry->object, &other.m_geometry->object, contact);
    }
    return contact.found;
}

} // namespace Nimbus
