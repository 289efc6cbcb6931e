/*
 * Follows each pointer from frame to frame and sends the events that its movement and button
 * changes call for. `Move` finds what lies under the pointer and sends enter and exit events, then
 * `Press`, `Drag` or `Release` takes over. These share the pointer's record: a press picks the
 * handlers, a drag may cancel the click, a release clears them. The functions of `Events` at the
 * end reach the router through the `WidgetSystem`.
 */
#include "platform/widgets/PointerRouter.h"

#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/widgets/WidgetSystem.h"

namespace Nimbus {

using Events::FindHandler;
using Events::Send;

void PointerRouter::Update() {
    // The first touch also shows as the mouse, which would double its events.
    if (Input::Touches().empty()) {
        UpdateMouse();
    }
    for (const Touch& touch : Input::Touches()) {
        Pointer& pointer = m_pointers[touch.id];
        pointer.event.pointerId = touch.id;
        Move(pointer, touch.position, touch.delta);
        if (touch.phase == TouchPhase::Began) {
            Press(pointer);
        } else if (touch.phase != TouchPhase::Ended) {
            Drag(pointer);
        } else {
            Release(pointer);
            // A lifted finger is over nothing, so everything it entered gets its exit. The record
            // goes last, as `pointer` refers to it.
            Enter(pointer, nullptr);
            m_pointers.erase(touch.id);
        }
    }
}

void PointerRouter::UpdateMouse() {
    Pointer& pointer = m_pointers[PointerEvent::MouseId];
    PointerEvent& event = pointer.event;
    event.scroll = Input::ScrollDelta();
    // A resting mouse is spared the hit test; comparing works because `event.position` still holds
    // the last handled position.
    const bool isIdle = Input::PointerPosition() == event.position && event.scroll == Vector2(0) &&
                        !Input::IsButtonHeld(0) && !Input::ButtonWentUp(0);
    if (isIdle) {
        return;
    }
    Move(pointer, Input::PointerPosition(), Input::PointerDelta());
    if (Input::ButtonWentDown(0)) {
        Press(pointer);
    } else if (Input::ButtonWentUp(0)) {
        Release(pointer);
    } else {
        Drag(pointer);
    }
    if (event.scroll != Vector2(0)) {
        Send(FindHandler<ScrollHandler>(event.hit.entity.Get()), &ScrollHandler::OnScroll, event);
    }
}

void PointerRouter::Move(Pointer& pointer, Vector2 position, Vector2 delta) {
    const std::vector<Hit> hits = Events::FindHits(position);
    pointer.event.position = position;
    pointer.event.delta = delta;
    pointer.event.hit = hits.empty() ? Hit() : hits.front();
    Enter(pointer, pointer.event.hit.entity.Get());
}

void PointerRouter::Enter(Pointer& pointer, Entity* entity) {
    std::vector<Ref<Entity>> chain;
    for (; entity; entity = entity->Parent()) {
        chain.emplace_back(entity);
    }
    // Going from one child to its sibling sends an exit to the first and an enter to the second,
    // while their parent and what lies above it hear nothing.
    const std::vector<Ref<Entity>> before = std::exchange(pointer.entered, chain);
    for (const Ref<Entity>& left : before) {
        if (std::ranges::count(chain, left) == 0) {
            Send(left.Get(), &PointerExitHandler::OnPointerExit, pointer.event);
        }
    }
    for (const Ref<Entity>& entered : chain) {
        if (std::ranges::count(before, entered) == 0) {
            Send(entered.Get(), &PointerEnterHandler::OnPointerEnter, pointer.event);
        }
    }
}

void PointerRouter::Press(Pointer& pointer) {
    constexpr double DoubleClickSeconds = 0.3;
    PointerEvent& event = pointer.event;
    Entity* hit = event.hit.entity.Get();
    Entity* down = FindHandler<PointerDownHandler>(hit);
    pointer.clickable = FindHandler<PointerClickHandler>(hit);
    // Something that only takes clicks still counts as pressed, so that double clicks on it are
    // counted.
    pointer.pressed = down ? down : pointer.clickable;
    pointer.dragged = FindHandler<DragHandler>(hit);

    // Measured from the previous press, not the first: presses at 1.0, 1.2 and 1.4 seconds count
    // 1, 2, 3.
    const bool repeats = pointer.pressed == m_lastPressed && Time::Real() - m_lastPressTime < DoubleClickSeconds;
    event.clickCount = m_clickCount = repeats ? m_clickCount + 1 : 1;
    m_lastPressed = pointer.pressed;
    m_lastPressTime = Time::Real();
    event.pressPosition = event.position;
    event.pressHit = event.hit;
    event.dragging = false;

    // Without a select handler under the press, this clears the selection.
    Select(FindHandler<SelectHandler>(hit));
    Send(pointer.pressed.Get(), &PointerDownHandler::OnPointerDown, event);
}

void PointerRouter::Drag(Pointer& pointer) const {
    PointerEvent& event = pointer.event;
    if (!pointer.dragged || event.delta == Vector2(0)) {
        return;
    }
    if (!event.dragging) {
        // With the threshold at 10, two moves of 6 pixels the same way start the drag at 12. The
        // first `OnDrag` follows at once, with only the last 6 as its delta.
        if (glm::distance(event.position, event.pressPosition) < dragThreshold) {
            return;
        }
        event.dragging = true;
        // A drag rules out the click. A pressed entity other than the dragged one gets its pointer
        // up now, and `Release` then has none left to send it.
        pointer.clickable = nullptr;
        if (pointer.pressed != pointer.dragged) {
            Send(std::exchange(pointer.pressed, nullptr).Get(), &PointerUpHandler::OnPointerUp, event);
        }
        Send(pointer.dragged.Get(), &BeginDragHandler::OnBeginDrag, event);
    }
    Send(pointer.dragged.Get(), &DragHandler::OnDrag, event);
}

void PointerRouter::Release(Pointer& pointer) {
    PointerEvent& event = pointer.event;
    Send(std::exchange(pointer.pressed, nullptr).Get(), &PointerUpHandler::OnPointerUp, event);
    Entity* clickable = std::exchange(pointer.clickable, nullptr).Get();
    // A click needs the same handler under the release as under the press.
    if (clickable == FindHandler<PointerClickHandler>(event.hit.entity.Get())) {
        Send(clickable, &PointerClickHandler::OnPointerClick, event);
    }
    Entity* dragged = std::exchange(pointer.dragged, nullptr).Get();
    if (event.dragging) {
        Send(dragged, &EndDragHandler::OnEndDrag, event);
        event.dragging = false;
    }
}

bool PointerRouter::IsOverWidget(int pointerId) const {
    // The mouse, and a touch with no record, are tested at the current pointer position.
    const auto touch = pointerId == PointerEvent::MouseId ? m_pointers.end() : m_pointers.find(pointerId);
    return !Events::FindHits(touch == m_pointers.end() ? Input::PointerPosition() : touch->second.event.position)
                .empty();
}

void PointerRouter::Select(Entity* entity) {
    if (entity != m_selected.Get()) {
        // `m_selected` changes before the old entity is told, so a handler that asks for
        // `Selected` gets the new one.
        Send(std::exchange(m_selected, entity).Get(), &SelectHandler::OnSelect, false);
        Send(m_selected.Get(), &SelectHandler::OnSelect, true);
    }
}

std::vector<Hit> Events::FindHits(Vector2 screenPoint) {
    return Engine::Get<WidgetSystem>().FindHits(screenPoint);
}

bool Events::IsOverWidget(int pointerId) {
    return Engine::Get<WidgetSystem>().pointers.IsOverWidget(pointerId);
}

Entity* Events::Selected() {
    return Engine::Get<WidgetSystem>().pointers.Selected();
}

void Events::Select(Entity* entity) {
    Engine::Get<WidgetSystem>().pointers.Select(entity);
}

float Events::DragThreshold() {
    return Engine::Get<WidgetSystem>().pointers.dragThreshold;
}

void Events::SetDragThreshold(float pixels) {
    Engine::Get<WidgetSystem>().pointers.dragThreshold = pixels;
}

} // namespace Nimbus
