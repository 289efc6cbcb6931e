/*
 * Feeds number lists to a grid and checks which items its renderers show, where they lie and which
 * callbacks fire. Most changes to the data are drawn in later frames, so the tests call Step()
 * before they read Shown(), ChildOrder() or a pixel. In loop mode the grid keeps a few renderers
 * and moves them along the list, with padding standing in for the rows that have none. Further
 * tests cover clicks and selection, and lists that change in the middle of a fill.
 */
#include "tests/ui/lists/GridTest.h"

#include "platform/core/Input.h"
#include "platform/widgets/controls/Toggle.h"

#include <functional>

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// The end is excluded: Range(0, 3) gives 0, 1, 2, and the result is empty when `first` is not
// below `end`.
std::vector<std::int64_t> Range(std::int64_t first, std::int64_t end) {
    std::vector<std::int64_t> range;
    for (std::int64_t i = first; i < end; ++i) {
        range.push_back(i);
    }
    return range;
}

TEST_F(GridTest, ALoopListOfTenBuildsFiveRenderersAndPadsTheRest) {
    grid->useLoopItems = true;
    Step();
    grid->SetDataList(Numbers(10));
    Step(2);
    EXPECT_EQ(grid->ViewItemCount(), 4);
    EXPECT_EQ(grid->CacheCount(), 1);
    EXPECT_THAT(Shown(), ElementsAre(0, 1, 2, 3, 4));
    // Four rows in view and one cached row make five renderers. The other five rows become padding
    // below them, so the content keeps the height of ten rows.
    EXPECT_EQ(layout->padding, Vector4(0, 0, 0, 5 * CellHeight));
    SaveScreenshot("grid_loop_top");
    // Pixel rows count upwards from the bottom, so the first item is found at 70 and the fourth at
    // 10.
    EXPECT_THAT(PixelAt(50, 70), LooksLike(ShadeRender::ShadeOf(0)));
    EXPECT_THAT(PixelAt(50, 10), LooksLike(ShadeRender::ShadeOf(3)));

    grid->ResetScrollPosition(false);
    Step(3);
    // The last start index is 10 - 4 - 1 = 5. The same five renderers are refilled and the padding
    // moves from below them to above.
    EXPECT_EQ(grid->StartIndex(), 5);
    EXPECT_THAT(Shown(), ElementsAre(5, 6, 7, 8, 9));
    EXPECT_THAT(ChildOrder(), ElementsAre(5, 6, 7, 8, 9));
    EXPECT_EQ(layout->padding, Vector4(0, 5 * CellHeight, 0, 0));
    EXPECT_EQ(grid->RendererCount(), 5u);
    EXPECT_THAT(PixelAt(50, 10), LooksLike(ShadeRender::ShadeOf(9)));
}

TEST_F(GridTest, AnUnmeasuredLoopGridGivesEveryItemARendererAndNeverRecycles) {
    grid->useLoopItems = true;
    layout->cellSize.y = 0;
    layout->spacing.y = 0;
    grid->ResetItemRender();
    Step();
    grid->SetDataList(Numbers(10));
    Step(2);
    // With no row height the grid cannot work out how many rows fit or which one is at the top, so
    // it builds all ten renderers and keeps the start index at 0 wherever the view is scrolled.
    EXPECT_EQ(grid->ItemSpace(), 0);
    EXPECT_EQ(grid->RendererCount(), 10u);
    for (const float position : {0.5f, 0.0f}) {
        grid->SetVerticalPos(position);
        Step(2);
        EXPECT_EQ(grid->StartIndex(), 0);
        EXPECT_THAT(Shown(), ElementsAreArray(Range(0, 10)));
    }
}

class ThreeColumnGridTest : public GridTest {
protected:
    ThreeColumnGridTest() : GridTest(3) {}
};

