/*
 * Checks the effect behaviours on live entities: a test adds a component, sets its public fields,
 * steps the engine and then reads transforms, materials, layers or events. Fields are set between
 * adding a component and the first step, so most behaviours must not act on them before a frame
 * runs. The Lights fixture adds a tagged entity that becomes the main camera once a test gives it
 * a Camera. Some tests touch state that outlives their entities, such as the frozen clock and the
 * event handlers, and they undo this themselves before they end.
 */
#include "base/Clock.h"
#include "engine/camera/CameraFade.h"
#include "engine/effects/CameraEffects.h"
#include "engine/effects/EffectBehaviours.h"
#include "engine/effects/FollowBehaviours.h"
#include "framework/core/EventManager.h"
#include "platform/core/Time.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "tests/engine/effects/EffectFixture.h"

namespace Nimbus {
namespace {

using namespace testing;

class Behaviours : public EffectTest {
protected:
    // The position is set before the caller adds a component, so a behaviour that remembers its
    // starting place on being added remembers this one.
    static Entity& At(Vector3 position, const std::string& name = "object") {
        Entity& go = Entity::Create(name);
        go.GetTransform().SetPosition(position);
        return go;
    }

    // Each call makes a material of its own, so a scale or offset written on one object does not
    // show up on another in the same test.
    static Renderer& Painted(Entity& go) {
        auto& renderer = go.AddComponent<MeshRenderer>();
        renderer.SetSharedMaterial(Material::Create("Nimbus/Unlit"));
        return renderer;
    }

