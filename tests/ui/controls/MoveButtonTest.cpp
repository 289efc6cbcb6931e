/*
 * Drags buttons around inside a scroll view and checks clicks, exchanges, long presses and the
 * state the buttons share. `NBMoveButton::ScreenType` is static: it names the interaction now
 * running, and while it is set no other button may start one. A press also disables the scroll
 * view, and every way for the press to end has to enable it again. The callbacks write to `heard`,
 * tagged "a" for the left button and "b" for the right, so an entry names its button and, for an
 * exchange, the target.
 */
#include "platform/core/Fields.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/controls/ScrollView.h"
#include "tests/ui/controls/ControlTest.h"
#include "ui/framework/controls/NBMoveButton.h"

namespace Nimbus {
namespace {

using namespace Colors;
using testing::ElementsAre;
using testing::IsEmpty;

class MoveButtonTest : public ControlTest {
protected:
    MoveButtonTest() {
        group.scroll = scroller;
        for (auto [button, name] : {std::pair{&left, "a"}, std::pair{&right, "b"}}) {
            // The lambdas outlive the loop, so each keeps its own copy of the tag.
            const std::string tag = name;
            button->SetClickFunc([this, tag](const Value&) { heard.push_back("click " + tag); }, Value(tag));
            button->SetMoveFunc(
                [this, tag](const Value&, bool moving) {
                    heard.push_back("move " + tag + (moving ? " out" : " back"));
                },
                Value(tag));
            button->SetExchangFunc(
                [this](const Value& obj, const Value& target) {
                    // Without a target the entry ends after the button's own tag, so "exchange a"
                    // means a drop on nothing and "exchange a b" a drop on the right button.
                    heard.push_back("exchange " + obj.ToString() + (target.IsNothing() ? "" : " " + target.ToString()));
                },
                Value(tag));
        }
        Step();
    }
    // The static state would outlive a test that stopped in the middle of a press, and the buttons
    // of the next test could then not start.
    ~MoveButtonTest() override { NBMoveButton::ScreenType = ClickType::None; }

    bool ScrollFrozen() const { return !scroller.Enabled(); }

