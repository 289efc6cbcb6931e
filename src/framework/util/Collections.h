#pragma once

#include "base/OrderedMap.h"

#include <memory>
#include <typeindex>

namespace Nimbus {

/// At most one object of each type.
class TypedDataCollection {
public:
    /// Replaces an earlier one; null is ignored.
    template <class T>
    void AddData(std::shared_ptr<T> data) {
        if (data) {
            m_AiDatas[typeid(T)] = std::move(data);
        }
    }

    template <class T>
    std::shared_ptr<T> GetData() const {
        const auto* found = m_AiDatas.Find(typeid(T));
        return found ? std::static_pointer_cast<T>(*found) : nullptr;
    }

    template <class T>
    std::shared_ptr<T> GetOrNewData() {
        std::shared_ptr<T> data = GetData<T>();
        if (!data) {
            data = std::make_shared<T>();
            AddData(data);
        }
        return data;
    }

    void Clear() { m_AiDatas.clear(); }

    /// Calls `visitor(std::type_index, std::shared_ptr<void>)`, which may change the collection.
    template <class Visitor>
    void Visit(Visitor visitor) const {
        for (const auto& [type, data] : OrderedMap(m_AiDatas)) {
            visitor(type, data);
        }
    }

private:
    OrderedMap<std::type_index, std::shared_ptr<void>> m_AiDatas;
};

template <class Key1, class Key2, class Mapped>
class MultiDictionary {
public:
    /// Replaces an earlier value.
    void Add(const Key1& key1, const Key2& key2, Mapped value) {
        mDict1[key1].insert_or_assign(key2, std::move(value));
    }

    Mapped Get(const Key1& key1, const Key2& key2, Mapped defaultValue = {}) const {
        const auto outer = mDict1.find(key1);
        if (outer == mDict1.end()) {
            return defaultValue;
        }
        const auto inner = outer->second.find(key2);
        return inner == outer->second.end() ? defaultValue : inner->second;
    }

private:
    std::unordered_map<Key1, std::unordered_map<Key2, Mapped>> mDict1;
};

namespace SortUtils {

/// Stable, and defined for any comparison, even one that is no ordering. A result above 0 means "goes after".
template <class List, class Comparison>
void InsertionSort(List& list, Comparison comparison) {
    for (std::size_t i = 1; i < list.size(); ++i) {
        for (std::size_t place = i; place > 0 && comparison(list[place - 1], list[place]) > 0; --place) {
            std::swap(list[place - 1], list[place]);
        }
    }
}

} // namespace SortUtils

} // namespace Nimbus
