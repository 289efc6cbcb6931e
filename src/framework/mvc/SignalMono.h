#pragma once

#include "framework/signals/SignalSet.h"
#include "platform/core/Entity.h"

namespace Nimbus {

/// A component with named signals. Unlike those of a `SignalSet`, they keep an empty `name`.
class SignalMono : public Component {
public:
    /// Null when the name has another kind.
    template <class... Args>
    Signal<Args...>* getSignal(std::string_view signalName) {
        return m_signals.Get<Args...>(signalName);
    }

    BaseSignal* FindSignal(std::string_view signalName) const { return m_signals.Find(signalName); }
    int numListeners() const { return 0; }

private:
    SignalTable m_signals;
};

/// Offers the engine's callbacks as hooks.
class BaseMonobehavior : public SignalMono {
public:
    Transform& trans() const { return GetTransform(); }
    Entity& gameobj() const { return GetEntity(); }

protected:
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onUpdate() {}
    virtual void onStart() {}
    virtual void onAwake() {}
    virtual void onEnable() {}

private:
    void OnCreated() final { onAwake(); }
    void OnStarted() final { onStart(); }
    void OnFrame() final { onUpdate(); }
    void OnEnabled() final { onEnable(); }
    void OnDisabled() final { onDisable(); }
    void OnDestroyed() final { onDestroy(); }
};

} // namespace Nimbus
