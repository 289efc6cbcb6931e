/*
 * Pushes a virtual joystick with the simulated pointer and checks both where the stick is drawn
 * and what its handler is told. The fixture collects every report in order, so tests can look at
 * the last one or count the finishing ones. The control is 200 by 200 with its centre at (100,
 * 100), and all offsets are measured from there. A drag produces reports until a finishing one
 * closes it, either at once or after the return animation.
 */
#include "tests/ui/controls/ControlTest.h"
#include "ui/framework/controls/NBControlView.h"

#include <cmath>

namespace Nimbus {
namespace {

using namespace Colors;

// `x` and `y` are the stick's offset divided by the radius, so a full push to the right gives (1,
// 0) and neither goes beyond 1 in size.
struct Report {
    float x;
    float y;
    bool isFinish;
};

class JoystickTest : public ControlTest {
protected:
    JoystickTest() {
        view.radius = 50;
        view.joyStick = stick.GetEntity();
        view.onControlHandler = [this](float x, float y, bool isFinish) { reports.push_back({x, y, isFinish}); };
        Step();
    }
    // A joystick that is still pressed reports its finish when the engine takes it down, after `reports` is gone.
    ~JoystickTest() override { view.onControlHandler = nullptr; }

    // Relative to the control's centre: the stick's box starts at 90 and is 20 wide, so at rest
    // its middle is at 100 and this gives zero.
    Vector2 StickAt() const { return Vector2(stick.GetTransform().LocalPosition()); }

    // Must stay declared before `stick`, whose initialiser uses it as the parent.
    NBControlView& view = AddControl<NBControlView>({0, 0, 200, 200}, Grey);
    Graphic& stick = AddBox({90, 90, 20, 20}, Red, &view);
    std::vector<Report> reports;
};

TEST_F(JoystickTest, TheStickStaysWithinItsRadiusAndReturnsWithAnAnimation) {
    Press({100, 100});
    ASSERT_EQ(reports.size(), 1u);
    // The pointer is 90 from the centre but the radius is 50, so the stick stops at pixel 150 and
    // x is reported as 50 / 50 = 1.
    MoveTo({190, 100}, 4);
    EXPECT_NEAR(StickAt().x, 50, 1e-3f);
    EXPECT_THAT(PixelAt(150, 100), LooksLike(Red));
    SaveScreenshot("joystick_pushed");
    ASSERT_FALSE(reports.empty());
    EXPECT_NEAR(reports.back().x, 1, 1e-4f);
    EXPECT_NEAR(reports.back().y, 0, 1e-4f);
    EXPECT_FALSE(reports.back().isFinish);

    reports.clear();
    Release();
    Step(10);
    // After ten frames the stick is still on its way back, so no report may claim the finish yet.
    // Ten more bring it home, with exactly one finishing report.
    EXPECT_TRUE(std::ranges::none_of(reports, &Report::isFinish));
    Step(10);
    ASSERT_FALSE(reports.empty());
    EXPECT_TRUE(reports.back().isFinish);
    EXPECT_EQ(std::ranges::count_if(reports, &Report::isFinish), 1);
    EXPECT_NEAR(glm::length(StickAt()), 0, 1e-3f);
}

TEST_F(JoystickTest, WithoutAnimationTheFinishIsReportedBeforeTheStickJumpsBack) {
    view.relocateWithAnimation = false;
    Press({100, 100});
    // 70 below the centre is cut to the radius of 50, giving y = -1. The finishing report still
    // carries that -1 although the stick is already at zero, which proves the order of the two.
    MoveTo({100, 30}, 4);
    Release();
    ASSERT_FALSE(reports.empty());
    EXPECT_TRUE(reports.back().isFinish);
    EXPECT_NEAR(reports.back().y, -1, 1e-4f);
    EXPECT_EQ(StickAt(), Vector2(0));
}

TEST_F(JoystickTest, APressBesideTheStickReportsNothingUntilItIsDragged) {
    Press({30, 170});
    EXPECT_TRUE(reports.empty());
    // The push is measured from the centre, not from the press: (-80, 80) is cut to length 1 and
    // gives about 0.707 on both axes. The ten pixels moved would alone give just 0.2.
    MoveTo({20, 180}, 3);
    ASSERT_FALSE(reports.empty());
    EXPECT_NEAR(reports.back().x, -std::sqrt(0.5f), 1e-3f);
    EXPECT_NEAR(reports.back().y, std::sqrt(0.5f), 1e-3f);
}

TEST_F(JoystickTest, AJoystickHiddenInMidDragStopsSteering) {
    Press({100, 100});
    MoveTo({190, 100}, 4);
    // Hiding ends the drag immediately, without a frame in between, so the listener is not left
    // with a push that no release will cancel. Showing the control again must not resume it.
    view.GetEntity().SetActive(false);
    ASSERT_FALSE(reports.empty());
    EXPECT_TRUE(reports.back().isFinish);
    Release();
    view.GetEntity().SetActive(true);
    reports.clear();
    Step(5);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(StickAt(), Vector2(0));
}

TEST_F(JoystickTest, TheArrowKeepsItsLastAngleAtTheCentre) {
    Graphic& arrow = AddBox({80, 80, 40, 10}, Blue, &view);
    view.rotateBg = arrow.GetEntity();
    Press({100, 100});
    MoveTo({100, 160}, 4);
    const float upward = arrow.GetTransform().LocalEulerAngles().z;
    EXPECT_TRUE(arrow.GetEntity().IsActiveSelf());
    // At the centre the offset has length zero and so no direction. The angle has to be carried
    // over from the last real offset, or it could become NaN or jump.
    MoveTo({100, 100}, 4);
    EXPECT_FALSE(std::isnan(arrow.GetTransform().LocalEulerAngles().z));
    EXPECT_NEAR(arrow.GetTransform().LocalEulerAngles().z, upward, 1e-3f);
    Release();
    EXPECT_FALSE(arrow.GetEntity().IsActiveSelf());
}

TEST_F(JoystickTest, TheBackgroundChasesTheDragPoint) {
    Graphic& background = AddBox({70, 70, 60, 60}, Blue, &view);
    // As the first sibling the background is drawn before the stick and so stays behind it.
    background.GetEntity().SetSiblingIndex(0);
    view.joyBg = background.GetEntity();
    view.radiusBg = 20;
    view.flowDis = 5;
    Press({100, 100});
    MoveTo({190, 100}, 4);
    Step(60);
    // It settles where the circle of its radius meets the way to the drag point, within its dead distance.
    EXPECT_NEAR(background.GetTransform().LocalPosition().x, 20, 5.5f);
    Release();
    Step(120);
    EXPECT_NEAR(glm::length(Vector2(background.GetTransform().LocalPosition())), 0, 0.5f);
}

} // namespace
} // namespace Nimbus
