#pragma once

#include "base/Text.h"
#include "framework/signals/Signal.h"

#include <unordered_map>

namespace Nimbus {

/// Signals by name, each made on its first request. A copy starts with none: listeners belong to one object.
class SignalTable {
public:
    SignalTable() = default;
    SignalTable(const SignalTable&) {}
    SignalTable& operator=(const SignalTable&) { return *this; }

    /// Null when the name has another kind.
    template <class... Args>
    Signal<Args...>* Get(std::string_view name) {
        BaseSignal* signal = Find(name);
        return dynamic_cast<Signal<Args...>*>(signal ? signal : &Add(name, std::make_shared<Signal<Args...>>()));
    }

    BaseSignal* Find(std::string_view name) const;
    bool IsEmpty() const { return m_byName.empty(); }

private:
    BaseSignal& Add(std::string_view name, std::shared_ptr<BaseSignal> signal);

    std::unordered_map<std::string, std::shared_ptr<BaseSignal>, TextHash, std::equal_to<>> m_byName;
};

/// Base of whatever offers named signals. It owns them; `SharedFrom` gives a share in one.
class SignalSet : public Shared {
public:
    /// A name keeps its first kind; asking for another throws `std::logic_error`.
    template <class... Args>
    Signal<Args...>& getSignal(std::string_view name) {
        Signal<Args...>* signal = m_signals.Get<Args...>(name);
        if (!signal) {
            ThrowOtherKind(name);
        }
        if (signal->name.empty()) {
            signal->name = name;
        }
        return *signal;
    }

    /// Of any kind; null when nobody has asked for it yet.
    BaseSignal* FindSignal(std::string_view name) const { return m_signals.Find(name); }
    /// False until somebody asks for a signal, as nobody does of most objects.
    bool HasSignals() const { return !m_signals.IsEmpty(); }

    int numListeners() const { return 0; }

private:
    [[noreturn]] static void ThrowOtherKind(std::string_view name);

    SignalTable m_signals;
};

class InteractiveObjectSignalSet : public SignalSet {
public:
    Signal<>& mouseDown() { return getSignal("mouseDown"); }
    Signal<>& mouseUp() { return getSignal("mouseUp"); }
};

} // namespace Nimbus
