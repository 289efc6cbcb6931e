/*
 * Adds finger counting, pinch zoom and paging to the platform's scroll view. `NBScrollRect`
 * filters the drag events by the number of touches and zooms in its frame hook. `PartScrollRect`
 * builds on it: the start of a drag or step remembers the content's bounds and place, `JudgeState`
 * derives from them which ends are reached, and `MoveTo` animates to the chosen page. While that
 * animation runs, new drags and steps have no effect.
 */
#include "ui/framework/lists/NBScrollRect.h"

#include "platform/core/Input.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"

#include <cmath>

namespace Nimbus {

int NBScrollRect::TouchCount() {
    const std::vector<Touch>& touches = Input::Touches();
    return static_cast<int>(
        std::ranges::count_if(touches, [](const Touch& t) { return t.phase != TouchPhase::Ended; }));
}

void NBScrollRect::OnBeginDrag(const PointerEvent& event) {
    if (TouchCount() <= 1) {
        ScrollView::OnBeginDrag(event);
    }
}

void NBScrollRect::OnDrag(const PointerEvent& event) {
    const int touches = TouchCount();
    if (touches >= 2) {
        // Remembered so that the first drag event with one finger left can tell that others were
        // down before.
        touchNum = touches;
        return;
    }
    if (touches == 1 && touchNum >= 2) {
        // A finger was lifted: the drag goes on from where the other one is, without a jump.
        touchNum = 1;
        // The remaining finger's place becomes the new start, so this event itself moves nothing.
        ScrollView::OnBeginDrag(event);
        return;
    }
    ScrollView::OnDrag(event);
}

void NBScrollRect::OnEndDrag(const PointerEvent& event) {
    if (TouchCount() > 1) {
        return;
    }
    ScrollView::OnEndDrag(event);
    onDragEnd(event);
}

void NBScrollRect::OnFrame() {
    if (TouchCount() == 2 && content) {
        Pinch();
    }
}

// The zoom gained is the change of the fingers' distance, taken as dx + dy, over 0.9 of the
// content's unscaled width. With a width of 1000 and a distance growing from 300 to 390, that is
// 90 / 900, so a scale of 1 becomes 1.1.
void NBScrollRect::Pinch() {
    const std::vector<Touch>& touches = Input::Touches();
    const float dx = std::abs(touches[0].position.x - touches[1].position.x);
    const float dy = std::abs(touches[0].position.y - touches[1].position.y);
    const bool moved = touches[0].phase == TouchPhase::Moved && touches[1].phase == TouchPhase::Moved;
    const Vector2 size = content->LocalRect().Size();
    if (touches[1].phase != TouchPhase::Began && moved && size.x > 0) {
        Transform& transform = content->GetTransform();
        const float scale = (dx + dy - preX - preY) / (size.x * PinchDamping) + transform.LocalScale().x;
        // Both limits are exclusive, and a step that would reach them is dropped, not shortened:
        // at 1.05 a change of -0.1 leaves 1.05.
        if (scale > LeastZoom && scale < MostZoom) {
            // Depth stays 1: a flat scale would leave no inverse for hit tests.
            transform.SetLocalScale({scale, scale, 1});
            const Vector2 view = View().LocalRect().Size();
            // Half of what the zoomed content exceeds the view by: 1000 wide at scale 1.5 in a
            // view of 800 gives 750 - 400 = 350 to either side. The lower bound of 0 keeps the
            // limits in the order `std::clamp` requires.
            const Vector2 reach = glm::max(Vector2(0), scale * size / 2.0f - view / 2.0f);
            const Vector3 position = transform.LocalPosition();
            transform.SetLocalPosition(
                {std::clamp(position.x, -reach.x, reach.x), std::clamp(position.y, -reach.y, reach.y), position.z});
        }
    }
    // Stored even when nothing was zoomed, so the next frame compares with this one and not with
    // an earlier pinch.
    preX = dx;
    preY = dy;
}

const Rect& PartScrollRect::ViewBound() {
    if (!viewBound) {
        const Rect& rect = View().LocalRect();
        viewBound = Rect::FromCorners(rect.Center() - rect.Size() / 2.0f, rect.Center() + rect.Size() / 2.0f);
    }
    return *viewBound;
}

void PartScrollRect::Remember() {
    curBounds = ContentBounds();
    curPos = content ? Vector2(content->GetTransform().LocalPosition()) : Vector2(0);
}

// Works on `curBounds`, which must be measured first. In a view from -400 to 400, content from
// -400 to 1200 is at its left end but not its right. The flags of an axis that does not scroll
// keep their initial true, which refuses steps along it.
void PartScrollRect::JudgeState() {
    const Rect& view = ViewBound();
    if (horizontal) {
        isLeft = curBounds.x >= view.x;
        isRight = curBounds.Max().x <= view.Max().x;
    }
    if (vertical) {
        isBottom = curBounds.y >= view.y;
        isTop = curBounds.Max().y <= view.Max().y;
    }
}

// Turns a drag into one whole page or none: with a page 800 wide, a drag of 300 gives 800 and one
// of 200 gives 0, as does any drag towards an end already reached.
Vector2 PartScrollRect::PageOffset(Vector2 offset) {
    const Vector2 page = PageSize();
    Vector2 step{0};
    if (horizontal && std::abs(offset.x) >= PageShare * page.x) {
        if (offset.x > 0 && !isLeft) {
            step.x = page.x;
        } else if (offset.x < 0 && !isRight) {
            step.x = -page.x;
        }
    }
    if (vertical && std::abs(offset.y) >= PageShare * page.y) {
        if (offset.y > 0 && !isBottom) {
            step.y = page.y;
        } else if (offset.y < 0 && !isTop) {
            step.y = -page.y;
        }
    }
    return step;
}

void PartScrollRect::MoveTo(Vector2 target) {
    if (!content) {
        return;
    }
    Transform& transform = content->GetTransform();
    const Vector3 now = transform.LocalPosition();
    const Vector3 end{horizontal ? target.x : now.x, vertical ? target.y : now.y, now.z};
    if (end == now) {
        return;
    }
    const Vector2 page = PageSize();
    // A whole page takes 0.5 seconds and half a page 0.25; longer ways are cut to 0.5 below. If
    // both axes scroll, the vertical distance decides.
    float duration = PageSeconds;
    if (vertical && page.y > 0) {
        duration = PageSeconds * std::abs((end.y - now.y) / page.y);
    } else if (horizontal && page.x > 0) {
        duration = PageSeconds * std::abs((end.x - now.x) / page.x);
    }
    isMove = true;
    if (m_move) {
        m_move->Kill();
    }
    Ref<LayoutRect> moved = content;
    m_move = Tweens::Move(transform, end, std::min(duration, PageSeconds), Space::Local);
    m_move->SetTarget(content).OnComplete([this, moved, end] {
        isMove = false;
        // Puts the content exactly on the page, if it still exists by then.
        if (moved) {
            moved->GetTransform().SetLocalPosition(end);
        }
        velocity = Vector2(0);
    });
}

void PartScrollRect::OnBeginDrag(const PointerEvent& event) {
    // `isDrag` stays false, so the rest of this gesture is ignored too, even if the animation ends
    // meanwhile.
    if (isMove) {
        return;
    }
    isDrag = true;
    NBScrollRect::OnBeginDrag(event);
    Remember();
    m_contentStartPosition = content ? content->AnchoredPosition() : Vector2(0);
}

void PartScrollRect::OnDrag(const PointerEvent& event) {
    if (isDrag) {
        NBScrollRect::OnDrag(event);
    }
}

void PartScrollRect::OnEndDrag(const PointerEvent& event) {
    if (!std::exchange(isDrag, false)) {
        return;
    }
    NBScrollRect::OnEndDrag(event);
    if (!content) {
        return;
    }
    const Vector2 offset = content->AnchoredPosition() - m_contentStartPosition;
    // Judged by the bounds from the start of the drag, so what the finger has moved since does not
    // count as reaching an end.
    JudgeState();
    MoveTo(curPos + PageOffset(offset));
}

// `refused` refers to one of the end flags, which `JudgeState` updates before it is read. Passed
// by value it would still hold the state from before the last move.
bool PartScrollRect::Step(Vector2 offset, const bool& refused) {
    if (isMove) {
        return true;
    }
    Remember();
    JudgeState();
    if (refused) {
        return false;
    }
    m_contentStartPosition = content ? content->AnchoredPosition() : Vector2(0);
    MoveTo(curPos + PageOffset(offset));
    return true;
}

// Pages run right and down: page 2 of a view of 800 by 600 lies at (-1600, 1200).
void PartScrollRect::SetPage(unsigned page, bool move) {
    curBounds = ContentBounds();
    m_contentStartPosition = content ? content->AnchoredPosition() : Vector2(0);
    const Vector2 target = Vector2(-PageSize().x, PageSize().y) * static_cast<float>(page);
    if (move) {
        MoveTo(target);
    } else if (content) {
        content->SetAnchoredPosition(target);
    }
}

void PartScrollRect::SetContentOffset(Vector2 offset) {
    if (content) {
        // Counted from the remembered place, not the present one, so repeated calls do not add up.
        content->SetAnchoredPosition(curPos + offset);
    }
}

void PartScrollRect::OnStarted() {
    curBounds = ContentBounds();
    // The page animation decides where the content rests, so the base's gliding and limit are
    // switched off.
    inertia = false;
    limit = ScrollLimit::None;
    JudgeState();
}

void PartScrollRect::OnDestroyed() {
    // The content may outlive this view; its page animation must not call back into it.
    if (m_move) {
        m_move->Kill();
        m_move = nullptr;
    }
    NBScrollRect::OnDestroyed();
}

} // namespace Nimbus
