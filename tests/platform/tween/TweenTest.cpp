/*
 * Runs tweens on a plain number and on a transform, and compares values and callbacks after steps
 * of known length. To animates the fixture's value, Sample records it every half second, and
 * Noting adds a letter to calls, so a string such as "ssck" shows which callbacks ran and in what
 * order. Tweens run without being started, and they read their start value at their first update.
 */
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/engine/Near.h"

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

class Tweening : public EngineTest {
protected:
    TweenPtr To(float end, float duration) {
        TweenPtr tween =
            Tweens::To<float>([this] { return value; }, [this](float next) { value = next; }, end, duration);
        // With a linear ease the expected values can be worked out by plain proportion.
        tween->SetEase(Ease::Linear);
        return tween;
    }

    Action Noting(char letter) {
        // Captures the fixture, so the tween must not call it after the test has ended.
        return [this, letter] { calls += letter; };
    }

    /// The values after each of that many half seconds.
    std::vector<float> Sample(int count) {
        std::vector<float> values;
        for (int i = 0; i < count; ++i) {
            Step(1, 0.5f);
            values.push_back(value);
        }
        return values;
    }

    float value = 0;
    std::string calls;
    Transform& pose = Entity::Create().GetTransform();
};

TEST_F(Tweening, LoopsOfEachType) {
    // The first two samples fall into the delay of one second. The fourth is the seam between the
    // loops: Restart is back at 0, the other two show 10, and Incremental then adds another 10.
    const std::pair<LoopType, std::vector<float>> cases[] = {
        {LoopType::Restart, {0, 0, 5, 0, 5, 10, 10}},
        {LoopType::BackAndForth, {0, 0, 5, 10, 5, 0, 0}},
        {LoopType::Incremental, {0, 0, 5, 10, 15, 20, 20}},
    };
    for (const auto& [type, expected] : cases) {
        // The tween starts from the current value, so the end of the case before must be cleared.
        value = 0;
        To(10, 1)->SetDelay(1).SetLoops(2, type).OnStep(Noting('s')).OnComplete(Noting('c')).OnKill(Noting('k'));
        EXPECT_THAT(Sample(7), Pointwise(FloatNear(1e-4f), expected));
        // One 's' for each loop, the last included, then completion and then the kill. The
        // exchange empties the string for the next case.
        EXPECT_EQ(std::exchange(calls, {}), "ssck");
    }
}

TEST_F(Tweening, StartsFromTheValueAtItsFirstUpdateAndObeysItsControls) {
    const TweenPtr tween = To(10, 2);
    value = 2;
    // The start is 2, set after the tween was made. A quarter of the way to 10 is 2 + 8 / 4 = 4.
    EXPECT_THAT(Sample(1), ElementsAre(4));
    tween->Pause();
    EXPECT_THAT(Sample(1), ElementsAre(4));
    tween->Restart();
    Time::SetScale(0);
    // Restart ends the pause and returns to the start of 2. With time at a standstill the tween
    // stays there.
    EXPECT_THAT(Sample(1), ElementsAre(2));
    tween->SetUnscaled(true).OnComplete(Noting('c')).OnKill(Noting('k'));
    EXPECT_THAT(Sample(1), ElementsAre(4));
    tween->Kill(true);
    // Kill(true) jumps to the end first. The second call must change nothing, so 'c' and 'k'
    // appear once.
    tween->Kill(true);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(calls, "ck");
}

TEST_F(Tweening, NoDurationAppliesAtTheNextUpdateAndMayKillItself) {
    const TweenPtr tween = To(10, 0);
    tween->OnUpdate([tween] { tween->Kill(); }).OnComplete(Noting('c')).OnKill(Noting('k'));
    EXPECT_EQ(value, 0);
    Step();
    EXPECT_EQ(value, 10);
    // The end value is applied before OnUpdate kills the tween, and the kill comes before
    // completion, so no 'c' is heard.
    EXPECT_EQ(calls, "k");
}

TEST_F(Tweening, ASequenceRunsItsChildrenInTurnOnEveryLoop) {
    const TweenPtr last = To(0, 1);
    last->OnComplete(Noting('l'));
    // Join starts the scaling together with the tween appended last, so it runs from 1 to 1.5
    // seconds of a loop that lasts 2.
    Sequence::Create()->Append(To(10, 1)).Append(last).Join(Tweens::Scale(pose, Vector3(3), 0.5f)).SetLoops(2);
    EXPECT_THAT(Sample(3), ElementsAre(5, 10, 5));
    EXPECT_THAT(pose.LocalScale(), IsNear(3, 3, 3));
    EXPECT_THAT(Sample(2), ElementsAre(0, 5));
    // Half a second into the second loop the scale is back at 1, as a new loop first undoes what
    // the last one did.
    EXPECT_THAT(pose.LocalScale(), IsNear(1, 1, 1));
    EXPECT_THAT(Sample(3), ElementsAre(10, 5, 0));
    EXPECT_EQ(calls, "ll");
    EXPECT_FALSE(last->IsAlive());
}