    /// Steps frames of that length until that much game time has passed.
    void RunFor(float seconds, float frame = FrameSeconds) {
        // The end is fixed once, from game time. With 1 second and frames of 0.25 this steps four
        // times; the tolerance stops a sum that lands a hair below the end from costing a fifth
        // frame. A time that is no multiple of the frame runs over by less than one frame.
        const double end = Time::Now() + seconds;
        while (Time::Now() + Time::Tolerance < end) {
            Step(1, frame);
        }
    }
};

TEST_F(Behaviours, FollowingOneAxisKeepsTheOthersWhereTheRuleWasChosen) {
    Entity& target = At({5, 6, 7}, "target");
    auto& follow = At({1, 2, 3}).AddComponent<NBFollowPosition>();
    follow.target = target.GetTransform();
    // Only y is taken from the target at (5, 6, 7), so the follower goes from (1, 2, 3) to (1, 6,
    // 3).
    follow.limitFollow = NBFollowPosition::Follow::Y;
    Step();
    EXPECT_THAT(follow.GetTransform().Position(), IsNear(1, 6, 3));
    target.GetTransform().SetPosition({8, 9, 10});
    Step();
    EXPECT_THAT(follow.GetTransform().Position(), IsNear(1, 9, 3));

    // Changing the rule holds the other axes at their values of that moment: y stays at the 9
    // reached under the previous rule and does not fall back to the starting 2.
    follow.limitFollow = NBFollowPosition::Follow::X;
    Step();
    EXPECT_THAT(follow.GetTransform().Position(), IsNear(8, 9, 3));
    follow.limitFollow = NBFollowPosition::Follow::All;
    // The rule now covers z as well, but the suspension is set before the next frame, so z has to
    // stay at 3. It reaches 10 in the first frame after the suspension is lifted, without the rule
    // being chosen again.
    follow.mSuspend = true;
    Step();
    EXPECT_THAT(follow.GetTransform().Position(), IsNear(8, 9, 3));
    follow.mSuspend = false;
    Step();
    EXPECT_THAT(follow.GetTransform().Position(), IsNear(8, 9, 10));
}

TEST_F(Behaviours, AnIntervalOnlyHoldsBackTheStartOfFollowing) {
    // With the clock frozen, the real time that the test takes to run cannot use up the interval.
    Clock::Freeze(Clock::UtcNow());
    Entity& target = At({0, 0, 0}, "target");
    auto& follow = At({1, 1, 1}).AddComponent<NBFollwScale>();
    follow.target = target.GetTransform();
    follow.mInterval = 500;
    target.GetTransform().SetLocalScale(Vector3(3));
    // The interval counts in milliseconds: 0.01 + 0.45 = 0.46 seconds is still short of 500, and
    // the next 0.1 brings it to 0.56 and starts the following.
    Step(1, 0.01f);
    Step(1, 0.45f);
    EXPECT_THAT(follow.GetTransform().LocalScale(), IsNear(1, 1, 1));
    Step(1, 0.1f);
    EXPECT_THAT(follow.GetTransform().LocalScale(), IsNear(3, 3, 3));
    // Once following has started the interval no longer counts, so a new scale arrives within a
    // single frame of 0.01 seconds.
    target.GetTransform().SetLocalScale(Vector3(2));
    Step(1, 0.01f);
    EXPECT_THAT(follow.GetTransform().LocalScale(), IsNear(2, 2, 2));
    // The checks above are EXPECT, which carry on after a failure, so this line is still reached.
    // An ASSERT would return early and leave the clock frozen for the tests that follow.
    Clock::Thaw();
}

TEST_F(Behaviours, FollowingRotationCopiesTheWholeOrOnlyTheHeading) {
    Entity& target = At({0, 0, 0}, "target");
    target.GetTransform().SetLocalEulerAngles({10, 20, 30});
    auto& whole = At({0, 0, 0}).AddComponent<NBFollowRotation>();
    whole.target = target.GetTransform();
    auto& heading = At({0, 0, 0}).AddComponent<NBFollowRotation>();
    // The own tilt of 5 tells the cases apart: copying just the heading gives (5, 20, 0), while a
    // full copy would give (10, 20, 30) and a reset of the other axes would lose the 5.
    heading.GetTransform().SetLocalEulerAngles({5, 0, 0});
    heading.target = target.GetTransform();
    heading.isAngle = true;
    heading.limitFollow = NBFollowRotation::Follow::Y;
    Step();
    EXPECT_THAT(whole.GetTransform().EulerAngles(), IsNear(10, 20, 30));
    EXPECT_THAT(heading.GetTransform().LocalEulerAngles(), IsNear(5, 20, 0));
}

TEST_F(Behaviours, AFlipBookShowsTheFrameOfTheTime) {
    Entity& go = At({0, 0, 0});
    Renderer& renderer = Painted(go);
    go.AddComponent<UVdh>();
    RunFor(1, 0.25f);
    // A scale of 0.25 on both axes shows one cell of a grid of four by four. The x offset is the
    // frame number times the cell width, 5 × 0.25 = 1.25, and is not wrapped back below 1. The y
    // offset moves by whole rows, 5 / 4 = 1 row, and downwards, hence -0.25.
    const auto material = renderer.SharedMaterial();
    EXPECT_EQ(material->TextureScale(), Vector2(0.25f, 0.25f));
    // Frame 5: the second column of the second row.
    EXPECT_NEAR(material->TextureOffset().x, 1.25f, 1e-5f);
    EXPECT_NEAR(material->TextureOffset().y, -0.25f, 1e-5f);
}

TEST_F(Behaviours, EmptyGridsAndMissingSlotsAreSkipped) {
    Entity& grid = At({0, 0, 0});
    Renderer& flipped = Painted(grid);
    // A grid without columns has no cell width, as that would be 1 / 0. The behaviour has to leave
    // the material alone, which the unchanged scale of (1, 1) shows.
    grid.AddComponent<UVdh>().countX = 0;
    Entity& scrolled = At({0, 0, 0});
    Renderer& renderer = Painted(scrolled);
    auto& scroller = scrolled.AddComponent<SMUVScroller>();
    // The painted renderer has one material, in slot 0, so slot 1 names nothing.
    scroller.targetMaterialSlot = 1;
    RunFor(0.5f);
    EXPECT_EQ(flipped.SharedMaterial()->TextureScale(), Vector2(1, 1));
    EXPECT_EQ(renderer.SharedMaterial()->TextureOffset(), Vector2(0, 0));

    // The time counts on while the slot is missing.
    scroller.targetMaterialSlot = 0;
    // Half a second without a slot and one second with it make 1.5 seconds, which at half a unit a
    // second gives 0.75. If the time had stood still while the slot was missing, the offset would
    // be about 0.5, well outside the tolerance.
    RunFor(1);
    EXPECT_NEAR(renderer.SharedMaterial()->TextureOffset().y, 0.75f, 0.05f);
}

class Lights : public Behaviours {
protected:
    // Only the tag is given here. The Camera component is left to the tests, so that one of them
    // can run without a main camera.
    Lights() { At({0, 0, 0}, "camera").SetTag(std::string(Camera::MainTag)); }

