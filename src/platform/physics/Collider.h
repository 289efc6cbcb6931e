#pragma once

#include "platform/core/Component.h"
#include "platform/core/Shapes.h"

#include <cstdint>
#include <memory>

namespace Nimbus {

class Mesh;
struct CollisionShape;

/// A volume that rays hit and triggers notice, while it is live. It follows its transform with no delay.
class Collider : public Component {
public:
    static void Describe(Fields& fields);
    ~Collider() override;

    bool isTrigger = false;

    Bounds WorldBounds() const;

protected:
    Collider();

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class PhysicsWorld;

    /// In the world's scale, about the shape's own centre.
    struct Form {
        enum class Kind { Box, Capsule, Mesh } kind = Kind::Box;
        /// A box's sides, a capsule's (radius, height, 0), or a mesh's scale.
        Vector3 size;
        std::shared_ptr<Mesh> mesh;
        std::uint64_t meshRevision = 0;

        bool operator==(const Form&) const = default;
    };

    friend class BoxCollider;
    friend class CapsuleCollider;
    friend class MeshCollider;
    friend struct CollisionShape;

    virtual Form GetForm(Vector3 worldScale) const = 0;
    virtual Vector3 LocalCenter() const = 0;
    /// Brought up to date with the fields and the transform; null while it has no volume.
    CollisionShape* Shape() const;

    struct Pose {
        Vector3 position;
        Quaternion rotation;

        bool operator==(const Pose&) const = default;
    };

    mutable std::unique_ptr<CollisionShape> m_shape;
    /// As of the last physics step; none before the first step after enabling.
    std::optional<Pose> m_formerPose;
    /// In the current physics step.
    bool m_moving = false;
};

class BoxCollider final : public Collider {
public:
    static void Describe(Fields& fields);

    Vector3 center{0};
    Vector3 size{1};

private:
    Form GetForm(Vector3 worldScale) const override;
    Vector3 LocalCenter() const override { return center; }
};

/// Upright along y. The height includes both caps.
class CapsuleCollider : public Collider {
public:
    static void Describe(Fields& fields);

    Vector3 center{0};
    float radius = 0.5f;
    float height = 2;

private:
    Form GetForm(Vector3 worldScale) const override;
    Vector3 LocalCenter() const override { return center; }
};

/// A surface, not a solid: only what crosses a triangle touches it.
class MeshCollider final : public Collider {
public:
    static void Describe(Fields& fields);

    std::shared_ptr<Mesh> mesh;

private:
    Form GetForm(Vector3 worldScale) const override;
    Vector3 LocalCenter() const override { return Vector3(0); }
};

/// A capsule that can be walked through the world.
class CharacterController final : public CapsuleCollider {
public:
    /// Slides along the solid colliders in the way, and reports each to the entity's `CollisionListener`s.
    void Move(Vector3 motion);
};

struct ControllerHit {
    Ref<CharacterController> controller;
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    Vector3 moveDirection;
};

/// A component derives from this too, to hear about the colliders on its entity. Both sides of a trigger hear, in the
/// fixed step. Scenery does not set triggers off: one of the two must be a character controller, have a `RigidBody`,
/// or have moved since the previous step (a turn counts; the first step after enabling only notes where it is). A pair
/// that touched in the previous step is tested again even when neither moved, so it hears stay until they part. A
/// collider that is disabled or destroyed inside a trigger sends no exit.
class CollisionListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnControllerHit(const ControllerHit& /*hit*/) {}

protected:
    ~CollisionListener() = default;
};

} // namespace Nimbus
