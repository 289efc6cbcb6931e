/*
 * Tests the slide and the pop animations of widgets, both of which also fade a WidgetGroup and
 * report their end through a callback. The tests start an animation by changing the entity's
 * active state or by a direct call, step time by fractions of its length and compare position,
 * scale, angle and alpha with the eased value. Callbacks append to the shared list heard, which
 * shows their order and that they come once. Animations go on while the entity is inactive, which
 * is what lets a widget slide out after it is disabled.
 */
#include "ui/content/tweens/UIMotions.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Ease.h"
#include "tests/ui/content/tweens/TweenTest.h"

#include <cmath>

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MoveAnimationTest : public TweenTest {
protected:
    MoveAnimationTest() {
        move.offsetPos = {0, -100, 0};
        move.delay = 0.25f;
    }

    float Y() const { return move.GetTransform().LocalPosition().y; }
    // The group is missing until the component has been enabled, so do not call this before
    // activation.
    float Alpha() const { return move.canvas->alpha; }

    NBUIMoveAnimation& move = AddInactive<NBUIMoveAnimation>();
};

TEST_F(MoveAnimationTest, EnablingSlidesInFromTheOffsetAfterTheDelayWhileFadingIn) {
    move.GetEntity().SetActive(true);
    ASSERT_TRUE(move.canvas) << "it brings its own group";
    Tick(1, 0.2f);
    EXPECT_FLOAT_EQ(Y(), -100);
    EXPECT_FLOAT_EQ(Alpha(), 1) << "the fade waits for the delay";
    // The delay ends in this frame, and the slide runs for the whole of it.
    Tick(1, 0.06f);
    // 0.2 + 0.06 passes the delay of 0.25, and 0.06 of the 0.1 seconds of the slide is 0.6.
    const float amount = ApplyEase(Ease::Default, 0.6f);
    EXPECT_NEAR(Y(), -100 * (1 - amount), 1e-2f);
    EXPECT_NEAR(Alpha(), amount, 1e-3f);
    EXPECT_TRUE(move.canvas->takesHits);
    Tick(1, 0.04f);
    EXPECT_FLOAT_EQ(Y(), 0);
    EXPECT_FLOAT_EQ(Alpha(), 1);
}

TEST_F(MoveAnimationTest, DisablingJumpsToTheStartThenFadesOutAndSlidesDownWithTheQuintEase) {
    move.delay = 0;
    move.GetEntity().SetActive(true);
    Tick(3);
    // A place the slide would not leave it at, so that the jump back to 0 on disabling can be
    // seen.
    move.GetTransform().SetLocalPosition({0, 40, 0});
    move.GetEntity().SetActive(false);
    Tick(1, 0.01f);
    EXPECT_FLOAT_EQ(Y(), 0);
    EXPECT_FALSE(move.canvas->takesHits);
    // The first short frame only made the jump; the slide counts from here, 0.03 / 0.1 = 0.3.
    Tick(1, 0.03f);
    EXPECT_NEAR(Y(), -100 * ApplyEase(Ease::OutQuint, 0.3f), 1e-3f);
    EXPECT_NEAR(Alpha(), 1 - ApplyEase(Ease::Default, 0.3f), 1e-3f);
    Tick(1, 0.07f);
    EXPECT_FLOAT_EQ(Y(), -100);
    EXPECT_FLOAT_EQ(Alpha(), 0);
}

TEST_F(MoveAnimationTest, TheCallbacksComeOnceAtTheEndOfTheirSlides) {
    move.isAuto = false;
    move.delay = 0;
    move.GetEntity().SetActive(true);
    move.MoveIn([this] { heard.push_back("in"); });
    Tick(1, 0.05f);
    EXPECT_THAT(heard, IsEmpty());
    Tick(2, 0.05f);
    // Called after 0.15 seconds, when the slide in is over, so the two callbacks cannot mix.
    move.MoveOut([this] { heard.push_back("out"); });
    Tick(4, 0.05f);
    EXPECT_THAT(heard, ElementsAre("in", "out"));
}

class RotateScaleTest : public TweenTest {
protected:
    RotateScaleTest() {
        pop.canvas = pop.GetEntity().AddComponent<WidgetGroup>();
        // Must be off before the entity is activated, otherwise enabling would start an animation
        // ahead of the test's own call.
        pop.isAuto = false;
        pop.duration = 0.4f;
        pop.GetEntity().SetActive(true);
    }

    float Scale() const { return pop.GetTransform().LocalScale().x; }
    // The name is copied into the action, so the action may outlive the argument; it also uses the
    // fixture's list.
    Action Note(std::string what) {
        return [this, what] { heard.push_back(what); };
    }

    NBUIRotateScale& pop = AddInactive<NBUIRotateScale>();
};

