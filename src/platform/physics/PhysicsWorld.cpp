/*
 * Runs the physics step and answers casts against the live colliders. In a step the bodies move
 * first, then FindMovers marks which colliders may have moved, FindOverlaps collects the touching
 * trigger pairs, and last the listeners hear of the differences from the step before. That order
 * counts: the marks must come from the new poses, and listeners may change the scene, so they run
 * when the search is over.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/core/Time.h"
#include "platform/physics/CollisionShape.h"

#include <algorithm>
#include <cmath>

namespace Nimbus {

void PhysicsWorld::Run(Phase phase) {
    if (phase != Phase::Physics) {
        return;
    }
    for (RigidBody* body : bodies) {
        body->Integrate(Time::Delta());
    }
    // The pairs of the last step become the former ones. If they were {A, B} and the new ones are
    // {B, C}, A exits, B stays and C enters.
    m_formerOverlaps.swap(m_overlaps);
    m_overlaps.clear();
    FindMovers();
    FindOverlaps();

    for (const Overlap& overlap : m_formerOverlaps) {
        if (std::ranges::count(m_overlaps, overlap) == 0) {
            Report(overlap, &CollisionListener::OnTriggerExit);
        }
    }
    for (const Overlap& overlap : m_overlaps) {
        const bool known = std::ranges::count(m_formerOverlaps, overlap) > 0;
        Report(overlap, known ? &CollisionListener::OnTriggerStay : &CollisionListener::OnTriggerEnter);
    }
}

std::vector<RayHit> PhysicsWorld::CastAll(const Ray& ray, float length, std::uint32_t layers) const {
    std::vector<RayHit> hits;
    if (ray.direction == Vector3(0) || !std::isfinite(glm::length(ray.origin + ray.direction))) {
        return hits;
    }
    for (Collider* collider : colliders) {
        const CollisionShape* shape = layers >> collider->GetEntity().Layer() & 1 ? collider->Shape() : nullptr;
        if (std::optional<RayHit> hit = shape ? shape->Cast(ray, length) : std::nullopt) {
            hit->collider = collider;
            hits.push_back(*hit);
        }
    }
    // Stable, so that hits at equal distances keep the order of enabling.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

std::optional<RayHit> PhysicsWorld::Sweep(const Collider& moving, Vector3 motion) const {
    const CollisionShape* own = moving.Shape();
    if (!own) {
        return std::nullopt;
    }
    Bounds path = own->WorldBounds();
    // The box around the start and the end of a straight move holds all between, so what lies
    // outside it needs no costly sweep.
    path.Include(Bounds{path.center + motion, path.size});
    std::optional<RayHit> nearest;
    for (Collider* collider : colliders) {
        const bool solid = !collider->isTrigger && !collider->GetEntity().IsWithin(moving.GetEntity());
        const CollisionShape* shape = solid ? collider->Shape() : nullptr;
        const auto hit = shape && shape->WorldBounds().Overlaps(path) ? own->Sweep(motion, *shape) : std::nullopt;
        if (hit && (!nearest || hit->distance < nearest->distance)) {
            nearest = hit;
            nearest->collider = collider;
        }
    }
    return nearest;
}

void PhysicsWorld::FindMovers() {
    m_movers.clear();
    for (Collider* collider : colliders) {
        const Transform& transform = collider->GetTransform();
        const Collider::Pose pose{transform.Position(), transform.Rotation()};
        // A collider seen for the first time has no former pose and does not count as shifted. One
        // below a RigidBody counts as moving even while it rests.
        const bool shifted = collider->m_formerPose && pose != *collider->m_formerPose;
        collider->m_formerPose = pose;
        collider->m_moving = shifted || dynamic_cast<CharacterController*>(collider) ||
                             collider->GetEntity().GetComponentInParent<RigidBody>();
        if (collider->m_moving) {
            m_movers.push_back(collider);
        }
    }
}

void PhysicsWorld::FindOverlaps() {
    for (Collider* trigger : colliders) {
        const CollisionShape* volume = trigger->isTrigger ? trigger->Shape() : nullptr;
        if (!volume) {
            continue;
        }
        // Only pairs with a moving side are tested here: a moving trigger meets all colliders, a
        // resting one just the movers.
        for (Collider* other : trigger->m_moving ? colliders : m_movers) {
            TestPair(*trigger, *volume, *other);
        }
    }
    // Neither side found these again above, but they may still touch.
    for (const Overlap& former : m_formerOverlaps) {
        // A pair with a dead side is dropped. One whose trigger is no longer a trigger is dropped
        // too, and so gets its exit.
        const auto resting = [](const Ref<Collider>& side) { return side && side->IsLive() && !side->m_moving; };
        const bool retest = resting(former.trigger) && resting(former.other) && former.trigger->isTrigger;
        if (const CollisionShape* volume = retest ? former.trigger->Shape() : nullptr) {
            TestPair(*former.trigger, *volume, *former.other);
        }
    }
}

void PhysicsWorld::TestPair(Collider& trigger, const CollisionShape& volume, Collider& other) {
    // Two triggers make one pair, which the older of them finds.
    const bool foundByOther = other.isTrigger && other.InstanceId() < trigger.InstanceId();
    // Triggers 3 and 5 give just {3, 5}. A pair in changing order would not equal its former self
    // and would seem to exit and enter again.
    const CollisionShape* shape = foundByOther || &other.GetEntity() == &trigger.GetEntity() ? nullptr : other.Shape();
    if (shape && volume.Touches(*shape)) {
        m_overlaps.push_back({&trigger, &other});
    }
}

void PhysicsWorld::Report(const Overlap& overlap, void (CollisionListener::*event)(Collider&)) {
    const auto tell = [event](const Ref<Collider>& side, const Ref<Collider>& opposite) {
        if (side && opposite && side->IsLive() && opposite->IsLive()) {
            Collider& other = *opposite;
            TellListeners(side->GetEntity(), [&](CollisionListener& listener) { (listener.*event)(other); });
        }
    };
    tell(overlap.trigger, overlap.other);
    // Liveness is tested anew for the second side, as a listener on the first may have destroyed
    // either collider.
    tell(overlap.other, overlap.trigger);
}

} // namespace Nimbus