TEST_F(ThreeColumnGridTest, RowsCountTheCellsOfAPartlyFilledLastRow) {
    grid->SetDataList(Numbers(10));
    EXPECT_EQ(grid->ConstraintCount(), 3);
    // Ten items in three columns take four rows, the last holding a single cell.
    EXPECT_EQ(grid->DataUnitCount(), 4);
    EXPECT_EQ(grid->CacheCount(), 4);
    // Four cached cells also spill into a second row, since 4 / 3 rounds up to 2.
    EXPECT_EQ(grid->CacheUnitCount(), 2);
    Step(2);
    EXPECT_THAT(Shown(), ElementsAreArray(Range(0, 10)));
}

TEST_F(GridTest, DraggingAThousandItemsKeepsTheRenderersBoundedAndInOrder) {
    grid->useLoopItems = true;
    Step();
    grid->SetDataList(Numbers(1000));
    Step(2);
    // The counts are read after the grid has been laid out. The limit depends on the view and not
    // on the thousand items.
    const std::size_t bound = static_cast<std::size_t>(grid->CacheCount() + grid->ViewItemCount());
    for (int drag = 0; drag < 12; ++drag) {
        Drag({50, 10}, {50, 75});
        Step();
        ASSERT_LE(grid->RendererCount(), bound);
        ASSERT_EQ(ChildOrder(), Shown());
        const std::vector<std::int64_t> shown = Shown();
        // The items shown must be one unbroken run from the start index; a renderer left behind by
        // recycling would show up as a gap or a repeat.
        ASSERT_EQ(shown, Range(grid->StartIndex(), grid->StartIndex() + static_cast<int>(shown.size())));
    }
    EXPECT_GT(grid->StartIndex(), 20);
    // The renderer at the top of the view shows the item whose row lies there.
    const Rect view = scroll->GetRect().LocalRect();
    const float scrolled = grid->GetRect().AnchoredPosition().y;
    // The cast cuts off the fraction, so the extra pixel keeps a distance just short of a whole
    // row from counting as the row before.
    const auto topRow = static_cast<std::int64_t>((scrolled + 1) / CellHeight);
    SaveScreenshot("grid_dragged");
    EXPECT_THAT(PixelAt(50, static_cast<int>(view.height) - 1), LooksLike(ShadeRender::ShadeOf(topRow)));
}

TEST_F(GridTest, ClicksSelectOneItemAndSwitchOffOnlyWhenAllowed) {
    grid->useClickEvent = true;
    std::vector<std::string> heard;
    grid->onItemSelected = [&](const Value& v) { heard.push_back("selected " + v.ToString()); };
    grid->onItemUnSelected = [&](const Value& v) { heard.push_back("unselected " + v.ToString()); };
    grid->onItemClick = [&](const Value& v) { heard.push_back("clicked " + v.ToString()); };
    grid->SetDataList(Numbers(3));
    Step(2);
    Click({50, 70});
    Click({50, 50});
    // Selection is reported before the click, and the old item is unselected before the new one is
    // selected.
    EXPECT_THAT(heard, ElementsAre("selected 0", "clicked 0", "unselected 0", "selected 1", "clicked 1"));
    heard.clear();
    Click({50, 50});
    // While switching off is not allowed, a click on the selected item is still reported but
    // leaves the selection alone.
    EXPECT_THAT(heard, ElementsAre("clicked 1"));
    grid->SetAllowSwitchOff(true);
    Click({50, 50});
    EXPECT_THAT(heard, ElementsAre("clicked 1", "unselected 1", "clicked 1"));
    EXPECT_TRUE(grid->SelectedData().IsNothing());
}

TEST_F(GridTest, RemovingTheSelectedItemUnselectsItBeforeTheRedraw) {
    grid->autoSelectFirst = true;
    std::vector<std::string> heard;
    grid->onItemSelected = [&](const Value& v) { heard.push_back("selected " + v.ToString()); };
    grid->onItemUnSelected = [&](const Value& v) {
        // The renderer count is logged from inside the callback to show whether the redraw has
        // already happened.
        heard.push_back("unselected " + v.ToString() + " with " + std::to_string(grid->ItemRenders().size()));
    };
    grid->SetDataList(Numbers(3));
    // The first item is selected within SetDataList() itself, before a frame has run.
    EXPECT_THAT(heard, ElementsAre("selected 0"));
    Step(2);
    grid->Remove(Value(0));
    // The removed item is reported while all three renderers still exist; the grid shrinks to two
    // items only in the frames after it.
    EXPECT_THAT(heard, ElementsAre("selected 0", "unselected 0 with 3"));
    Step(2);
    EXPECT_THAT(Shown(), ElementsAre(1, 2));
}

