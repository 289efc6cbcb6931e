/*
 * Checks particle systems and trails, partly by drawing them and reading pixels and partly by
 * simulating without drawing and counting particles. The fixture's system has a rate of 0, so
 * tests call Emit for an exact number of particles or set a rate themselves. Expected places and
 * sizes follow from speed, time and a scale of 8 pixels a unit. One test counts memory allocations
 * while an effect is hidden, moved and shown again.
 */
#include "platform/core/FieldValue.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/TrailRenderer.h"
#include "tests/support/allocations/Allocations.h"
#include "tests/support/graphics/GraphicsTest.h"

namespace Nimbus {
namespace {

using namespace Colors;

/// The emitter points along +x and emits nothing by itself.
class ParticleTest : public GraphicsTest {
protected:
    ParticleTest() {
        entity.GetTransform().SetEulerAngles({0, 90, 0});
        system.rate = 0;
        system.angle = 0;
        system.startColor = Red;
        renderer.SetSharedMaterial(Material::Create("Nimbus/Effect Tinted"));
    }

    Camera& camera = AddFlatCamera();
    // Must be declared before system and renderer, whose initialisers add components to it.
    Entity& entity = Entity::Create("effect");
    ParticleSystem& system = entity.AddComponent<ParticleSystem>();
    ParticleSystemRenderer& renderer = entity.AddComponent<ParticleSystemRenderer>();
};

TEST_F(ParticleTest, FliesAtItsSpeedWithItsSizeAndStretches) {
    system.SetField("startSpeed", {2.0});
    system.SetField("startSize", {0.5});
    system.simulationSpeed = 2;
    system.Emit(1);
    // Half a second at double simulation speed is one second for the particle, so a speed of 2
    // takes it to x = 2.
    Step(5, 0.1f);
    EXPECT_THAT(PixelAt(camera, {2, 0, 0}), LooksLike(Red));
    EXPECT_EQ(CountPixels(Red), 4 * 4);

    // Freezes the particle at x = 2, so that only its shape changes: 0.5 * 4 = 2 units long, or 16
    // pixels, and still 4 high.
    system.simulationSpeed = 0;
    renderer.mode = ParticleMode::Stretched;
    renderer.SetField("lengthScale", {4.0});
    Step();
    EXPECT_EQ(CountPixels(Red), 16 * 4);
    EXPECT_THAT(PixelAt(camera, {2.9f, 0, 0}), LooksLike(Red));
}

TEST_F(ParticleTest, StaysBehindOnlyInWorldSpace) {
    system.startSpeed = 0;
    for (const bool worldSpace : {false, true}) {
        system.Clear();
        system.worldSpace = worldSpace;
        entity.GetTransform().SetPosition({-2, 0, 0});
        system.Emit(1);
        // The emitter moves after the emission: a particle in local space goes with it to 2, one
        // in world space stays at -2.
        entity.GetTransform().SetPosition({2, 0, 0});
        Step();
        EXPECT_THAT(PixelAt(camera, {worldSpace ? -2 : 2, 0, 0}), LooksLike(Red));
    }
}

TEST_F(ParticleTest, EmitsByRateAndBurstForItsDurationWhateverTheStep) {
    system.rate = 10.25f;
    system.bursts = {{0, 5}, {1.5f, 3}};
    system.duration = 2;
    system.startDelay = 1;
    system.startLifetime = 100;
    system.loop = false;
    for (const int steps : {1, 7, 400}) {
        // Switching the entity off and on starts the system afresh, with no particles and the
        // delay still ahead.
        entity.SetActive(false);
        entity.SetActive(true);
        system.Simulate(0.9f);
        EXPECT_TRUE(system.Particles().empty());
        for (int i = 0; i < steps; ++i) {
            system.Simulate(4.0f / static_cast<float>(steps));
        }
        // Two seconds at 10.25 give 20 whole particles, and the bursts add 5 and 3. The long
        // lifetime keeps them all countable, and the number must not depend on how the 4 seconds
        // are cut up.
        EXPECT_EQ(system.Particles().size(), 28u) << steps;
    }
    system.Simulate(100);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleTest, AbsurdSettingsStayWithinTheLimit) {
    system.duration = 0;
    system.rate = Unlimited;
    system.maxParticles = 50;
    system.startSpeed = std::nanf("");
    system.shape = static_cast<EmitterShape>(9);
    // With a duration of 0 and a huge time step, a loop over cycles or particles must still come
    // to an end.
    system.Simulate(1e30f);
    Step(3);
    EXPECT_LE(system.Particles().size(), 50u);
}

TEST_F(ParticleTest, ATrailFollowsThePathTapersAndRunsOut) {
    auto& trail = Entity::Create("bullet").AddComponent<TrailRenderer>();
    trail.SetSharedMaterial(renderer.SharedMaterial());
    trail.time = 0.65f;
    trail.startWidth = 2;
    // One unit every 0.1 seconds: when the trail reaches x = 3, its point at -3 is 0.6 seconds
    // old, just within its time.
    for (int x = -3; x <= 3; ++x) {
        trail.GetTransform().SetPosition({x, 0, 0});
        Step(1, 0.1f);
    }
    EXPECT_THAT(PixelAt(camera, {-2, 0, 0}), LooksLike(White));
    // The trail is 1 to either side at its head, so 0.6 off the middle is covered at x = 2.5 but
    // not at the older, narrower x = -2.
    EXPECT_THAT(PixelAt(camera, {-2, 0.6f, 0}), LooksLike(Black));
    EXPECT_THAT(PixelAt(camera, {2.5f, 0.6f, 0}), LooksLike(White));
    // Standing still for 0.8 seconds outlasts the 0.65 that a point lives.
    Step(8, 0.1f);
    EXPECT_EQ(CountPixels(White), 0);

    trail.GetTransform().SetPosition({-3, 2, 0});
    // Called after the jump, so that no stripe joins the old place to the new one.
    trail.Clear();
    Step();
    EXPECT_EQ(CountPixels(White), 0);
}

// A shown battle keeps its effects for the next shot: hidden and out of the tree, then under another fighter and seen.
TEST_F(ParticleTest, AnEffectThatIsKeptAndShownAgainAllocatesNothing) {
    auto& trail = Entity::Create("trail", &entity).AddComponent<TrailRenderer>();
    trail.SetSharedMaterial(renderer.SharedMaterial());
    Entity& first = Entity::Create("first fighter");
    Entity& second = Entity::Create("second fighter");
    const auto keepAndShowUnder = [&](Entity& fighter) {
        entity.SetParent(nullptr);
        entity.SetActive(false);
        entity.SetParent(&fighter);
        entity.SetActive(true);
        system.Emit(3);
        Step();
    };
    // The first round under both fighters may allocate, as buffers and child lists grow; the same
    // round again must find room for everything.
    keepAndShowUnder(first);
    keepAndShowUnder(second);
    const std::size_t warm = AllocationCount();
    keepAndShowUnder(first);
    keepAndShowUnder(second);
    EXPECT_EQ(AllocationCount(), warm);
    // Shows that the effect really came back, child included, so the equal counts do not come from
    // work left undone.
    EXPECT_TRUE(trail.GetEntity().IsActive());
    EXPECT_GT(CountPixels(Red), 0);
}

} // namespace
} // namespace Nimbus
