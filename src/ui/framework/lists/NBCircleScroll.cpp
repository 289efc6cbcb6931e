/*
 * Arranges copies of one cell on a circle and feeds them from a data list while the circle turns.
 * Init must run first: it sets the angle and radius, fills cellList and chooses between a turning
 * and a standing circle. After that each OnFrame adds the current turn to rotateAngle and to the
 * grid's rotation, and OnRender works out from rotateAngle which cell shows which item. The drag
 * handlers only set the status and the speed that OnFrame uses.
 */
#include "ui/framework/lists/NBCircleScroll.h"

#include "platform/core/EngineLog.h"
#include "platform/core/Fields.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

#include <cmath>

namespace Nimbus {

namespace {

constexpr float CellTurn = 315;
constexpr float CellFacing = 135;
constexpr int FillMargin = 100;
/// Steps are counted modulo this, so that a script's extreme turn or cell count cannot overflow the arithmetic.
constexpr double StepWrap = 0x1p30;

/// Never negative, however far the carousel has turned backwards.
std::int64_t Remainder(std::int64_t a, std::int64_t b) {
    const std::int64_t r = a % b;
    return r < 0 ? r + b : r;
}

Quaternion TurnAboutUp(float degrees) {
    return FromEuler({0, degrees, 0});
}

} // namespace

void NBCircleScroll::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields.Add("item", &NBCircleScroll::item);
    fields.Add("grid", &NBCircleScroll::grid);
    fields.Add("circlePos", &NBCircleScroll::circlePos);
    fields.Add("cellWidth", &NBCircleScroll::cellWidth);
    fields.Add("cellHeight", &NBCircleScroll::cellHeight);
    fields.Add("col", &NBCircleScroll::col);
    fields.Add("row", &NBCircleScroll::row);
    fields.Add("offsetAngle", &NBCircleScroll::offsetAngle);
    fields.Add("enableRotate", &NBCircleScroll::enableRotate);
    fields.Add("enableDrag", &NBCircleScroll::enableDrag);
    fields.Add("m_RotateSpeed", &NBCircleScroll::m_RotateSpeed);
}

void NBCircleScroll::Init(std::shared_ptr<NBGridDataList> list) {
    if (!item || !list || !grid) {
        return;
    }
    if (col <= 0 || row <= 0) {
        EngineLog::Warning("NBCircleScroll {0}: no cells to build", GetEntity().Path());
        return;
    }
    angle = 360.0f / static_cast<float>(col);
    // The chord across one column's angle equals cellWidth, so neighbours meet edge to edge: 8
    // columns of width 100 give 45 degrees and a radius of about 131.
    radius = cellWidth / 2 / std::sin(angle / 2 * DegreesToRadians);
    cellList.clear();
    dataList = std::move(list);
    count = dataList->Count();
    const Vector3 centre = circlePos ? circlePos->LocalPosition() : Vector3(0);
    Entity& parent = grid->GetEntity();
    // Columns are built from the last to the first, so with 8 columns and 2 rows cellList starts
    // with item_14 and item_15 and ends with item_0 and item_1.
    for (int c = col - 1; c >= 0; --c) {
        for (int r = 0; r < row; ++r) {
            const float phi = angle * static_cast<float>(c) + offsetAngle * static_cast<float>(r);
            const std::string name = "item_" + std::to_string(r + c * row);
            Entity* cell = parent.FindChild(name);
            // A cell left by an earlier Init is found by name and reused, so its click handler is
            // added only once.
            if (!cell) {
                cell = &item->GetEntity().Copy(&parent);
                cell->SetName(name);
                cell->GetTransform().SetLocalScale(Vector3(1));
                cell->GetComponent<NBGridRender>()->onPointerClick.Add({this, &NBCircleScroll::OnItemClick});
            }
            cell->SetActive(true);
            const float around = (phi + CellTurn) * DegreesToRadians;
            cell->GetTransform().SetLocalPosition(centre + Vector3(radius * std::sin(around),
                                                                   -cellHeight * static_cast<float>(r),
                                                                   radius * std::cos(around)));
            cell->GetTransform().SetLocalRotation(TurnAboutUp(phi + CellFacing));
            cellList.push_back(cell->GetComponent<NBGridRender>());
            cell->SetSiblingIndex(0);
        }
    }
    const int cells = static_cast<int>(cellList.size());
    // A circle of 16 cells stands still with up to 8 items and turns from 9 on. rotateAngle and
    // the grid's rotation are set together, as OnFrame adds the same turn to both.
    if (count > cells / 2) {
        rotateAngle = 0;
        enableRotate = true;
        grid->SetLocalRotation(Quaternion(1, 0, 0, 0));
    } else {
        enableRotate = false;
        rotateAngle = -90;
        grid->SetLocalRotation(TurnAboutUp(-90));
    }
    SetStatus(STATUS::IDIE);
}

