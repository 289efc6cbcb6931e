/*
 * Ties colliders to their collision shapes and moves the character controller. Each concrete
 * collider describes its volume as a Form in world scale. Shape compares this with the Form its
 * CollisionShape was built from, rebuilds only on a difference, and then places the result at the
 * present transform. Fields and transforms can thus change without notice to the collider, as
 * Shape reads them on each call.
 */
#include "platform/physics/Collider.h"

#include "platform/assets/Mesh.h"
#include "platform/core/Entity.h"
#include "platform/core/Fields.h"
#include "platform/physics/CollisionShape.h"
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

namespace Nimbus {

// Both are defined here because the unique_ptr member needs the complete CollisionShape in order
// to delete it.
Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Describe(Fields& fields) {
    fields.Add("isTrigger", &Collider::isTrigger);
}

Bounds Collider::WorldBounds() const {
    const CollisionShape* shape = Shape();
    return shape ? shape->WorldBounds() : Bounds{GetTransform().Position(), Vector3(0)};
}

void Collider::OnEnabled() {
    m_formerPose.reset();
    Engine::Get<PhysicsWorld>().colliders.push_back(this);
}

void Collider::OnDisabled() {
    if (auto* world = Engine::Find<PhysicsWorld>()) {
        std::erase(world->colliders, this);
    }
}

CollisionShape* Collider::Shape() const {
    const Transform& pose = GetTransform();
    // Rounded, so that the noise of turning an object does not rebuild its shape.
    const Form form = GetForm(glm::round(pose.WorldScale() * 4096.0f) / 4096.0f);
    if (!m_shape || m_shape->form != form) {
        m_shape = std::make_unique<CollisionShape>(form);
    }
    return m_shape->Place(pose.PointToWorld(LocalCenter()), pose.Rotation()) ? m_shape.get() : nullptr;
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Add("center", &BoxCollider::center);
    fields.Add("size", &BoxCollider::size);
}

Collider::Form BoxCollider::GetForm(Vector3 worldScale) const {
    return {Form::Kind::Box, glm::abs(size * worldScale)};
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Add("center", &CapsuleCollider::center);
    fields.Add("radius", &CapsuleCollider::radius);
    fields.Add("height", &CapsuleCollider::height);
}

Collider::Form CapsuleCollider::GetForm(Vector3 worldScale) const {
    const Vector3 scaled = glm::abs(Vector3(radius, height, radius) * worldScale);
    // The cross-section stays round, so the wider of x and z wins: radius 0.5 at scale (2, 1, 1)
    // becomes 1.
    return {Form::Kind::Capsule, {std::max(scaled.x, scaled.z), scaled.y, 0}};
}

void MeshCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Add("mesh", &MeshCollider::mesh);
}

Collider::Form MeshCollider::GetForm(Vector3 worldScale) const {
    // With the revision in the form, a mesh edited in place differs from the one already built and
    // forces a rebuild.
    return {Form::Kind::Mesh, worldScale, mesh, mesh ? mesh->Revision() : 0};
}

void CharacterController::Move(Vector3 motion) {
    constexpr int MaxSlides = 3;
    constexpr float Gap = 0.01f;
    // A listener may destroy this controller; the Ref lets the loop notice before it touches a
    // member again.
    const Ref<CharacterController> self = this;
    for (int slide = 0; slide < MaxSlides && self && IsLive() && Normalized(motion) != Vector3(0); ++slide) {
        Transform& pose = GetTransform();
        const std::optional<RayHit> hit = Engine::Get<PhysicsWorld>().Sweep(*this, motion);
        if (!hit) {
            pose.SetPosition(pose.Position() + motion);
            return;
        }
        const Vector3 direction = Normalized(motion);
        // Stops short of the surface by Gap, so the next sweep does not start in contact with it.
        // Within Gap it does not move at all.
        const Vector3 travelled = direction * std::max(hit->distance - Gap, 0.0f);
        pose.SetPosition(pose.Position() + travelled);
        motion -= travelled;
        // Removes the part that goes into the surface. A motion of (3, 0, 4) halted after 2.5
        // leaves (1.5, 0, 2), and the normal (-1, 0, 0) turns that into (0, 0, 2).
        motion -= hit->normal * glm::dot(motion, hit->normal);
        const ControllerHit report{self, hit->collider, hit->point, hit->normal, direction};
        TellListeners(GetEntity(), [&](CollisionListener& listener) { listener.OnControllerHit(report); });
    }
}

} // namespace Nimbus
