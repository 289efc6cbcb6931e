#pragma once

#include <list>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace Nimbus {

/// A hash map that walks in insertion order. Entries stay where they are until they themselves are erased.
template <class Key, class Mapped, class Hash = std::hash<Key>>
class OrderedMap {
public:
    using value_type = std::pair<const Key, Mapped>;
    using key_type = Key;
    using mapped_type = Mapped;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) { AddAll(entries); }
    OrderedMap(const OrderedMap& other) { AddAll(other); }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap other) noexcept {
        m_entries.swap(other.m_entries);
        m_index.swap(other.m_index);
        return *this;
    }

    iterator begin() { return m_entries.begin(); }
    iterator end() { return m_entries.end(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    bool contains(const Key& key) const { return m_index.contains(key); }
    void reserve(std::size_t count) { m_index.reserve(count); }

    /// The value, or null.
    Mapped* Find(const Key& key) { return Locate(key); }
    const Mapped* Find(const Key& key) const { return Locate(key); }

    /// Keeps the first value of a key; says whether this one was added.
    bool TryAdd(const Key& key, Mapped value) {
        if (contains(key)) {
            return false;
        }
        m_index.emplace(key, m_entries.emplace(m_entries.end(), key, std::move(value)));
        return true;
    }

    /// A key that is already there keeps its place.
    Mapped& operator[](const Key& key) {
        if (Mapped* value = Find(key)) {
            return *value;
        }
        TryAdd(key, Mapped());
        return m_entries.back().second;
    }

    bool erase(const Key& key) {
        const auto found = m_index.find(key);
        if (found == m_index.end()) {
            return false;
        }
        // The value dies last, since its destructor may use the map.
        std::list<value_type> removed;
        removed.splice(removed.end(), m_entries, found->second);
        m_index.erase(found);
        return true;
    }

    void clear() { *this = OrderedMap(); }

private:
    Mapped* Locate(const Key& key) const {
        const auto found = m_index.find(key);
        return found == m_index.end() ? nullptr : &found->second->second;
    }

    template <class Range>
    void AddAll(const Range& entries) {
        for (const auto& [key, value] : entries) {
            TryAdd(key, value);
        }
    }

    std::list<value_type> m_entries;
    std::unordered_map<Key, iterator, Hash> m_index;
};

} // namespace Nimbus
