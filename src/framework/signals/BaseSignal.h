#pragma once

#include "base/Value.h"
#include "framework/signals/ListenerList.h"

#include <algorithm>
#include <exception>
#include <string>

namespace Nimbus {

/// What all kinds of signal share, and their face to code that does not know the argument types (commands, scripts).
/// A signal takes no lock. Its listeners may add, remove, dispatch again and even destroy it.
class BaseSignal : public Shared {
public:
    /// Joins the typed listeners, and compares as itself.
    using UntypedListener = Delegate<void(ValueSpan arguments)>;
    /// Runs after all typed listeners.
    using GenericListener = Delegate<void(BaseSignal& signal, ValueSpan arguments)>;

    BaseSignal();
    BaseSignal(const BaseSignal&) = delete;
    BaseSignal& operator=(const BaseSignal&) = delete;
    ~BaseSignal() override;

    void AddUntypedListener(const UntypedListener& listener) { Add(Permanent, Adapt(listener)); }
    void AddUntypedOnce(const UntypedListener& listener) { Add(Once, Adapt(listener)); }
    void RemoveUntypedListener(const UntypedListener& listener) { Remove(Permanent, listener.Key()); }
    void RemoveUntypedOnceListener(const UntypedListener& listener) { Remove(Once, listener.Key()); }
    /// Missing arguments are nothing; one of the wrong type throws `std::invalid_argument`.
    virtual void DispatchValues(ValueSpan arguments) = 0;

    void AddGenericListener(GenericListener listener);
    void AddGenericOnce(GenericListener listener);
    void RemoveGenericListener(const GenericListener& listener) { Remove(Generic, listener.Key()); }
    void RemoveGenericOnceListener(const GenericListener& listener) { Remove(GenericOnce, listener.Key()); }

    /// Empties only the once list.
    void Clear();
    void RemoveAllListener();
    std::size_t ListenerCount() const;

    std::string name;

protected:
    enum ListKind { Permanent, Once, Generic, GenericOnce, ListCount };

    /// Apart from the signal, so that a dispatch can finish after the signal is gone.
    struct State {
        std::array<ListenerList, ListCount> lists;
        ListenerList::Turn turn = 0;
        ListenerList::Serial serials = 0;
        int dispatches = 0;
        bool untidy = false;
        bool orphaned = false;
    };

    /// One running dispatch. The outermost one tidies up, and frees the state of a destroyed signal.
    class Dispatching {
    public:
        explicit Dispatching(const BaseSignal& signal)
            : state(signal.GetState()), turn(++state.turn), m_signal(signal) {
            ++state.dispatches;
        }
        Dispatching(const Dispatching&) = delete;
        Dispatching& operator=(const Dispatching&) = delete;
        ~Dispatching() {
            if (--state.dispatches == 0 && state.untidy) {
                Tidy(state);
            }
        }

        bool HasGenericListeners() const {
            return !(state.lists[Generic].IsEmpty() && state.lists[GenericOnce].IsEmpty()) && !state.orphaned;
        }
        void CallGenericListeners(BaseSignal* signal, ValueSpan arguments) const;
        /// What a listener added while removing itself waits for the next dispatch, or the dispatch might never end.
        void PostponeAddedSince(ListenerList::Serial serial) const {
            if (serial == state.serials) {
                return;
            }
            for (ListenerList& list : state.lists) {
                list.PostponeSince(serial, state.turn + 1);
            }
        }

        /// Runs one listener. Its failure does not cost the others their turn: the first is thrown again by
        /// `ThrowFailure` once all have run, and any later one is logged.
        template <class Call>
        void Guard(const Call& call) const {
            // Only C++ exceptions: the script machine's own unwinding must pass untouched.
            try {
                call();
            } catch (const std::exception&) {
                Keep(std::current_exception());
            }
        }
        void ThrowFailure() const {
            if (m_failure) {
                std::rethrow_exception(m_failure);
            }
        }

        State& state;
        const ListenerList::Turn turn;

    private:
        void Keep(std::exception_ptr failure) const;

        const BaseSignal& m_signal;
        mutable std::exception_ptr m_failure;
    };

    virtual ListenerList::Entry Adapt(const UntypedListener& listener) const = 0;
    void Add(ListKind kind, ListenerList::Entry entry);
    void Remove(ListKind kind, const DelegateKey& key);
    State& GetState() const { return *m_state; }
    /// Nobody to call, nor any entry left to tidy.
    bool IsUnheard() const {
        return std::ranges::all_of(m_state->lists, [](const ListenerList& list) { return list.IsEmpty(); });
    }

private:
    static void Tidy(State& state);

    std::unique_ptr<State> m_state;
};

} // namespace Nimbus