TEST_F(GridTest, ALongPressFiresOnceAndSwallowsTheClick) {
    grid->useClickEvent = true;
    grid->useLongPressEvent = true;
    std::vector<std::string> heard;
    grid->onItemLongPress = [&](const Value& v) { heard.push_back("long " + v.ToString()); };
    grid->onItemClick = [&](const Value& v) { heard.push_back("clicked " + v.ToString()); };
    grid->SetDataList(Numbers(2));
    Step(2);
    Press({50, 70});
    Step(40);
    Release();
    // Forty frames are long enough for the long press, and the release that follows adds no click.
    // The shorter press below does click, so the suppression does not carry over.
    EXPECT_THAT(heard, ElementsAre("long 0"));
    Press({50, 70});
    Step(10);
    Release();
    EXPECT_THAT(heard, ElementsAre("long 0", "clicked 0"));
}

TEST_F(GridTest, TwoFingersOnTheScreenIgnoreClicks) {
    grid->useClickEvent = true;
    int clicks = 0;
    grid->onItemClick = [&](const Value&) { ++clicks; };
    grid->SetDataList(Numbers(2));
    Step(2);
    Input::InjectTouch(1, {150, 150}, true);
    Input::InjectTouch(2, {160, 160}, true);
    Step();
    Click({50, 70});
    // The injected touches live in static input state, so they are lifted again before the test
    // ends.
    Input::InjectTouch(1, {150, 150}, false);
    Input::InjectTouch(2, {160, 160}, false);
    Step(2);
    EXPECT_EQ(clicks, 0);
}

TEST_F(GridTest, UpdataAndReplaceRefillAtOnceWhileOrderChangesWaitForTheFrame) {
    auto list = Numbers(4);
    grid->SetDataList(list);
    Step(2);
    ShadeRender::heard().clear();
    list->Replace(1, Value(9));
    list->Updata(2);
    // No frame has run since the two calls, so these refills happened inside them.
    EXPECT_THAT(ShadeRender::heard(), ElementsAre("set 9", "set 2"));
    list->Swap(0, 3);
    // The comparison calls all items equal, so the stable sort keeps the order that the swap made:
    // 3, 9, 2, 0.
    list->Sort([](const Value&, const Value&) { return 0; });
    Step(2);
    // Two frames later the renderers still show the old order; the swap and the sort become
    // visible only with UpdateView(true).
    EXPECT_THAT(Shown(), ElementsAre(0, 9, 2, 3));
    grid->UpdateView(true);
    EXPECT_THAT(Shown(), ElementsAre(3, 9, 2, 0));
    list->Clear();
    Step(2);
    EXPECT_THAT(Shown(), IsEmpty());
    // The emptied grid shows nothing but keeps its four renderers for later items.
    EXPECT_EQ(grid->RendererCount(), 4u);
}

TEST_F(GridTest, SwitchingARendererOffKeepsItAndOnWiresItOnce) {
    grid->useToggle = true;
    grid->useClickEvent = true;
    Entity* item = &grid->itemRender->GetEntity();
    // The Toggle goes on the template before the data is set, because the renderers are made from
    // it.
    item->AddComponent<Toggle>();
    int clicks = 0;
    grid->onItemClick = [&](const Value&) { ++clicks; };
    grid->SetDataList(Numbers(2));
    Step(2);
    grid->Enable(0, false);
    Click({50, 70});
    EXPECT_EQ(clicks, 0);
    ASSERT_EQ(grid->ItemRenders().size(), 2u);
    EXPECT_TRUE(grid->ItemRenders()[0]);
    grid->Enable(0, true);
    grid->Enable(0, true);
    Click({50, 70});
    // Enabling twice must not wire the click twice, or this count would be 2.
    EXPECT_EQ(clicks, 1);
}

