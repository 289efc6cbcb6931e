/*
 * Checks that a grid shows a thousand Lua items with about a dozen reused renderers, and that a
 * script can sort, swap and replace list items. The fixture lays out a scroll view, sizes the
 * cells from it and makes an item template whose renderers call the Lua table ItemRender. Injected
 * drags and clicks go through screen points worked out from the widgets' own rectangles, with
 * frames stepped between events.
 */
#include "bindings/uilists/UIListBindings.h"
#include "bindings/widgets/WidgetBindings.h"
#include "platform/core/Input.h"
#include "platform/render/Camera.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/controls/ScrollView.h"
#include "platform/widgets/layout/LayoutGroups.h"
#include "tests/support/lua/LuaTest.h"
#include "ui/framework/lists/NBGrid.h"
#include "ui/framework/lists/NBLuaGridRender.h"
#include "ui/framework/lists/Registration.h"

namespace Nimbus {
namespace {

/// A full-screen vertical scroll view with a one-column grid of ten rows a view, as a layout would make it.
struct UIListBindingsTest : LuaTest {
    UIListBindingsTest() : LuaTest({BindWidgets, BindUILists}) {
        RegisterWidgetComponents();
        RegisterListComponents();
        camera.orthographic = true;
        canvas.camera = camera;
        scroll.horizontal = false;
        // Without inertia the content stops where the drag leaves it, so the rows shown depend on
        // the drags alone.
        scroll.inertia = false;
        scroll.GetRect().Stretch();
        scroll.GetEntity().AddComponent<RectClip>();
        Entity& content = Entity::Create("content", &scroll.GetEntity());
        LayoutRect& rect = content.AddComponent<LayoutRect>();
        // The content spans the top edge with its pivot at the top left, so it grows downwards as
        // rows are added.
        rect.SetAnchors({0, 1}, {1, 1});
        rect.SetPivot({0, 1});
        rect.SetOffsets({0, 0}, {0, 0});
        layout = &content.AddComponent<GridGroup>();
        layout->constraint = GridConstraint::Columns;
        layout->constraintCount = 1;
        content.AddComponent<SizeFitter>().vertical = FitMode::Preferred;
        scroll.content = rect;
        // The view has its real size only after a layout pass, and the cell size below is derived
        // from it.
        Step();
        const Vector2 view = scroll.GetRect().LocalRect().Size();
        // Each cell is as wide as the view and a tenth as high, so ten rows fill it.
        layout->cellSize = {view.x, view.y / 10};
        grid = &content.AddComponent<NBGrid>();

        Entity& item = Entity::CreateTemplate("item");
        item.AddComponent<LayoutRect>();
        item.AddComponent<Graphic>();
        // Names the global Lua table that scripts must define before the grid makes renderers.
        item.AddComponent<NBLuaGridRender>().luaTableString = "ItemRender";
        m_template = &item;
        SetGlobal("grid", Ref<NBGrid>(grid));
        SetGlobal("template", Ref<NBLuaGridRender>(item.GetComponent<NBLuaGridRender>()));
    }
    // The fixture owns the template and destroys it by hand.
    ~UIListBindingsTest() override { m_template->DestroyNow(); }

    // The share runs from the rectangle's minimum corner to its maximum, so {0.5, 0.1} is a point
    // near the bottom of the view and the default is its centre.
    Vector2 ScreenOf(const Component& widget, Vector2 share = Vector2(0.5f)) const {
        const Rect& rect = LayoutRect::Of(widget).LocalRect();
        return Vector2(
            camera.WorldToScreen(widget.GetTransform().PointToWorld(Vector3(rect.Min() + rect.Size() * share, 0))));
    }

    // Moves from 10% to 90% of the height in four steps of 20% each, which is 8 rows a drag or 2
    // rows a step. A frame follows each event so that the press is seen before the pointer moves.
    void DragUp() {
        const Vector2 from = ScreenOf(scroll, {0.5f, 0.1f});
        const Vector2 to = ScreenOf(scroll, {0.5f, 0.9f});
        Input::InjectPointer(from);
        Step();
        Input::InjectButton(0, true);
        Step();
        for (int frame = 1; frame <= 4; ++frame) {
            Input::InjectPointer(Lerp(from, to, static_cast<float>(frame) / 4));
            Step();
        }
        Input::InjectButton(0, false);
        Step(2);
    }

    void Click(Vector2 point) {
        Input::InjectPointer(point);
        Step();
        Input::InjectButton(0, true);
        Step();
        Input::InjectButton(0, false);
        Step(2);
    }