    // The colour runs from the first to the second over one second. Tests pass the same colour
    // twice, which keeps the overlay steady, so their checks do not depend on the exact frame.
    NcLightEffect& Light(Color from, Color to) {
        auto& light = At({0, 0, 0}, "light").AddComponent<NcLightEffect>();
        light.lightColorCure.keys = {{0, from}, {1, to}};
        light.m_fDurationTime = 1;
        return light;
    }

    /// What the main camera's overlay paints now; clear while it is off.
    static Color Shown() {
        // The component is looked up anew on each call because the light effects bring it in while
        // the test runs. The entity named "camera" must exist, as the result of Find is used
        // without a check.
        const auto* fade = Entity::Find("camera")->GetComponent<CameraFade>();
        return fade && fade->Enabled() ? fade->CurrentScreenOverlayColor : Colors::Clear;
    }
};

TEST_F(Lights, BlackNeverReachesTheOverlayAndTheNewestLightShows) {
    Entity::Find("camera")->AddComponent<Camera>();
    // Black is raised to m_lowColor on each channel before it is painted, so this is the darkest
    // colour to expect.
    const Color low(NcLightEffect::m_lowColor, NcLightEffect::m_lowColor, NcLightEffect::m_lowColor, 1);
    NcLightEffect& first = Light(Colors::Black, Colors::Black);
    Step();
    EXPECT_EQ(Shown(), low);

    // The newer light takes the overlay over and the older one is told to stop showing, though it
    // stays in the list.
    NcLightEffect& second = Light(Colors::Red, Colors::Red);
    Step();
    EXPECT_FALSE(first.m_bShow);
    Step(3);
    EXPECT_EQ(Shown(), Colors::Red);

    // Handing back takes two frames here: in the first the older light gets m_bShow again, and in
    // the second its colour is on the overlay.
    second.GetEntity().Destroy();
    Step();
    EXPECT_TRUE(first.m_bShow);
    Step();
    EXPECT_EQ(Shown(), low);
    EXPECT_THAT(NcLightEffect::lightEffects, SizeIs(1));
    // lightEffects is static, so a light that stayed in it would reach into later tests. When the
    // last one leaves, the overlay goes off too.
    first.GetEntity().Destroy();
    Step();
    EXPECT_THAT(NcLightEffect::lightEffects, IsEmpty());
    EXPECT_EQ(Shown(), Colors::Clear);
}

TEST_F(Lights, WithoutAMainCameraALightIsReportedAndDoesNothing) {
    Light(Colors::Red, Colors::Red);
    // Two frames but a single expected message: the missing camera is reported once and not again
    // each frame. The light does not enter the shared list either.
    Step(2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("未找到主摄像机")));
    EXPECT_EQ(Shown(), Colors::Clear);
    EXPECT_THAT(NcLightEffect::lightEffects, IsEmpty());
}

TEST_F(Behaviours, ACameraEffectPlaysItsCurvesOnTheCameraAndPutsItBack) {
    Entity& camera = At({1, 2, 3}, "camera");
    camera.SetTag(std::string(Camera::MainTag));
    camera.AddComponent<Camera>();
    Entity& effect = At({0, 0, 0}, "effect");
    auto& curves = effect.AddComponent<CurveAnimation>();
    // The curve rises from 0 to 1 within a second and is multiplied by (0, 5, 0), so the camera is
    // lifted by up to 5 on y from its starting 2.
    curves.settings.curves = {{CurveAnimation::Target::Position, {0, 5, 0}, {{0, 0}, {1, 1}}}};
    curves.settings.autoDestruct = true;
    auto& shaker = effect.AddComponent<NcCameraEffect>();
    RunFor(0.5f);
    EXPECT_EQ(shaker.GetAnimationState(), EffectBehaviour::Running);
    EXPECT_GT(camera.GetTransform().Position().y, 3);
    // The effect's own curves end it, and the copy on the camera goes with it.
    const Ref<Entity> alive = effect;
    // This goes to 1.5 seconds, past the curve's end at 1. The effect's entity is destroyed, while
    // the camera only loses the copied animation and returns to where it stood.
    RunFor(1);
    EXPECT_FALSE(alive);
    EXPECT_FALSE(camera.IsDestroyed());
    EXPECT_THAT(camera.GetTransform().Position(), IsNear(1, 2, 3));
    EXPECT_FALSE(camera.GetComponent<CurveAnimation>());
}

TEST_F(Behaviours, ADistanceSetsTheNamedPropertiesOnce) {
    using Data = NBEffectDiyScaleData;
    Entity& sparks = At({0, 0, 0}, "sparks");
    auto& emitter = sparks.AddComponent<ParticleSystem>();
    auto& scale = At({0, 0, 0}).AddComponent<NBEffectDiyScale>();
    // Each property becomes the initial value plus the distance times the company value: startSize
    // is 1 + 4 × 0.5 = 3, and the z of localScale is 0 + 4 × 2 = 8.
    scale.mDis = 4;
    Data size{.Obj = sparks,
              .mComponentType = Data::ComponentType::ParticleSystem,
              .mPropertyType = Data::PropertyType::startSize,
              .initValueFloat = 1,
              .companyValueFloat = 0.5f};
    Data stretch{.Obj = sparks,
                 .comp = "Transform",
                 .propertyVar = "localScale",
                 .mValueType = Data::valueType::eVector3,
                 .initValueVec3 = {1, 1, 0},
                 .companyValueVec3 = {0, 0, 2}};
    // Three entries that cannot be applied: a component the object lacks, a field that does not
    // exist and an entry without an object. They come first in the list, so the test also shows
    // that they do not keep the later ones from being applied.
    Data absent{.Obj = sparks, .comp = "Light", .propertyVar = "intensity"};
    Data unnamed{.Obj = sparks, .comp = "ParticleSystem", .propertyVar = "noSuchField"};
    Data lost{.mComponentType = Data::ComponentType::Transform, .mPropertyType = Data::PropertyType::localScale};
    scale.diyDatas = {absent, unnamed, lost, size, stretch};
    Step();
    EXPECT_FLOAT_EQ(emitter.startSize, 3);
    EXPECT_THAT(sparks.GetTransform().LocalScale(), IsNear(1, 1, 8));
    // An entry chosen by enum has its component and property names filled in. This is read from
    // the component's list because the assignment copied the local entries.
    EXPECT_EQ(scale.diyDatas[3].comp, "ParticleSystem");
    EXPECT_EQ(scale.diyDatas[3].propertyVar, "startSize");
}

TEST_F(Behaviours, APlayEffectCreatesItsEffectAfterItsOwnEnd) {
    auto& player = At({0, 0, 0}).AddComponent<NcPlayEffect>();
    player.mAniID = Glow;
    player.mDelayTime = 0.1f;
    player.mLayer = NcPlayEffect::Layers::BattleObject;
    Step();
    // The player is gone after one frame and Glow must still appear, so neither the delay nor the
    // creation may depend on the player's entity.
    player.GetEntity().Destroy();
    EXPECT_TRUE(StepUntil([] { return Entity::Find("Glow"); }));
    EXPECT_EQ(Entity::Find("Glow")->Layer(), ELayer::Layer_MainPlayer);
}

TEST_F(Behaviours, ASoulExplodesAtItsTargetOrVanishesAfterFourSeconds) {
    std::vector<std::uint32_t> souls;
    const GlobalEventHandler handler = [&](EEvent, ValueSpan arguments) {
        souls.push_back(arguments[1].To<std::uint32_t>());
    };
    // The event manager is shared and the handler holds the local vector by reference, so it has
    // to be cleared before the test returns.
    EventManager::instance().AddHandler(handler, {EEvent::FightHead_Show_Soul_Explosion});
    for (const float distance : {20.0f, 900.0f}) {
        Entity& soul = At({0, 0, 0}, "soul");
        // Gravity would pull the body off its straight line to the target.
        soul.AddComponent<RigidBody>().useGravity = false;
        soul.AddComponent<FlyEffect>().fireEffect({distance, 0, 0}, 7);
        const Ref<Entity> alive = soul;
        RunFor(FlyEffect::LifeSeconds - 0.5f);
        // Half a second before the lifetime ends, the soul should still exist just when its target
        // lies beyond ArriveDistance. One second later it must be gone in both cases.
        EXPECT_EQ(static_cast<bool>(alive), distance > FlyEffect::ArriveDistance);
        RunFor(1);
        EXPECT_FALSE(alive);
    }
    EventManager::instance().ClearHandler(EEvent::FightHead_Show_Soul_Explosion);
    // Two souls flew but one event came, carrying the 7 given to fireEffect: a soul that runs out
    // of time vanishes without an explosion.
    EXPECT_THAT(souls, ElementsAre(7));
}

TEST_F(Behaviours, APreEffectPassesEveryDepthTestOnItsLayerOnly) {
    for (const int layer : {ELayer::Layer_PreEffect, ELayer::Layer_Default}) {
        Entity& go = At({0, 0, 0});
        // The layer has to be set before the component is added, because the material is checked
        // without a step in between: the component does its work on being added.
        go.SetLayer(layer);
        Renderer& renderer = Painted(go);
        go.AddComponent<NcPreEffect>();
        EXPECT_EQ(renderer.SharedMaterial()->GetInt("_ZTestPreEffect"), layer == ELayer::Layer_PreEffect ? 8 : 0);
    }
}

TEST_F(Behaviours, AnAutoMoveGoesItsDistanceAfterItsDelay) {
    Entity& parent = At({10, 0, 0}, "parent");
    Entity& go = Entity::Create("mover", &parent);
    auto& move = go.AddComponent<NBEffectAutoMove>();
    move.delayTime = 0.2f;
    move.totalTime = 0.3f;
    // The direction has length 2 and the distance is 3, yet the object ends at z = 3 and not 6, so
    // the length of the direction does not count. The parent at x = 10 shows that the move is made
    // in local space.
    move.dir = {0, 0, 2};
    move.mDis = 3;
    // 0.15 seconds lie within the delay of 0.2. The later 0.75 lie past the delay and the move
    // together, which end at 0.5.
    RunFor(0.15f);
    EXPECT_THAT(go.GetTransform().LocalPosition(), IsNear(0, 0, 0));
    RunFor(0.6f);
    EXPECT_THAT(go.GetTransform().LocalPosition(), IsNear(0, 0, 3));
}

TEST_F(Behaviours, AFixedWorldRotationIgnoresItsParent) {
    Entity& parent = At({0, 0, 0}, "parent");
    Entity& go = Entity::Create("fixed", &parent);
    go.AddComponent<FixedWorldRotation>().m_eulerAngles = {0, 45, 0};
    // The parent turns after the child has its angles. A child that just kept its local rotation
    // would turn along with it.
    parent.GetTransform().SetEulerAngles({0, 90, 0});
    RunFor(0.1f);
    EXPECT_THAT(go.GetTransform().EulerAngles(), IsNear(0, 45, 0));
}

} // namespace
} // namespace Nimbus
