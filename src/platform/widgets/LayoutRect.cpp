/*
 * Works out a widget's rectangle from its parent's. The anchor, pivot and size setters store a
 * value and call `Refresh`, which finds the anchor point in the parent's space, moves the
 * transform along with it and rebuilds the rectangle around the pivot. Only if that rectangle
 * changed does it go on to the children, the layout and the listeners. The anchored position is
 * not stored: it is the transform's local position less the anchor point.
 */
#include "platform/widgets/LayoutRect.h"

#include "platform/core/Fields.h"
#include "platform/render/Camera.h"
#include "platform/widgets/WidgetSystem.h"

namespace Nimbus {

void LayoutRect::Describe(Fields& fields) {
    fields.Add("anchorMin", &LayoutRect::AnchorMin, &LayoutRect::SetAnchorMin);
    fields.Add("anchorMax", &LayoutRect::AnchorMax, &LayoutRect::SetAnchorMax);
    fields.Add("pivot", &LayoutRect::Pivot, &LayoutRect::SetPivot);
    fields.Add("sizeDelta", &LayoutRect::SizeDelta, &LayoutRect::SetSizeDelta);
    fields.Add("anchoredPosition", &LayoutRect::AnchoredPosition, &LayoutRect::SetAnchoredPosition);
}

void LayoutRect::SetAnchors(Vector2 min, Vector2 max) {
    m_anchorMin = min;
    m_anchorMax = max;
    Refresh();
}

void LayoutRect::SetPivot(Vector2 pivot) {
    m_pivot = pivot;
    Refresh();
}

void LayoutRect::SetSizeDelta(Vector2 delta) {
    m_sizeDelta = delta;
    Refresh();
}

void LayoutRect::SetSize(int axis, float size) {
    Refresh();
    const Entity* parent = GetEntity().Parent();
    const LayoutRect* outer = parent ? parent->GetComponent<LayoutRect>() : nullptr;
    const Vector2 spanned = outer ? outer->m_rect.Size() * (m_anchorMax - m_anchorMin) : Vector2(0);
    // In a parent 400 wide, anchors at 0.25 and 0.75 span 200, so a width of 300 needs a delta of
    // 100. Without a parent rectangle the delta is the size itself.
    m_sizeDelta[axis] = size - spanned[axis];
    Refresh();
}

Vector2 LayoutRect::AnchoredPosition() const {
    return Vector2(GetTransform().LocalPosition()) - m_anchorPoint;
}

void LayoutRect::SetAnchoredPosition(Vector2 position) {
    // Brings the anchor point up to date, since `Place` counts from it.
    Refresh();
    Place(position);
}

Vector3 LayoutRect::AnchoredPosition3D() const {
    return Vector3(AnchoredPosition(), GetTransform().LocalPosition().z);
}

void LayoutRect::SetAnchoredPosition3D(Vector3 position) {
    Refresh();
    GetTransform().SetLocalPosition(position + Vector3(m_anchorPoint, 0));
}

void LayoutRect::SetOffsets(Vector2 min, Vector2 max) {
    SetSizeDelta(max - min);
    // `Stretch(10)` comes here with 10 and -10: the delta is -20, and a pivot of 0.5 gives
    // position 0.
    Place(min + m_sizeDelta * m_pivot);
}

void LayoutRect::Stretch(float margin) {
    SetAnchors(Vector2(0), Vector2(1));
    SetOffsets(Vector2(margin), Vector2(-margin));
}

Rect LayoutRect::RectIn(const Matrix4& worldToSpace) const {
    const Bounds flat{Vector3(m_rect.Center(), 0), Vector3(m_rect.Size(), 0)};
    const Bounds placed = flat.Transformed(worldToSpace * GetTransform().LocalToWorld());
    return Rect::FromCorners(Vector2(placed.Min()), Vector2(placed.Max()));
}

std::optional<Vector2> LayoutRect::ScreenToLocal(Vector2 point, const Camera& camera) const {
    const Transform& transform = GetTransform();
    const Ray ray = camera.ScreenRay(point);
    const std::optional<float> distance = ray.DistanceToPlane(transform.Position(), transform.Forward());
    return distance ? std::optional(Vector2(transform.PointToLocal(ray.PointAt(*distance)))) : std::nullopt;
}

void LayoutRect::OnParentChanged() {
    Refresh();
    WidgetSystem::TreeChanged();
}

void LayoutRect::OnChildrenChanged() {
    WidgetSystem::TreeChanged();
}

void LayoutRect::Place(Vector2 anchoredPosition) {
    Transform& transform = GetTransform();
    const Vector3 position(m_anchorPoint + anchoredPosition, transform.LocalPosition().z);
    if (position != transform.LocalPosition()) {
        transform.SetLocalPosition(position);
    }
}

void LayoutRect::Refresh() {
    Entity& entity = GetEntity();
    Entity* parent = entity.Parent();
    const LayoutRect* parentRect = parent ? parent->GetComponent<LayoutRect>() : nullptr;
    const Rect outer = parentRect ? parentRect->m_rect : Rect();

    // After a move to another parent that keeps the world pose, the transform stays and the
    // anchored position changes instead.
    const bool staysInPlace = parent != m_parent.Get() && entity.KeptPose() == KeepPose::World;
    m_parent = parent;
    // Must be taken before the anchor point is exchanged, since it is measured from that.
    const Vector2 anchored = AnchoredPosition();
    // With a parent from -200 to 200, anchors 0 and 0.5 and pivot 0.5, the share is 0.25 and the
    // point -100.
    const Vector2 anchorPoint = outer.Min() + outer.Size() * (m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot);
    if (std::exchange(m_anchorPoint, anchorPoint) != anchorPoint && !staysInPlace) {
        Place(anchored);
    }

    const Vector2 size = outer.Size() * (m_anchorMax - m_anchorMin) + m_sizeDelta;
    const Rect rect{-size.x * m_pivot.x, -size.y * m_pivot.y, size.x, size.y};
    // Ends the descent: children depend on this rectangle, not on where it lies. A new pivot
    // alters it too, even at the same size.
    if (std::exchange(m_rect, rect) == rect) {
        return;
    }
    // By index, since a listener may change either list.
    for (std::size_t i = 0; i < entity.Children().size(); ++i) {
        // Children go first, so listeners find the rectangles below already settled.
        if (LayoutRect* child = entity.Children()[i]->GetComponent<LayoutRect>()) {
            child->Refresh();
        }
    }
    WidgetSystem::LayoutChanged();
    for (std::size_t i = 0; i < entity.Components().size(); ++i) {
        if (auto* listener = dynamic_cast<ResizeListener*>(entity.Components()[i])) {
            listener->OnResized();
        }
    }
}

} // namespace Nimbus
