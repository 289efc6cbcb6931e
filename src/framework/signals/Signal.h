#pragma once

#include "framework/signals/BaseSignal.h"

namespace Nimbus {

/// A typed multicast event. A dispatch calls the permanent listeners first to last, then the once-listeners last to
/// first, then the generic ones.
template <class... Args>
class Signal final : public BaseSignal {
public:
    using Listener = Delegate<void(Args...)>;

    /// A listener that is there already is reported and not added again.
    void AddListener(Listener listener) { Add(Permanent, ListenerList::Entry(std::move(listener))); }
    void AddOnce(Listener listener) { Add(Once, ListenerList::Entry(std::move(listener))); }
    void RemoveListener(const Listener& listener) { Remove(Permanent, listener.Key()); }
    void RemoveOnceListener(const Listener& listener) { Remove(Once, listener.Key()); }

    void Dispatch(Args... args) {
        // Some signals are raised every frame with nobody listening.
        if (IsUnheard()) {
            return;
        }
        const Dispatching dispatching(*this);
        State& state = dispatching.state;
        const auto call = [&](const ListenerList::Entry& entry) {
            dispatching.Guard([&] { entry.Listener<Listener>().CallUnpinned(args...); });
        };
        const auto postpone = [&](ListenerList::Serial serial) { dispatching.PostponeAddedSince(serial); };
        state.lists[Permanent].CallAll(dispatching.turn, call, postpone);
        if (!state.lists[Once].IsEmpty()) {
            state.untidy = true;
            state.lists[Once].CallOnce(ListenerList::Order::NewestFirst, dispatching.turn, state.serials, call,
                                       postpone);
        }
        if (dispatching.HasGenericListeners()) {
            dispatching.CallGenericListeners(this, Values{Pack<Args>(args)...});
        }
        dispatching.ThrowFailure();
    }

    void DispatchValues(ValueSpan arguments) override {
        if constexpr (std::is_same_v<std::tuple<std::decay_t<Args>...>, std::tuple<ValueList>>) {
            // A script raises a signal of one value list with the values themselves, or with none.
            if (arguments.size() != 1 || !arguments[0].AsObject<Box<ValueList>>()) {
                Dispatch(ValueList(arguments.begin(), arguments.end()));
                return;
            }
        }
        [&]<std::size_t... Index>(std::index_sequence<Index...>) {
            Dispatch(Unpack<Args>(Index < arguments.size() ? arguments[Index] : Value())...);
        }(std::index_sequence_for<Args...>());
    }

private:
    using Values = std::array<Value, sizeof...(Args)>;

    /// A reference to something that can be changed, or cannot be copied, becomes a pointer inside a `Value`.
    template <class T>
    static constexpr bool TravelsAsPointer = std::is_reference_v<T> && (!std::is_const_v<std::remove_reference_t<T>> ||
                                                                        !std::is_copy_constructible_v<std::decay_t<T>>);

    template <class T>
    static Value Pack(std::remove_reference_t<T>& argument) {
        if constexpr (TravelsAsPointer<T>) {
            return Value::From(&argument);
        } else {
            return Value::From(argument);
        }
    }

    template <class T>
    static decltype(auto) Unpack(const Value& value) {
        if constexpr (TravelsAsPointer<T>) {
            auto* target = value.To<std::remove_reference_t<T>*>();
            if (!target) {
                value.ThrowMismatch(typeid(T));
            }
            return *target;
        } else {
            return value.To<std::decay_t<T>>();
        }
    }

    ListenerList::Entry Adapt(const UntypedListener& listener) const override {
        const auto call = [listener](Args... args) { listener.CallUnpinned(Values{Pack<Args>(args)...}); };
        return ListenerList::Entry(listener ? Listener::WithKey(listener.Key(), call, listener.GetLife()) : Listener());
    }
};

extern template class Signal<>;

} // namespace Nimbus
