/*
 * Turns pointer events into two flags, pressed and inside, and tints a graphic to match. Changes
 * to the flags and the switch go through Change, which calls ShowState while the control is live.
 * IsUsable decides between the disabled tint and the others, and whether a Button passes on its
 * click.
 */
#include "platform/widgets/controls/Selectable.h"

#include "platform/core/Fields.h"

namespace Nimbus {

void Selectable::Describe(Fields& fields) {
    fields.Add("target", &Selectable::target);
    fields.Add("hoverTint", &Selectable::hoverTint);
    fields.Add("pressedTint", &Selectable::pressedTint);
    fields.Add("disabledTint", &Selectable::disabledTint);
    fields.Add("interactable", &Selectable::Interactable, &Selectable::SetInteractable);
}

void Selectable::SetInteractable(bool interactable) {
    Change(m_interactable, interactable);
}

bool Selectable::IsUsable() const {
    // The walk starts at the control's own entity, so a group there counts too.
    for (const Entity* entity = IsLive() ? &GetEntity() : nullptr; entity; entity = entity->Parent()) {
        const WidgetGroup* group = entity->GetComponent<WidgetGroup>();
        if (group && group->IsLive() && !group->interactable) {
            return false;
        }
    }
    return IsLive() && m_interactable;
}

void Selectable::OnEnabled() {
    Widget::OnEnabled();
    ShowState();
}

void Selectable::OnDisabled() {
    Widget::OnDisabled();
    // Cleared before ShowState, so that no hover or press outlasts the control's being disabled.
    m_down = m_inside = false;
    ShowState();
}

void Selectable::Change(bool& flag, bool value) {
    flag = value;
    if (IsLive()) {
        ShowState();
    }
}

void Selectable::ShowState() {
    Graphic* shown = target ? target.Get() : GetEntity().GetComponent<Graphic>();
    if (!shown) {
        return;
    }
    if (IsLive() && !IsUsable()) {
        shown->SetTint(disabledTint);
    } else if (m_inside) {
        // A press that slides off the control shows white, and the pressed tint again on return.
        shown->SetTint(m_down ? pressedTint : hoverTint);
    } else {
        shown->SetTint(Colors::White);
    }
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsUsable()) {
        onClick();
    }
}

} // namespace Nimbus
