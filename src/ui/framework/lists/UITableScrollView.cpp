/*
 * Lays the child cells out in a grid and reuses them while the scroll view moves. `RePosition`
 * measures the viewport through `Initialise`, places the children and hands each shown one to
 * `onInitializeItem`. From then on every scroll event runs `WrapContent`, which moves a cell too
 * far from the viewport's centre to the opposite end and reports its new index. Both steps rely on
 * the same cell size and `ConstraintCount`, since an index is read back from a cell's place.
 */
#include "ui/framework/lists/UITableScrollView.h"

#include "platform/core/EngineLog.h"
#include "platform/core/Fields.h"
#include "platform/core/Transform.h"
#include "platform/widgets/controls/ScrollView.h"
#include "platform/widgets/text/Text.h"

#include <cmath>

namespace Nimbus {

void UITableScrollView::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields.Add("cell_x", &UITableScrollView::cell_x);
    fields.Add("cell_y", &UITableScrollView::cell_y);
    fields.Add("cullContent", &UITableScrollView::cullContent);
    fields.Add("minIndex", &UITableScrollView::minIndex);
    fields.Add("maxIndex", &UITableScrollView::maxIndex);
    fields.Add("ConstraintCount", &UITableScrollView::ConstraintCount);
}

void UITableScrollView::Initialise() {
    // At least 1, because the layout divides by it.
    ConstraintCount = std::max(ConstraintCount, 1);
    minIndex = std::min(minIndex, maxIndex);
    Entity* parent = GetEntity().Parent();
    mScroll = parent ? parent->GetComponent<ScrollView>() : nullptr;
    // Without a scroll view on the parent, layout and wrapping both do nothing.
    if (!mScroll) {
        return;
    }
    mHorizontal = mScroll->horizontal;
    const LayoutRect& parentRect = mScroll->GetRect();
    SR_size = parentRect.LocalRect().Size();
    const Vector2 half = SR_size / 2.0f;
    const Transform& parentTransform = parent->GetTransform();
    const Vector2 centre = parentRect.LocalRect().Center();
    // Order: top left, top right, bottom left, bottom right. They are kept in world space because
    // the table moves under the viewport; `WrapContent` converts them back for each event.
    conners = {parentTransform.PointToWorld(Vector3(centre + Vector2(-half.x, half.y), 0)),
               parentTransform.PointToWorld(Vector3(centre + Vector2(half.x, half.y), 0)),
               parentTransform.PointToWorld(Vector3(centre + Vector2(-half.x, -half.y), 0)),
               parentTransform.PointToWorld(Vector3(centre + Vector2(half.x, -half.y), 0))};
    // With the pivot at the top left, a growing table extends to the right and downwards.
    GetRect().SetPivot({0, 1});
    // Each layout comes through here, and the flag keeps it at one subscription.
    if (!std::exchange(m_subscribed, true)) {
        mScroll->onMoved.Add({this, &UITableScrollView::WrapContent});
    }
    // Each layout makes the present place the one `ResetPosition` returns to.
    startPos = GetTransform().LocalPosition();
}

void UITableScrollView::OnDestroyed() {
    if (mScroll && m_subscribed) {
        mScroll->onMoved.Remove({this, &UITableScrollView::WrapContent});
    }
}

void UITableScrollView::RePosition() {
    Initialise();
    if (!mScroll) {
        return;
    }
    if (cell_x <= 0 || cell_y <= 0) {
        EngineLog::Warning("UITableScrollView {0}: cells without a size do not wrap", GetEntity().Path());
    }
    mChild.clear();
    for (Entity* child : std::vector(GetEntity().Children())) {
        mChild.push_back(LayoutRect::Of(child->GetTransform()));
    }
    const int count = static_cast<int>(mChild.size());
    // Rounded up: 10 children with 3 to a line need 4 lines.
    const int lines = (count + ConstraintCount - 1) / ConstraintCount;
    // Half the length of all lines: 4 lines of height 100 give 200. A cell farther than that from
    // the centre wraps, and it moves by twice that.
    extents = (arrangeType == ArrangeType::Horizontal ? cell_y : cell_x) * static_cast<float>(lines) / 2;
    for (int i = 0; i < count; ++i) {
        LayoutRect& cell = *mChild[static_cast<std::size_t>(i)];
        const bool across = arrangeType == ArrangeType::Horizontal;
        const int column = across ? i % ConstraintCount : i / ConstraintCount;
        const int row = across ? i / ConstraintCount : i % ConstraintCount;
        // The centre of the cell: filling rows of 3 with cells of 100 by 100, child 7 is in column
        // 1, row 2, at (150, -250).
        const Vector2 position{cell_x / 2 + static_cast<float>(column) * cell_x,
                               -cell_y / 2 - static_cast<float>(row) * cell_y};
        cell.SetAnchors({0, 1}, {0, 1});
        cell.SetAnchoredPosition(position);
        if (MayShow(i, true)) {
            cullContent = true;
            cell.GetEntity().SetActive(true);
            Grow(position);
            // Place and index are equal here; they part once a cell wraps.
            onInitializeItem(cell.GetEntity(), i, i);
        } else {
            cell.GetEntity().SetActive(false);
            cullContent = false;
        }
    }
}

