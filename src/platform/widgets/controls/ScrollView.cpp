/*
 * Moves a content rectangle inside a view by drags, the wheel and its own momentum. Overshoot is
 * the shared measure of the edges: it tells how far a planned move must be taken back, and drags,
 * wheel and Glide each apply it in their own way. OnLateFrame measures the speed during a drag,
 * lets Glide carry the content on otherwise, and reports a changed position once. Moves by these
 * routes go through the virtual MoveContent, while SetNormalizedPosition places the content
 * directly.
 */
#include "platform/widgets/controls/ScrollView.h"

#include "platform/core/Fields.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace Nimbus {

namespace {

/// How far the content follows a pull beyond its edge: about half at first, and never the view's whole length.
float Stretched(float pull, float viewLength) {
    // In a view of 100, a pull of 100 gives 33 and one of 200 gives 50. The sign of the pull is
    // kept.
    return viewLength > 0 ? pull * viewLength / (std::abs(pull) + 2 * viewLength) : 0;
}

} // namespace

void ScrollView::Describe(Fields& fields) {
    fields.Add("content", &ScrollView::content);
    fields.Add("viewport", &ScrollView::viewport);
    fields.Add("horizontal", &ScrollView::horizontal);
    fields.Add("vertical", &ScrollView::vertical);
    fields.Add("limit", &ScrollView::limit);
    fields.Add("elasticity", &ScrollView::elasticity);
    fields.Add("inertia", &ScrollView::inertia);
    fields.Add("decelerationRate", &ScrollView::decelerationRate);
    fields.Add("unitsPerNotch", &ScrollView::unitsPerNotch);
}

Rect ScrollView::ContentBounds() const {
    const LayoutRect& view = View();
    if (!content) {
        return view.LocalRect();
    }
    const Rect bounds = content->RectIn(view.GetTransform().WorldToLocal());
    // A small content rests against the side that its pivot is on.
    const Vector2 lacking = glm::max(view.LocalRect().Size() - bounds.Size(), Vector2(0));
    // A content 60 high in a view of 100 lacks 40. With its pivot at the top, the bounds grow by
    // 40 downward; with the pivot at the bottom, upward.
    const Vector2 min = bounds.Min() - lacking * content->Pivot();
    return Rect::FromCorners(min, min + bounds.Size() + lacking);
}

Vector2 ScrollView::NormalizedPosition() const {
    const Rect bounds = ContentBounds();
    const Rect& view = View().LocalRect();
    const Vector2 range = bounds.Size() - view.Size();
    const auto share = [&](int axis) {
        // With a content of 300 in a view of 100, the range is 200; a content that begins 50
        // before the view is at 0.25. Without a range to scroll the share is 0, which also avoids
        // dividing by zero.
        return range[axis] > 0.01f ? (view.Min() - bounds.Min())[axis] / range[axis] : 0;
    };
    return {share(0), share(1)};
}

void ScrollView::SetNormalizedPosition(int axis, float position) {
    if (!content) {
        return;
    }
    const Rect bounds = ContentBounds();
    const Rect& view = View().LocalRect();
    Vector2 place = content->AnchoredPosition();
    // The inverse of NormalizedPosition: at 50 of a range of 200, a wanted 0.5 moves the content
    // by 50 - 100 = -50. The axis switches and the limit are not consulted here.
    place[axis] += (view.Min() - bounds.Min() - position * (bounds.Size() - view.Size()))[axis];
    content->SetAnchoredPosition(place);
    // Otherwise Glide would carry the content away from its new place.
    velocity[axis] = 0;
}

Vector2 ScrollView::Overshoot(Vector2 shift) const {
    constexpr float Negligible = 0.01f;
    const Rect bounds = ContentBounds();
    const Rect& view = View().LocalRect();
    // The bounds are at least as large as the view, so at most one of the two terms counts on an
    // axis. For a view from 0 to 100 and bounds from -200 to 100, a shift of -30 bares 30 at the
    // upper end, and the answer is 30.
    const Vector2 back = glm::min(view.Min() - bounds.Min() - shift, Vector2(0)) +
                         glm::max(view.Max() - bounds.Max() - shift, Vector2(0));
    const auto counts = [&](int axis, bool scrolls) {
        return scrolls && limit != ScrollLimit::None && std::abs(back[axis]) > Negligible;
    };
    return {counts(0, horizontal) ? back.x : 0, counts(1, vertical) ? back.y : 0};
}

