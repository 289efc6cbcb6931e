#pragma once

#include <cstddef>
#include <memory_resource>
#include <unordered_map>
#include <vector>

namespace Nimbus {

/// The enabled components of one kind. Joining and leaving take constant time, and leaving disturbs the order.
template <class T>
class LiveList {
public:
    void Add(T& item) {
        if (m_slots.emplace(&item, m_items.size()).second) {
            m_items.push_back(&item);
        }
    }

    void Remove(T& item) {
        const auto found = m_slots.find(&item);
        if (found == m_slots.end()) {
            return;
        }
        m_items[found->second] = m_items.back();
        m_slots.at(m_items.back()) = found->second;
        m_items.pop_back();
        m_slots.erase(found);
    }

    const std::vector<T*>& Items() const { return m_items; }

private:
    std::vector<T*> m_items;
    // Components come and go with every shown effect: the slots' nodes are reused rather than allocated each time.
    std::pmr::unsynchronized_pool_resource m_nodes;
    std::pmr::unordered_map<const T*, std::size_t> m_slots{&m_nodes};
};

} // namespace Nimbus