void UITableScrollView::ResetPosition() {
    GetTransform().SetLocalPosition(startPos);
}

bool UITableScrollView::MayShow(int index, bool includesMax) const {
    // Equal bounds mean no limit at all.
    return minIndex == maxIndex || (index >= minIndex && (includesMax ? index <= maxIndex : index < maxIndex));
}

void UITableScrollView::Grow(Vector2 position) {
    LayoutRect& rect = GetRect();
    const float count = static_cast<float>(ConstraintCount);
    if (arrangeType == ArrangeType::Vertical) {
        rect.SetSizeDelta({position.x + cell_x, count * cell_y});
    } else {
        // For a cell at y = -250 and a height of 100 this gives 350, half a cell past its lower
        // edge.
        rect.SetSizeDelta({count * cell_x, cell_y - position.y});
    }
}

// The reverse of the layout: (150, -250) with cells of 100 gives column 1 and row 2, so index 7
// with 3 to a row. A place above the top or left of the table gives a negative row or column.
int UITableScrollView::RealIndex(Vector2 position) const {
    const int row = static_cast<int>(std::ceil(-position.y / cell_y)) - 1;
    const int column = static_cast<int>(std::ceil(position.x / cell_x)) - 1;
    return arrangeType == ArrangeType::Horizontal ? row * ConstraintCount + column : row + ConstraintCount * column;
}

void UITableScrollView::WrapContent(Vector2) {
    // Without a cell size no place tells an index, so nothing wraps; the layout has said so.
    if (!mScroll || cell_x <= 0 || cell_y <= 0) {
        return;
    }
    // The cells' places are measured from the table's top left, which is its pivot.
    const Transform& transform = GetTransform();
    std::array<Vector2, 4> local{};
    for (std::size_t i = 0; i < conners.size(); ++i) {
        local[i] = Vector2(transform.PointToLocal(conners[i])) - GetRect().LocalRect().Min() -
                   Vector2(0, GetRect().LocalRect().height);
    }
    const Vector2 centre = (local[0] + local[3]) / 2.0f;
    const int axis = mHorizontal ? 0 : 1;
    // Low takes the left and bottom edges, high the right and top ones, so low is the smaller on
    // either axis.
    const Vector2 low{local[0].x, local[3].y};
    const Vector2 high{local[3].x, local[0].y};
    for (std::size_t i = 0; i < mChild.size(); ++i) {
        if (mChild[i]) {
            Wrap(*mChild[i], static_cast<int>(i), axis, centre, low, high);
        }
    }
}

// Moves a cell by one span at most. With `extents` 200 and the centre at -500, a cell at (150,
// -250) is 250 above it and goes to -650, which is row 6 and index 19 with 3 to a row.
void UITableScrollView::Wrap(LayoutRect& cell, int place, int axis, Vector2 centre, Vector2 low, Vector2 high) {
    Vector2 position = cell.AnchoredPosition();
    const float distance = position[axis] - centre[axis];
    const float cellSize = axis == 0 ? cell_x : cell_y;
    Vector2 wrapped = position;
    // To the right grows the table along x; downwards grows it along y.
    bool grows = false;
    if (distance < -extents) {
        wrapped[axis] += 2 * extents;
        grows = axis == 0;
    } else if (distance > extents) {
        wrapped[axis] -= 2 * extents;
        grows = axis == 1;
    }
    if (wrapped != position) {
        const int index = RealIndex(wrapped);
        // A refused index leaves the cell where it is, which gives the table its ends.
        if (MayShow(index, false)) {
            cell.SetAnchoredPosition(wrapped);
            position = wrapped;
            if (grows) {
                Grow(wrapped);
            }
            onInitializeItem(cell.GetEntity(), place, index);
        }
    }
    if (cullContent) {
        // One cell of margin on both sides keeps cells active that are only partly in view.
        const bool inside = position[axis] > low[axis] - cellSize && position[axis] < high[axis] + cellSize;
        cell.GetEntity().SetActive(inside);
    }
}

void ScrollIndexCall::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_text", &ScrollIndexCall::m_text);
}

void ScrollIndexCall::ScrollCellIndex(int index) {
    // A reference that is empty or not a `Text` is passed over.
    if (auto* text = dynamic_cast<Text*>(m_text.Get())) {
        text->SetText(std::to_string(index));
    }
}

} // namespace Nimbus
