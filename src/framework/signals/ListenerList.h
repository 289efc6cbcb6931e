#pragma once

#include "base/Delegate.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace Nimbus {

/// One ordered list of a signal's delegates, whatever their signature. Removal only marks an entry, so indices hold
/// and a running listener stays alive until the signal calls `Compact`.
class ListenerList {
public:
    /// Counts the dispatches of one signal.
    using Turn = std::uint64_t;
    static constexpr Turn Removed = std::numeric_limits<Turn>::max();
    /// Numbers a signal's additions.
    using Serial = std::uint64_t;

    struct Entry {
        template <class Signature>
        explicit Entry(Delegate<Signature> listener)
            : key(listener.Key()),
              life(listener.GetLife()),
              delegate(listener ? std::make_shared<Delegate<Signature>>(std::move(listener)) : nullptr) {}

        bool IsLive() const { return firstTurn != Removed && (!life || *life); }

        DelegateKey key;
        Trackable::Life life;
        std::shared_ptr<const void> delegate;
        Turn firstTurn = 0;
        /// The signal's count of additions when it was added, and once removed when it was removed.
        Serial serial = 0;
    };

    /// False when an equal entry is there already. An empty listener is ignored.
    bool Add(Entry entry);
    /// `serials` is the signal's count of additions so far.
    void Remove(const DelegateKey& key, Serial serials);
    void RemoveAll(Serial serials);
    bool IsEmpty() const { return m_entries.empty(); }
    std::size_t Count() const;
    /// Hands the removed entries to the caller, since destroying a listener may run any code.
    void Compact(std::vector<Entry>& removed);

    /// First to last, those added meanwhile too. A listener that removed itself hands `postpone` the signal's count
    /// of additions at its removal: what it added after that has to wait, or the dispatch might never end.
    template <class Call, class Defer>
    void CallAll(Turn turn, const Call& call, const Defer& postpone) {
        for (std::size_t i = 0; i < m_entries.size(); ++i) {
            if (m_entries[i].firstTurn > turn) {
                continue;
            }
            call(m_entries[i].delegate.get());
            if (m_entries[i].firstTurn == Removed) [[unlikely]] {
                postpone(m_entries[i].serial);
            }
        }
    }

    enum class Order { OldestFirst, NewestFirst };

    /// Takes out what the list holds now and calls each once; a removal still reaches those not yet called. Each call
    /// removes its listener first, so what it adds goes to `postpone` as in `CallAll`.
    template <class Call, class Defer>
    void CallOnce(Order order, Turn turn, const Serial& serials, const Call& call, const Defer& postpone) {
        const std::size_t end = m_entries.size();
        const std::size_t begin = std::exchange(m_taken, end);
        for (std::size_t i = 0; i < end - begin; ++i) {
            const std::size_t index = order == Order::OldestFirst ? begin + i : end - 1 - i;
            if (m_entries[index].firstTurn > turn) {
                continue;
            }
            m_entries[index].firstTurn = Removed;
            m_entries[index].serial = serials;
            call(m_entries[index].delegate.get());
            postpone(m_entries[index].serial);
        }
    }

    /// Those added after `serial` wait for dispatch `turn`.
    void PostponeSince(Serial serial, Turn turn);

private:
    std::vector<Entry> m_entries;
    /// The entries before this index belong to a running `CallOnce`.
    std::size_t m_taken = 0;
};

} // namespace Nimbus
