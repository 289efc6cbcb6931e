/*
 * Adds sound, a press animation and script callbacks to a toggle, and ties lists of components to
 * its state. NBToggle registers selfOnValueChanged on its own onChanged when created, while
 * pointer events and OnFrame drive the shared press animation. NBToggledComponents listens to the
 * same onChanged on the toggle of its entity and does nothing without one.
 */
#include "ui/framework/controls/NBToggle.h"

#include "platform/animation/Animator.h"
#include "platform/core/Fields.h"
#include "platform/core/Time.h"
#include "ui/framework/controls/ClickSound.h"

namespace Nimbus {

void NBToggle::Describe(Fields& fields) {
    Toggle::Describe(fields);
    fields.Add("IsAudioEnable", &NBToggle::IsAudioEnable, &NBToggle::SetIsAudioEnable);
}

void NBToggle::OnCreated() {
    onChanged.Add({this, &NBToggle::selfOnValueChanged});
    press.ani = GetEntity().GetComponent<Animator>();
}

void NBToggle::SetParamCallFunc(OnToggleChangeParam func, Value param) {
    onToggleChangeParam = std::move(func);
    _param = std::move(param);
}

void NBToggle::selfOnValueChanged(bool isOn) {
    // The sound belongs to switching on only; the two callbacks below run for both directions, the
    // one with the parameter first.
    if (isOn && m_isAudioEnable) {
        ClickSound::Play(ClickSound::Click);
    }
    if (const Ref<Graphic> mark = Mark()) {
        mark->GetEntity().SetActive(isOn);
    }
    if (onToggleChangeParam) {
        onToggleChangeParam(_param, isOn);
    }
    if (OnClickFunc) {
        OnClickFunc();
    }
}

void NBToggle::OnPointerDown(const PointerEvent& event) {
    Toggle::OnPointerDown(event);
    // Unlike a button's, the animation plays whether or not the toggle is interactable.
    if (press.ani && !press.isPlayAni) {
        press.Press();
    }
}

void NBToggle::OnPointerUp(const PointerEvent& event) {
    // Needs a press that was seen and is not yet being played out, so a stray release starts
    // nothing.
    if (press.ani && !press.isPlayAni && press.isDown) {
        press.Release(GetEntity());
    }
    Toggle::OnPointerUp(event);
}

void NBToggle::OnFrame() {
    press.Step(Time::Delta());
}

void NBToggle::OnDisabled() {
    if (press.ani) {
        if (press.isPlayAni) {
            press.StopOverlays();
            // An animation cut off halfway would leave the toggle at an odd size when it is
            // enabled again, so the scale goes back to 1.
            GetTransform().SetLocalScale(Vector3(1));
        }
        press.ClearFlags();
    }
    Toggle::OnDisabled();
}

void NBToggledComponents::Describe(Fields& fields) {
    fields.Add("activate", &NBToggledComponents::activate);
    fields.Add("deactivate", &NBToggledComponents::deactivate);
    fields.Add("target", &NBToggledComponents::target);
    fields.Add("inverse", &NBToggledComponents::inverse);
}

void NBToggledComponents::OnCreated() {
    // A single target is shorthand for a list of one. It is used only when both lists are empty,
    // and inverse picks the list; otherwise the lists win and target is cleared.
    if (target && activate.empty() && deactivate.empty()) {
        (inverse ? deactivate : activate).push_back(target);
    } else if (target) {
        target = nullptr;
    }
    toggle = GetEntity().GetComponent<NBToggle>();
    if (toggle) {
        toggle->onChanged.Add({this, &NBToggledComponents::Toggle});
    }
}

void NBToggledComponents::Toggle(bool enabled) {
    if (!enabled || !toggle) {
        return;
    }
    const bool on = toggle->IsOn();
    // Both loops run over copies, because enabling a component can run code that changes the
    // lists. Entries whose component is gone are skipped.
    for (const Ref<Component>& component : std::vector(activate)) {
        if (component) {
            component->SetEnabled(on);
        }
    }
    for (const Ref<Component>& component : std::vector(deactivate)) {
        if (component) {
            component->SetEnabled(!on);
        }
    }
}

} // namespace Nimbus
