#pragma once

#include "framework/actions/PooledActions.h"
#include "framework/util/Collections.h"

namespace Nimbus {

class DelayActionProcessor;

/// Takes calls now, to be run later in the same order. A function's result is dropped.
class IActionQueue {
public:
    int CurActionNum();
    void QueueAction(MyAction<> action);

    template <class Result, class... Args>
        requires(sizeof...(Args) > 0 || !std::is_void_v<Result>)
    void QueueAction(Delegate<Result(Args...)> action, std::decay_t<Args>... arguments) {
        QueueWrapped<PooledCall<decltype(action)>>(std::move(action), std::move(arguments)...);
    }

    template <class Signature>
    void QueueActionWithDelegation(Delegate<Signature> action, ValueList args) {
        QueueWrapped<PooledDynamicCall>(std::move(action), std::move(args));
    }

    /// One line for each pool. `output` runs under the lock.
    void DebugPoolCount(const MyAction<std::string>& output);

protected:
    ~IActionQueue() = default;

private:
    virtual DelayActionProcessor& Processor() = 0;

    template <class Wrapper, class... Parts>
    void QueueWrapped(Parts... parts);
};

/// The queue itself. Without a lock it serves one thread; with one, any thread may queue while one drains.
class DelayActionProcessor : public IActionQueue, public Trackable {
public:
    explicit DelayActionProcessor(PoolLock lockObj = nullptr) : m_LockForAsyncActionRun(std::move(lockObj)) {}
    DelayActionProcessor(const DelayActionProcessor&) = delete;
    DelayActionProcessor& operator=(const DelayActionProcessor&) = delete;
    virtual ~DelayActionProcessor() = default;

    /// Empty when nothing waits.
    MyAction<> DequeueAction();
    /// Runs at most that many, those queued meanwhile too, outside the lock. An error is logged and ends only its own.
    void HandleActions(int maxCount);
    /// Drops the waiting calls and the pools.
    void Reset();

private:
    friend class IActionQueue;

    struct Entry {
        MyAction<> action;
        /// For the error message.
        const char* method;
    };

    DelayActionProcessor& Processor() override { return *this; }
    std::optional<Entry> Take();

    const PoolLock m_LockForAsyncActionRun;
    std::deque<Entry> m_Actions;
    TypedDataCollection m_ActionPools;
    /// How to count the idle wrappers in a pool of each type.
    OrderedMap<std::type_index, std::size_t (*)(const void*)> m_counters;
};

class AsyncActionProcessor final : public DelayActionProcessor {
public:
    AsyncActionProcessor() : DelayActionProcessor(std::make_shared<std::recursive_mutex>()) {}
};

template <class Wrapper, class... Parts>
void IActionQueue::QueueWrapped(Parts... parts) {
    using Pool = ObjectPool<Wrapper>;
    DelayActionProcessor& processor = Processor();
    const auto held = Hold(processor.m_LockForAsyncActionRun);
    processor.m_counters.TryAdd(typeid(Pool), [](const void* pool) { return static_cast<const Pool*>(pool)->Count(); });
    std::shared_ptr<Wrapper> wrapper = processor.m_ActionPools.GetOrNewData<Pool>()->Alloc();
    wrapper->SetPoolRecycleLock(processor.m_LockForAsyncActionRun);
    wrapper->Init(std::move(parts)...);
    processor.m_Actions.push_back({MyAction<>::Owning(std::move(wrapper), &Wrapper::Run), "Run"});
}

} // namespace Nimbus
