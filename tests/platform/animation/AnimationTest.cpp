/*
 * Tests clips, the Animation component, the Animator and the curve and lifetime add-ons by
 * stepping the engine and reading where things are. Many tests use a clip that moves Arm ten units
 * in a second, so a tenth of a second of play is one unit of x. After both advances time and reads
 * the position, so successive calls in a test add up.
 */
#include "platform/animation/Animation.h"

#include "platform/animation/AnimationComponents.h"
#include "platform/animation/Animator.h"
#include "platform/animation/EffectAddOns.h"
#include "platform/assets/Template.h"
#include "platform/core/Fields.h"
#include "tests/support/allocations/Allocations.h"
#include "tests/support/content/TestContent.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/engine/Near.h"

namespace Nimbus {
namespace {

using namespace testing;

constexpr float Tolerance = 1e-3f;

struct Lamp final : Component {
    Color color;

    static void Describe(Fields& fields) { fields.Add("color", &Lamp::color); }
};

/// Moves "Arm" along x in one second.
std::shared_ptr<AnimationClip> Slide(float from, float to, WrapMode wrapMode = WrapMode::Once) {
    const AnimationTrack track{"Arm", "", "localPosition", {0, 1}, {{from, 0, 0, 0}, {to, 0, 0, 0}}};
    return std::make_shared<AnimationClip>(std::vector{track}, wrapMode);
}

class Animating : public EngineTest {
protected:
    Animating() { RegisterAnimationComponents(); }

    /// Where the arm is after that many tenths of a second.
    float After(int tenths) {
        Step(tenths, 0.1f);
        return arm.GetTransform().LocalPosition().x;
    }

    // Declared before arm and animation, whose initialisers use it; members are initialised in
    // this order.
    Entity& body = Entity::Create("Body");
    Entity& arm = Entity::Create("Arm", &body);
    Animation& animation = body.AddComponent<Animation>();
};

TEST_F(Animating, AClipFromAFilePosesAnInactiveTree) {
    const auto clip =
        AssetFromJson<AnimationClip>(R"({"type": "AnimationClip", "name": "Wave", "wrapMode": 2, "tracks": [
        {"property": "localScale", "times": [0, 2], "values": [[60, 1, 1], [20, 1, 1]]},
        {"property": "localRotation", "times": [0, 2], "values": [[0, 350, 0], [0, 30, 0]]},
        {"path": "Arm", "property": "localEulerAngles", "times": [0, 2], "values": [[0, 0, 0], [0, 360, 0]]},
        {"path": "Arm", "property": "active", "times": [0, 1.6], "values": [true, false]},
        {"path": "Arm", "component": "Lamp", "property": "color", "times": [0, 2], "values": ["#000", [1, 0, 0]]},
        {"path": "Tail", "property": "localScale", "times": [0], "values": [[2, 2, 2]]}]})");
    const Lamp& lamp = arm.AddComponent<Lamp>();
    body.SetActive(false);
    EXPECT_EQ(clip->Name(), "Wave");
    EXPECT_EQ(clip->Length(), 2);

    // The clip loops with length 2, so 3.5 means 1.5, three quarters of the way: scale 60 to 20
    // gives 30. localRotation takes the short way from 350 to 30 and gives 20, while
    // localEulerAngles runs through the plain numbers 0 to 360 and gives 270. Active does not
    // blend and stays true until its key at 1.6. The track for Tail finds no such child and is
    // passed over.
    clip->Sample(body, 3.5f);
    EXPECT_THAT(body.GetTransform().LocalScale(), IsNear(30, 1, 1));
    EXPECT_NEAR(body.GetTransform().LocalEulerAngles().y, 20, Tolerance);
    EXPECT_NEAR(arm.GetTransform().LocalEulerAngles().y, 270, Tolerance);
    EXPECT_EQ(lamp.color, (Color{0.75f, 0, 0, 1}));
    EXPECT_TRUE(arm.IsActiveSelf());
    // The exact end is the last pose and does not wrap to the start, where Arm would be active.
    clip->Sample(body, 2);
    EXPECT_FALSE(arm.IsActiveSelf());
}

