#pragma once

#include "base/Delegate.h"

#include <cstdint>
#include <limits>
#include <new>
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

    /// One listener. Its delegate is kept in the entry itself, so that a dispatch reaches it in one step.
    class Entry {
    public:
        /// An empty listener, or one whose target is gone, makes an empty entry.
        template <class Signature>
        explicit Entry(Delegate<Signature> listener) : m_key(listener.Key()) {
            using Kept = Delegate<Signature>;
            static_assert(sizeof(Kept) <= sizeof(m_room) && alignof(Kept) <= alignof(void*));
            // An entry takes its handling before it copies the delegate, and its moves promise not to throw.
            static_assert(std::is_nothrow_copy_constructible_v<Kept> && std::is_nothrow_move_constructible_v<Kept>);
            if (listener) {
                m_life = listener.GetLife().get();
                new (m_room) Kept(std::move(listener));
                m_handling = &HandlingOf<Kept>;
            }
        }
        Entry(const Entry& other);
        Entry(Entry&& other) noexcept;
        Entry& operator=(const Entry&) = delete;
        Entry& operator=(Entry&& other) noexcept;
        ~Entry() { Empty(); }

        /// The delegate this entry was made with; `Kept` must be its type.
        template <class Kept>
        const Kept& Listener() const {
            return *std::launder(reinterpret_cast<const Kept*>(m_room));
        }

        bool IsEmpty() const { return !m_handling; }
        bool IsLive() const { return firstTurn != Removed && (!m_life || *m_life); }
        const DelegateKey& Key() const { return m_key; }

        Turn firstTurn = 0;
        /// The signal's count of additions when it was added, and once removed when it was removed.
        Serial serial = 0;

    private:
        /// What copying and destroying the delegate takes, for its type.
        struct Handling {
            void (*copy)(void* room, const void* from);
            void (*move)(void* room, void* from);
            void (*destroy)(void* room);
        };

        template <class Kept>
        static constexpr Handling HandlingOf = {
            [](void* room, const void* from) { new (room) Kept(*static_cast<const Kept*>(from)); },
            [](void* room, void* from) { new (room) Kept(std::move(*static_cast<Kept*>(from))); },
            [](void* room) { std::launder(static_cast<Kept*>(room))->~Kept(); },
        };

        void TakeFields(const Entry& other);
        /// Leaves `other` empty.
        void TakeDelegate(Entry& other);
        void Empty();

        alignas(void*) std::byte m_room[sizeof(Action)];
        const Handling* m_handling = nullptr;
        DelegateKey m_key;
        /// The flag that the delegate's own share keeps alive, so that no check copies a share.
        const bool* m_life = nullptr;
    };

    /// False when an equal entry is there already. An empty listener is ignored. While `running`, a listener of this
    /// signal may be running from the entries, which must then stay where they are.
    bool Add(Entry entry, bool running);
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
        for (std::size_t i = 0; Holds(i); ++i) {
            if (m_entries[i].firstTurn > turn) {
                continue;
            }
            call(m_entries[i]);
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
            call(m_entries[index]);
            postpone(m_entries[index].serial);
        }
    }

    /// Those added after `serial` wait for dispatch `turn`.
    void PostponeSince(Serial serial, Turn turn);

private:
    /// The same as `i < m_entries.size()`, without a division by the entry's size on every turn of a dispatch.
    bool Holds(std::size_t i) const { return m_entries.begin() + static_cast<std::ptrdiff_t>(i) < m_entries.end(); }

    std::vector<Entry> m_entries;
    /// Earlier rooms of the entries, copied when the list grew under a running listener: that listener's callable
    /// may still read itself there. They go at the next `Compact`, which no dispatch overlaps.
    std::vector<std::vector<Entry>> m_outgrown;
    /// The entries before this index belong to a running `CallOnce`.
    std::size_t m_taken = 0;
};

} // namespace Nimbus