std::optional<Vector2> ScrollView::PointInView(const PointerEvent& event) const {
    return content && event.pressHit.camera ? View().ScreenToLocal(event.position, *event.pressHit.camera)
                                            : std::nullopt;
}

void ScrollView::MoveContent(Vector2 anchoredPosition) {
    const Vector2 present = content->AnchoredPosition();
    content->SetAnchoredPosition(
        {horizontal ? anchoredPosition.x : present.x, vertical ? anchoredPosition.y : present.y});
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (const std::optional<Vector2> point = PointInView(event)) {
        m_dragging = true;
        m_grabbedAt = *point;
        m_wanted = m_draggedTo = content->AnchoredPosition();
        velocity = {};
    }
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const std::optional<Vector2> point = m_dragging ? PointInView(event) : std::nullopt;
    if (!point) {
        return;
    }
    // A list that recycles its items shifts the content in mid-drag, and that must stand.
    const Vector2 present = content->AnchoredPosition();
    // Adds the pointer's step and whatever else moved the content since the last one: a step of 5
    // and a shift of -200 by a list make -195.
    m_wanted += *point - std::exchange(m_grabbedAt, *point) + present - m_draggedTo;
    const Vector2 back = Overshoot(m_wanted - present);
    Vector2 position = m_wanted + back;
    if (limit == ScrollLimit::Elastic) {
        // The sum above lies on the edge, and the stretched part is let out again: 100 beyond the
        // edge of a view of 100 shows as 33.
        position -= Vector2(Stretched(back.x, View().LocalRect().width), Stretched(back.y, View().LocalRect().height));
    }
    MoveContent(position);
    m_draggedTo = content ? content->AnchoredPosition() : position;
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    m_dragging = false;
}

void ScrollView::OnScroll(const PointerEvent& event) {
    if (content) {
        // A view that does not scroll vertically takes the wheel's vertical turn as a horizontal
        // one.
        const Vector2 notches =
            vertical ? Vector2(event.scroll.x, -event.scroll.y) : Vector2(event.scroll.x + event.scroll.y, 0);
        const Vector2 shift = notches * unitsPerNotch;
        // The whole overshoot is taken back, so the wheel stops at the edge even with an elastic
        // limit.
        MoveContent(content->AnchoredPosition() + shift + Overshoot(shift));
    }
}

void ScrollView::Glide(float seconds) {
    constexpr float RestingSpeed = 1;
    const Vector2 back = Overshoot({});
    const Vector2 present = content->AnchoredPosition();
    Vector2 position = present;
    for (const int axis : {0, 1}) {
        if (limit == ScrollLimit::Elastic && back[axis] != 0) {
            position[axis] = Damp(present[axis], present[axis] + back[axis], velocity[axis], elasticity, seconds);
        } else {
            // The power makes the loss independent of the frame rate: at 0.135, two steps of half
            // a second leave 0.367 each, 0.135 together.
            velocity[axis] *= inertia ? std::pow(Clamp01(decelerationRate), seconds) : 0;
            position[axis] += velocity[axis] * seconds;
        }
        if (std::abs(velocity[axis]) < RestingSpeed) {
            velocity[axis] = 0;
        }
    }
    if (limit == ScrollLimit::Hard) {
        position += Overshoot(position - present);
    }
    if (position != present) {
        MoveContent(position);
    }
}

void ScrollView::OnLateFrame() {
    constexpr float SpeedFollowRate = 10;
    const float seconds = Time::RealDelta();
    if (!content || seconds <= 0) {
        return;
    }
    if (m_dragging) {
        // Smoothed, so the speed at release does not hang on the last frame alone.
        velocity = Lerp(velocity, (content->AnchoredPosition() - m_lastPosition) / seconds, seconds * SpeedFollowRate);
    } else {
        Glide(seconds);
    }
    // Positions are compared, so moves by other code are reported as well. MoveContent may be
    // overridden, hence the second look at the content.
    if (content && std::exchange(m_lastPosition, content->AnchoredPosition()) != content->AnchoredPosition()) {
        onMoved(NormalizedPosition());
    }
}

void ScrollView::OnDisabled() {
    Widget::OnDisabled();
    // Later drag events are ignored until a new drag begins.
    m_dragging = false;
    velocity = {};
}

} // namespace Nimbus
