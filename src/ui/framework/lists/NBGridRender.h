#pragma once

#include "base/Value.h"
#include "platform/widgets/Events.h"
#include "platform/widgets/Widget.h"

namespace Nimbus {

class NBGrid;
class Toggle;

/// The base of every item renderer of a grid: shows one item, reports clicks and long presses.
class NBGridRender : public Widget,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerExitHandler,
                     public PointerClickHandler {
public:
    using RenderCallback = Listeners<NBGridRender&>;

    static void Describe(Fields& fields);

    /// Calls `OnSetData` when the item differs from the one shown.
    void SetData(const Value& item);
    /// Forgets the item shown without telling the subclass.
    void ClearData() { m_renderData = Value(); }
    /// Clears both callbacks; with `isDestroy` the renderer component goes at once.
    void RemoveAllHandler(bool isDestroy);
    /// Looked up once, also when absent.
    Toggle* toggle();

    /// The creation hook, for a copy made below an inactive content: it then does not run again on activation.
    void CreateByHand();
    virtual void OnCreate() {}
    virtual void OnSetData(const Value& /*item*/) {}
    virtual void OnClick(const Value& /*item*/) {}
    virtual void OnLongPress(const Value& /*item*/) {}
    virtual void OnSelect() {}
    virtual void OnUnSelect() {}
    void OnPointerUp(const PointerEvent& event) override;

    void OnPointerDown(const PointerEvent& event) final;
    void OnPointerExit(const PointerEvent& event) final;
    void OnPointerClick(const PointerEvent& event) final;

    Value m_renderData;
    bool m_bSelect = false;
    Ref<NBGrid> m_owner;
    float m_longPressTime = 1.0f;
    bool m_isStartPress = false;
    double m_curPointDownTime = 0;
    bool m_longPressTrigger = false;
    RenderCallback onPointerClick;
    RenderCallback onPointerLongPress;

protected:
    void OnCreated() override;
    /// Runs the long-press check; a subclass that overrides it calls this first.
    void OnFrame() override;

private:
    Ref<Toggle> m_toggle;
    bool getToggle = false;
    bool m_createdByHand = false;
};

} // namespace Nimbus
