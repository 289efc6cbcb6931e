/*
 * Plays camera-style clips on a target through AnimationHelper and checks the pose, the timing,
 * the clean-up and the errors. The assets are written in the constructor, so positions can be
 * worked out by hand from the clip's 2 units a second. Loading takes some frames; the temporary
 * entity "AnimationHelper" marks the moment a clip really starts, and tests wait for it or for an
 * early end of the routine.
 */
#include "platform/animation/Animation.h"
#include "platform/animation/AnimationClip.h"
#include "platform/core/Entity.h"
#include "tests/support/content/TestContent.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/engine/Near.h"
#include "tests/support/scene/TestScene.h"
#include "world/actions/AnimationHelper.h"

namespace Nimbus {
namespace {

using namespace testing;

// Slide and NoClip match the numbers that begin the asset names below; 99 has no asset.
enum : std::uint32_t { Slide = 1, NoClip, Unknown = 99 };

/// A clip of 1.05 seconds at 30 frames a second: it slides 2 units a second along x, faces yaw 30 and is twice as
/// wide, all relative to its target.
class Clips : public EngineTest {
protected:
    Clips() {
        InstallAssets({{"animation/1_slide.json", R"({"type": "AnimationClip", "tracks": [
            {"property": "localPosition", "times": [0, 1.05], "values": [[0, 0, 0], [2.1, 0, 0]]},
            {"property": "localEulerAngles", "times": [0], "values": [[0, 30, 0]]},
            {"property": "localScale", "times": [0], "values": [[2, 1, 1]]}]})"},
                       {"animation/2_thing.json", R"({"type": "Template"})"}});
        StartSceneEngine();
        // An uneven scale other than 1 shows that the clip multiplies the target's scale instead
        // of replacing it.
        target.GetTransform().SetLocalScale({1.5f, 1, 0.5f});
    }

    Entity& target = Entity::Create("target");
};

TEST_F(Clips, AClipDrivesWholeFramesWithItsOffsetsAndEndsOnItsTruncatedLastFrame) {
    const RoutineHandle run =
        Start(AnimationHelper::PlayClip(Slide, &target.GetTransform(), {1, 0.5f, -2}, {0, 15, 0}));
    ASSERT_TRUE(StepUntil([&] { return Entity::Find("AnimationHelper") != nullptr || !run.IsRunning(); }));
    ASSERT_TRUE(Entity::Find("AnimationHelper"));
    ASSERT_TRUE(StepUntil([&] { return !run.IsRunning(); }));
    // 1.05 × 30 = 31.5 frames, of which 31 are driven: the last pose is at 31 / 30 seconds, 2.0667 along x.
    const Transform& pose = target.GetTransform();
    EXPECT_THAT(pose.Position(), IsNear(1 + 2 * 31 / 30.0f, 0.5f, -2));
    // The offset of 15 is added to the clip's yaw of 30.
    EXPECT_NEAR(pose.EulerAngles().y, 45, 1e-3f);
    // The clip doubles x, 1.5 × 2 = 3, and leaves y and z as they were.
    EXPECT_THAT(pose.LocalScale(), IsNear(3, 1, 0.5f));
    // The temporary object is looked for a frame after the routine ends, since it need not be gone
    // in the same frame.
    Step();
    EXPECT_FALSE(Entity::Find("AnimationHelper"));
}

TEST_F(Clips, TheFramesAdvanceEvenlyOverTheClipsLength) {
    const RoutineHandle run = Start(AnimationHelper::PlayClip(Slide, &target.GetTransform()));
    ASSERT_TRUE(StepUntil([&] { return Entity::Find("AnimationHelper") != nullptr || !run.IsRunning(); }));
    // Half of 1.05 seconds, give or take the frame in which the clip started: frame 15 or 16 of 31, where an easing
    // would already be near frame 23.
    Step(15, 0.035f);
    const float x = target.GetTransform().Position().x;
    EXPECT_GE(x, 2 * 15 / 30.0f - 1e-4f);
    EXPECT_LE(x, 2 * 16 / 30.0f + 1e-4f);
}

TEST_F(Clips, AStoppedClipLeavesNoTemporaryObjectAndMovesNothingMore) {
    const RoutineHandle run = Start(AnimationHelper::PlayClip(Slide, &target.GetTransform()));
    ASSERT_TRUE(StepUntil([&] { return Entity::Find("AnimationHelper") != nullptr || !run.IsRunning(); }));
    Step(10);
    run.Stop();
    const Vector3 stopped = target.GetTransform().Position();
    // Makes sure the clip was moving; a target that never left the origin would pass the
    // comparison below without proving anything.
    EXPECT_GT(stopped.x, 0.3f);
    Step(10);
    EXPECT_EQ(target.GetTransform().Position(), stopped);
    EXPECT_FALSE(Entity::Find("AnimationHelper"));
}

TEST_F(Clips, AMissingClipOrAnAssetThatIsNoClipIsLogged) {
    Start(AnimationHelper::PlayClip(Unknown, &target.GetTransform()));
    // The missing id is reported at once, without a frame being run, whereas the wrong asset type
    // shows only after loading.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("找不到镜头动画资源:99")));
    const RoutineHandle run = Start(AnimationHelper::PlayClip(NoClip, &target.GetTransform()));
    ASSERT_TRUE(StepUntil([&] { return !run.IsRunning(); }));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("找不到镜头动画资源的AnimationClip对象:2")));
    EXPECT_EQ(target.GetTransform().Position(), Vector3(0));
}

TEST_F(Clips, ANamedStateBecomesTheComponentsClipAndPlays) {
    Animation& player = target.AddComponent<Animation>();
    // Keeps the component from starting a clip by itself, so playing can only come from the
    // helper.
    player.playAutomatically = false;
    const auto clip = std::make_shared<AnimationClip>(std::vector<AnimationTrack>(), WrapMode::Loop, 2);
    player.AddClip(clip, "wave");
    AnimationHelper::PlayAnimationClip(&player, "bow");
    // An unknown name changes nothing: no clip is set and nothing plays.
    EXPECT_EQ(player.Clip(), nullptr);
    EXPECT_FALSE(player.IsPlaying());
    AnimationHelper::PlayAnimationClip(&player, "wave");
    EXPECT_EQ(player.Clip(), clip);
    EXPECT_TRUE(player.IsPlaying("wave"));
}

} // namespace
} // namespace Nimbus