TEST_F(RotateScaleTest, ShowPopsInWithAlphaScaleAndTurnAndCallsBackOnce) {
    // Show starts from its own 0.3 and not from the current scale: at half time the result is
    // measured between 0.3 and 1.
    pop.GetTransform().SetLocalScale(Vector3(2));
    pop.Show(Note("shown"));
    Tick(1, 0.2f);
    const float amount = ApplyEase(Ease::OutSine, 0.5f);
    EXPECT_NEAR(Scale(), 0.3f + 0.7f * amount, 1e-3f);
    // Half a turn either way is as short.
    EXPECT_NEAR(std::abs(pop.GetTransform().LocalEulerAngles().z - 180), 180 * amount, 1e-2f);
    EXPECT_NEAR(pop.canvas->alpha, ApplyEase(Ease::Default, 0.5f), 1e-3f);
    EXPECT_THAT(heard, IsEmpty());
    Tick(3, 0.1f);
    EXPECT_THAT(heard, ElementsAre("shown"));
    EXPECT_FLOAT_EQ(Scale(), 1);
    // The angle may end just above 0 or just below 360. Adding 1 before the remainder brings both
    // near 1: 359.999 becomes 0.999.
    EXPECT_NEAR(std::fmod(pop.GetTransform().LocalEulerAngles().z + 1, 360.0f), 1, 1e-2f);
    EXPECT_FLOAT_EQ(pop.canvas->alpha, 1);
    EXPECT_TRUE(pop.canvas->takesHits);
}

TEST_F(RotateScaleTest, WithoutATurnTheCallbackStillComesOnceTheAnimationIsOver) {
    pop.isRotate = false;
    pop.Show(Note("shown"));
    // Started right after Show in the same frame. Neither callback is lost, and both come in the
    // order of the calls once 0.4 seconds are over.
    pop.Hide(Note("hidden"));
    Tick(1, 0.3f);
    EXPECT_THAT(heard, IsEmpty());
    Tick(1, 0.15f);
    EXPECT_THAT(heard, ElementsAre("shown", "hidden"));
    Tick(5);
    EXPECT_EQ(heard.size(), 2u);

    // With nothing to animate, at the next update.
    pop.isScale = false;
    pop.isAlpha = false;
    pop.Hide(Note("at once"));
    Tick(1, 0.01f);
    EXPECT_THAT(heard, ElementsAre("shown", "hidden", "at once"));
}

TEST_F(RotateScaleTest, ThePunchFollowsHideToo) {
    pop.isPunch = true;
    pop.endScale = 1.5f;
    pop.Hide(Note("hidden"));
    // Just past the 0.4 seconds of hiding: the callback has come, but the punch has yet to move
    // the scale from 0.3 up to endScale.
    Tick(1, 0.41f);
    EXPECT_THAT(heard, ElementsAre("hidden"));
    EXPECT_NEAR(Scale(), 0.3f, 1e-3f);
    Tick(1, 0.1f);
    EXPECT_NEAR(Scale(), 1.1f, 1e-3f);
    Tick(2, 0.1f);
    EXPECT_NEAR(Scale(), 1.5f, 1e-3f);
}

TEST_F(RotateScaleTest, TheCharacterColliderIsOffWhileTheScaleRuns) {
    Entity& body = Entity::Create("body", &pop.GetEntity());
    CharacterController& controller = body.AddComponent<CharacterController>();
    // The collider sits on a child, so the component has to look below its own entity. It comes
    // back after 0.5 seconds, once the 0.4 of the scaling are over.
    pop.OnScale(0.5f, 1);
    EXPECT_FALSE(controller.Enabled());
    Tick(1, 0.3f);
    EXPECT_FALSE(controller.Enabled());
    Tick(1, 0.2f);
    EXPECT_TRUE(controller.Enabled());
}

TEST_F(RotateScaleTest, WithAlphaOffTheGroupKeepsItsAlpha) {
    pop.isAlpha = false;
    pop.canvas->alpha = 0.6f;
    // A null action is accepted: the animation runs and nothing is called at its end.
    pop.Show(nullptr);
    Tick(1, 0.2f);
    EXPECT_FLOAT_EQ(pop.canvas->alpha, 0.6f);
    pop.Hide(nullptr);
    Tick(5);
    EXPECT_FLOAT_EQ(pop.canvas->alpha, 0.6f);
}

TEST_F(RotateScaleTest, ResetPutsEachSwitchedPartAtItsStart) {
    pop.GetTransform().SetLocalScale(Vector3(2));
    pop.canvas->alpha = 0.6f;
    // A part that is switched off is left as it is, so the scale keeps its 2 while alpha and angle
    // go to 0 and 180.
    pop.isScale = false;
    pop.Reset();
    Tick(1, 0.01f);
    EXPECT_FLOAT_EQ(pop.canvas->alpha, 0);
    EXPECT_FLOAT_EQ(Scale(), 2);
    EXPECT_THAT(pop.GetTransform().LocalEulerAngles(), IsNear(0, 0, 180));
}

} // namespace
} // namespace Nimbus
