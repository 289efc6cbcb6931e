#pragma once

#include "base/OrderedMap.h"
#include "framework/core/SingletonComponents.h"

namespace Nimbus {

/// Signals of one argument, by name, for the whole game.
class SignalsSystem final : public NBSingletonMonoBehaviorNoDestroy<SignalsSystem> {
public:
    void Register(const std::string& name, Signal<Value>::Listener listener) {
        std::unique_ptr<Signal<Value>>& signal = _signals[name];
        if (!signal) {
            signal = std::make_unique<Signal<Value>>();
        }
        signal->AddListener(std::move(listener));
    }

    /// Forgets the signal with all its listeners.
    void UnRegister(const std::string& name) { _signals.erase(name); }

    void SendEvent(const std::string& name, Value argument) {
        if (const auto* signal = _signals.Find(name)) {
            (*signal)->Dispatch(std::move(argument));
        }
    }

private:
    OrderedMap<std::string, std::unique_ptr<Signal<Value>>> _signals;
};

} // namespace Nimbus
