#pragma once

#include "platform/widgets/Events.h"
#include "platform/widgets/Widget.h"

namespace Nimbus {

/// What happens at the content's edges.
enum class ScrollLimit { None, Elastic, Hard };

/// Moves a content within a view by drags and the wheel. Clipping is the job of a `RectClip` on the view.
class ScrollView : public Widget,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    static void Describe(Fields& fields);

    LayoutRect& View() const { return viewport ? *viewport : GetRect(); }
    /// In the view's space, and at least as large as the view.
    Rect ContentBounds() const;
    /// 0 shows the left or the bottom end, 1 the other.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(int axis, float position);
    bool IsDragging() const { return m_dragging; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    Ref<LayoutRect> content;
    /// Unset for its own rectangle.
    Ref<LayoutRect> viewport;
    bool horizontal = true;
    bool vertical = true;
    ScrollLimit limit = ScrollLimit::Elastic;
    /// About how many seconds it takes to spring back.
    float elasticity = 0.1f;
    bool inertia = true;
    /// The share of the speed that is left after a second.
    float decelerationRate = 0.135f;
    float unitsPerNotch = 40;
    /// In units a second.
    Vector2 velocity;
    /// Once in a frame in which the content has moved, with the normalized position.
    Listeners<Vector2> onMoved;

protected:
    /// The axes that do not scroll keep their place.
    virtual void MoveContent(Vector2 anchoredPosition);
    void OnLateFrame() override;
    void OnDisabled() override;

private:
    /// The move that would bring the content back within its limits, were it first moved by `shift`.
    Vector2 Overshoot(Vector2 shift) const;
    std::optional<Vector2> PointInView(const PointerEvent& event) const;
    void Glide(float seconds);

    Vector2 m_grabbedAt;
    Vector2 m_lastPosition;
    /// Where the content would be if no edge held it back.
    Vector2 m_wanted;
    Vector2 m_draggedTo;
    bool m_dragging = false;
};

} // namespace Nimbus
