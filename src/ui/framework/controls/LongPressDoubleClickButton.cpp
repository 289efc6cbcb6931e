/*
 * Tells long presses, single clicks and double clicks apart on one button. Pointer down stamps the
 * time and arms the press, OnFrame fires the long press once the time has passed, and release
 * reports its end. The flag m_longPressTrigger links these steps: once set, it turns away the
 * click, and without repetition any further firing, until the next pointer down clears it.
 */
#include "ui/framework/controls/LongPressDoubleClickButton.h"

#include "platform/core/Fields.h"
#include "platform/core/Time.h"

namespace Nimbus {

namespace {

constexpr int SingleClick = 1;
constexpr int DoubleClick = 2;

} // namespace

void LongPressDoubleClickButton::Describe(Fields& fields) {
    NBButton::Describe(fields);
    fields.Add("m_longPressTime", &LongPressDoubleClickButton::m_longPressTime);
    fields.Add("m_frame", &LongPressDoubleClickButton::m_frame);
    fields.Add("m_repetition", &LongPressDoubleClickButton::m_repetition);
}

// Repetition and interval replace the values held so far. A param that is nothing keeps the
// pressed call from being made.
void LongPressDoubleClickButton::SetLongPressFunc(LongPressParam func, Value param, bool repetition, float frame) {
    m_onLongPress = std::move(func);
    _longPressParam = std::move(param);
    m_repetition = repetition;
    m_frame = frame;
}

void LongPressDoubleClickButton::SetDoubleClickFunc(OnClickParam func, Value param) {
    m_onDoubleClick = std::move(func);
    _doubleClickParam = std::move(param);
}

void LongPressDoubleClickButton::SetClickDownFunc(ParamCallback func, Value param) {
    OnClickDown = std::move(func);
    _clickDownParam = std::move(param);
}

void LongPressDoubleClickButton::SetClickUpFunc(ParamCallback func, Value param) {
    OnClickUp = std::move(func);
    _clickUpParam = std::move(param);
}

void LongPressDoubleClickButton::OnPointerDown(const PointerEvent& event) {
    NBButton::OnPointerDown(event);
    m_curPointDownTime = Time::Now();
    m_isStartPress = true;
    m_longPressTrigger = false;
    if (OnClickDown) {
        OnClickDown(_clickDownParam);
    }
}

void LongPressDoubleClickButton::OnFrame() {
    // The press animation is counted down here too, or its overlays would never be freed.
    StepPress();
    const bool mayFire = !m_longPressTrigger || m_repetition;
    if (!m_isStartPress || !mayFire || Time::Now() <= m_curPointDownTime + m_longPressTime) {
        return;
    }
    // Moving the stamp forward sets the next firing. With a press at 10, a press time of 1 and an
    // interval of 0.5, it fires on the first frame after 11, then after 11.5 and 12 if repetition
    // is on.
    m_curPointDownTime += m_frame;
    m_longPressTrigger = true;
    if (m_onLongPress && !_longPressParam.IsNothing()) {
        m_onLongPress(_longPressParam, true);
    }
    // The guide callback needs no parameter, so it runs even where the call above is skipped.
    if (m_onLongGuidePress) {
        m_onLongGuidePress();
    }
}

void LongPressDoubleClickButton::OnPointerUp(const PointerEvent& event) {
    NBButton::OnPointerUp(event);
    m_isStartPress = false;
    // The flag stays set after this call, so that a click following the release is still refused.
    if (m_longPressTrigger && m_onLongPress) {
        m_onLongPress(_longPressParam, false);
    }
    if (OnClickUp) {
        OnClickUp(_clickUpParam);
    }
}

void LongPressDoubleClickButton::OnPointerExit(const PointerEvent& event) {
    NBButton::OnPointerExit(event);
    m_isStartPress = false;
    // Leaving the button marks the press as used up: coming back with the pointer held gives
    // neither a long press nor a click.
    m_longPressTrigger = true;
}

void LongPressDoubleClickButton::OnPointerClick(const PointerEvent& event) {
    if (m_longPressTrigger || !IsUsable()) {
        return;
    }
    // Without a double-click callback, a click of any count runs the ordinary callbacks. With one,
    // a count of 1 runs them, 2 runs the double click and 3 does nothing, so the first click of a
    // pair is not held back.
    if (event.clickCount == SingleClick || !m_onDoubleClick) {
        if (onClickFunc) {
            onClickFunc();
        }
        if (onGuideClickFunc) {
            onGuideClickFunc();
        }
        if (onClickFuncParam && !_param.IsNothing()) {
            onClickFuncParam(_param);
        }
    } else if (event.clickCount == DoubleClick && !_doubleClickParam.IsNothing()) {
        m_onDoubleClick(_doubleClickParam);
    }
}

void LongPressDoubleClickButton::OnDisabled() {
    // Disabling ends the press in the same way as leaving does, so nothing fires from an old stamp
    // after the button is enabled again.
    m_isStartPress = false;
    m_longPressTrigger = true;
    NBButton::OnDisabled();
}

} // namespace Nimbus
