#pragma once

#include "framework/signals/SignalSet.h"

namespace Nimbus {

/// Values by key that announce each change: first to the key's listeners, then to those of all keys.
class NBAttrBase : public SignalSet {
public:
    /// The new value and the old one, after the key for all keys.
    using KeySignal = Signal<Value, Value>;
    using AllSignal = Signal<int, Value, Value>;

    /// Setting an equal value does nothing.
    void Set(int key, Value value);
    Value Get(int key, Value fallback = {}) const;
    bool Has(int key) const { return m_AllAttr.contains(key); }
    /// Announces without storing.
    void Dispatch(int key, Value value, Value old = {});

    void AddListener(int key, KeySignal::Listener handler) { getSignalByKey(key).AddListener(std::move(handler)); }
    void AddListener(int key, const Delegate<void(Value)>& handler) { AddListener(key, Widen(handler)); }
    void AddListener(int key, const Action& handler) { AddListener(key, Widen(handler)); }
    void AddListener(AllSignal::Listener handler) { AttAllSignal().AddListener(std::move(handler)); }
    void RemoveListener(int key, const KeySignal::Listener& handler) { getSignalByKey(key).RemoveListener(handler); }
    void RemoveListener(int key, const Delegate<void(Value)>& handler) { RemoveListener(key, Widen(handler)); }
    void RemoveListener(int key, const Action& handler) { RemoveListener(key, Widen(handler)); }
    void RemoveListener(const AllSignal::Listener& handler) { AttAllSignal().RemoveListener(handler); }

    KeySignal& getSignalByKey(int key);
    AllSignal& AttAllSignal();

private:
    /// The wrapper compares as the handler, so that it can be removed again.
    static KeySignal::Listener Widen(const Delegate<void(Value)>& handler);
    static KeySignal::Listener Widen(const Action& handler);

    std::unordered_map<int, Value> m_AllAttr;
};

} // namespace Nimbus
