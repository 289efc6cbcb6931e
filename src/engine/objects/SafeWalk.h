#pragma once

#include "platform/core/Borrowed.h"

#include <algorithm>
#include <vector>

namespace Nimbus {

/// Appends a pointer that is not null and not there yet.
template <class Pointer>
void AddUnique(std::vector<Pointer>& list, Pointer item) {
    if (item && std::ranges::find(list, item) == list.end()) {
        list.push_back(std::move(item));
    }
}

/// Visits each entry of a list without repeats once, first to last, while the visits change the list: an entry that is
/// removed before its turn is passed over, and one that is added gets a turn.
template <class Pointer, class Visit>
void WalkSafely(const std::vector<Pointer>& list, const Visit& visit) {
    Borrowed<Pointer> spare;
    std::vector<Pointer>& visited = *spare;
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
