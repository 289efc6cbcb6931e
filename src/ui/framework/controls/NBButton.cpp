/*
 * Adds callbacks, sound, tint and a press animation to the basic button. Creation looks up the
 * image and the animator and hooks selfOnClick to the click signal, which plays the sound and then
 * runs the callbacks. Pointer down and up start and release the animation, each frame steps it,
 * and disabling resets it.
 */
#include "ui/framework/controls/NBButton.h"

#include "platform/animation/Animator.h"
#include "platform/core/Fields.h"
#include "platform/core/Time.h"
#include "platform/widgets/Image.h"
#include "ui/framework/controls/ClickSound.h"
#include "ui/framework/controls/NBText.h"

namespace Nimbus {

void NBButton::Describe(Fields& fields) {
    Button::Describe(fields);
    fields.Add("IsClose", &NBButton::IsClose);
    fields.Add("IsAudioEnable", &NBButton::IsAudioEnable, &NBButton::SetIsAudioEnable);
    fields.Add("Text", &NBButton::Text);
    fields.Add("_disableColor", &NBButton::_disableColor);
}

void NBButton::OnCreated() {
    _btnBg = GetEntity().GetComponent<Image>();
    press.ani = GetEntity().GetComponent<Animator>();
    if (_btnBg) {
        // Enabling restores this colour, so a colour given to the image later is lost after a
        // disable and enable.
        _difaultImageColor = _btnBg->GetColor();
    }
    onClick.Add({this, &NBButton::selfOnClick});
}

void NBButton::SetParamCallFunc(OnClickParam func, Value param) {
    onClickFuncParam = std::move(func);
    _param = std::move(param);
}

void NBButton::SetEnable(bool enable) {
    // The tint changes only together with the interactable state; a repeated call leaves the image
    // as it is.
    if (Interactable() == enable) {
        return;
    }
    SetInteractable(enable);
    if (_btnBg) {
        _btnBg->SetColor(enable ? _difaultImageColor : _disableColor);
    }
}

void NBButton::selfOnClick() {
    if (m_isAudioEnable) {
        ClickSound::Play(IsClose ? ClickSound::Close : ClickSound::Click);
    }
    // The guide callback runs before the button's own. The last callback is called even when its
    // parameter is nothing.
    if (onGuideClickFunc) {
        onGuideClickFunc();
    }
    if (onClickFunc) {
        onClickFunc();
    }
    if (onClickFuncParam) {
        onClickFuncParam(_param);
    }
}

void NBButton::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    if (IsUsable() && press.ani && !press.isPlayAni) {
        press.Press();
    }
}

void NBButton::OnPointerUp(const PointerEvent& event) {
    // A release needs a press that was registered; a pointer that went down while the button was
    // unusable starts no release animation.
    if (IsUsable() && press.ani && !press.isPlayAni && press.isDown) {
        press.Release(GetEntity());
    }
    Button::OnPointerUp(event);
}

void NBButton::OnFrame() {
    StepPress();
}

// Kept apart from OnFrame so that a derived button overriding OnFrame can still step the
// animation.
void NBButton::StepPress() {
    press.Step(Time::Delta());
}

void NBButton::StopPress() {
    if (!press.ani) {
        return;
    }
    press.StopOverlays();
    // A button disabled in mid-press would otherwise keep its pressed scale. The scale becomes 1,
    // whatever the layout had set.
    GetTransform().SetLocalScale(Vector3(1));
    press.ClearFlags();
}

void NBButton::OnDisabled() {
    StopPress();
    Button::OnDisabled();
}

} // namespace Nimbus
