/*
 * Passes mouse, controller and trigger events from a scene component to the listeners registered
 * on it. A behaviour walks its listener table for each event and calls the matching method; the
 * ready-made listeners then check their enabled flag and send the event on as a signal, with some
 * mouse events also going to a handler method. The signals are fetched by name through
 * `getSignal`, so the name and the argument types belong together.
 */
#include "engine/objects/Listeners.h"

#include "engine/objects/SafeWalk.h"
#include "platform/core/Fields.h"

namespace Nimbus {

void NBBehaviour::Describe(Fields& fields) {
    fields.Add("BehaType", &NBBehaviour::BehaType);
}

void NBBehaviour::AddListener(BehaviourListenerPtr listener) {
    AddUnique(m_ListenerTable, std::move(listener));
}

// Compares pointers, not contents, so the caller must pass the same listener object that it added.
// An unknown listener changes nothing.
void NBBehaviour::RemoveListener(const BehaviourListenerPtr& listener) {
    std::erase(m_ListenerTable, listener);
}

void NBBehaviour::WeOnMouseDown(int button, Vector3 point) {
    WalkSafely(m_ListenerTable, [&](IBehaviourListener& listener) { listener.NBOnMouseDown(button, point); });
}

void NBBehaviour::WeOnMouseUp(int button) {
    WalkSafely(m_ListenerTable, [&](IBehaviourListener& listener) { listener.NBOnMouseUp(button); });
}

void NBBehaviour::WeOnMouseUpAsButton(int button, Vector3 point) {
    WalkSafely(m_ListenerTable, [&](IBehaviourListener& listener) { listener.NBOnMouseUpAsButton(button, point); });
}

void NBBehaviour::WeOnMouseEnter() {
    WalkSafely(m_ListenerTable, [](IBehaviourListener& listener) { listener.NBOnMouseEnter(); });
}

void NBBehaviour::WeOnMouseExit() {
    WalkSafely(m_ListenerTable, [](IBehaviourListener& listener) { listener.NBOnMouseExit(); });
}

void NBBehaviour::OnCancelSelect() {
    WalkSafely(m_ListenerTable, [](IBehaviourListener& listener) { listener.NBOnCancelSelect(); });
}

void NBBehaviour::OnControllerHit(const ControllerHit& hit) {
    WalkSafely(m_ListenerTable, [&](IBehaviourListener& listener) { listener.NBOnControllerColliderHit(hit); });
}

void NBTriggerBehaviour::AddListener(TriggerListenerPtr listener) {
    AddUnique(m_ListenerTable, std::move(listener));
}

void NBTriggerBehaviour::RemoveListener(const TriggerListenerPtr& listener) {
    std::erase(m_ListenerTable, listener);
}

void NBTriggerBehaviour::OnTriggerEnter(Collider& other) {
    WalkSafely(m_ListenerTable, [&](ITriggerListener& listener) { listener.NBOnTriggerEnter(other); });
}

void NBTriggerBehaviour::OnTriggerStay(Collider& other) {
    WalkSafely(m_ListenerTable, [&](ITriggerListener& listener) { listener.NBOnTriggerStay(other); });
}

void NBTriggerBehaviour::OnTriggerExit(Collider& other) {
    WalkSafely(m_ListenerTable, [&](ITriggerListener& listener) { listener.NBOnTriggerExit(other); });
}

// Has the same argument types as `mouseUpAsButtonSignal`; only the name tells the two apart.
BehaviourListener::PointerSignal& BehaviourListener::mouseDownSignal() {
    return getSignal<int, Vector3, Value>("mouseDownSignal");
}

Signal<int>& BehaviourListener::mouseUpSignal() {
    return getSignal<int>("mouseUpSignal");
}

BehaviourListener::PointerSignal& BehaviourListener::mouseUpAsButtonSignal() {
    return getSignal<int, Vector3, Value>("mouseUpAsButtonSignal");
}

// Signal subscribers hear of the press before the handler does. The flag is read once, so a
// subscriber that disables this listener does not stop the handler for the same press.
void BehaviourListener::NBOnMouseDown(int button, Vector3 point) {
    if (mIsEnable) {
        mouseDownSignal().Dispatch(button, point, target());
        MousedownHandler(button, point);
    }
}

// Carries neither point nor target, and has no handler call. Presses and releases are not paired:
// a listener enabled while the button is held gets the release without the press.
void BehaviourListener::NBOnMouseUp(int button) {
    if (mIsEnable) {
        mouseUpSignal().Dispatch(button);
    }
}

void BehaviourListener::NBOnMouseUpAsButton(int button, Vector3 point) {
    if (mIsEnable) {
        mouseUpAsButtonSignal().Dispatch(button, point, target());
        MouseUpAsButtonHandler(button, point);
    }
}

TriggerListener::TriggerSignal& TriggerListener::triggerEnterSignal() {
    return getSignal<Collider*, Value>("triggerEnterSignal");
}

TriggerListener::TriggerSignal& TriggerListener::triggerStaySignal() {
    return getSignal<Collider*, Value>("triggerStaySignal");
}

TriggerListener::TriggerSignal& TriggerListener::triggerExitSignal() {
    return getSignal<Collider*, Value>("triggerExitSignal");
}

// The one place where trigger events meet the enabled flag. The collider is sent as a pointer
// taken from a reference, so subscribers do not get null.
void TriggerListener::Raise(TriggerSignal& signal, Collider& other) const {
    if (mIsEnable) {
        signal.Dispatch(&other, target());
    }
}

} // namespace Nimbus
