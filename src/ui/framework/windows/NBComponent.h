#pragma once

#include "ui/framework/windows/DisplayObjectContainer.h"

namespace Nimbus {

class Canvas;

/// The base of windows and of script-driven components: the engine's callbacks arrive as overridable hooks, and it
/// carries a piece of data whose every change is announced.
class NBComponent : public DisplayObjectContainer {
public:
    virtual void onAwake() {}
    virtual void onStart() {}
    virtual void onUpdate() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    const Value& data() const { return _data; }
    /// Announces the value even when it is unchanged.
    virtual void SetData(Value value);
    Signal<>& DataChangeSignal() { return *getSignal("DataChangeSignal"); }

    /// True moves everything under it from the hidden layer to the UI layer and enables its own canvas; false does
    /// the reverse. The objects are collected on first use: what is added later is not moved.
    void SetLayer(bool state);

protected:
    void OnCreated() override { onAwake(); }
    void OnStarted() override { onStart(); }
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override { onDestroy(); }

    /// Its own canvas, looked up once.
    Canvas* OwnCanvas();

private:
    void OnFrame() override { onUpdate(); }

    Value _data;
    std::vector<Ref<Entity>> m_childs;
    bool m_childsCollected = false;
    Ref<Canvas> m_canvas;
    bool m_canvasLooked = false;
};

} // namespace Nimbus
