#pragma once

#include "platform/widgets/controls/Selectable.h"

namespace Nimbus {

/// A value between two bounds, which grows to the right or upward.
class Slider : public Selectable, public DragHandler {
public:
    static void Describe(Fields& fields);

    float Value() const { return m_value; }
    void SetValue(float value);
    /// Moves the slider without telling `onChanged`, as following something else does.
    void SetValueWithoutNotify(float value);
    /// From 0 at the least value to 1 at the most.
    float Share() const { return most == least ? 0 : Clamp01((m_value - least) / (most - least)); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    float least = 0;
    float most = 1;
    bool wholeNumbers = false;
    bool vertical = false;
    /// Each moves within its parent. A fill that is a filled image gets its amount set instead.
    Ref<LayoutRect> fill;
    Ref<LayoutRect> handle;
    Listeners<float> onChanged;

protected:
    void OnEnabled() override;

private:
    /// True when the value changed.
    bool Assign(float value);
    void Show();

    float m_value = 0;
};

} // namespace Nimbus
