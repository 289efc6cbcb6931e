#pragma once

#include "ui/framework/lists/NBGridDataList.h"
#include "ui/framework/lists/NBGridRender.h"

namespace Nimbus {

/// A carousel: item renderers on a horizontal circle in 3D, filled from a data list, turning slowly by itself and
/// by drags.
class NBCircleScroll : public Widget, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    enum class STATUS { NONE = -1, IDIE = 1, Drag = 2 };

    static void Describe(Fields& fields);

    /// Builds the cells and binds the data; without a template, a list, a turning part or cells it does nothing.
    void Init(std::shared_ptr<NBGridDataList> list);
    void OnRender();
    STATUS Status() const { return status; }
    void SetStatus(STATUS value);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    const std::vector<Ref<NBGridRender>>& Cells() const { return cellList; }
    float RotateAngle() const { return rotateAngle; }

    Ref<NBGridRender> item;
    Ref<Transform> grid;
    Ref<Transform> circlePos;
    float cellWidth = 0;
    float cellHeight = 0;
    int col = 22;
    int row = 1;
    float offsetAngle = 3;
    bool enableRotate = true;
    bool enableDrag = true;
    float m_RotateSpeed = 2;
    float m_DragRotateSpeed = -10;

private:
    void OnFrame() override;
    void OnItemClick(NBGridRender& render);
    /// The cell that shows offset `b` when the turn is `j` steps away.
    int CellAt(int b, int j) const;
    std::int64_t StepsAt(int j) const;
    void BringToFront(int b);

    float angle = 0;
    float radius = 0;
    float rotateAngle = 0;
    std::vector<Ref<NBGridRender>> cellList;
    std::shared_ptr<NBGridDataList> dataList;
    int count = 0;
    STATUS status = STATUS::NONE;
};

} // namespace Nimbus
