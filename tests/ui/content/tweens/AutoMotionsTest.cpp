/*
 * Drives three motion components frame by frame and compares the scale, rotation or colour they
 * leave after each step. A component is added to an inactive entity, its fields are set, and
 * activating the entity starts the motion, so the settings must be in place before
 * SetActive(true). From there Tick moves time on, and the tests read the transform or the
 * graphic's colour back. The scale and spin advance by a fixed amount per frame, while the breath
 * follows an eased tween that depends on the seconds given to Tick.
 */
#include "ui/content/tweens/AutoMotions.h"
#include "tests/ui/content/tweens/TweenTest.h"
#include "ui/content/tweens/BreathColor.h"

namespace Nimbus {
namespace {

using AutoMotionsTest = TweenTest;

// One pulse and the scales expected after successive frames, beginning with the first frame after
// enabling.
struct PulseCase {
    float first;
    float end;
    float speed;
    std::vector<float> scales;
};

TEST_F(AutoMotionsTest, APulseStartsAtTheFirstScaleAndTurnsAtBothEnds) {
    // The third case shows that the end need not be hit exactly: from 1 in steps of 0.25 the scale
    // passes 1.6, shows 1.75 and turns there. Quarters are exact in binary, which is why the whole
    // vectors can be compared with EXPECT_EQ.
    const std::vector<PulseCase> cases{
        {1, 1.5f, 0.25f, {1.25f, 1.5f, 1.25f, 1, 1.25f, 1.5f}},
        {2, 1.25f, 0.25f, {1.75f, 1.5f, 1.25f, 1.5f, 1.75f, 2, 1.75f}},
        {1, 1.6f, 0.25f, {1.25f, 1.5f, 1.75f, 1.5f, 1.25f, 1, 1.25f}},
    };
    for (const PulseCase& pulse : cases) {
        AutoScale& scale = AddInactive<AutoScale>();
        scale.firstScale = pulse.first;
        scale.endScale = pulse.end;
        scale.scaleSpeed = pulse.speed;
        // Enabled twice, it starts the same way again.
        scale.GetEntity().SetActive(true);
        // This frame moves the scale off its start, so the check after the second activation
        // proves a restart and not a scale that was left alone.
        Tick();
        scale.GetEntity().SetActive(false);
        scale.GetEntity().SetActive(true);
        EXPECT_FLOAT_EQ(scale.GetTransform().LocalScale().x, pulse.first);
        std::vector<float> seen;
        for (std::size_t frame = 0; frame < pulse.scales.size(); ++frame) {
            Tick();
            seen.push_back(scale.GetTransform().LocalScale().y);
        }
        EXPECT_EQ(seen, pulse.scales) << pulse.first << " to " << pulse.end;
        // Ends this case's entity before the next one adds its own.
        scale.GetEntity().Destroy();
    }
}

TEST_F(AutoMotionsTest, APulseBetweenEqualScalesOrSwitchedOffStands) {
    AutoScale& scale = AddInactive<AutoScale>();
    scale.GetEntity().SetActive(true);
    // With its fields left at their defaults, enabling leaves the pulse switched off.
    EXPECT_FALSE(scale.isScale);
    scale.SetValue(0.5f, 0.75f, 0.125f);
    Tick(1);
    EXPECT_FLOAT_EQ(scale.GetTransform().LocalScale().z, 0.5f) << "SetValue does not switch it on";
    // Switching on ignores the 0 passed here: the next frame shows 0.5 + 0.125 = 0.625. Switching
    // off below does apply its second argument, and 0.875 then holds for two frames.
    scale.SetState(true, 0);
    Tick(1);
    EXPECT_FLOAT_EQ(scale.GetTransform().LocalScale().z, 0.625f);
    scale.SetState(false, 0.875f);
    Tick(2);
    EXPECT_FLOAT_EQ(scale.GetTransform().LocalScale().x, 0.875f);
}

TEST_F(AutoMotionsTest, APulseTakesAChangedStepAtItsNextTurn) {
    AutoScale& scale = AddInactive<AutoScale>();
    scale.SetValue(0.5f, 0.75f, 0.125f);
    scale.GetEntity().SetActive(true);
    Tick(1);
    // The scale stands at 0.625 now and is still on its way up. The first value seen is 0.625 +
    // 0.125 = 0.75, so the new step of 0.0625 waits for the turn.
    scale.scaleSpeed = 0.0625f;
    std::vector<float> seen;
    for (int frame = 0; frame < 4; ++frame) {
        Tick(1);
        seen.push_back(scale.GetTransform().LocalScale().x);
    }
    // Up at the old step to the end, then down at the new one.
    EXPECT_EQ(seen, (std::vector<float>{0.75f, 0.6875f, 0.625f, 0.5625f}));
}

TEST_F(AutoMotionsTest, ASpinAddsItsSpeedEveryFrameWhateverTheFrameTime) {
    AutoRotate& spin = AddInactive<AutoRotate>();
    spin.rotationSpeed = {0, 0, 7};
    spin.GetEntity().SetActive(true);
    // Three frames of very different length add 3 × 7 = 21 degrees; a speed per second would give
    // about 3.6 over these 0.52 seconds.
    Tick(1, 0.5f);
    Tick(2, 0.01f);
    EXPECT_NEAR(spin.GetTransform().LocalEulerAngles().z, 21, 1e-3f);

    AutoRotate& still = AddInactive<AutoRotate>();
    // A spin of zero switches itself off when it is enabled.
    still.rotationSpeed = Vector3(0);
    still.GetEntity().SetActive(true);
    EXPECT_FALSE(still.isRotate);
}

class BreathTest : public TweenTest {
protected:
    // The fixture does not assign target; the breath has it once it has been enabled, so call this
    // after activation.
    Color Shown() const { return breath.target->GetColor(); }

