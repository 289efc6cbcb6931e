#pragma once

#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Nimbus {

/// A map that walks its entries by place. A new key takes the place freed last, or a new place at the end, so that an
/// entry removed and added again keeps where it stood. The puzzle files are written in this order.
template <class Key, class Value>
class PlaceMap {
public:
    /// Replaces the value of a key that is there already, in its place.
    void Set(const Key& key, Value value) {
        if (const auto found = m_index.find(key); found != m_index.end()) {
            m_places[found->second]->second = std::move(value);
            return;
        }
        std::size_t place = m_places.size();
        if (m_free.empty()) {
            m_places.emplace_back();
        } else {
            place = m_free.back();
            m_free.pop_back();
        }
        m_places[place].emplace(key, std::move(value));
        m_index.emplace(key, place);
    }

    bool Remove(const Key& key) {
        const auto found = m_index.find(key);
        if (found == m_index.end()) {
            return false;
        }
        const std::size_t place = found->second;
        m_index.erase(found);
        // The value dies last, since its destructor may reach the map.
        std::optional<std::pair<Key, Value>> removed;
        removed.swap(m_places[place]);
        m_free.push_back(place);
        return true;
    }

    void Clear() {
        m_places.clear();
        m_free.clear();
        m_index.clear();
    }

    bool Contains(const Key& key) const { return m_index.contains(key); }
    std::size_t Size() const { return m_index.size(); }
    bool Empty() const { return m_index.empty(); }

    Value* Find(const Key& key) {
        const auto found = m_index.find(key);
        return found == m_index.end() ? nullptr : &m_places[found->second]->second;
    }
    const Value* Find(const Key& key) const { return const_cast<PlaceMap&>(*this).Find(key); }

    /// A copy of the entries in their order, which a caller may walk while changing the map.
    std::vector<std::pair<Key, Value>> Entries() const {
        std::vector<std::pair<Key, Value>> entries;
        for (const auto& place : m_places) {
            if (place) {
                entries.push_back(*place);
            }
        }
        return entries;
    }

    /// The first value in order that the predicate accepts, or null.
    template <class Predicate>
    Value* FindFirst(Predicate predicate) {
        for (auto& place : m_places) {
            if (place && predicate(place->second)) {
                return &place->second;
            }
        }
        return nullptr;
    }

private:
    std::vector<std::optional<std::pair<Key, Value>>> m_places;
    std::vector<std::size_t> m_free;
    std::unordered_map<Key, std::size_t> m_index;
};

} // namespace Nimbus
