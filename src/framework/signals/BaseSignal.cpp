#include "framework/signals/BaseSignal.h"

#include "framework/log/front/LogSystem.h"

#include <utility>
#include <vector>

namespace Nimbus {

namespace {

/// The room of the list that a tidy hands the removed entries in, kept for the next tidy: listeners are removed at
/// every turn of a shown battle. Null once the thread's room is gone, since its last destructors may tidy signals too.
std::vector<ListenerList::Entry>* RemovedRoom() {
    thread_local bool gone = false;
    struct Keeper {
        std::vector<ListenerList::Entry> room;
        ~Keeper() { gone = true; }
    };
    // Past the keeper's end, control must not reach its definition again.
    if (gone) {
        return nullptr;
    }
    thread_local Keeper keeper;
    return &keeper.room;
}

} // namespace

BaseSignal::BaseSignal() : m_state(std::make_unique<State>()) {}

BaseSignal::~BaseSignal() {
    State& state = *m_state.release();
    state.orphaned = true;
    Tidy(state);
}

void BaseSignal::AddGenericListener(GenericListener listener) {
    Add(Generic, ListenerList::Entry(std::move(listener)));
}

void BaseSignal::AddGenericOnce(GenericListener listener) {
    Add(GenericOnce, ListenerList::Entry(std::move(listener)));
}

void BaseSignal::Clear() {
    m_state->lists[Once].RemoveAll(m_state->serials);
    Tidy(*m_state);
}

void BaseSignal::RemoveAllListener() {
    for (ListenerList& list : m_state->lists) {
        list.RemoveAll(m_state->serials);
    }
    Tidy(*m_state);
}

std::size_t BaseSignal::ListenerCount() const {
    std::size_t count = 0;
    for (const ListenerList& list : m_state->lists) {
        count += list.Count();
    }
    return count;
}

void BaseSignal::Add(ListKind kind, ListenerList::Entry entry) {
    entry.serial = ++m_state->serials;
    const bool running = m_state->dispatches > 0;
    if (!m_state->lists[kind].Add(std::move(entry), running) && (kind == Permanent || kind == Generic)) {
        LogSystem::Error("Signal {0} 重复添加监听", name);
    }
    // Also drops the listeners whose targets are gone.
    Tidy(*m_state);
}

void BaseSignal::Remove(ListKind kind, const DelegateKey& key) {
    m_state->lists[kind].Remove(key, m_state->serials);
    Tidy(*m_state);
}

void BaseSignal::Tidy(State& state) {
    state.untidy = state.dispatches > 0;
    if (state.untidy) {
        return;
    }
    if (state.orphaned) {
        delete &state;
        return;
    }
    std::vector<ListenerList::Entry>* room = RemovedRoom();
    std::vector<ListenerList::Entry> removed = room ? std::exchange(*room, {}) : std::vector<ListenerList::Entry>();
    for (ListenerList& list : state.lists) {
        list.Compact(removed);
    }
    // Destroying a listener may run any code, a tidy of another signal too, which then makes its own room.
    removed.clear();
    room = RemovedRoom();
    if (room && removed.capacity() > room->capacity()) {
        *room = std::move(removed);
    }
}

void BaseSignal::Dispatching::CallGenericListeners(BaseSignal* signal, ValueSpan arguments) const {
    const auto pinned = signal->weak_from_this().lock();
    const auto call = [&](const ListenerList::Entry& entry) {
        if (!state.orphaned) {
            Guard([&] { entry.Listener<GenericListener>().CallUnpinned(*signal, arguments); });
        }
    };
    const auto postpone = [this](ListenerList::Serial serial) { PostponeAddedSince(serial); };
    state.untidy = true;
    state.lists[Generic].CallAll(turn, call, postpone);
    state.lists[GenericOnce].CallOnce(ListenerList::Order::OldestFirst, turn, state.serials, call, postpone);
}

void BaseSignal::Dispatching::Keep(std::exception_ptr failure) const {
    if (!m_failure) {
        m_failure = std::move(failure);
        return;
    }
    // A destroyed signal has no name left to give.
    const std::string_view name = state.orphaned ? std::string_view() : std::string_view(m_signal.name);
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        LogSystem::Error("Signal {0}: a further listener failed: {1}", name, error.what());
    }
}

} // namespace Nimbus