TEST_F(Animating, BadFilesAreRefused) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("AnimationClip", "tracks": [{"property": "active", "times": [0, 1], "values": [true]}])", "one value"},
        {R"("AnimationClip", "tracks": [{"property": "active", "times": [1, 0], "values": [1, 0]}])", "must rise"},
        {R"("AnimationClip", "tracks": [{"property": "size", "times": [0], "values": [1]}])", "no such property"},
        {R"("AnimationClip", "frameRate": 0)", "frame rate"},
        {R"("AnimatorController", "transitions": [{"to": "Up"}])", R"(no state "Up")"},
    };
    for (const auto& row : cases) {
        EXPECT_THAT([&] { AssetFromJson<Asset>(R"({"type": )" + row.first + "}"); },
                    ThrowsMessage<AssetError>(HasSubstr(row.second)));
    }
}

TEST_F(Animating, EachWrapModeEndsInItsOwnWay) {
    const std::tuple<WrapMode, float, bool> cases[] = {{WrapMode::Once, 10, false},
                                                       {WrapMode::Loop, 2, true},
                                                       {WrapMode::PingPong, 8, true},
                                                       {WrapMode::ClampForever, 10, true}};
    for (const auto& [wrapMode, position, playing] : cases) {
        animation.AddClip(Slide(0, 10, wrapMode), "Slide");
        animation.FindState("Slide")->speed = 2;
        animation.Play("Slide");
        // 0.6 s at speed 2 is 1.2 s of a one-second clip. Once has stopped at 10, Loop is 0.2 into
        // its second pass, PingPong has come back from 10 to 8, and ClampForever holds 10 while
        // still counting as playing.
        EXPECT_NEAR(After(6), position, Tolerance);
        EXPECT_EQ(animation.IsPlaying(), playing);
    }
}

TEST_F(Animating, ACrossFadeBlendsAndThenStopsTheOldClip) {
    animation.AddClip(Slide(0, 0, WrapMode::Loop), "Run");
    animation.AddClip(Slide(8, 8, WrapMode::Loop), "Idle");
    animation.Play("Run");
    After(1);
    EXPECT_FALSE(animation.CrossFade("Fly"));
    animation.CrossFade("Idle", 0.4f);
    // Counted after CrossFade, so only the blending steps must do without allocation; the
    // positions go into variables so that no check runs between the two counts. The 0.4 s fade is
    // a quarter done after one step, 8 x 0.25 = 2, and three quarters done after three, which
    // gives 6.
    const std::size_t allocations = AllocationCount();
    const float early = After(1);
    const float late = After(2);
    EXPECT_EQ(AllocationCount(), allocations);
    EXPECT_NEAR(early, 2, Tolerance);
    EXPECT_NEAR(late, 6, Tolerance);
    EXPECT_NEAR(After(1), 8, Tolerance);
    EXPECT_FALSE(animation.IsPlaying("Run"));
}

TEST_F(Animating, QueuedClipsFollowInOrderUntilAnotherIsPlayed) {
    animation.AddClip(Slide(0, 10), "Attack");
    animation.AddClip(Slide(20, 30, WrapMode::Loop), "Fight");
    animation.Play("Attack");
    EXPECT_EQ(animation.CrossFadeQueued("Fight", 0), animation.FindState("Fight"));
    animation.CrossFadeQueued("Attack", 0);
    EXPECT_NEAR(After(9), 9, Tolerance);
    EXPECT_EQ(animation.FindState("Fight")->time, 0);
    // Attack ends in the first of these three steps, and that step already counts for Fight: 0.3 s
    // on from 20 gives 23. Fight loops, yet yields to the queued Attack at the end of its first
    // pass, so nine steps later Attack is at 3.
    EXPECT_NEAR(After(3), 23, Tolerance);
    EXPECT_NEAR(After(9), 3, Tolerance);

    animation.CrossFadeQueued("Fight", 0);
    animation.Rewind();
    // Play drops the queue, so Fight does not follow and the arm rests at 10. Together with Rewind
    // it brings Attack back from 0.3 s to the start, hence 1 after one step and not 4.
    animation.Play("Attack");
    EXPECT_NEAR(After(1), 1, Tolerance);
    EXPECT_NEAR(After(20), 10, Tolerance);
    EXPECT_FALSE(animation.IsPlaying());
}

TEST_F(Animating, ACopyHasTheStatesAndStartsItsDefaultClipEachTimeItIsSwitchedOn) {
    const auto clip = Slide(0, 10);
    animation.AddClip(clip, "Idle");
    animation.SetClip(clip);
    Entity& copy = body.Copy();
    const Transform& copiedArm = copy.FindChild("Arm")->GetTransform();
    // Only the copy moves: the original was already on when SetClip gave it a default clip.
    EXPECT_EQ(After(5), 0);
    EXPECT_NEAR(copiedArm.LocalPosition().x, 5, Tolerance);
    EXPECT_THAT(copy.GetComponent<Animation>()->States(), SizeIs(1));

    copy.SetActive(false);
    copy.SetActive(true);
    After(1);
    // Switching on starts the clip from 0 again, so x is 1 and not 6.
    EXPECT_NEAR(copiedArm.LocalPosition().x, 1, Tolerance);
}

