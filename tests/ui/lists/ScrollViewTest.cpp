/*
 * Drives paging, multi-touch and wrapping-table scroll views through injected input and checks
 * where the content ends up. Most tests get a view from one helper that fills the content with
 * three coloured pages, so a pixel tells which page is showing. Input and animation only advance
 * with a step, so each test injects, steps and then reads the content's anchored position, its
 * scale or the indices that the table reported.
 */
#include "platform/core/Input.h"
#include "platform/widgets/text/Text.h"
#include "tests/support/widgets/WidgetTest.h"
#include "ui/framework/lists/NBScrollRect.h"
#include "ui/framework/lists/UITableScrollView.h"

namespace Nimbus {
namespace {

using testing::ElementsAre;

/// A 100 by 100 view at the bottom left whose content, anchored at its top left, is `size` large.
class ScrollViewTest : public WidgetTest {
protected:
    template <class View>
    View& AddView(Vector2 size) {
        View& view = Add<View>({0, 0, 100, 100});
        view.GetEntity().template AddComponent<RectClip>();
        Entity& content = Entity::Create("content", &view.GetEntity());
        LayoutRect& rect = content.AddComponent<LayoutRect>();
        rect.SetAnchors({0, 1}, {0, 1});
        rect.SetPivot({0, 1});
        // With anchor and pivot at the top left, a size of 300 by 100 gives offsets (0, -100) and
        // (300, 0): the content hangs down from the view's top edge and its anchored position
        // starts at zero.
        rect.SetOffsets({0, -size.y}, {size.x, 0});
        // Page by page: blue, green, red.
        for (int page = 0; page < 3; ++page) {
            AddBox({100.0f * static_cast<float>(page), size.y - 100, 100, 100},
                   std::array{Colors::Blue, Colors::Green, Colors::Red}[page], &rect);
        }
        view.content = rect;
        return view;
    }

    // Sends `frames` + 1 positions, start and end included, with one step after each. The finger
    // stays down at the end, so a caller that wants the drag to finish must lift it. `frames` must
    // be above zero, as it divides.
    void TouchDrag(int id, Vector2 from, Vector2 to, int frames = 4) {
        for (int frame = 0; frame <= frames; ++frame) {
            Input::InjectTouch(id, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)), true);
            Step();
        }
    }
};

TEST_F(ScrollViewTest, APageViewSpringsBackFromAShortDragAndTurnsOnALongOne) {
    auto& view = AddView<PartScrollRect>({300, 100});
    view.vertical = false;
    Step();
    Drag({50, 50}, {30, 50});
    Step(30);
    EXPECT_FLOAT_EQ(view.content->AnchoredPosition().x, 0);
    EXPECT_THAT(PixelAt(50, 50), LooksLike(Colors::Blue));

    // This drag covers 70 of the page's 100 units and turns the page, where the 20 units above did
    // not.
    Drag({80, 50}, {10, 50});
    EXPECT_TRUE(view.isMove);
    // The click is accepted while the page still turns, yet the content comes to rest at -100, one
    // page on and not two.
    EXPECT_TRUE(view.OnRightClick());
    Step(30);
    EXPECT_FALSE(view.isMove);
    EXPECT_FLOAT_EQ(view.content->AnchoredPosition().x, -100);
    SaveScreenshot("page_view_second");
    EXPECT_THAT(PixelAt(50, 50), LooksLike(Colors::Green));

    EXPECT_TRUE(view.OnRightClick());
    Step(30);
    EXPECT_THAT(PixelAt(50, 50), LooksLike(Colors::Red));
    // Red is the last page, so a further step to the right is refused and the step back starts
    // from there.
    EXPECT_FALSE(view.OnRightClick());
    EXPECT_TRUE(view.OnLeftClick());
    Step(30);
    EXPECT_FLOAT_EQ(view.content->AnchoredPosition().x, -100);

    view.SetPage(2, false);
    // No step comes in between, so the jump without animation has to take effect within the call.
    EXPECT_EQ(view.content->AnchoredPosition(), Vector2(-200, 200));
}

TEST_F(ScrollViewTest, APageViewRemovedWhileItTurnsLeavesItsContentWhereTheTurnStopped) {
    auto& view = AddView<PartScrollRect>({300, 100});
    view.vertical = false;
    Step();
    // The content is an entity of its own below the view. The reference is taken now because
    // `view` may not be used once it is destroyed.
    LayoutRect& content = *view.content;
    ASSERT_TRUE(view.OnRightClick());
    Step(2);
    view.DestroyNow();
    const Vector2 stopped = content.AnchoredPosition();
    Step(40);
    EXPECT_EQ(content.AnchoredPosition(), stopped);
    // Short of -100 means that the turn really was under way when the view went; otherwise the
    // check above would prove nothing.
    EXPECT_GT(stopped.x, -100);
}

TEST_F(ScrollViewTest, ASecondFingerHoldsTheDragAndLiftingItGoesOnWithoutAJump) {
    auto& view = AddView<NBScrollRect>({300, 100});
    view.vertical = false;
    view.inertia = false;
    int ended = 0;
    view.onDragEnd = [&](const PointerEvent&) { ++ended; };
    Step();
    TouchDrag(0, {80, 50}, {60, 50});
    const float dragged = view.content->AnchoredPosition().x;
    EXPECT_LT(dragged, -5);
    Input::InjectTouch(1, {90, 90}, true);
    // Finger 0 travels 40 units while finger 1 is down, and the content must not follow.
    TouchDrag(0, {60, 50}, {20, 50});
    EXPECT_FLOAT_EQ(view.content->AnchoredPosition().x, dragged);
    Input::InjectTouch(1, {90, 90}, false);
    Step();
    // The positions are 20, 17.5, 15, 12.5 and 10. The move to 17.5 only restarts the drag, which
    // leaves 7.5 units to follow.
    TouchDrag(0, {20, 50}, {10, 50});
    // The first move after the lift starts the drag anew; the 40 units that the held drag skipped never come.
    EXPECT_NEAR(view.content->AnchoredPosition().x, dragged - 7.5f, 0.5f);
    Input::InjectTouch(0, {10, 50}, false);
    Step(2);
    // Neither the hold nor the restart counts as an end of the drag; only lifting finger 0 does.
    EXPECT_EQ(ended, 1);
}

