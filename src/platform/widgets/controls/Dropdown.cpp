/*
 * Shows the chosen option as a caption and, on a click, opens a popup with a toggle row per
 * option. Open copies the inactive list under a canvas of its own and AddRows fills the copy.
 * Picking a row closes the popup, then goes through SetValue, which clamps the index, renews the
 * caption and tells the listeners of a change. New options or being disabled close the popup too.
 */
#include "platform/widgets/controls/Dropdown.h"

#include "platform/core/Fields.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/controls/Toggle.h"

namespace Nimbus {

void Dropdown::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Add("caption", &Dropdown::caption);
    fields.Add("list", &Dropdown::list);
    // Options stand before the value because SetValue clamps to the options it finds: a 2 set on
    // an empty list becomes 0.
    fields.Add("options", &Dropdown::Options, &Dropdown::SetOptions);
    fields.Add("value", &Dropdown::Value, &Dropdown::SetValue);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    m_options = std::move(options);
    // Open rows hold indexes into the former options, so they go first. SetValue then brings the
    // index into range: 4 with three options left becomes 2, and listeners hear of it.
    Close();
    SetValue(m_value);
}

void Dropdown::SetValue(int value) {
    // The lower bound is applied last, so that an empty list ends at 0 and not at -1.
    value = std::max(std::min(value, static_cast<int>(m_options.size()) - 1), 0);
    const bool changed = std::exchange(m_value, value) != value;
    ShowCaption();
    if (changed) {
        onChanged(value);
    }
}

void Dropdown::Open() {
    constexpr int AboveAllWindows = 30'000;
    constexpr float BeyondTheScreen = 100'000;
    if (m_popup || !list || !IsLive()) {
        return;
    }
    m_popup = Entity::Create("Popup", &GetEntity());
    m_popup->SetLayer(GetEntity().Layer());
    Canvas& canvas = m_popup->AddComponent<Canvas>();
    canvas.SetOverridesSorting(true);
    canvas.sortingOrder = AboveAllWindows;
    LayoutRect::Of(canvas).Stretch();

    Button& outside = Entity::Create("Outside", m_popup.Get()).AddComponent<Button>();
    // Hits are found on graphics, so the button needs one, though clear.
    outside.GetEntity().AddComponent<Graphic>().SetColor(Colors::Clear);
    outside.GetRect().Stretch(-BeyondTheScreen);
    outside.onClick.Add({this, &Dropdown::Close});

    Entity& shown = list->Copy(m_popup.Get());
    shown.SetActive(true);
    AddRows(shown);
}

void Dropdown::AddRows(Entity& shown) {
    Toggle* pattern = shown.GetComponentInChildren<Toggle>();
    if (!pattern) {
        EngineLog::Error("the list of the drop-down \"{0}\" has no toggle", GetEntity().Path());
        return;
    }
    Entity& rows = *pattern->GetEntity().Parent();
    const float height = pattern->GetRect().LocalRect().height;
    rows.GetOrAddComponent<LayoutRect>().SetSize(1, height * static_cast<float>(m_options.size()));
    for (int i = 0; i < std::ssize(m_options); ++i) {
        Toggle& row = *pattern->GetEntity().Copy(&rows).GetComponent<Toggle>();
        row.GetRect().SetAnchors({0, 1}, {1, 1});
        // With a height of 20, row 2 spans -60 to -40 from the parent's top.
        row.GetRect().SetOffsets({0, -height * static_cast<float>(i + 1)}, {0, -height * static_cast<float>(i)});
        if (Text* text = row.GetEntity().GetComponentInChildren<Text>()) {
            text->SetText(m_options[i]);
        }
        // Set before the listener is added, so that marking the current row cannot count as a
        // choice.
        row.SetOn(i == m_value);
        row.onChanged.Add({this, [this, i](bool) {
                               Close();
                               SetValue(i);
                           }});
    }
    pattern->GetEntity().SetActive(false);
}

void Dropdown::Close() {
    if (Entity* popup = std::exchange(m_popup, nullptr).Get()) {
        popup->SetActive(false);
        popup->Destroy();
    }
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (IsUsable()) {
        Open();
    }
}

void Dropdown::OnEnabled() {
    Selectable::OnEnabled();
    ShowCaption();
}

void Dropdown::OnDisabled() {
    Selectable::OnDisabled();
    Close();
}

void Dropdown::ShowCaption() {
    if (caption && IsLive()) {
        caption->SetText(m_options.empty() ? "" : m_options[m_value]);
    }
}

} // namespace Nimbus
