/*
 * Keeps listeners in order and lets them be added and removed while some of them are running.
 * Removal just marks an entry with the highest turn, which dispatches skip, and Compact later
 * moves the dead ones out to its caller. Entries hold delegates of differing types as raw bytes,
 * so copying, moving and destroying go through the handling table taken along with the fields.
 */
#include "framework/signals/ListenerList.h"

#include <algorithm>

namespace Nimbus {

ListenerList::Entry::Entry(const Entry& other) {
    TakeFields(other);
    if (m_handling) {
        m_handling->copy(m_room, other.m_room);
    }
}

ListenerList::Entry::Entry(Entry&& other) noexcept {
    TakeDelegate(other);
}

ListenerList::Entry& ListenerList::Entry::operator=(Entry&& other) noexcept {
    if (this != &other) {
        Empty();
        TakeDelegate(other);
    }
    return *this;
}

void ListenerList::Entry::TakeFields(const Entry& other) {
    firstTurn = other.firstTurn;
    serial = other.serial;
    m_handling = other.m_handling;
    m_key = other.m_key;
    m_life = other.m_life;
}

void ListenerList::Entry::TakeDelegate(Entry& other) {
    TakeFields(other);
    if (m_handling) {
        m_handling->move(m_room, other.m_room);
    }
    other.Empty();
}

void ListenerList::Entry::Empty() {
    if (m_handling) {
        m_handling->destroy(m_room);
    }
    m_handling = nullptr;
    m_life = nullptr;
}

bool ListenerList::Add(Entry entry, bool running) {
    if (entry.IsEmpty()) {
        return true;
    }
    // Entries before m_taken belong to a running CallOnce, so a listener still waiting there can
    // be added again. A dead entry with the same key does not count as a duplicate either.
    for (std::size_t i = m_taken; i < m_entries.size(); ++i) {
        if (m_entries[i].Key() == entry.Key() && m_entries[i].IsLive()) {
            return false;
        }
    }
    // A full vector would move its entries on a push, from under the running listener. Copies go
    // to a room twice as large instead, 4 to 8 or 0 to 1, and the old room is kept.
    if (running && m_entries.size() == m_entries.capacity()) {
        std::vector<Entry> larger;
        larger.reserve(std::max<std::size_t>(2 * m_entries.capacity(), 1));
        for (const Entry& kept : m_entries) {
            larger.push_back(kept);
        }
        // Room first: once the entries are exchanged, the old room must not be lost to a failed push.
        m_outgrown.reserve(m_outgrown.size() + 1);
        m_outgrown.push_back(std::exchange(m_entries, std::move(larger)));
    }
    m_entries.push_back(std::move(entry));
    return true;
}

void ListenerList::Remove(const DelegateKey& key, Serial serials) {
    for (Entry& entry : m_entries) {
        // An entry already marked keeps its first serial, which tells what was added after its
        // removal.
        if (entry.Key() == key && entry.firstTurn != Removed) {
            entry.firstTurn = Removed;
            entry.serial = serials;
        }
    }
}

void ListenerList::RemoveAll(Serial serials) {
    for (Entry& entry : m_entries) {
        if (entry.firstTurn != Removed) {
            entry.firstTurn = Removed;
            entry.serial = serials;
        }
    }
}

std::size_t ListenerList::Count() const {
    return static_cast<std::size_t>(std::ranges::count_if(m_entries, &Entry::IsLive));
}

void ListenerList::Compact(std::vector<Entry>& removed) {
    // Each outgrown entry is a copy of one still in the list, so letting go of it runs no listener's destructor.
    m_outgrown.clear();
    m_taken = 0;
    const auto gone = std::ranges::count_if(m_entries, [](const Entry& entry) { return !entry.IsLive(); });
    if (gone == 0) {
        return;
    }
    // Room first: an entry moved out before a failed push would stay behind empty, and read as live.
    removed.reserve(removed.size() + static_cast<std::size_t>(gone));
    for (Entry& entry : m_entries) {
        if (!entry.IsLive()) {
            removed.push_back(std::move(entry));
        }
    }
    std::erase_if(m_entries, &Entry::IsEmpty);
}

void ListenerList::PostponeSince(Serial serial, Turn turn) {
    for (Entry& entry : m_entries) {
        if (entry.serial > serial) {
            // Removed is the largest turn, so max keeps a removed entry removed. With serial 5 and
            // turn 4, entries 6 and 7 wait for dispatch 4.
            entry.firstTurn = std::max(entry.firstTurn, turn);
        }
    }
}

} // namespace Nimbus
