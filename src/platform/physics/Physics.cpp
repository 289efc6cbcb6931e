/*
 * Moves rigid bodies and answers ray queries. An enabled body stands in the list of the
 * PhysicsWorld, which calls Integrate on it in the physics phase. The ray functions hand over to
 * the same world.
 */
#include "platform/physics/Physics.h"

#include "platform/core/Fields.h"
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

namespace Nimbus {

void RigidBody::Describe(Fields& fields) {
    fields.Add("mass", &RigidBody::mass);
    fields.Add("drag", &RigidBody::drag);
    fields.Add("useGravity", &RigidBody::useGravity);
    fields.Add("isKinematic", &RigidBody::isKinematic);
}

void RigidBody::OnEnabled() {
    Engine::Get<PhysicsWorld>().bodies.push_back(this);
}

void RigidBody::OnDisabled() {
    if (auto* world = Engine::Find<PhysicsWorld>()) {
        std::erase(world->bodies, this);
    }
}

void RigidBody::Integrate(float seconds) {
    constexpr float Gravity = 9.81f;
    constexpr float LeastMass = 1e-6f;
    // Taken even from a kinematic body, so that forces do not pile up and burst out once it is
    // released.
    const Vector3 force = std::exchange(m_force, Vector3(0));
    if (isKinematic) {
        return;
    }
    velocity += (force / std::max(mass, LeastMass) - Axis::Up * (useGravity ? Gravity : 0)) * seconds;
    // With drag 0.5 and a step of 0.02 s, 0.99 of the speed is left. The clamp makes heavy drag
    // stop the body, not reverse it.
    velocity *= Clamp01(1 - drag * seconds);
    GetTransform().SetPosition(GetTransform().Position() + velocity * seconds);
}

std::vector<RayHit> Physics::CastAll(const Ray& ray, float length, std::uint32_t layers) {
    return Engine::Get<PhysicsWorld>().CastAll({ray.origin, Normalized(ray.direction)}, length, layers);
}

std::optional<RayHit> Physics::Cast(const Ray& ray, float length, std::uint32_t layers) {
    const std::vector<RayHit> hits = CastAll(ray, length, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

void RegisterPhysicsComponents() {
    ComponentType::Register<BoxCollider, CapsuleCollider, MeshCollider, CharacterController, RigidBody>();
}

} // namespace Nimbus