/// Runs `changeList` on the grid's list when the first renderer gets its first item, then writes down the item.
class ListChangingRender : public NBGridRender {
public:
    void OnSetData(const Value& item) override {
        // The hook is taken out of the static before it runs, so fills caused by the change do not
        // start it again, and the local copy keeps the function alive during the call.
        if (const auto change = std::exchange(changeList, nullptr)) {
            change(*m_owner->DataList());
        }
        // The item is read after the list may have been replaced, so the reference passed in must
        // not depend on the list's own storage.
        ShadeRender::heard().push_back("set " + item.ToString());
    }

    // The grid creates the renderers itself, so a test has no instance to set the hook on
    // beforehand and reaches them through a static.
    static inline std::function<void(NBGridDataList&)> changeList;
};

/// A grid whose renderers change the list while they are filled.
class ListChangingGridTest : public GridTest {
protected:
    ListChangingGridTest() {
        Entity& item = Entity::CreateTemplate("changing");
        item.AddComponent<LayoutRect>();
        grid->itemRender = item.AddComponent<ListChangingRender>();
        m_changing = &item;
    }
    ~ListChangingGridTest() override {
        // A hook that did not run would otherwise fire in a later test.
        ListChangingRender::changeList = nullptr;
        m_changing->DestroyNow();
    }

private:
    Entity* m_changing = nullptr;
};

TEST_F(ListChangingGridTest, ARendererThatReplacesTheListWhileItIsFilledStillSeesItsItem) {
    // The old backing store, which held the item, is freed.
    ListChangingRender::changeList = [](NBGridDataList& list) {
        list.SetList(std::make_shared<NBGridDataList::Items>(NBGridDataList::Items{Value(7)}));
    };
    grid->SetDataList(Numbers(3));
    Step(2);
    // The change ends the pass after its first item: 1 and 2 are not set, and the renderer keeps 0
    // although the list now holds 7.
    EXPECT_THAT(ShadeRender::heard(), ElementsAre("set 0"));
    EXPECT_EQ(grid->ItemRenders().front()->m_renderData, Value(0));
}

TEST_F(ListChangingGridTest, APassThatAHookStopsGoesNoFurtherAndLoadsOnlyWithTheNextOne) {
    ListChangingRender::changeList = [](NBGridDataList& list) { list.Add(Value(99)); };
    std::vector<std::size_t> shownAtLoad;
    grid->onLoadOver = [&] { shownAtLoad.push_back(grid->ItemRenders().size()); };
    grid->SetDataList(Numbers(3));
    Step(3);
    // The added item stops the first pass, which reports no load. The next pass covers all four
    // items and reports once.
    EXPECT_THAT(shownAtLoad, ElementsAre(4u));
}

TEST_F(GridTest, ItemizedCreationSpreadsOverFramesAndAStoppedPassLoadsNothing) {
    grid->isItemize = true;
    grid->itemizeCount = 2;
    int loaded = 0;
    grid->onLoadOver = [&] { ++loaded; };
    grid->SetDataList(Numbers(6));
    Step();
    EXPECT_EQ(grid->RendererCount(), 2u);
    // Two of the six renderers exist when this call breaks off the running pass, which must end
    // without reporting a load.
    grid->UpdateView(true);
    EXPECT_EQ(loaded, 0);
    // At two items a frame, three frames are enough for all six.
    Step(3);
    EXPECT_EQ(grid->RendererCount(), 6u);
    EXPECT_EQ(loaded, 1);
    EXPECT_THAT(Shown(), ElementsAreArray(Range(0, 6)));
}

TEST_F(GridTest, ScrollPositioningClampsToTheLastRow) {
    grid->useLoopItems = true;
    Step();
    grid->SetDataList(Numbers(20));
    Step(2);
    EXPECT_FLOAT_EQ(grid->verticalPos(), 1);
    grid->ResetScrollPositionTo(100);
    // Position 1 is the top and 0 the bottom, so row 100 of 20 ends at the bottom.
    EXPECT_FLOAT_EQ(grid->verticalPos(), 0);
    Step(2);
    EXPECT_EQ(grid->StartIndex(), 20 - 4 - 1);
}

} // namespace
} // namespace Nimbus
