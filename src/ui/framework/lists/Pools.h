#pragma once

#include "base/Delegate.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

namespace Nimbus {

namespace PoolLog {
void DoubleRelease();
void ForeignRelease();
} // namespace PoolLog

/// Free objects of one type, made on demand and kept for reuse. It owns what it makes; a handed-out object stays
/// valid until the pool goes.
template <class T>
class ObjectPool {
public:
    using Action = Delegate<void(T&)>;

    explicit ObjectPool(Action onGet = {}, Action onRelease = {})
        : m_onGet(std::move(onGet)), m_onRelease(std::move(onRelease)) {}

    T& Get() {
        if (m_free.empty()) {
            m_all.push_back(std::make_unique<T>());
            m_free.push_back(m_all.back().get());
        }
        T& element = *m_free.back();
        m_free.pop_back();
        m_onGet(element);
        return element;
    }

    /// Giving back what is already free, or what this pool did not make, is logged and ignored, so that no object
    /// is ever handed out twice.
    void Release(T& element) {
        if (std::ranges::find(m_free, &element) != m_free.end()) {
            PoolLog::DoubleRelease();
            return;
        }
        if (std::ranges::none_of(m_all, [&](const std::unique_ptr<T>& made) { return made.get() == &element; })) {
            PoolLog::ForeignRelease();
            return;
        }
        m_onRelease(element);
        m_free.push_back(&element);
    }

    int countAll() const { return static_cast<int>(m_all.size()); }
    int countInactive() const { return static_cast<int>(m_free.size()); }
    int countActive() const { return countAll() - countInactive(); }

private:
    std::vector<std::unique_ptr<T>> m_all;
    std::vector<T*> m_free;
    Action m_onGet;
    Action m_onRelease;
};

/// Process-wide lists, empty when handed out. Main thread only.
template <class T>
class ListPool {
public:
    static std::vector<T>& Get(int /*unused*/ = 0) {
        std::vector<T>& list = Pool().Get();
        list.shrink_to_fit();
        return list;
    }
    static void Release(std::vector<T>& list) { Pool().Release(list); }

private:
    static ObjectPool<std::vector<T>>& Pool() {
        static ObjectPool<std::vector<T>> pool({}, [](std::vector<T>& list) { list.clear(); });
        return pool;
    }
};

/// Process-wide queues, empty when handed out. Main thread only.
template <class T>
class QueuePool {
public:
    static std::deque<T>& Get() { return Pool().Get(); }
    static void Release(std::deque<T>& queue) { Pool().Release(queue); }

private:
    static ObjectPool<std::deque<T>>& Pool() {
        static ObjectPool<std::deque<T>> pool({}, [](std::deque<T>& queue) { queue.clear(); });
        return pool;
    }
};

} // namespace Nimbus