TEST_F(Animating, ABoneMayBeMovedAwayOrDestroyed) {
    animation.AddClip(Slide(0, 10), "Slide");
    animation.Play("Slide");
    // The clip is tied to arm by now, so it keeps moving it under the new parent, where the path
    // no longer leads.
    arm.SetParent(&Entity::Create("Elsewhere"));
    EXPECT_NEAR(After(2), 2, Tolerance);
    // After reads arm, so it cannot be called from here on.
    arm.DestroyNow();
    Step(2);

    const Entity& replacement = Entity::Create("Arm", &body);
    animation.Play("Slide");
    Step();
    EXPECT_GT(replacement.GetTransform().LocalPosition().x, 2);
}

TEST_F(Animating, AControllerFollowsTriggersIntegersAndClipEnds) {
    const auto controller = std::make_shared<AnimatorController>();
    controller->states = {{"Rest"}, {"Up", Slide(0, 10)}, {"Night", Slide(50, 60)}};
    // The transition with neither trigger nor integer is taken when the clip of its state ends;
    // the one without a from is not bound to a state.
    controller->transitions = {{.from = "Rest", .to = "Up", .trigger = "Up"},
                               {.from = "Up", .to = "Rest"},
                               {.to = "Night", .integer = "gameTime", .equals = 2}};
    Animator& animator = body.AddComponent<Animator>();
    animator.SetController(controller);
    animator.SetTrigger("Up");
    EXPECT_NEAR(After(3), 3, Tolerance);
    EXPECT_NEAR(After(12), 10, Tolerance);
    EXPECT_EQ(animator.CurrentState()->Name(), "Rest");

    animator.speed = 0.5f;
    animator.SetInteger("gameTime", 2);
    EXPECT_NEAR(After(4), 52, Tolerance);
}

TEST_F(Animating, CurvesAddToOtherMotionAndMayEndTheirObject) {
    const auto effect = AssetFromJson<Template>(R"({"type": "Template", "components": [{"type": "CurveAnimation",
        "settings": {"delay": 0.2, "duration": 0.4, "autoDestruct": true,
                     "curves": [{"amount": [4, 0, 0], "keys": [[0, 0], [0.5, 1], [1, 0]]}]}}]})");
    const Ref<Entity> instance = effect->Instantiate();
    CurveAnimation& curve = arm.AddComponent<CurveAnimation>();
    curve.settings = instance->GetComponent<CurveAnimation>()->settings;
    curve.settings.autoDestruct = false;

    // 0.3 s less the 0.2 s delay is a quarter of the 0.4 s duration, where the curve stands at
    // 0.5: 4 x 0.5 = 2.
    EXPECT_NEAR(After(3), 2, Tolerance);
    // Stands for another mover that adds 100. The curve adds only its own change at each step, so
    // its peak of 4 gives 104 and its end at 0 leaves 100.
    arm.GetTransform().SetLocalPosition({102, 0, 0});
    EXPECT_NEAR(After(1), 104, Tolerance);
    EXPECT_EQ(curve.GetAnimationState(), EffectBehaviour::Running);
    EXPECT_NEAR(After(2), 100, Tolerance);
    EXPECT_EQ(curve.GetAnimationState(), EffectBehaviour::Ended);
    EXPECT_FALSE(instance);
}

TEST_F(Animating, ALifetimeCountsOnlyWhileEnabled) {
    const Ref<AutoDestruct> end = arm.AddComponent<AutoDestruct>();
    const Ref<AutoDestruct> never = body.AddComponent<AutoDestruct>();
    EffectTimer timer;
    timer.Start();
    end->lifeTime = 0.3f;
    end->SetEnabled(false);
    // This half second does not count for end, which is disabled, so its 0.3 s last for the three
    // steps after it is enabled. The timer is stopped after it and keeps 0.5.
    Step(5, 0.1f);
    timer.Stop();
    end->SetEnabled(true);
    Step(2, 0.1f);
    EXPECT_TRUE(end);
    Step(1, 0.1f);
    EXPECT_FALSE(end);
    EXPECT_TRUE(never);
    EXPECT_NEAR(timer.Elapsed(), 0.5f, Tolerance);
}

} // namespace
} // namespace Nimbus
