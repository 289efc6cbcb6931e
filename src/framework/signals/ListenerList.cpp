#include "framework/signals/ListenerList.h"

#include <algorithm>

namespace Nimbus {

bool ListenerList::Add(Entry entry) {
    if (!entry.delegate) {
        return true;
    }
    for (std::size_t i = m_taken; i < m_entries.size(); ++i) {
        if (m_entries[i].key == entry.key && m_entries[i].IsLive()) {
            return false;
        }
    }
    m_entries.push_back(std::move(entry));
    return true;
}

void ListenerList::Remove(const DelegateKey& key, Serial serials) {
    for (Entry& entry : m_entries) {
        if (entry.key == key && entry.firstTurn != Removed) {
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
    for (Entry& entry : m_entries) {
        if (!entry.IsLive()) {
            removed.push_back(std::move(entry));
        }
    }
    std::erase_if(m_entries, [](const Entry& entry) { return !entry.delegate; });
    m_taken = 0;
}

void ListenerList::PostponeSince(Serial serial, Turn turn) {
    for (Entry& entry : m_entries) {
        if (entry.serial > serial) {
            entry.firstTurn = std::max(entry.firstTurn, turn);
        }
    }
}

} // namespace Nimbus
