/*
 * Fills an NBCircleScroll from number lists and checks which items its ring of 22 cells shows as
 * it turns. Init() builds the cells from a template under the `grid` transform, and later frames
 * turn the ring and hand new items to the cells. With fewer items than cells the ring rests; with
 * more, the cells show a moving window on the list. ShadeRender's shared log records the clicks.
 */
#include "tests/ui/lists/GridTest.h"
#include "ui/framework/lists/NBCircleScroll.h"

namespace Nimbus {
namespace {

using testing::Each;
using testing::ElementsAre;

class CircleScrollTest : public WidgetTest {
protected:
    CircleScrollTest() {
        // The log is static and outlives a test, so it is emptied before each one.
        ShadeRender::heard().clear();
        Entity& item = Entity::CreateTemplate("cell");
        item.AddComponent<LayoutRect>().SetSizeDelta({20, 20});
        item.AddComponent<Graphic>();
        carousel.item = item.AddComponent<ShadeRender>();
        m_template = &item;
        carousel.grid = Entity::Create("turning", &carousel.GetEntity()).GetTransform();
        carousel.cellWidth = 20;
        carousel.cellHeight = 20;
    }
    // The template is destroyed here by hand, and this body runs before the base fixture is torn
    // down.
    ~CircleScrollTest() override { m_template->DestroyNow(); }

    static std::shared_ptr<NBGridDataList> Numbers(int count) {
        auto list = std::make_shared<NBGridDataList>();
        for (int i = 0; i < count; ++i) {
            list->Add(Value(i));
        }
        return list;
    }

    std::vector<Value> Shown() const {
        std::vector<Value> shown;
        for (const Ref<NBGridRender>& cell : carousel.Cells()) {
            shown.push_back(cell->m_renderData);
        }
        return shown;
    }

    NBCircleScroll& carousel = Add<NBCircleScroll>({0, 0, 200, 200});

private:
    Entity* m_template = nullptr;
};

TEST_F(CircleScrollTest, FewItemsRestTurnedAwayAndFillTheFirstCells) {
    carousel.Init(Numbers(5));
    Step(3);
    EXPECT_FALSE(carousel.enableRotate);
    EXPECT_EQ(carousel.RotateAngle(), -90);
    const std::vector<Value> shown = Shown();
    ASSERT_EQ(shown.size(), 22u);
    EXPECT_THAT(std::vector(shown.begin(), shown.begin() + 5),
                ElementsAre(Value(0), Value(1), Value(2), Value(3), Value(4)));
    // Five items leave 17 of the 22 cells holding an empty Value.
    EXPECT_THAT(std::vector(shown.begin() + 5, shown.end()), Each(Value()));
}

TEST_F(CircleScrollTest, ManyItemsShowAWindowThatMovesOnAsItTurnsEitherWay) {
    auto list = Numbers(30);
    carousel.Init(list);
    Step();
    const auto window = [&] {
        // A set drops repeats, so a size of 22 proves that the cells all show different items.
        std::set<std::int64_t> items;
        for (const Value& shown : Shown()) {
            items.insert(shown.AsInteger());
        }
        return items;
    };
    EXPECT_EQ(window().size(), 22u);
    const std::set<std::int64_t> before = window();
    // 360 / 22 degrees a step, at 2 degrees a second.
    Step(300);
    // One cell step is about 16.4 degrees, which takes about 8.2 seconds at this speed; fewer
    // frames might leave the window where it was.
    EXPECT_NE(window(), before);
    EXPECT_EQ(window().size(), 22u);

    carousel.m_RotateSpeed = -400;
    // The list changes while the ring uses it. Item 0 is gone from here on, so the valid items are
    // 1 to 29, and a 0 in the window would be stale.
    list->RemoveAt(0);
    Step(300);
    // More than 1000 degrees backwards is over two and a half turns, enough to carry the window
    // past the start of the list.
    EXPECT_LT(carousel.RotateAngle(), -1000);
    EXPECT_EQ(window().size(), 22u);
    EXPECT_TRUE(std::ranges::all_of(window(), [](std::int64_t item) { return item >= 1 && item < 30; }));
}

TEST_F(CircleScrollTest, ASecondInitReusesTheCellsAndTheirClickOnce) {
    carousel.Init(Numbers(30));
    carousel.Init(Numbers(30));
    Step();
    // A second Init() that built its own cells would leave 44 children here.
    EXPECT_EQ(carousel.grid->GetEntity().Children().size(), 22u);
    NBGridRender& cell = *carousel.Cells().front();
    cell.onPointerClick(cell);
    // A handler wired again by the second Init() would log the same click twice.
    EXPECT_EQ(std::ranges::count_if(ShadeRender::heard(), [](const std::string& s) { return s.starts_with("click"); }),
              1);

    carousel.col = 0;
    carousel.Init(Numbers(3));
    EXPECT_EQ(carousel.Cells().size(), 22u);
    // The cells built before go on showing what they showed, with no step count to divide by.
    const std::vector<Value> before = Shown();
    Step(2);
    EXPECT_EQ(Shown(), before);
    TakeErrors();
}

} // namespace
} // namespace Nimbus
