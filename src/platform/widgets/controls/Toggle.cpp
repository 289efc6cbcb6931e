/*
 * Switches that go on and off, and groups that keep at most one of their live switches on. A
 * toggle enters its group's list once it is live, and if it is on, it turns the others off.
 * Changes of state go through SetOn, which may refuse one, and otherwise updates the mark, the
 * other toggles and the listeners in that order.
 */
#include "platform/widgets/controls/Toggle.h"

#include "platform/core/Fields.h"

namespace Nimbus {

void ToggleGroup::Describe(Fields& fields) {
    fields.Add("allowsNone", &ToggleGroup::allowsNone);
}

Toggle* ToggleGroup::TheOneOn() const {
    const auto isOn = [](const Ref<Toggle>& toggle) { return toggle && toggle->IsLive() && toggle->IsOn(); };
    const auto found = std::ranges::find_if(m_toggles, isOn);
    return found == m_toggles.end() ? nullptr : found->Get();
}

void Toggle::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Add("on", &Toggle::IsOn, &Toggle::SetOn);
    fields.Add("group", &Toggle::Group, &Toggle::SetGroup);
    fields.Add("mark", &Toggle::Mark, &Toggle::SetMark);
}

void Toggle::SetOn(bool on) {
    if (std::exchange(m_on, on) == on) {
        return;
    }
    // `m_on` is already false here, so TheOneOn can find only another toggle. When another one
    // turns this one off, that one already counts as on, and the change goes through.
    if (!on && m_group && IsLive() && !m_group->allowsNone && !m_group->TheOneOn()) {
        m_on = true;
        return;
    }
    ShowMark();
    TurnOthersOff();
    onChanged(m_on);
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    if (m_group) {
        std::erase(m_group->m_toggles, Ref<Toggle>(this));
    }
    m_group = std::move(group);
    Join();
}

void Toggle::SetMark(Ref<Graphic> mark) {
    m_mark = std::move(mark);
    ShowMark();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsUsable()) {
        SetOn(!m_on);
    }
}

void Toggle::OnEnabled() {
    Selectable::OnEnabled();
    ShowMark();
    Join();
}

void Toggle::Join() {
    if (m_group && IsLive()) {
        // Removing its own entry keeps a toggle that is enabled again from being listed twice.
        std::erase_if(m_group->m_toggles,
                      [this](const Ref<Toggle>& toggle) { return !toggle || toggle.Get() == this; });
        m_group->m_toggles.emplace_back(this);
        TurnOthersOff();
    }
}

void Toggle::TurnOthersOff() {
    // The conditional yields a copy of the list, so listeners may change the group during the
    // loop.
    for (const Ref<Toggle>& other : m_group ? m_group->m_toggles : std::vector<Ref<Toggle>>()) {
        if (m_on && IsLive() && other && other.Get() != this) {
            other->SetOn(false);
        }
    }
}

void Toggle::ShowMark() {
    if (m_mark) {
        m_mark->SetTint(m_on ? Colors::White : Colors::Clear);
    }
}

} // namespace Nimbus
