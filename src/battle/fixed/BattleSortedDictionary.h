#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace Vantor {

/// The battle's small keyed container. Despite its name it is walked in insertion order: by index, through `GetList`
/// (keys) or `GetTempList` (values), reading `Count` afresh. `Add` and `Remove` move the values, so hold no
/// reference to one across a callback; store pointers where that is needed.
template <class Key, class Mapped, class Equal = std::equal_to<>>
class BattleSortedDictionary {
public:
    std::size_t Count() const { return m_list.size(); }
    const std::vector<Key>& GetList() const { return m_list; }
    const std::vector<Mapped>& GetTempList() const { return m_tempList; }
    Mapped& ValueAt(std::size_t index) { return m_tempList[index]; }
    /// A scratch list for a caller's snapshot. The container never fills or clears it.
    std::vector<Mapped>& GetCopyList() { return m_copyList; }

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
        return true;
    }

    /// The key's value, which starts as an empty one at the end of the order.
    Mapped& GetOrAdd(const auto& key) {
        if (Mapped* value = TryGetValue(key)) {
            return *value;
        }
        m_list.emplace_back(key);
        return m_tempList.emplace_back();
    }

    void Remove(const auto& key) {
        if (const std::size_t index = IndexOf(key); index < Count()) {
            m_list.erase(m_list.begin() + index);
            m_tempList.erase(m_tempList.begin() + index);
        }
    }

    void Clear() {
        m_list.clear();
        m_tempList.clear();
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
};

} // namespace Vantor
