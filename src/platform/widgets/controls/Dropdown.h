#pragma once

#include "platform/widgets/controls/Selectable.h"
#include "platform/widgets/text/Text.h"

namespace Nimbus {

/// Chooses one of some texts from a list that a click opens.
class Dropdown : public Selectable, public PointerClickHandler {
public:
    static void Describe(Fields& fields);

    const std::vector<std::string>& Options() const { return m_options; }
    void SetOptions(std::vector<std::string> options);
    int Value() const { return m_value; }
    void SetValue(int value);

    bool IsOpen() const { return static_cast<bool>(m_popup); }
    void Open();
    void Close();
    void OnPointerClick(const PointerEvent& event) override;

    Ref<Text> caption;
    /// An inactive child, copied for each opening. The first toggle in it, with its text, is the pattern of a row;
    /// the rows are stacked from the top of that toggle's parent, which takes their height.
    Ref<Entity> list;
    Listeners<int> onChanged;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void AddRows(Entity& shown);
    void ShowCaption();

    std::vector<std::string> m_options;
    int m_value = 0;
    Ref<Entity> m_popup;
};

} // namespace Nimbus
