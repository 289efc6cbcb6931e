/*
 * Keeps the item a grid cell shows and turns pointer events into a click or a long press. Pointer
 * down notes the time, and the frame hook watches until the press has lasted long enough. The flag
 * that a long press leaves behind makes the click after it be dropped, until the next press or a
 * pointer exit clears it.
 */
#include "ui/framework/lists/NBGridRender.h"

#include "platform/core/Fields.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/widgets/controls/Toggle.h"

namespace Nimbus {

void NBGridRender::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields.Add("m_longPressTime", &NBGridRender::m_longPressTime);
}

void NBGridRender::OnCreated() {
    // The flag is used up here, so just the one creation event after `CreateByHand` skips the
    // hook.
    if (!std::exchange(m_createdByHand, false)) {
        OnCreate();
    }
}

void NBGridRender::CreateByHand() {
    m_createdByHand = true;
    OnCreate();
}

void NBGridRender::SetData(const Value& item) {
    if (m_renderData == item) {
        return;
    }
    // The item may live in a list that the hook changes.
    const Value shown = item;
    // Stored before the hook runs, so a nested call with the same item returns at once.
    m_renderData = shown;
    OnSetData(shown);
}

void NBGridRender::RemoveAllHandler(bool isDestroy) {
    onPointerClick.Clear();
    onPointerLongPress.Clear();
    if (isDestroy) {
        DestroyNow();
    }
}

Toggle* NBGridRender::toggle() {
    if (!std::exchange(getToggle, true)) {
        m_toggle = GetEntity().GetComponent<Toggle>();
    }
    return m_toggle.Get();
}

void NBGridRender::OnPointerDown(const PointerEvent&) {
    m_curPointDownTime = Time::Now();
    m_isStartPress = true;
    m_longPressTrigger = false;
}

void NBGridRender::OnPointerUp(const PointerEvent&) {
    m_isStartPress = false;
}

void NBGridRender::OnPointerExit(const PointerEvent&) {
    m_isStartPress = false;
    m_longPressTrigger = false;
}

void NBGridRender::OnPointerClick(const PointerEvent&) {
    if (Input::Touches().size() > 1 || m_longPressTrigger) {
        return;
    }
    onPointerClick(*this);
}

void NBGridRender::OnFrame() {
    if (!m_isStartPress || m_longPressTrigger) {
        return;
    }
    // Pressed at 10.0 with a time of 1, it fires in the first frame from about 11.0 on.
    if (Time::Now() + Time::Tolerance >= m_curPointDownTime + m_longPressTime) {
        m_longPressTrigger = true;
        m_isStartPress = false;
        onPointerLongPress(*this);
    }
}

} // namespace Nimbus