    // Declared first because the scroll view, the group and both buttons are built on it. The
    // buttons cover x from 10 to 70 and from 120 to 180, which leaves a gap for drops that hit
    // neither.
    Graphic& area = AddBox({0, 0, 200, 200}, Grey);
    ScrollView& scroller = area.GetEntity().AddComponent<ScrollView>();
    NBMoveButtonGroup& group = area.GetEntity().AddComponent<NBMoveButtonGroup>();
    NBMoveButton& left = AddOnImage<NBMoveButton>({10, 10, 60, 60}, Red, &area);
    NBMoveButton& right = AddOnImage<NBMoveButton>({120, 10, 60, 60}, Blue, &area);
};

TEST_F(MoveButtonTest, AShortPressIsAClickOnTheNextFrameAndFreezesTheScrollMeanwhile) {
    // The fixture never assigns a group to the buttons, so they must have found the one on their
    // parent by themselves.
    EXPECT_EQ(left.MoveGroup.Get(), &group);
    Press({40, 40});
    EXPECT_TRUE(ScrollFrozen());
    // A shift of (15, 10), about 18 pixels, is too short to turn the press into a move, so the
    // release still counts as a click.
    MoveTo({55, 50});
    Release();
    Step();
    EXPECT_THAT(heard, ElementsAre("click a"));
    EXPECT_FALSE(ScrollFrozen());
    EXPECT_EQ(NBMoveButton::ScreenType, ClickType::None);
    EXPECT_THAT(audio.played, IsEmpty());
}

TEST_F(MoveButtonTest, DroppingOnAnotherButtonOfTheGroupReportsAnExchangeAndGoesHome) {
    const Vector3 home = left.GetTransform().LocalPosition();
    Press({40, 40});
    // 60 pixels are enough to start the move. The button then gets a canvas with a high sorting
    // order, which draws it over its siblings, and it loses that canvas again on the drop.
    MoveTo({100, 40}, 3);
    EXPECT_EQ(NBMoveButton::ScreenType, ClickType::Move);
    ASSERT_TRUE(left.topCanvas);
    EXPECT_EQ(left.topCanvas->sortingOrder, 999);
    MoveTo({150, 40}, 3);
    // The button follows the pointer from x = 40 to 150, a shift of 110. It now covers the blue
    // button, which is why the pixel there is red.
    EXPECT_NEAR(left.GetTransform().LocalPosition().x - home.x, 110, 1);
    EXPECT_THAT(PixelAt(150, 40), LooksLike(Red));
    SaveScreenshot("move_button_dragged");
    Release();
    Step();
    // A drop on a target ends with the exchange and no "move a back", unlike a drop elsewhere. The
    // button itself goes home either way, and swapping anything is left to the callback.
    EXPECT_THAT(heard, ElementsAre("move a out", "exchange a b"));
    EXPECT_EQ(left.GetTransform().LocalPosition(), home);
    EXPECT_FALSE(left.topCanvas);
    EXPECT_FALSE(ScrollFrozen());
    EXPECT_EQ(NBMoveButton::ScreenType, ClickType::None);
}

TEST_F(MoveButtonTest, DroppingElsewhereReportsNoTargetAndThenTheReturn) {
    Press({40, 40});
    MoveTo({100, 150}, 4);
    Release();
    Step();
    EXPECT_THAT(heard, ElementsAre("move a out", "exchange a", "move a back"));
    EXPECT_THAT(PixelAt(40, 40), LooksLike(Red));
}

TEST_F(MoveButtonTest, OnlyOneInteractionRunsAtATime) {
    Press({40, 40});
    // Called directly because the simulated pointer is already holding the left button. The second
    // press must be refused while the first one is running.
    right.OnPointerDown(PointerEvent{});
    EXPECT_EQ(right.type, ClickType::None);
    Release();
    EXPECT_THAT(heard, ElementsAre("click a"));
}

TEST_F(MoveButtonTest, ALongPressWithoutRepetitionKeepsTheScrollFrozenUntilThePressEnds) {
    int longPresses = 0;
    left.SetLongPressFunc([&](const Value&, bool) { ++longPresses; }, Value());
    Press({40, 40});
    Step(40);
    EXPECT_EQ(longPresses, 1);
    // The long press ends the interaction, so the shared state is free although the finger is
    // still down. The scroll view has to stay off until the release, or the held pointer could
    // start scrolling.
    EXPECT_EQ(NBMoveButton::ScreenType, ClickType::None);
    EXPECT_TRUE(ScrollFrozen());
    Release();
    Step();
    EXPECT_FALSE(ScrollFrozen());
    EXPECT_THAT(heard, ElementsAre("move a back"));
}

TEST_F(MoveButtonTest, ALongPressAfterTheScrollTookTheDragStillReleasesTheScrollWhenThePressEnds) {
    int longPresses = 0;
    left.SetLongPressFunc([&](const Value&, bool) { ++longPresses; }, Value());
    Press({40, 40});
    // Far enough for the scroll view to take the drag, not far enough to move the button.
    MoveTo({55, 40});
    Step(40);
    EXPECT_EQ(longPresses, 1);
    EXPECT_TRUE(ScrollFrozen());
    // Further movement after the long press must not switch the scroll view back on early; that is
    // for the release to do.
    MoveTo({40, 55});
    EXPECT_TRUE(ScrollFrozen());
    Release();
    Step();
    EXPECT_FALSE(ScrollFrozen());
    EXPECT_EQ(NBMoveButton::ScreenType, ClickType::None);
}

TEST_F(MoveButtonTest, ADragThatAScriptStartsInALongPressLastsUntilTheRelease) {
    // With repetition the long press does not reset the button, so a script may take the drag over.
    left.SetLongPressFunc([&](const Value&, bool) { left.ActiveMoveState(); }, Value());
    left.SetLongPressRepetition(0.5f, true);
    Press({40, 40});
    Step(40);
    ASSERT_EQ(NBMoveButton::ScreenType, ClickType::Move);
    // The long press may repeat during this drag and call `ActiveMoveState` again. That must not
    // restart the move, so "move a out" is expected once.
    MoveTo({100, 100}, 6);
    EXPECT_EQ(NBMoveButton::ScreenType, ClickType::Move);
    EXPECT_THAT(PixelAt(100, 100), LooksLike(Red));
    EXPECT_TRUE(ScrollFrozen());
    MoveTo({150, 40}, 3);
    Release();
    Step();
    EXPECT_THAT(heard, ElementsAre("move a out", "exchange a b"));
    EXPECT_FALSE(ScrollFrozen());
}

// "Text" and "IsClose" are fields that plain buttons have, while "DistanceToMove" belongs to
// moving. All must be reachable by name on this type, and a null reference must be accepted for
// the text.
TEST_F(MoveButtonTest, ALayoutGivesAMoveButtonTheFieldsOfEveryButton) {
    left.SetField("Text", FieldValue(Ref<Object>()));
    left.SetField("IsClose", FieldValue(true));
    left.SetField("DistanceToMove", FieldValue(40.0f));
    EXPECT_TRUE(left.IsClose);
    EXPECT_EQ(left.DistanceToMove, 40);
}

TEST_F(MoveButtonTest, DisablingOrDestroyingThePressedButtonReleasesTheSharedState) {
    for (const bool destroy : {false, true}) {
        NBMoveButton& pressed = AddOnImage<NBMoveButton>({10, 120, 60, 60}, Green, &area);
        pressed.SetBtnGroup(&group);
        Step();
        Press({40, 150});
        MoveTo({100, 150}, 3);
        ASSERT_EQ(NBMoveButton::ScreenType, ClickType::Move);
        if (destroy) {
            pressed.GetEntity().DestroyNow();
        } else {
            pressed.SetEnabled(false);
        }
        // Checked before any frame has passed: losing the button in mid-drag must free the shared
        // state and the scroll view at once, since the later release no longer has a button to
        // reach.
        EXPECT_EQ(NBMoveButton::ScreenType, ClickType::None);
        EXPECT_FALSE(ScrollFrozen());
        Release();

        heard.clear();
        // A click on a different button shows that nothing of the broken drag still blocks the
        // group.
        Click({40, 40});
        Step();
        EXPECT_THAT(heard, ElementsAre("click a")) << destroy;
        // The disabled button still exists, so it is removed here to keep it from the rest of the
        // test.
        if (!destroy) {
            pressed.GetEntity().DestroyNow();
        }
    }
}

} // namespace
} // namespace Nimbus
