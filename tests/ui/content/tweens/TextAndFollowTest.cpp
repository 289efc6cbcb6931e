/*
 * Tests two components that rework what is on screen each frame: one puts an invisible indent
 * before lines of text, the other keeps a widget over a point in the scene. The indent tests set a
 * text, tick and compare the resulting string and alignment. The follow tests move a target in
 * front of a perspective camera and compare the follower's position, whether its child is shown
 * and the visibility passed to its update hook.
 */
#include "platform/widgets/text/Text.h"
#include "tests/ui/content/tweens/TweenTest.h"
#include "ui/content/tweens/AutoIndent.h"
#include "ui/content/tweens/UIFollowTarget.h"

namespace Nimbus {
namespace {

using testing::ElementsAre;

// The default indent is four letters in a colour with zero alpha: they take up width in the line
// but are not seen.
constexpr std::string_view Indent = "<color=#00000000>ssss</color>";

class AutoIndentTest : public TweenTest {
protected:
    AutoIndentTest() {
        text.SetFontSize(16);
        // Different from the alignments the component applies in these tests, so a change or a
        // return to it can be told apart.
        text.SetAlignment(Alignment::Center);
    }

    Text& text = Add<Text>({0, 0, 190, 190});
};

TEST_F(AutoIndentTest, OneLineKeepsItsTextAndGetsBackItsAlignment) {
    AutoIndent& indent = text.GetEntity().AddComponent<AutoIndent>();
    // A single line is not indented, so this alignment must not stay on the text either.
    indent.forceAnchor = Alignment::Right;
    text.SetText("one line");
    Tick();
    EXPECT_EQ(indent.addValue, Indent);
    EXPECT_EQ(text.GetText(), "one line");
    EXPECT_EQ(text.GetAlignment(), Alignment::Center);
}

TEST_F(AutoIndentTest, EveryLineOfSeveralStartsWithTheIndentOnce) {
    AutoIndent& indent = text.GetEntity().AddComponent<AutoIndent>();
    const std::string already = std::string(Indent) + "second";
    text.SetText("first\n" + already + "\nthird");
    // The second frame sees the component's own output. Were its indents not recognised, the lines
    // would be indented again; the middle line, indented by hand, tests the same rule on the first
    // frame.
    Tick(2);
    const std::string expected = std::string(Indent) + "first\n" + already + "\n" + std::string(Indent) + "third";
    EXPECT_EQ(text.GetText(), expected);
    EXPECT_EQ(text.GetAlignment(), Alignment::TopLeft);
    EXPECT_EQ(indent.lastText, expected);
}

TEST_F(AutoIndentTest, ForcedOneLineIsIndentedAndACountOfNoneOnlyAligns) {
    AutoIndent& indent = text.GetEntity().AddComponent<AutoIndent>();
    indent.force = true;
    indent.count = 2;
    text.SetText("one");
    Tick();
    EXPECT_EQ(text.GetText(), "<color=#00000000>ss</color>one");

    Text& other = Add<Text>({0, 0, 190, 190});
    AutoIndent& none = other.GetEntity().AddComponent<AutoIndent>();
    // With no letters to add the text stays untouched, but the two lines still get the forced
    // alignment.
    none.count = 0;
    none.forceAnchor = Alignment::Bottom;
    other.SetText("a\nb");
    Tick();
    EXPECT_EQ(other.GetText(), "a\nb");
    EXPECT_EQ(other.GetAlignment(), Alignment::Bottom);
}

TEST_F(AutoIndentTest, AHugeCountIsCutToAFewHundredLettersAndNamed) {
    AutoIndent& indent = text.GetEntity().AddComponent<AutoIndent>();
    // Two billion letters would need gigabytes, so the indent stops at 256 and the error names the
    // count that was asked for.
    indent.count = 2'000'000'000;
    indent.force = true;
    text.SetText("one");
    Tick();
    EXPECT_EQ(indent.addValue, "<color=#00000000>" + std::string(256, 's') + "</color>");
    EXPECT_EQ(text.GetText(), indent.addValue + "one");
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("count 2000000000")));
}

/// Remembers what each placement said.
class NotingFollower final : public UIFollowTarget {
public:
    std::vector<bool> updates;

private:
    // UIFollowTarget calls this after deciding on visibility, so the list shows both the order and
    // the number of placements.
    void OnUpdate(bool isVisible) override { updates.push_back(isVisible); }
};

