#pragma once

#include "platform/widgets/Events.h"
#include "platform/widgets/Graphic.h"

namespace Nimbus {

/// The base of the controls: it follows the pointer and shows its state by tinting a graphic.
class Selectable : public Widget,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public SelectHandler {
public:
    static void Describe(Fields& fields);

    /// Its own switch.
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    /// Live and switched on, as are all the groups above it.
    bool IsUsable() const;
    bool IsPressed() const { return m_down && m_inside; }

    void OnPointerDown(const PointerEvent&) override { Change(m_down, true); }
    void OnPointerUp(const PointerEvent&) override { Change(m_down, false); }
    void OnPointerEnter(const PointerEvent&) override { Change(m_inside, true); }
    void OnPointerExit(const PointerEvent&) override { Change(m_inside, false); }
    void OnSelect(bool) override {}

    /// Unset for the graphic on its own entity.
    Ref<Graphic> target;
    Color hoverTint{0.96f, 0.96f, 0.96f};
    Color pressedTint{0.78f, 0.78f, 0.78f};
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Change(bool& flag, bool value);
    void ShowState();

    bool m_interactable = true;
    bool m_down = false;
    bool m_inside = false;
};

class Button : public Selectable, public PointerClickHandler {
public:
    void OnPointerClick(const PointerEvent& event) override;

    Listeners<> onClick;
};

} // namespace Nimbus
