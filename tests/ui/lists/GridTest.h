/*
 * Builds a small clipped scroll view whose content is a grid, together with a template item whose
 * renderer logs each call it gets. The log is one static list shared by all renderers, so a test
 * reads the calls of every row in the order they came. The two list readers look at the same rows
 * from two sides, the grid's own renderers and the content's active children, so a test can
 * compare what the grid believes with what the hierarchy holds.
 */
#pragma once

#include "platform/widgets/controls/ScrollView.h"
#include "platform/widgets/layout/LayoutGroups.h"
#include "tests/support/widgets/WidgetTest.h"
#include "ui/framework/lists/NBGrid.h"

namespace Nimbus {

/// Paints itself in a shade of its item and writes down what it is told.
class ShadeRender : public NBGridRender {
public:
    // The item's low four bits give red and the next four green: 37 becomes 5/16 red and 2/16
    // green. Items 0 to 255 therefore all differ, and 256 looks like 0 again.
    static Color ShadeOf(std::int64_t item) {
        return {static_cast<float>(item % 16) / 16.0f, static_cast<float>(item / 16 % 16) / 16.0f, 1};
    }

    void OnSetData(const Value& item) override {
        heard().push_back("set " + item.ToString());
        // An item that is not an integer is still logged but leaves the colour alone.
        if (Graphic* box = GetEntity().GetComponent<Graphic>(); box && item.IsInteger()) {
            box->SetColor(ShadeOf(item.AsInteger()));
        }
    }
    void OnClick(const Value& item) override { heard().push_back("click " + item.ToString()); }
    void OnLongPress(const Value& item) override { heard().push_back("press " + item.ToString()); }
    void OnSelect() override { heard().push_back("select " + m_renderData.ToString()); }
    void OnUnSelect() override { heard().push_back("unselect " + m_renderData.ToString()); }

    static std::vector<std::string>& heard() {
        static std::vector<std::string> all;
        return all;
    }
};

/// A 100 by `viewHeight` vertical scroll view whose content is a grid layout of 100 / `columns` by 20 cells.
class GridTest : public WidgetTest {
protected:
    explicit GridTest(int columns = 1, float viewHeight = 80) {
        // The log is static and outlives a test, so it has to be emptied before the grid can write
        // to it.
        ShadeRender::heard().clear();
        scroll = &Add<ScrollView>({0, 0, 100, viewHeight});
        scroll->horizontal = false;
        scroll->inertia = false;
        scroll->limit = ScrollLimit::Hard;
        scroll->GetEntity().AddComponent<RectClip>();
        Entity& content = Entity::Create("content", &scroll->GetEntity());
        LayoutRect& rect = content.AddComponent<LayoutRect>();
        rect.SetAnchors({0, 1}, {1, 1});
        rect.SetPivot({0, 1});
        rect.SetOffsets({0, 0}, {0, 0});
        layout = &content.AddComponent<GridGroup>();
        // Four columns, for example, give cells 25 wide. The default view height of 80 has room
        // for four rows of 20.
        layout->cellSize = {100.0f / static_cast<float>(columns), CellHeight};
        layout->constraint = GridConstraint::Columns;
        layout->constraintCount = columns;
        content.AddComponent<SizeFitter>().vertical = FitMode::Preferred;
        scroll->content = rect;
        grid = &content.AddComponent<NBGrid>();

        Entity& item = Entity::CreateTemplate("item");
        item.AddComponent<LayoutRect>();
        item.AddComponent<Graphic>();
        grid->itemRender = item.AddComponent<ShadeRender>();
        m_template = &item;
    }
    ~GridTest() override { m_template->DestroyNow(); }

    std::shared_ptr<NBGridDataList> Numbers(int count) {
        auto list = std::make_shared<NBGridDataList>();
        for (int i = 0; i < count; ++i) {
            list->Add(Value(i));
        }
        return list;
    }

    /// The items of the active renderers, in display order.
    std::vector<std::int64_t> Shown() const {
        std::vector<std::int64_t> shown;
        for (const Ref<NBGridRender>& render : grid->ItemRenders()) {
            shown.push_back(render->m_renderData.AsInteger());
        }
        return shown;
    }

    /// The items of the active children of the content, top to bottom.
    std::vector<std::int64_t> ChildOrder() const {
        std::vector<std::int64_t> order;
        // Inactive children are skipped. An active one must carry a renderer with an integer item,
        // because both are read without a check.
        for (Entity* child : grid->GetEntity().Children()) {
            if (child->IsActiveSelf()) {
                order.push_back(child->GetComponent<NBGridRender>()->m_renderData.AsInteger());
            }
        }
        return order;
    }

    static constexpr float CellHeight = 20;

    ScrollView* scroll = nullptr;
    GridGroup* layout = nullptr;
    NBGrid* grid = nullptr;

private:
    Entity* m_template = nullptr;
};

} // namespace Nimbus
