#pragma once

#include "base/Value.h"
#include "platform/widgets/controls/Toggle.h"
#include "ui/framework/controls/PressAnimation.h"

namespace Nimbus {

using OnToggleChangeParam = Delegate<void(const Value& obj, bool isOn)>;

/// The toggle of the client's windows: a change callback with a parameter, a plain callback, a sound when it turns
/// on, a check graphic that is shown or hidden, and the buttons' press animation.
class NBToggle : public Toggle {
public:
    static void Describe(Fields& fields);

    void SetParamCallFunc(OnToggleChangeParam func, Value param);
    bool IsAudioEnable() const { return m_isAudioEnable; }
    void SetIsAudioEnable(bool enable) { m_isAudioEnable = enable; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    virtual void selfOnValueChanged(bool isOn);

    OnToggleChangeParam onToggleChangeParam;
    Value _param;
    Action OnClickFunc;
    PressAnimation press;

protected:
    void OnCreated() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    bool m_isAudioEnable = true;
};

/// The engine's toggle group, as the layouts name it.
class NBToggleGroup : public ToggleGroup {};

/// Switches components on and off when the toggle beside it turns on; turning it off changes nothing.
class NBToggledComponents : public Component {
public:
    static void Describe(Fields& fields);

    void Toggle(bool enabled);

    Ref<NBToggle> toggle;
    std::vector<Ref<Component>> activate;
    std::vector<Ref<Component>> deactivate;
    /// The short form: the one component, put in one of the lists at creation.
    Ref<Component> target;
    bool inverse = false;

protected:
    void OnCreated() override;
};

} // namespace Nimbus
