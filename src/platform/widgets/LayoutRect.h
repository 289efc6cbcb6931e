#pragma once

#include "platform/core/Entity.h"
#include "platform/core/Shapes.h"

namespace Nimbus {

class Camera;

/// For components beside a `LayoutRect`.
class ResizeListener {
public:
    virtual void OnResized() = 0;

protected:
    virtual ~ResizeListener() = default;
};

/// The rectangle of a widget, in its entity's xy plane with y up. Its pivot lies at the transform's position, so
/// rotation, scale and z are the transform's. Anchors are shares of the parent's rectangle.
class LayoutRect final : public Component {
public:
    static void Describe(Fields& fields);
    /// Adds one if there is none.
    static LayoutRect& Of(const Component& sibling) { return sibling.GetEntity().GetOrAddComponent<LayoutRect>(); }

    /// These setters all keep the anchored position and the size delta.
    Vector2 AnchorMin() const { return m_anchorMin; }
    Vector2 AnchorMax() const { return m_anchorMax; }
    Vector2 Pivot() const { return m_pivot; }
    void SetAnchorMin(Vector2 anchor) { SetAnchors(anchor, m_anchorMax); }
    void SetAnchorMax(Vector2 anchor) { SetAnchors(m_anchorMin, anchor); }
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 pivot);

    /// How much larger it is than the space between its anchors.
    Vector2 SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vector2 delta);
    /// Whatever the anchors; axis 0 is x.
    void SetSize(int axis, float size);

    /// Of the pivot, from the matching point between the anchors.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    Vector3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 position);

    /// Of the lower left and the upper right corner, from their anchors.
    Vector2 OffsetMin() const { return AnchoredPosition() - m_sizeDelta * m_pivot; }
    Vector2 OffsetMax() const { return OffsetMin() + m_sizeDelta; }
    void SetOffsets(Vector2 min, Vector2 max);
    /// Fills the parent, less that margin all round.
    void Stretch(float margin = 0);

    /// Around the pivot.
    const Rect& LocalRect() const { return m_rect; }
    /// The smallest rectangle around this one in the xy plane of that space.
    Rect RectIn(const Matrix4& worldToSpace) const;
    /// Nothing when the rectangle's plane is seen edge on or lies behind the camera.
    std::optional<Vector2> ScreenToLocal(Vector2 point, const Camera& camera) const;

private:
    void OnEnabled() override { Refresh(); }
    void OnParentChanged() override;
    void OnChildrenChanged() override;

    void Refresh();
    void Place(Vector2 anchoredPosition);

    Vector2 m_anchorMin{0.5f};
    Vector2 m_anchorMax{0.5f};
    Vector2 m_pivot{0.5f};
    Vector2 m_sizeDelta{100};

    Ref<Entity> m_parent;
    Vector2 m_anchorPoint;
    Rect m_rect{-50, -50, 100, 100};
};

} // namespace Nimbus
