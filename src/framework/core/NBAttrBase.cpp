/*
 * Stores values by integer key and reports changes through signals named after the key. `Set`
 * stores before it calls `Dispatch`, so a listener that calls `Get` sees the new value.
 */
#include "framework/core/NBAttrBase.h"

namespace Nimbus {

void NBAttrBase::Set(int key, Value value) {
    const auto [entry, added] = m_AllAttr.try_emplace(key);
    // A new key is announced whatever its value, with a default `Value` as the old one.
    if (added || entry->second != value) {
        Value old = std::exchange(entry->second, value);
        Dispatch(key, std::move(value), std::move(old));
    }
}

Value NBAttrBase::Get(int key, Value fallback) const {
    const auto found = m_AllAttr.find(key);
    return found == m_AllAttr.end() ? fallback : found->second;
}

void NBAttrBase::Dispatch(int key, Value value, Value old) {
    // Keeps an object owned by a `shared_ptr` alive until both signals are out, even if a listener
    // drops the last owner.
    const auto pinned = weak_from_this().lock();
    getSignalByKey(key).Dispatch(value, old);
    AttAllSignal().Dispatch(key, std::move(value), std::move(old));
}

NBAttrBase::KeySignal& NBAttrBase::getSignalByKey(int key) {
    return getSignal<Value, Value>("signal_" + std::to_string(key));
}

NBAttrBase::AllSignal& NBAttrBase::AttAllSignal() {
    return getSignal<int, Value, Value>("signal_AttAllSignal");
}

NBAttrBase::KeySignal::Listener NBAttrBase::Widen(const Delegate<void(Value)>& handler) {
    const auto call = [handler](const Value& value, const Value&) { handler(value); };
    // An empty handler stays empty; wrapped, it would look callable.
    return handler ? KeySignal::Listener::WithKey(handler.Key(), call, handler.GetLife()) : nullptr;
}

NBAttrBase::KeySignal::Listener NBAttrBase::Widen(const Action& handler) {
    const auto call = [handler](const Value&, const Value&) { handler(); };
    return handler ? KeySignal::Listener::WithKey(handler.Key(), call, handler.GetLife()) : nullptr;
}

} // namespace Nimbus
