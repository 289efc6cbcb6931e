#pragma once

#include "platform/widgets/Widget.h"

#include <array>

namespace Nimbus {

class ScrollView;

/// A fixed set of child cells that wrap around while the parent's scroll view moves, so that a few cells show a
/// long range of indexes. It sits on the scroll view's content.
class UITableScrollView : public Widget {
public:
    enum class ArrangeType { Horizontal = 0, Vertical = 1 };
    /// The cell, its place among the cells, and the index that it now shows.
    using InitializeItem = Delegate<void(Entity&, int, int)>;

    static void Describe(Fields& fields);

    /// Lays the cells out again from the start.
    void RePosition();
    void ResetPosition();

    float cell_x = 100;
    float cell_y = 100;
    bool cullContent = true;
    int minIndex = 0;
    int maxIndex = 0;
    ArrangeType arrangeType = ArrangeType::Horizontal;
    int ConstraintCount = 1;
    InitializeItem onInitializeItem;

protected:
    void OnStarted() override { RePosition(); }
    void OnDestroyed() override;

private:
    void Initialise();
    void Grow(Vector2 position);
    /// The index that a cell at that place stands for.
    int RealIndex(Vector2 position) const;
    bool MayShow(int index, bool includesMax) const;
    void WrapContent(Vector2 normalizedPosition);
    void Wrap(LayoutRect& cell, int place, int axis, Vector2 centre, Vector2 low, Vector2 high);

    Ref<ScrollView> mScroll;
    bool mHorizontal = false;
    std::vector<Ref<LayoutRect>> mChild;
    float extents = 0;
    Vector2 SR_size{0};
    /// Top left, top right, bottom left, bottom right of the parent, in the world.
    std::array<Vector3, 4> conners{};
    Vector3 startPos{0};
    bool m_subscribed = false;
};

/// A cell that writes the index it is sent into its text.
class ScrollIndexCall : public Component {
public:
    static void Describe(Fields& fields);

    void ScrollCellIndex(int index);

    Ref<Component> m_text;
};

} // namespace Nimbus
