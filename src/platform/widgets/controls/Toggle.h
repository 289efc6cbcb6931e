#pragma once

#include "platform/widgets/controls/Selectable.h"

namespace Nimbus {

class Toggle;

/// Of its live toggles at most one is on.
class ToggleGroup : public Component {
public:
    static void Describe(Fields& fields);

    /// Null if none is.
    Toggle* TheOneOn() const;

    /// If not, the one that is on goes off only for another.
    bool allowsNone = false;

private:
    friend class Toggle;

    std::vector<Ref<Toggle>> m_toggles;
};

class Toggle : public Selectable, public PointerClickHandler {
public:
    static void Describe(Fields& fields);

    bool IsOn() const { return m_on; }
    void SetOn(bool on);
    Ref<ToggleGroup> Group() const { return m_group; }
    void SetGroup(Ref<ToggleGroup> group);
    /// Seen only while it is on.
    Ref<Graphic> Mark() const { return m_mark; }
    void SetMark(Ref<Graphic> mark);

    void OnPointerClick(const PointerEvent& event) override;

    /// Also for changes by code. In a group, the one that goes off tells first.
    Listeners<bool> onChanged;

protected:
    void OnEnabled() override;

private:
    void Join();
    void TurnOthersOff();
    void ShowMark();

    Ref<ToggleGroup> m_group;
    Ref<Graphic> m_mark;
    bool m_on = false;
};

} // namespace Nimbus