    BreathColor& breath = AddInactive<BreathColor>();
};

TEST_F(BreathTest, ALoopGoesBackAndForthAndStoppingReturnsToTheFirstColour) {
    breath.isLoop = true;
    breath.GetEntity().SetActive(true);
    // The expected alpha goes through the same ease as the tween, since a quarter of the time is
    // not a quarter of the way.
    const float quarter = ApplyEase(Ease::Default, 0.25f);
    Tick(1, 0.25f);
    EXPECT_NEAR(Shown().a, 1 - quarter, 1e-3f);
    // The frame that ends the second turns the breath, whose new tween then runs for that frame too.
    Tick(3, 0.25f);
    EXPECT_NEAR(Shown().a, quarter, 1e-3f) << "on its way back";
    EXPECT_EQ(breath.originalColor, Color(1, 1, 1, 0));
    EXPECT_EQ(breath.targetColor, Colors::White);
    Tick(4, 0.25f);
    EXPECT_NEAR(Shown().a, 1 - quarter, 1e-3f) << "and out again";
    EXPECT_EQ(breath.originalColor, Colors::White);

    breath.StopBreath();
    EXPECT_EQ(Shown(), Colors::White);
    // A full second, as long as one breath, passes without a change, so no tween was left running
    // by the stop.
    Tick(2, 0.5f);
    EXPECT_EQ(Shown(), Colors::White);
    breath.StarBreath();
    EXPECT_TRUE(breath.isActive);
    Tick(1, 0.25f);
    EXPECT_NEAR(Shown().a, 1 - quarter, 1e-3f) << "breathing again from the start";
}

TEST_F(BreathTest, WithoutALoopItStopsAtTheTarget) {
    breath.targetColor = {0.25f, 0.5f, 1, 1};
    breath.time = 0.5f;
    breath.GetEntity().SetActive(true);
    // Two seconds are four times the breath's length, enough to show a turn or a restart if there
    // were one.
    Tick(8, 0.25f);
    EXPECT_EQ(Shown(), Color(0.25f, 0.5f, 1, 1));
}

TEST_F(BreathTest, ABreathEndsQuietlyWithItsGraphic) {
    breath.isLoop = true;
    breath.GetEntity().SetActive(true);
    Tick(2, 0.25f);
    // The entity goes in the middle of a breath, and three more frames must not make the running
    // tween report an error.
    breath.GetEntity().Destroy();
    Tick(3, 0.25f);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(BreathTest, ANonPositiveStoredTimeTurnsItOffAtTheNextSetValue) {
    breath.GetEntity().SetActive(true);
    // The stored time is checked before the arguments are taken. So the valid 2 seconds in the
    // call do not help, and both this call and the next leave the time and the colours as they
    // were.
    breath.time = 0;
    breath.SetValue(Colors::Red, Colors::Blue, 2, true);
    EXPECT_FALSE(breath.isActive);
    EXPECT_EQ(breath.time, 0) << "the new time is not taken";
    breath.SetValue(Colors::Red, Colors::Blue, 2, true);
    EXPECT_EQ(breath.originalColor, Colors::White);
}

} // namespace
} // namespace Nimbus