TEST_F(Tweening, RunsOnInactiveObjectsAndDiesWithItsTarget) {
    pose.GetEntity().SetActive(false);
    // The last argument rounds to whole units: a quarter of 5 is 1.25 and shows as 1.
    Tweens::Move(pose, {5, 0, 0}, 1, Space::Local, true)->SetEase(Ease::Linear);
    Tweens::Scale(pose, Vector3(2), 1);
    Step(1, 0.25f);
    EXPECT_THAT(pose.Position(), IsNear(1, 0, 0));
    // Two tweens are counted, and passing true takes them to their ends first.
    EXPECT_EQ(KillTweensOf(pose, true), 2);
    EXPECT_THAT(pose.Position(), IsNear(5, 0, 0));

    Tweens::Move(pose, {}, 1)->OnComplete(Noting('c')).OnKill(Noting('k'));
    pose.GetEntity().DestroyNow();
    // The step is longer than the tween, yet with its target gone it must be killed and not
    // completed.
    Step(1, 2);
    EXPECT_EQ(calls, "k");
}

TEST_F(Tweening, RotateModesTakeTheirOwnWays) {
    // From 40 to 300 the short way is 100 degrees back, so halfway is -10, or 350. FullTurns goes
    // 260 forward and is at 170. The two additive modes are halfway through another 300, at 190,
    // and agree because the turn is about the vertical axis alone.
    const std::pair<RotateMode, float> cases[] = {{RotateMode::Shortest, 350},
                                                  {RotateMode::FullTurns, 170},
                                                  {RotateMode::AddWorld, 190},
                                                  {RotateMode::AddLocal, 190}};
    for (const auto& [mode, halfway] : cases) {
        pose.SetEulerAngles({0, 40, 0});
        Tweens::Rotate(pose, {0, 300, 0}, 1, mode)->SetEase(Ease::Linear);
        Step(1, 0.5f);
        EXPECT_THAT(pose.EulerAngles(), IsNear(0, halfway, 0));
        // Otherwise the half finished tween would go on turning the pose in the next case.
        KillTweensOf(pose);
    }
}

TEST_F(Tweening, JumpsArcAndShakesComeHome) {
    Tweens::Jump(pose, {8, 0, 0}, 3, 2, 1);
    Step(1, 0.25f);
    // Two jumps in one second put the first peak at 0.25 seconds: a quarter of the 8 units along
    // and the full height of 3.
    EXPECT_THAT(pose.Position(), IsNear(2, 3, 0));
    Step(1, 1);
    Tweens::Shake(pose, 1, Vector3(2));
    Step(1, 0.1f);
    // The offset is 2 long in all; 2 along each axis would make it 3.46.
    EXPECT_NEAR(glm::distance(pose.Position(), Vector3(8, 0, 0)), 2, 1e-3f);
    Step(1, 1);
    EXPECT_THAT(pose.Position(), IsNear(8, 0, 0));
}

TEST(Ease, EveryCurveIsContinuousFromZeroToOne) {
    // The range runs one number past InOutBounce, so that value has to give a continuous curve as
    // well.
    for (int number = 0; number <= static_cast<int>(Ease::InOutBounce) + 1; ++number) {
        for (int i = 0; i < 1000; ++i) {
            // Neighbouring inputs are 0.001 apart, so even a steep curve moves less than 0.05,
            // while a jump between two pieces would show.
            ASSERT_NEAR(ApplyEase(Ease(number), i / 1000.0f), ApplyEase(Ease(number), (i + 1) / 1000.0f), 0.05f)
                << number;
        }
    }
    EXPECT_FLOAT_EQ(ApplyEase(Ease::InCubic, 0.5f), 0.125f);
    EXPECT_FLOAT_EQ(ApplyEase(Ease::OutQuad, 0.5f), 0.75f);
    // This curve overshoots its end before it settles, so results above 1 are expected.
    EXPECT_GT(ApplyEase(Ease::OutBack, 0.7f), 1);
}

} // namespace
} // namespace Nimbus
