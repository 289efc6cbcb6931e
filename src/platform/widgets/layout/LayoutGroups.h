#pragma once

#include "platform/widgets/layout/Layout.h"

namespace Nimbus {

/// Places the active children of its entity. After changing a setting, call `LayoutElement::MarkDirty`.
class LayoutGroup : public LayoutController, public LayoutSource {
public:
    static void Describe(Fields& fields);
    bool SizesItself() const override { return false; }

    /// Left, top, right, bottom.
    Vector4 padding{0};
    Alignment alignment = Alignment::TopLeft;

protected:
    std::vector<LayoutRect*> Members() const;
    float Padding(int axis) const { return padding[axis] + padding[axis + 2]; }
    /// Inside the padding.
    float Room(int axis) const { return GetRect().LocalRect().Size()[axis] - Padding(axis); }
    /// From the left or the top, of something that long.
    float AlignedStart(int axis, float length) const;
    static void Put(LayoutRect& member, int axis, float start, float size);
};

/// A row or a column.
class LineGroup : public LayoutGroup {
public:
    static void Describe(Fields& fields);
    SizeWish Wish(int axis) override;
    void Arrange(int axis) override;

    float spacing = 0;
    /// If not, the members keep their own.
    bool setsWidths = false;
    bool setsHeights = false;
    /// All members are flexible.
    bool expandsWidths = false;
    bool expandsHeights = false;

protected:
    explicit LineGroup(int axis) : m_axis(axis) {}

private:
    bool SetsSizes(int axis) const { return axis == 0 ? setsWidths : setsHeights; }
    SizeWish MemberWish(const LayoutRect& member, int axis) const;

    int m_axis;
};

class HorizontalGroup final : public LineGroup {
public:
    HorizontalGroup() : LineGroup(0) {}
};

class VerticalGroup final : public LineGroup {
public:
    VerticalGroup() : LineGroup(1) {}
};

enum class GridConstraint { AsManyAsFit, Columns, Rows };

/// Cells of one size, from the top left.
class GridGroup final : public LayoutGroup {
public:
    static void Describe(Fields& fields);
    SizeWish Wish(int axis) override;
    void Arrange(int axis) override;

    Vector2 cellSize{100};
    Vector2 spacing{0};
    bool fillsColumnsFirst = false;
    GridConstraint constraint = GridConstraint::AsManyAsFit;
    int constraintCount = 2;

private:
    /// Columns and rows for that many members.
    glm::ivec2 Shape(int count) const;
    float Span(int axis, int cells) const;
};

} // namespace Nimbus
