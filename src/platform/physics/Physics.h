#pragma once

#include "platform/physics/Collider.h"

#include <optional>
#include <vector>

namespace Nimbus {

struct RayHit {
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

/// Moves its entity by forces, in the fixed step. It sets off triggers, but nothing stops it.
class RigidBody final : public Component {
public:
    static void Describe(Fields& fields);

    Vector3 velocity{0};
    float mass = 1;
    /// The share of its speed that it loses in a second.
    float drag = 0;
    bool useGravity = true;
    /// Only its transform moves it.
    bool isKinematic = false;

    /// Acts during the next physics step.
    void AddForce(Vector3 force) { m_force += force; }

private:
    friend class PhysicsWorld;

    void OnEnabled() override;
    void OnDisabled() override;
    void Integrate(float seconds);

    Vector3 m_force{0};
};

namespace Physics {

/// One bit for each layer. By default rays pass through layer 2.
inline constexpr std::uint32_t DefaultLayers = ~(1u << 2);

/// One hit for each collider on the way, triggers included, nearest first. A ray does not hit a solid it starts in.
std::vector<RayHit> CastAll(const Ray& ray, float length = Unlimited, std::uint32_t layers = DefaultLayers);
std::optional<RayHit> Cast(const Ray& ray, float length = Unlimited, std::uint32_t layers = DefaultLayers);

} // namespace Physics

void RegisterPhysicsComponents();

} // namespace Nimbus
