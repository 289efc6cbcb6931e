#pragma once

#include "ui/framework/controls/NBButton.h"

namespace Nimbus {

/// A button that also reports presses, releases, long presses (once or repeated while held) and double clicks.
/// It plays no click sound.
class LongPressDoubleClickButton : public NBButton {
public:
    using LongPressParam = Delegate<void(const Value& obj, bool result)>;
    using ParamCallback = Delegate<void(const Value& obj)>;

    static void Describe(Fields& fields);

    void SetLongPressFunc(LongPressParam func, Value param, bool repetition, float frame);
    void SetDoubleClickFunc(OnClickParam func, Value param);
    void SetLongPressTime(float curTime) { m_longPressTime = curTime; }
    void SetClickDownFunc(ParamCallback func, Value param);
    void SetClickUpFunc(ParamCallback func, Value param);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    float m_longPressTime = 1;
    float m_frame = 0.5f;
    bool m_repetition = false;
    bool m_isStartPress = false;
    double m_curPointDownTime = 0;
    bool m_longPressTrigger = false;

    LongPressParam m_onLongPress;
    Value _longPressParam;
    Action m_onLongGuidePress;
    OnClickParam m_onDoubleClick;
    Value _doubleClickParam;
    /// Kept for the scripts; this control never calls it.
    Action m_onGuideDoubleclick;
    ParamCallback OnClickDown;
    Value _clickDownParam;
    ParamCallback OnClickUp;
    Value _clickUpParam;

protected:
    void OnDisabled() override;
    void OnFrame() override;
};

} // namespace Nimbus
