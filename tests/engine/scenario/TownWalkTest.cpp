/*
 * Plays through a whole stretch of a scene: a mounted character walks, changes its parts on the
 * way, is hit by effects, arrives and is clicked. Further tests load levels while effects or parts
 * are still on their way. Much of the work finishes some frames after it is asked for, so the
 * tests run frames until a condition holds. References to entities turn false when the entity is
 * destroyed, and weak pointers expire when an effect is released, which is how the tests see that
 * something is gone.
 */
#include "engine/camera/NBSceneCamera.h"
#include "engine/effects/EffectHelper.h"
#include "engine/effects/Registration.h"
#include "framework/oper/NBQueue.h"
#include "platform/animation/Animation.h"
#include "platform/core/Engine.h"
#include "platform/physics/Physics.h"
#include "resources/loading/NBResourceManager.h"
#include "tests/engine/scene/SceneFixture.h"
#include "tests/support/graphics/GraphicsTest.h"

namespace Nimbus {
namespace {

using namespace testing;
using namespace NBAvatarPartType;

/// Effect ids of the sample art.
enum : std::uint32_t { Hit = 240001, Fireball = 240003 };

class TownWalk : public SceneFixture<GraphicsTest> {
protected:
    TownWalk() : SceneFixture(640, 360) { RegisterEffectComponents(); }

