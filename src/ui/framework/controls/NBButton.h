#pragma once

#include "base/Value.h"
#include "platform/widgets/controls/Selectable.h"
#include "ui/framework/controls/PressAnimation.h"

namespace Nimbus {

class Image;
class NBText;

using OnClickParam = Delegate<void(const Value& obj)>;

/// The button of the client's windows: three click callbacks, a click sound, a disabled tint and the press
/// animation with its overlays.
class NBButton : public Button {
public:
    static void Describe(Fields& fields);
    static constexpr Color DefaultDisableColor{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 128 / 255.0f};

    void SetParamCallFunc(OnClickParam func, Value param);
    void SetEnable(bool enable);
    bool IsAudioEnable() const { return m_isAudioEnable; }
    void SetIsAudioEnable(bool enable) { m_isAudioEnable = enable; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    virtual void selfOnClick();

    Action onClickFunc;
    Action onGuideClickFunc;
    OnClickParam onClickFuncParam;
    Value _param;
    Color _disableColor = DefaultDisableColor;
    Color _difaultImageColor = Colors::White;
    Ref<Image> _btnBg;
    Ref<NBText> Text;
    bool IsClose = false;
    PressAnimation press;

protected:
    void OnCreated() override;
    void OnDisabled() override;
    void OnFrame() override;

    /// The per-frame and the disable steps of the press animation.
    void StepPress();
    void StopPress();

private:
    bool m_isAudioEnable = true;
};

} // namespace Nimbus
