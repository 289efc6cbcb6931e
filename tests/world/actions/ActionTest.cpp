/*
 * Runs the action routines of ActionHelper on a dressed character and follows them frame by frame.
 * Play() starts a routine whose handle tells whether it still runs, and Playing() reads the
 * animation from the clothing part, so timing and visible result are checked together. Resources
 * load over several frames, which is why the tests wait for a condition with an escape for a
 * routine that ends early.
 */
#include "engine/effects/NBU3dEffect.h"
#include "engine/objects/NBAvatar.h"
#include "resources/loading/NBResourceManager.h"
#include "tests/engine/scene/SceneFixture.h"
#include "world/actions/ActionHelper.h"

namespace Nimbus {
namespace {

using namespace testing;
using namespace NBAvatarPartType;

constexpr std::uint32_t Hit = 240001;
constexpr std::uint32_t Heal = 240002;
/// The trainer's attack lasts 0.8 seconds.
constexpr float AttackSeconds = 0.8f;

class Actions : public SceneFixture<EngineTest> {
protected:
    // The animation is read from the CLOTH part, so the trainer must wear one before an action can
    // be followed.
    Actions() { Dress(*trainer, {Part(CLOTH, Sample::Trainer)}); }

    EAnimName Playing() const { return trainer->GetAvatarPartByType(CLOTH)->CurAnimName; }
    RoutineHandle Play(EAnimName anim, std::uint32_t effect = 0) {
        return Start(ActionHelper::PlayAction(trainer->TAvatar(), anim, effect, ESkeleton::eHeadPoint));
    }

    CharacterPtr trainer = AddCharacter(1);
};

TEST_F(Actions, AnActionPlaysForItsLengthAndThenGoesBackToIdle) {
    const RoutineHandle run = Play(EAnimName::Attack1);
    RunFrames(2);
    EXPECT_EQ(Playing(), EAnimName::Attack1);
    // After 0.65 seconds more the action still has some of its 0.8 left; the 0.3 below carry it
    // past the end.
    RunFrames(static_cast<int>((AttackSeconds - 0.15f) / FrameSeconds));
    EXPECT_TRUE(run.IsRunning());
    EXPECT_EQ(Playing(), EAnimName::Attack1);
    RunFrames(static_cast<int>(0.3f / FrameSeconds));
    EXPECT_FALSE(run.IsRunning());
    EXPECT_EQ(Playing(), EAnimName::Idle);
}

TEST_F(Actions, TheActionEndsInTheFrameThatUsesUpItsLength) {
    const auto framesToEnd = [&](float seconds) {
        const RoutineHandle run = Play(EAnimName::Attack1);
        int frames = 0;
        // The cap of 100 frames makes an action that never ends fail the comparison instead of
        // hanging the test.
        while (run.IsRunning() && frames < 100) {
            Step(1, seconds);
            ++frames;
        }
        return frames;
    };
    // Its length is two frames of 0.4 seconds exactly, but takes three of 0.3; the waits before it are the same.
    const int exact = framesToEnd(0.4f);
    const int over = framesToEnd(0.3f);
    EXPECT_EQ(exact, over - 1);
    EXPECT_EQ(Playing(), EAnimName::Idle);
}

TEST_F(Actions, AnAnimationTheAvatarLacksOnlyShowsIt) {
    trainer->TAvatar()->SetVisible(false);
    const RoutineHandle run = Play(EAnimName::Unearth);
    // The routine is over by the time Start returns, without waiting a frame.
    EXPECT_FALSE(run.IsRunning());
    EXPECT_TRUE(trainer->TAvatar()->Visible());
    EXPECT_NE(Playing(), EAnimName::Unearth);
}

TEST_F(Actions, AnEffectHangsOnItsPointAndOneThatFailsIsNotWaitedFor) {
    const RoutineHandle hit = Play(EAnimName::Attack1, Hit);
    // The second condition stops the wait if the action ends without making the effect; the next
    // assertion then reports it.
    ASSERT_TRUE(RunUntil([&] { return Entity::Find("Hit") != nullptr || !hit.IsRunning(); }));
    const Entity* effect = Entity::Find("Hit");
    ASSERT_NE(effect, nullptr);
    const Transform* head = trainer->GetSkeleton(ESkeleton::eHeadPoint);
    EXPECT_LT(glm::distance(effect->GetTransform().Position(), head->Position()), 1e-3f);
    ASSERT_TRUE(RunUntil([&] { return !hit.IsRunning(); }));

    // Points the resource at an asset that does not exist, so loading the effect fails while the
    // action itself can go on.
    NBEngine::resMgr()->GetResourceById(Heal)->SetMainAsset("absent", "prefab", "absent", 1);
    const RoutineHandle heal = Play(EAnimName::Attack1, Heal);
    ASSERT_TRUE(RunUntil([&] { return !heal.IsRunning(); }));
    EXPECT_EQ(Playing(), EAnimName::Idle);
    // Takes away the errors logged by the failed load, which this test does not examine.
    TakeErrors();
}

TEST_F(Actions, WaitingForAnAssetEndsOnceItHasLoadedOrAtOnceWithoutOne) {
    const ResourcePtr hit = NBEngine::resMgr()->GetResourceById(Hit);
    ASSERT_FALSE(hit->IsDone);
    const RoutineHandle wait = Start(ActionHelper::WaitLoadAssets(NBEngine::resMgr(), Hit));
    ASSERT_TRUE(RunUntil([&] { return !wait.IsRunning(); }));
    EXPECT_TRUE(hit->IsDone);
    EXPECT_NE(hit->Res(), nullptr);
    // Neither 0 nor 99 has a resource to wait for, so the routine must end without taking a frame.
    for (const std::uint32_t none : {0u, 99u}) {
        EXPECT_FALSE(Start(ActionHelper::WaitLoadAssets(NBEngine::resMgr(), none)).IsRunning());
    }
}

TEST_F(Actions, ADestroyedAvatarEndsTheAction) {
    const RoutineHandle run = Play(EAnimName::Attack1);
    RunFrames(3);
    trainer->Destroy();
    RunFrames(2);
    EXPECT_FALSE(run.IsRunning());
}

} // namespace
} // namespace Nimbus