void NBCircleScroll::SetStatus(STATUS value) {
    if (status != value) {
        status = value;
    }
}

void NBCircleScroll::OnFrame() {
    float speed = 0;
    if (status == STATUS::Drag && enableDrag) {
        speed = m_DragRotateSpeed;
    } else if (status == STATUS::IDIE && enableRotate) {
        speed = m_RotateSpeed;
    }
    if (speed != 0 && grid) {
        const float turn = speed * Time::Delta();
        rotateAngle += turn;
        grid->SetLocalRotation(grid->LocalRotation() * TurnAboutUp(turn));
    }
    OnRender();
}

std::int64_t NBCircleScroll::StepsAt(int j) const {
    // The cast below cuts towards zero: at 45 degrees a column and a rotateAngle of 100, j = 0
    // gives 2 and j = -3 gives 0.
    const double steps = (rotateAngle + static_cast<float>(j) * angle) / angle;
    return std::isfinite(steps) ? static_cast<std::int64_t>(std::fmod(steps, StepWrap)) : 0;
}

int NBCircleScroll::CellAt(int b, int j) const {
    const std::int64_t cells = static_cast<std::int64_t>(cellList.size());
    // With 8 columns of 2 rows, b = 3 and 2 steps give cell 7; at -1 steps the inner remainder is
    // 7, which leads to cell 1.
    return static_cast<int>(Remainder(cells * FillMargin + b + row * Remainder(StepsAt(j), col), cells));
}

void NBCircleScroll::BringToFront(int b) {
    // The cells nearest the front, three steps either way, are drawn last.
    for (const int j : {0, -1, -2, -3, 1, 2, 3}) {
        const Ref<NBGridRender>& cell = cellList[static_cast<std::size_t>(CellAt(b, j))];
        if (cell) {
            cell->GetEntity().SetSiblingIndex(0);
        }
    }
}

void NBCircleScroll::OnRender() {
    // A script may have changed the cell counts since the set-up.
    if (!dataList || cellList.empty() || angle == 0 || col <= 0 || row <= 0) {
        return;
    }
    const int cells = static_cast<int>(cellList.size());
    // The list's present count: items may have come or gone since the set-up.
    const int items = dataList->Count();
    if (items > cells / 2) {
        // The first item and the first cell both move on by row at each step, so a cell keeps its
        // item while the circle turns and only the cells at the seam change. With 20 items on 8
        // columns of 2 rows, cell 12 shows item 8 at steps 5 and 6 alike, while cell 10 goes from
        // item 6 to item 2.
        auto index =
            static_cast<int>(Remainder(std::int64_t{items} * FillMargin + row * (StepsAt(0) - col / 4), items));
        for (int b = 0; b < cells; ++b) {
            if (const Ref<NBGridRender>& cell = cellList[static_cast<std::size_t>(CellAt(b, 0))]) {
                cell->SetData(dataList->Get(index));
            }
            BringToFront(b);
            index = (index + 1) % items;
        }
        return;
    }
    for (int b = 0; b < cells; ++b) {
        if (const Ref<NBGridRender>& cell = cellList[static_cast<std::size_t>(b)]) {
            cell->SetData(b < items ? dataList->Get(b) : Value());
        }
        BringToFront(b);
    }
}

void NBCircleScroll::OnBeginDrag(const PointerEvent&) {
    SetStatus(STATUS::Drag);
}

void NBCircleScroll::OnDrag(const PointerEvent& event) {
    m_DragRotateSpeed = -event.delta.x;
}

void NBCircleScroll::OnEndDrag(const PointerEvent&) {
    SetStatus(STATUS::IDIE);
}

// One handler serves all cells: the clicked cell arrives as the argument, and its own m_renderData
// is passed back to it.
void NBCircleScroll::OnItemClick(NBGridRender& render) {
    render.OnClick(render.m_renderData);
}

} // namespace Nimbus