    // Works only for lists of integers, in the order in which the grid keeps its renderers.
    std::vector<std::int64_t> Shown() const {
        std::vector<std::int64_t> shown;
        for (const Ref<NBGridRender>& render : grid->ItemRenders()) {
            shown.push_back(render->m_renderData.AsInteger());
        }
        return shown;
    }

    Camera& camera = Entity::Create("eye").AddComponent<Camera>();
    Canvas& canvas = Entity::Create("root").AddComponent<Canvas>();
    ScrollView& scroll = Entity::Create("view", &canvas.GetEntity()).AddComponent<ScrollView>();
    GridGroup* layout = nullptr;
    NBGrid* grid = nullptr;

private:
    Entity* m_template = nullptr;
};

TEST_F(UIListBindingsTest, AScriptDrivesAThousandItemsWithAFewRenderers) {
    // The Lua class counts the tables it makes and the data it is given. The renderer, the options
    // and the callbacks are set before DataList, so the first fill already uses them.
    Run(R"(
        ItemRender = {}
        ItemRender.__index = ItemRender
        made, sets, clicks = 0, 0, {}
        function ItemRender.New(transfer)
            made = made + 1
            return setmetatable({}, ItemRender)
        end
        function ItemRender:OnSetData(item) sets = sets + 1; self.item = item end
        function ItemRender:OnClick(item) clicks[#clicks + 1] = item end

        grid.useLoopItems = true
        grid.useClickEvent = true
        grid.itemRender = template
        grid.onItemSelected = function(item) selected = item end
        list = NBGridDataList.New("id")
        for i = 0, 999 do list:Add(i) end
        grid.DataList = list
    )");
    Step(3);
    // Ten rows fit in the view and two more are allowed, so at most 12 renderers serve the 1000
    // items.
    const std::size_t bound = 10 + 1 + 1;
    EXPECT_EQ(Shown().front(), 0);
    for (int drag = 0; drag < 10; ++drag) {
        DragUp();
        ASSERT_LE(grid->RendererCount(), bound);
    }
    const std::vector<std::int64_t> shown = Shown();
    ASSERT_FALSE(shown.empty());
    // Ten drags of 8 rows cover up to 80 rows, so passing row 30 leaves a wide margin.
    EXPECT_GT(shown.front(), 30);
    // One Lua table for each renderer shows that scrolling reuses the tables instead of making new
    // ones.
    EXPECT_EQ(Run<int>("return made"), static_cast<int>(grid->RendererCount()));

    // The renderer in the middle of the view.
    const Ref<NBGridRender> middle = grid->ItemRenders()[shown.size() / 2];
    // Copied now, because the renderer may hold another item after the removal.
    const std::int64_t item = middle->m_renderData.AsInteger();
    Click(ScreenOf(*middle));
    // The click must reach both the grid's callback and the renderer's own OnClick.
    EXPECT_EQ(Run<std::int64_t>("return selected"), item);
    EXPECT_EQ(Run<std::int64_t>("return clicks[1]"), item);

    // Removing the selected item must also clear the selection.
    Run("grid:Remove(selected); assert(list.Count == 999 and grid.SelectedData == nil)");
    Step(3);
    const std::vector<std::int64_t> after = Shown();
    EXPECT_EQ(std::ranges::count(after, item), 0);
    EXPECT_LE(grid->RendererCount(), bound);
    // The removal took an item from further down, so index 0 still holds 0.
    EXPECT_EQ(Run<std::string>("return tostring(list:Get(0))"), "0");
}

TEST_F(UIListBindingsTest, AScriptSortsAndSwapsWithoutLosingItems) {
    // Inserting at Count appends, giving 5, 3, 5, 1. Swapping the two equal fives must not drop
    // one. A comparator that throws passes its error to the script and keeps all four items, and
    // one that answers at random may give any order but must keep the sum 5 + 3 + 5 + 1 = 14.
    // SetList takes a Lua table counted from 1, so "eight" is at index 1 of the list.
    Run(R"(
        local list = NBGridDataList.New()
        for _, v in ipairs({5, 3, 5, 1}) do list:Insert(list.Count, v) end
        list:Swap(0, 2)
        assert(list:Get(0) == 5 and list:Get(2) == 5 and list:Get(1) == 3)
        local ok = pcall(function() list:Sort(function(a, b) error("no") end) end)
        assert(not ok and list.Count == 4)
        list:Sort(function(a, b) return math.random(-1, 1) end)
        local sum = 0
        for i = 0, list.Count - 1 do sum = sum + list:Get(i) end
        assert(sum == 14)
        assert(list:FindAll(nil) == nil)
        list:SetList({7, "eight"})
        assert(list.Count == 2 and list:Get(1) == "eight")
    )");
}

} // namespace
} // namespace Nimbus
