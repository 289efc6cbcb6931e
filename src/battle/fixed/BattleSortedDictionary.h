#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Vantor {

/// A stamp that no list of keys has had before, in any thread. Never 0, which stands for the empty list.
std::uint64_t NewKeyStamp();

/// Where a key stood among a dictionary's keys when they had that stamp; at the end when it was missing.
struct KeyPlace {
    std::uint64_t stamp = 0;
    std::size_t index = 0;
};

/// The battle's small keyed container. Despite its name it is walked in insertion order: by index, through `GetList`
/// (keys) or `GetTempList` (values), reading `Count` afresh. `Add` and `Remove` move the values, so hold no
/// reference to one across a callback; store pointers where that is needed.
template <class Key, class Mapped, class Equal = std::equal_to<>>
class BattleSortedDictionary {
public:
    BattleSortedDictionary() = default;
    BattleSortedDictionary(const BattleSortedDictionary&) = default;
    BattleSortedDictionary& operator=(const BattleSortedDictionary&) = default;
    BattleSortedDictionary(BattleSortedDictionary&& other) noexcept
        : m_list(std::move(other.m_list)),
          m_tempList(std::move(other.m_tempList)),
          m_copyList(std::move(other.m_copyList)),
          m_keyStamp(other.m_keyStamp) {
        other.Clear();
    }
    BattleSortedDictionary& operator=(BattleSortedDictionary&& other) noexcept {
        if (this != &other) {
            m_list = std::move(other.m_list);
            m_tempList = std::move(other.m_tempList);
            m_copyList = std::move(other.m_copyList);
            m_keyStamp = other.m_keyStamp;
            other.Clear();
        }
        return *this;
    }

    std::size_t Count() const { return m_list.size(); }
    /// Room for that many keys, so that adding up to them allocates nothing.
    void Reserve(std::size_t count) {
        m_list.reserve(count);
        m_tempList.reserve(count);
    }
    /// Names the keys in their order: lists with equal stamps have the same keys, so a caller may remember where a key
    /// stood for as long as the stamp stays. A copy keeps its original's.
    std::uint64_t KeyStamp() const { return m_keyStamp; }
    const std::vector<Key>& GetList() const { return m_list; }
    const std::vector<Mapped>& GetTempList() const { return m_tempList; }
    Mapped& ValueAt(std::size_t index) { return m_tempList[index]; }
    /// A scratch list for a caller's snapshot. The container never fills or clears it.
    std::vector<Mapped>& GetCopyList() { return m_copyList; }

    /// Takes the stamp of those keys when they are these, so that a place found in either list holds in both.
    bool ShareKeyStamp(const std::vector<Key>& keys, std::uint64_t stamp) {
        if (!std::ranges::equal(m_list, keys, Equal())) {
            return false;
        }
        m_keyStamp = stamp;
        return true;
    }

    /// The value, or null.
    Mapped* TryGetValue(const auto& key) {
        const std::size_t index = IndexOf(key);
        return index < Count() ? &m_tempList[index] : nullptr;
    }
    const Mapped* TryGetValue(const auto& key) const {
        const std::size_t index = IndexOf(key);
        return index < Count() ? &m_tempList[index] : nullptr;
    }
    bool ContainsKey(const auto& key) const { return IndexOf(key) < Count(); }
    /// The same, remembering where the key stood. Each `place` must serve one key only.
    const Mapped* TryGetValue(const auto& key, KeyPlace& place) const {
        if (place.stamp != m_keyStamp) {
            if (place.index >= Count() || !Equal()(m_list[place.index], key)) {
                place.index = IndexOf(key);
            }
            place.stamp = m_keyStamp;
        }
        return place.index < Count() ? &m_tempList[place.index] : nullptr;
    }

    /// Throws `std::out_of_range` for a missing key.
    Mapped& operator[](const auto& key) { return m_tempList.at(IndexOf(key)); }
    const Mapped& operator[](const auto& key) const { return m_tempList.at(IndexOf(key)); }

    /// Keeps the first value of a key; says whether this one was added.
    bool Add(Key key, Mapped value) {
        if (ContainsKey(key)) {
            return false;
        }
        m_list.push_back(std::move(key));
        m_tempList.push_back(std::move(value));
        m_keyStamp = NewKeyStamp();
        return true;
    }

    /// The key's value, which starts as an empty one at the end of the order.
    Mapped& GetOrAdd(const auto& key) {
        if (Mapped* value = TryGetValue(key)) {
            return *value;
        }
        m_list.emplace_back(key);
        m_keyStamp = NewKeyStamp();
        return m_tempList.emplace_back();
    }

    void Remove(const auto& key) {
        if (const std::size_t index = IndexOf(key); index < Count()) {
            m_list.erase(m_list.begin() + index);
            m_tempList.erase(m_tempList.begin() + index);
            m_keyStamp = NewKeyStamp();
        }
    }

    void Clear() {
        m_list.clear();
        m_tempList.clear();
        m_keyStamp = 0;
    }

private:
    std::size_t IndexOf(const auto& key) const {
        std::size_t index = 0;
        while (index < Count() && !Equal()(m_list[index], key)) {
            ++index;
        }
        return index;
    }

    std::vector<Key> m_list;
    std::vector<Mapped> m_tempList;
    std::vector<Mapped> m_copyList;
    std::uint64_t m_keyStamp = 0;
};

} // namespace Vantor