TEST_F(ScrollViewTest, APinchZoomsBetweenOneAndThreeAndKeepsAnInvertibleScale) {
    auto& view = AddView<NBScrollRect>({100, 100});
    Step();
    Transform& content = view.content->GetTransform();
    Input::InjectTouch(0, {40, 50}, true);
    Input::InjectTouch(1, {60, 50}, true);
    // This step lets the view see both fingers 20 apart, the distance from which the next one is
    // measured.
    Step();
    Input::InjectTouch(0, {30, 50}, true);
    Input::InjectTouch(1, {70, 50}, true);
    Step();
    // (40 - 20) / (100 * 0.9) + 1
    EXPECT_NEAR(content.LocalScale().x, 1 + 20 / 90.0f, 1e-4f);
    EXPECT_EQ(content.LocalScale().z, 1);
    // Down to (10 - 40) / 90 + 1.22, below 1: not applied.
    Input::InjectTouch(0, {45, 50}, true);
    Input::InjectTouch(1, {55, 50}, true);
    Step();
    EXPECT_NEAR(content.LocalScale().x, 1 + 20 / 90.0f, 1e-4f);
    Input::InjectTouch(0, {45, 50}, false);
    Input::InjectTouch(1, {55, 50}, false);
    Step();
}

TEST_F(ScrollViewTest, ATableShowsItsWholeRangeAtFirstButWrapsShortOfTheUpperIndex) {
    // Twelve cells are more than the eleven indices 0 to 10, so one cell is never reported. Six
    // cells are fewer, so they have to wrap to show later indices.
    for (const int cells : {12, 6}) {
        auto& view = Add<ScrollView>({0, 0, 100, 100});
        view.horizontal = false;
        view.inertia = false;
        view.limit = ScrollLimit::None;
        view.GetEntity().AddComponent<RectClip>();
        Entity& content = Entity::Create("table", &view.GetEntity());
        LayoutRect& rect = content.AddComponent<LayoutRect>();
        rect.SetAnchors({0, 1}, {0, 1});
        for (int i = 0; i < cells; ++i) {
            Entity& cell = Entity::Create("cell", &content);
            cell.AddComponent<LayoutRect>().SetSizeDelta({100, 20});
            cell.AddComponent<Text>();
            cell.AddComponent<ScrollIndexCall>().m_text = cell.GetComponent<Text>();
        }
        view.content = rect;
        auto& table = content.AddComponent<UITableScrollView>();
        table.cell_x = 100;
        table.cell_y = 20;
        table.minIndex = 0;
        table.maxIndex = 10;
        std::vector<int> shown;
        table.onInitializeItem = [&](Entity& cell, int, int index) {
            shown.push_back(index);
            cell.GetComponent<ScrollIndexCall>()->ScrollCellIndex(index);
        };
        // The range and the callback are in place before this step, which does the first layout
        // and reports the cells.
        Step();
        if (cells == 12) {
            EXPECT_THAT(shown, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
        } else {
            EXPECT_THAT(shown, ElementsAre(0, 1, 2, 3, 4, 5));
        }
        EXPECT_EQ(content.Children()[3]->GetComponent<Text>()->GetText(), "3");
        shown.clear();
        // Each drag pulls the content up by at most 80 units, enough over four drags for the 120
        // units of six cells to wrap.
        for (int drag = 0; drag < 4; ++drag) {
            Drag({50, 10}, {50, 90});
        }
        if (cells == 6) {
            EXPECT_THAT(shown, testing::Contains(9));
            // The fourth cell wraps by the number of cells, from index 3 to 3 + 6 = 9.
            EXPECT_EQ(content.Children()[3]->GetComponent<Text>()->GetText(), "9");
        }
        // Index 10 appears in the first layout of twelve cells, but wrapping never assigns it,
        // although `maxIndex` is 10.
        EXPECT_TRUE(std::ranges::none_of(shown, [](int index) { return index >= 10; }));
        // The callback holds a reference to this pass's `shown`, so the view must go before the
        // vector does. It also clears the area for the next pass.
        view.GetEntity().DestroyNow();
    }
}

TEST_F(ScrollViewTest, ATableWithoutACellWidthLaysOutButNeverWraps) {
    auto& view = AddView<ScrollView>({300, 100});
    view.vertical = false;
    view.limit = ScrollLimit::None;
    // The three coloured boxes that the helper put into the content serve as the table's cells.
    auto& table = view.content->GetEntity().AddComponent<UITableScrollView>();
    table.cell_x = 0;
    table.cell_y = 100;
    table.ConstraintCount = 3;
    std::vector<int> shown;
    table.onInitializeItem = [&](Entity&, int, int index) { shown.push_back(index); };
    Step();
    EXPECT_THAT(shown, ElementsAre(0, 1, 2));
    EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("do not wrap")));
    // Far enough either way for every cell to wrap, if it could.
    for (const float x : {-200.0f, 200.0f}) {
        view.content->SetAnchoredPosition({x, 0});
        // The handler is called directly, so the table is told of the new position without a drag.
        view.onMoved(view.NormalizedPosition());
    }
    EXPECT_THAT(shown, ElementsAre(0, 1, 2));
}

} // namespace
} // namespace Nimbus
