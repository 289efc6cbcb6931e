#pragma once

#include <algorithm>
#include <new>
#include <vector>

namespace Nimbus {

/// Appends a pointer that is not null and not there yet.
template <class Pointer>
void AddUnique(std::vector<Pointer>& list, Pointer item) {
    if (item && std::ranges::find(list, item) == list.end()) {
        list.push_back(std::move(item));
    }
}

namespace Detail {

/// A cleared list for one walk, taken from the thread's spares and given back after it, so that a steady walk
/// allocates nothing; walks inside walks each take their own.
template <class Pointer>
class SpareList {
public:
    SpareList() {
        if (!Spares().empty()) {
            m_list = std::move(Spares().back());
            Spares().pop_back();
        }
    }
    SpareList(const SpareList&) = delete;
    SpareList& operator=(const SpareList&) = delete;
    ~SpareList() {
        m_list.clear();
        try {
            Spares().push_back(std::move(m_list));
        } catch (const std::bad_alloc&) {
            // Only a spare is lost.
        }
    }

    std::vector<Pointer>& List() { return m_list; }

private:
    static std::vector<std::vector<Pointer>>& Spares() {
        thread_local std::vector<std::vector<Pointer>> spares;
        return spares;
    }

    std::vector<Pointer> m_list;
};

} // namespace Detail

/// Visits each entry of a list without repeats once, first to last, while the visits change the list: an entry that is
/// removed before its turn is passed over, and one that is added gets a turn.
template <class Pointer, class Visit>
void WalkSafely(const std::vector<Pointer>& list, const Visit& visit) {
    Detail::SpareList<Pointer> spare;
    std::vector<Pointer>& visited = spare.List();
    visited.reserve(list.size());
    bool shifted = false;
    for (std::size_t i = 0; i < list.size();) {
        if (shifted && std::ranges::find(visited, list[i]) != visited.end()) {
            ++i;
            continue;
        }
        visited.push_back(list[i]);
        if (visited.back()) {
            visit(*visited.back());
        }
        if (i < list.size() && list[i] == visited.back()) {
            ++i;
        } else {
            shifted = true;
            i = 0;
        }
    }
}

} // namespace Nimbus
