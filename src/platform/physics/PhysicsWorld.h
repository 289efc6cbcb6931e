/*
 * Holds the physics state that outlives a step: the live colliders and bodies, and the trigger
 * pairs of the last two searches. Run moves, searches and reports; the casts only read the
 * collider list.
 */
#pragma once

#include "platform/core/Engine.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Entity.h"
#include "platform/physics/Physics.h"

namespace Nimbus {

/// The live colliders and bodies, in the order of enabling. Private to the physics library.
class PhysicsWorld final : public System {
public:
    void Run(Phase phase) override;

    std::vector<RayHit> CastAll(const Ray& ray, float length, std::uint32_t layers) const;
    std::optional<RayHit> Sweep(const Collider& moving, Vector3 motion) const;

    std::vector<Collider*> colliders;
    std::vector<RigidBody*> bodies;

private:
    struct Overlap {
        // Refs, as a pair is kept into the next step and a collider may be destroyed before that.
        Ref<Collider> trigger;
        Ref<Collider> other;

        bool operator==(const Overlap&) const = default;
    };

    void FindMovers();
    void FindOverlaps();
    void TestPair(Collider& trigger, const CollisionShape& volume, Collider& other);
    static void Report(const Overlap& overlap, void (CollisionListener::*event)(Collider&));

    std::vector<Collider*> m_movers;
    std::vector<Overlap> m_overlaps;
    std::vector<Overlap> m_formerOverlaps;
};

/// By index, since a listener may add and destroy components.
template <class Call>
void TellListeners(const Entity& entity, Call call) {
    for (std::size_t i = 0; i < entity.Components().size();) {
        Component* component = entity.Components()[i];
        if (auto* listener = dynamic_cast<CollisionListener*>(component)) {
            Guarded([&] { call(*listener); });
        }
        // A destroyed component has left the list, so the next one is now at the same index: when
        // A of A, B, C goes, B is at 0.
        i += component->IsDestroyed() ? 0 : 1;
    }
}

} // namespace Nimbus
