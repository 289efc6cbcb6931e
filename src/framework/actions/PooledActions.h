#pragma once

#include "base/Delegate.h"
#include "base/Value.h"

#include <deque>
#include <mutex>
#include <optional>
#include <tuple>

namespace Nimbus {

template <class... Args>
using MyAction = Delegate<void(Args...)>;

template <class Types, std::size_t... Index>
auto ResultLast(std::index_sequence<Index...>)
    -> Delegate<std::tuple_element_t<sizeof...(Index), Types>(std::tuple_element_t<Index, Types>...)>;

/// The last type is the result.
template <class... Types>
using MyFunc = decltype(ResultLast<std::tuple<Types...>>(std::make_index_sequence<sizeof...(Types) - 1>()));

using PoolLock = std::shared_ptr<std::recursive_mutex>;

/// Holds nothing when there is no lock.
inline std::unique_lock<std::recursive_mutex> Hold(const PoolLock& lock) {
    return lock ? std::unique_lock(*lock) : std::unique_lock<std::recursive_mutex>();
}

template <class T>
class ObjectPool;

/// Base of what an `ObjectPool` holds.
template <class T>
class IPoolAllocatedObject : public std::enable_shared_from_this<T> {
public:
    void InitPool(std::weak_ptr<ObjectPool<T>> pool) { m_Pool = std::move(pool); }
    std::shared_ptr<T> Downcast() { return this->shared_from_this(); }
    void SetPoolRecycleLock(PoolLock lockObj) { m_PoolLock = std::move(lockObj); }

    /// Back to its pool, if that still exists.
    void Recycle() {
        const PoolLock lock = m_PoolLock;
        const auto held = Hold(lock);
        if (const auto pool = m_Pool.lock()) {
            pool->Recycle(Downcast());
        }
    }

private:
    std::weak_ptr<ObjectPool<T>> m_Pool;
    PoolLock m_PoolLock;
};

/// Idle objects, the oldest first out. Make it with `make_shared`. It takes no lock.
template <class T>
class ObjectPool : public std::enable_shared_from_this<ObjectPool<T>> {
public:
    std::shared_ptr<T> Alloc() {
        if (m_UnusedObjects.empty()) {
            auto made = std::make_shared<T>();
            made->InitPool(this->weak_from_this());
            return made;
        }
        std::shared_ptr<T> idle = std::move(m_UnusedObjects.front());
        m_UnusedObjects.pop_front();
        return idle;
    }

    void Recycle(std::shared_ptr<T> object) {
        if (object) {
            m_UnusedObjects.push_back(std::move(object));
        }
    }

    std::size_t Count() const { return m_UnusedObjects.size(); }

private:
    std::deque<std::shared_ptr<T>> m_UnusedObjects;
};

/// A delegate with its arguments. `Run` calls it, forgets both and goes back to the pool, unless the call throws.
template <class Callable>
class PooledCall;

template <class Result, class... Args>
class PooledCall<Delegate<Result(Args...)>> : public IPoolAllocatedObject<PooledCall<Delegate<Result(Args...)>>> {
public:
    void Init(Delegate<Result(Args...)> action, std::decay_t<Args>... arguments) {
        m_Action = std::move(action);
        m_arguments = {std::move(arguments)...};
    }

    void Run() {
        std::apply(m_Action, m_arguments);
        m_Action = nullptr;
        m_arguments = {};
        this->Recycle();
    }

private:
    Delegate<Result(Args...)> m_Action;
    std::tuple<std::decay_t<Args>...> m_arguments;
};

template <class... Args>
using PoolAllocatedAction = PooledCall<MyAction<Args...>>;
template <class... Types>
using PoolAllocatedFunc = PooledCall<MyFunc<Types...>>;

/// A delegate of any signature with its arguments as values. `Run` logs any error, and always goes back to the pool.
class PooledDynamicCall : public IPoolAllocatedObject<PooledDynamicCall> {
public:
    template <class Result, class... Args>
    void Init(Delegate<Result(Args...)> action, ValueList args) {
        m_type = &typeid(action);
        m_Args = std::move(args);
        m_Action = [action = std::move(action)](ValueSpan values) {
            CheckCount(values.size(), sizeof...(Args));
            [&]<std::size_t... Index>(std::index_sequence<Index...>) {
                action(values[Index].template To<std::decay_t<Args>>()...);
            }(std::index_sequence_for<Args...>());
        };
    }

    void Run();

private:
    static void CheckCount(std::size_t given, std::size_t wanted);

    Delegate<void(ValueSpan)> m_Action;
    ValueList m_Args;
    const std::type_info* m_type = &typeid(void);
};

} // namespace Nimbus
