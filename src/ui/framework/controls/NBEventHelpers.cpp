/*
 * Turns engine events into calls of stored callbacks. In EventTrigger the handlers pass an event
 * type to Run, which calls the matching entries; NBEventTriggerListener overrides the same
 * handlers to call one delegate each and does not go through Run. NBDrag forwards drag positions,
 * and the raycast helper filters a hit list.
 */
#include "ui/framework/controls/NBEventHelpers.h"

#include "framework/util/engine/ObjectHelpers.h"
#include "platform/core/Input.h"

namespace Nimbus {

void EventTrigger::OnSelect(bool selected) {
    if (selected) {
        Run(EventTriggerType::Select, PointerEvent{});
    }
}

void EventTrigger::OnFrame() {
    // Polled per frame, so the event repeats for as long as this entity stays selected, while
    // OnSelect reports only the moment of selection.
    if (Events::Selected() == &GetEntity()) {
        Run(EventTriggerType::UpdateSelected, PointerEvent{});
    }
}

void EventTrigger::Run(EventTriggerType type, const PointerEvent& event) const {
    // Runs over a copy, because a callback may add or remove entries, which would invalidate the
    // iteration; such a change counts from the next event on.
    for (const Entry& entry : std::vector(triggers)) {
        if (entry.eventID == type && entry.callback) {
            entry.callback(event);
        }
    }
}

NBEventTriggerListener& NBEventTriggerListener::Get(const Transform& transform) {
    return transform.GetEntity().GetOrAddComponent<NBEventTriggerListener>();
}

void NBEventTriggerListener::AddTriggersListener(Entity& obj, EventTriggerType eventType,
                                                 EventTrigger::Callback action) {
    EventTrigger& trigger = obj.GetOrAddComponent<EventTrigger>();
    trigger.triggers.push_back({eventType, std::move(action)});
}

void NBEventTriggerListener::OnSelect(bool selected) {
    if (selected) {
        Call(onSelect);
    }
}

void NBEventTriggerListener::OnFrame() {
    if (Events::Selected() == &GetEntity()) {
        Call(onUpdateSelect);
    }
}

void NBEventTriggerListener::Call(const VoidDelegate& callback) {
    if (callback) {
        callback();
    }
}

void NBDrag::OnBeginDrag(const PointerEvent& event) {
    if (Input::Touches().size() > 1) {
        return;
    }
    Report(onBeginDrag, onBeginDragWithTrans, event.position);
}

void NBDrag::OnDrag(const PointerEvent& event) {
    Report(onDrag, onDragWithTrans, event.position);
}

void NBDrag::OnEndDrag(const PointerEvent& event) {
    Report(onEndDrag, onEndDragWithTrans, event.position);
}

void NBDrag::Report(const PointCallback& plain, const PointTransformCallback& withTransform, Vector2 point) {
    // The plain callback wins: with both set, the one that takes the transform is not called.
    if (plain) {
        plain(point);
    } else if (withTransform) {
        withTransform(point, &GetTransform());
    }
}

namespace NBEventSystemExt {

void RaycastAllCheckThrough(const PointerEvent& eventData, std::vector<Hit>& raycastResults) {
    raycastResults = Events::FindHits(eventData.position);
    // Goes from back to front, so an erase shifts only hits that were already checked and the
    // order of the rest is kept. An empty list ends the loop at once.
    for (std::size_t i = raycastResults.size(); i-- > 0;) {
        if (NBGameObjectExt::IsRaycastThrough(raycastResults[i].entity.Get())) {
            raycastResults.erase(raycastResults.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

} // namespace NBEventSystemExt
} // namespace Nimbus
