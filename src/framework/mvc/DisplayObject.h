#pragma once

#include "framework/mvc/SignalMono.h"

namespace Nimbus {

class DisplayObject;
using StageSignal = Signal<DisplayObject*>;

/// A node of the display list.
class DisplayObject : public SignalMono {
public:
    DisplayObject();

    int deep() const { return mDeep; }
    void SetDeep(int deep) { mDeep = deep; }
    std::uint32_t UIPanelID() const { return mUIPanelID; }
    void SetUIPanelID(std::uint32_t id) { mUIPanelID = id; }
    /// The entity's own switch.
    virtual bool Active() const { return GetEntity().IsActiveSelf(); }
    virtual void SetActive(bool active) { GetEntity().SetActive(active); }

    /// These two run before any other listener of their signals.
    virtual void OnAddStage(DisplayObject* /*node*/) {}
    virtual void OnRemoveStage(DisplayObject* /*node*/) {}
    virtual void OnActive() {}
    virtual void OnDeActive() {}
    virtual void RenderDeep() {}
    virtual void OnRenderDeep(int /*deep*/) {}

    /// Destroys the entity at once, if it still exists.
    void Destory();

    StageSignal& addToStage();
    StageSignal& removeToStage();
    Signal<>& activeSignal() { return PlainSignal("active"); }
    Signal<>& deActiveSignal() { return PlainSignal("deActive"); }
    Signal<>& unCoverSignal() { return PlainSignal("unCover"); }
    Signal<>& coverSignal() { return PlainSignal("cover"); }
    Signal<>& onSignalStart() { return PlainSignal("onStart"); }

    std::string name;
    /// Set by the container.
    Ref<DisplayObject> parent;

protected:
    int mDeep = -1;
    std::uint32_t mUIPanelID = 0;

private:
    Signal<>& PlainSignal(std::string_view signalName);
};

extern template class Signal<DisplayObject*>;

} // namespace Nimbus