    static bool Plays(const SceneCharacter& character, int part, std::string_view clip) {
        // Nothing here is checked for null, so the part must be present and its model loaded
        // before this is asked.
        return character.GetAvatarPartByType(part)->RealModel()->GetComponent<Animation>()->IsPlaying(clip);
    }
};

TEST_F(TownWalk, ARiderCrossesTheSquareIsHitByAFireballAndIsClicked) {
    ASSERT_TRUE(Load());
    ASSERT_GE(progress.size(), 8u);
    EXPECT_FLOAT_EQ(progress.front(), 0.1f);
    EXPECT_FLOAT_EQ(progress.back(), 0.9f);

    const CharacterPtr rider = AddCharacter(1);
    Dress(*rider, {Part(MOUNT, Sample::Ram), Part(CLOTH, Sample::Trainer), Part(HEAD, Sample::Hat)});
    EXPECT_TRUE(
        rider->GetAvatarPartByType(CLOTH)->GameObject()->IsWithin(*rider->GetAvatarPartByType(MOUNT)->RealModel()));
    NBSceneCamera& rig = AddCameraRig();
    rig.m_Distance = 8;
    rig.m_Height = 5;
    rig.CameraFollowImmediately(rider);
    rig.SetFollowEnable(true);
    const Camera& camera = *rig.main;

    // Round the fountain at the origin, from the south of the square to its north.
    rider->MoveTo({0, 0, 5}, 2);
    RunFrames(20);
    EXPECT_TRUE(Plays(*rider, MOUNT, "Run"));
    SaveScreenshot("town_walk_sets_out");
    // Refers to the entity and not to the part, so it turns false once the old mount is really
    // gone.
    const Ref<Entity> firstMount = rider->GetAvatarPartByType(MOUNT)->GameObject();
    // The new mount carries the camera's bind point, so the camera is told again, as the world does.
    rider->AddAvatarParts([&](const std::shared_ptr<NBAvatar>&) { rig.CameraFollow(rider); },
                          {Part(MOUNT, Sample::Ram), Part(CLOTH, Sample::Trainer), Part(BACK, Sample::Pack)});
    // Waits for both halves of the change: the pack is shown and the old mount destroyed. Until
    // then the rider may still have parts of the old set.
    ASSERT_TRUE(RunUntil([&] {
        const AvatarPartPtr pack = rider->GetAvatarPartByType(BACK);
        return pack && pack->Visible() && !firstMount;
    }));

    // A fireball flies to the rider's chest; where it lands a hit hangs on the rider's head.
    const EffectPtr fireball = NBU3dEffect::Create(Fireball, Vector3(6, 3, rider->Position().z));
    // The flight ends with the fireball's entity being destroyed, so this reference turning false
    // is the sign that it has landed.
    const Ref<Entity> flight = fireball->GameObject();
    EffectHelper::FlyFromTo(fireball.get(), fireball->Position(), rider->GetSkeleton(ESkeleton::eChest)->Position(), 6,
                            0.3f);
    RunFrames(8);
    // Eight frames on, the fireball must be loaded and still flying, or the picture below would
    // show nothing.
    ASSERT_TRUE(flight && fireball->EffectGo());
    SaveScreenshot("town_walk_fireball");
    ASSERT_TRUE(RunUntil([&] { return !flight; }));
    const EffectPtr hit = EffectHelper::CreateEffect(Hit, rider.get(), 1, static_cast<int>(ESkeleton::eHeadPoint));
    Transform* head = rider->GetSkeleton(ESkeleton::eHeadPoint);
    ASSERT_TRUE(RunUntil([&] { return hit->EffectGo(); }));
    EXPECT_EQ(hit->Parent(), head);
    // The rider is still moving, so after four frames a zero distance to the head point shows that
    // the hit travels along.
    RunFrames(4);
    ASSERT_TRUE(hit->EffectGo());
    EXPECT_THAT(hit->EffectGo()->GetTransform().Position() - head->Position(), IsNear(0, 0, 0));
    SaveScreenshot("town_walk_hit");

    // Starts at the largest value, so the first frame's distance replaces it. The condition below
    // also records the minimum while it waits for the move to end.
    float nearest = Unlimited;
    ASSERT_TRUE(RunUntil([&] {
        nearest = std::min(nearest, glm::length(rider->Position()));
        return !rider->MoveActionMgr->CurrentAction();
    }));
    // The fountain stands at the origin, on the straight way across. A rider who walked through it
    // would come close to 0, so a minimum above 1.5 shows the detour.
    EXPECT_GT(nearest, 1.5f);
    EXPECT_NEAR(rider->Position().z, 5, 0.01f);
    EXPECT_TRUE(Plays(*rider, MOUNT, "Idle"));
    const Vector3 seen = camera.WorldToViewport(rider->GetCameraTarget()->Position());
    // The middle of the view is (0.5, 0.5). A target seen at (0.6, 0.5) is 0.1 away and passes,
    // while (0.6, 0.62) is about 0.156 away and fails.
    EXPECT_LT(glm::distance(Vector2(seen), Vector2(0.5f)), 0.15f);
    RunFrames(1);
    SaveScreenshot("town_walk_arrives");

    ElementPtr clicked;
    int kind = -1;
    scene->sign->interactive().AddListener([&](int interaction, const ElementPtr& element, Vector3) {
        kind = interaction;
        clicked = element;
    });
    // The aim is 0.6 above the rider's position, so the ray meets the body and not the ground at
    // its feet. The layer mask leaves colliders on other layers out.
    const Vector3 onScreen = camera.WorldToScreen(rider->Position() + Vector3(0, 0.6f, 0));
    const auto ray = Physics::Cast(camera.ScreenRay(onScreen), Unlimited, 1u << ELayer::Layer_GameObject);
    ASSERT_TRUE(ray);
    NBBehaviour* behaviour = ray->collider->GetEntity().GetComponent<NBBehaviour>();
    ASSERT_TRUE(behaviour);
    // The handler is called directly with the point that was hit, so no mouse input is needed.
    behaviour->WeOnMouseUpAsButton(0, ray->point);
    EXPECT_EQ(clicked, rider);
    EXPECT_EQ(kind, EngineSceneSignal::Click);
}

using Switches = SceneFixture<EngineTest>;

TEST_F(Switches, EffectsInMidLoadOrMidPlayLeaveNothingWhenTheLevelGoes) {
    RegisterEffectComponents();
    ASSERT_TRUE(Load());
    // Two frames let the scene settle before entities are counted; the loop does the same after
    // each load, so the counts can be compared.
    RunFrames(2);
    const std::size_t before = EntityCount();
    std::vector<std::weak_ptr<NBU3dEffect>> effects;
    // Makes 101 rounds. Rounds 0, 10 and so on up to 100 add a fireball, so 112 effects are
    // tracked in the end.
    for (int i = 0; i <= 100; ++i) {
        // With the resources unloaded, the next effect has to load afresh and is still loading
        // when the level goes.
        NBEngine::resMgr()->UnloadAll(true);
        // One still loading, and now and then one forgotten while it plays.
        effects.push_back(NBU3dEffect::Create(Hit));
        if (i % 10 == 0) {
            effects.push_back(NBU3dEffect::Create(Fireball, Vector3(0, 1, -5)));
            // An effect that has expired ends the wait too. Asking that first keeps the second
            // half from using an empty pointer.
            RunUntil([&] { return effects.back().expired() || effects.back().lock()->EffectGo(); });
        }
        ASSERT_TRUE(Load());
        RunFrames(2);
    }
    EXPECT_EQ(EntityCount(), before);
    EXPECT_TRUE(std::ranges::all_of(effects, [](const auto& effect) { return effect.expired(); }));

    // Only one that asks to survives.
    const EffectPtr kept = NBU3dEffect::Create(Fireball, nullptr, true);
    ASSERT_TRUE(RunUntil([&] { return kept->EffectGo(); }));
    ASSERT_TRUE(Load());
    EXPECT_TRUE(kept->EffectGo());
    // Since level loads pass this effect by, it has to be destroyed by hand before the entity
    // count returns to its old value.
    kept->Destroy();
    RunFrames(1);
    EXPECT_EQ(EntityCount(), before);
}

TEST_F(Switches, APartWaitingToBeHungGoesThroughALevelLoadWithItsCharacter) {
    ASSERT_TRUE(Load());
    const CharacterPtr rider = AddCharacter(1);
    Dress(*rider, {Part(CLOTH, Sample::Trainer)});
    bool dressed = false;
    rider->AddAvatarParts([&](const std::shared_ptr<NBAvatar>&) { dressed = true; }, {Part(HEAD, Sample::Hat)});
    // The part is listed on the character before it is visible, and this test needs the moment in
    // between. The check below fails if that moment has passed.
    ASSERT_TRUE(RunUntil([&] { return rider->GetAvatarPartByType(HEAD) != nullptr; }));
    const AvatarPartPtr hat = rider->GetAvatarPartByType(HEAD);
    ASSERT_FALSE(hat->Visible());
    // The next level comes in before the hat is hung on the body.
    Engine::Current().DestroyLevel();
    // The callback must still come although the level was destroyed while the part was waiting.
    ASSERT_TRUE(RunUntil([&] { return dressed; }));
    ASSERT_TRUE(hat->IsExist());
    EXPECT_TRUE(hat->Visible());
    EXPECT_TRUE(hat->GameObject()->IsWithin(*rider->GetAvatarPartByType(CLOTH)->RealModel()));
}

} // namespace
} // namespace Nimbus