class FollowTest : public TweenTest {
protected:
    FollowTest() {
        ComponentType::Register<NotingFollower>();
        scene.orthographic = false;
        // A half angle of 45 degrees makes half the view as high as the distance: at depth 5 the
        // square view reaches from -5 to 5 both ways.
        scene.fieldOfView = 90;
        Entity::Create("label", &follower.GetEntity());
        follower.GetEntity().SetActive(false);
    }

    // Reads the child's own flag, as the component hides the children and leaves the follower
    // active to go on following.
    bool LabelShown() const { return follower.GetEntity().Children()[0]->IsActiveSelf(); }

    Camera& scene = Entity::Create("scene camera").AddComponent<Camera>();
    Entity& point = Entity::Create("head");
    NotingFollower& follower = Add<NotingFollower>({0, 0, 10, 10});
};

TEST_F(FollowTest, TheFollowerStandsOverItsTargetInWholeUnits) {
    follower.target = point.GetTransform();
    follower.gameCamera = scene;
    follower.uiCamera = camera;
    // A quarter of the view right and an eighth up, 5 in front.
    point.GetTransform().SetPosition({2.5f, 1.25f, 5});
    // The follower's own scale must not survive; it is set back to 1.
    follower.GetTransform().SetLocalScale(Vector3(3));
    follower.GetEntity().SetActive(true);
    Tick();
    EXPECT_TRUE(LabelShown());
    // 2.5 / 10 + 0.5 = 0.75 across and 1.25 / 10 + 0.5 = 0.625 up.
    const Vector3 expected = camera.ViewportToWorld({0.75f, 0.625f, 5});
    const Vector3 local = follower.GetTransform().LocalPosition();
    const Vector3 canvasPoint = canvas.GetTransform().PointToLocal(expected);
    EXPECT_EQ(local, Vector3(std::floor(canvasPoint.x), std::floor(canvasPoint.y), 0));
    EXPECT_EQ(follower.GetTransform().LocalScale(), Vector3(1));
    EXPECT_THAT(follower.updates, ElementsAre(true));
}

TEST_F(FollowTest, OnTheEdgeOrBehindTheCameraItsChildrenHide) {
    follower.target = point.GetTransform();
    follower.gameCamera = scene;
    follower.uiCamera = camera;
    follower.GetEntity().SetActive(true);
    // Each point lies exactly on a border, at viewport 0 or 1, which already counts as outside.
    // The centre comes first in each pass, so that the child is seen to change from shown to
    // hidden.
    for (const Vector3& edge : {Vector3(5, 0, 5), Vector3(-5, 0, 5), Vector3(0, 5, 5), Vector3(0, -5, 5)}) {
        point.GetTransform().SetPosition({0, 0, 5});
        Tick();
        EXPECT_TRUE(LabelShown());
        point.GetTransform().SetPosition(edge);
        Tick();
        EXPECT_FALSE(LabelShown()) << "on the edge at " << edge.x << ", " << edge.y;
    }
    point.GetTransform().SetPosition({1, 0, 5});
    Tick();
    // Dividing by a negative depth would still put this point inside the view, so the depth has to
    // be checked as well.
    point.GetTransform().SetPosition({1, 0, -5});
    Tick();
    EXPECT_FALSE(LabelShown()) << "behind the camera";
    follower.disableIfInvisible = false;
    // At 9 / 10 + 0.5 = 1.4 the point is well outside, yet with the switch off the hook is told
    // true.
    point.GetTransform().SetPosition({9, 0, 5});
    Tick();
    EXPECT_TRUE(LabelShown()) << "shown off screen too";
    EXPECT_THAT(follower.updates, ElementsAre(true, false, true, false, true, false, true, false, true, false, true));
}

TEST_F(FollowTest, WithoutAGameCameraItDoesNothing) {
    follower.target = point.GetTransform();
    follower.GetEntity().SetActive(true);
    Tick(2);
    EXPECT_FALSE(follower.gameCamera) << "there is no main camera";
    EXPECT_TRUE(follower.updates.empty());
}

TEST_F(FollowTest, WithoutATargetItSaysSoAndTurnsItselfOff) {
    follower.GetEntity().SetActive(true);
    Tick();
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Expected to have 'target' set to a valid transform")));
    EXPECT_FALSE(follower.Enabled());
}

} // namespace
} // namespace Nimbus
