/*
 * Keeps queued calls in one deque and runs them in order. The `IActionQueue` methods reach it
 * through `Processor`, so that a worker and a bare processor share them. The deque is touched only
 * under the optional lock, but `HandleActions` runs each call after `Take` has released it.
 */
#include "framework/actions/ActionProcessor.h"

#include "base/TypeName.h"
#include "framework/log/front/LogSystem.h"

namespace Nimbus {

int IActionQueue::CurActionNum() {
    const DelayActionProcessor& processor = Processor();
    const auto held = Hold(processor.m_LockForAsyncActionRun);
    return static_cast<int>(processor.m_Actions.size());
}

void IActionQueue::QueueAction(MyAction<> action) {
    DelayActionProcessor& processor = Processor();
    const auto held = Hold(processor.m_LockForAsyncActionRun);
    processor.m_Actions.push_back({std::move(action), "MyAction"});
}

void IActionQueue::DebugPoolCount(const MyAction<std::string>& output) {
    const DelayActionProcessor& processor = Processor();
    const auto held = Hold(processor.m_LockForAsyncActionRun);
    processor.m_ActionPools.Visit([&](std::type_index type, const std::shared_ptr<void>& pool) {
        // `QueueWrapped` registers the counter before it makes the pool, so each pool has one
        // here.
        const auto count = *processor.m_counters.Find(type);
        output(Format("ActionPool {0} buffered {1} objects", Demangle(type.name()), count(pool.get())));
    });
}

MyAction<> DelayActionProcessor::DequeueAction() {
    const std::optional<Entry> entry = Take();
    return entry ? entry->action : nullptr;
}

void DelayActionProcessor::HandleActions(int maxCount) {
    // The limit also ends a run whose actions keep queueing more.
    for (int pass = 0; pass < maxCount; ++pass) {
        const std::optional<Entry> entry = Take();
        if (!entry) {
            return;
        }
        try {
            entry->action.CallUnpinned();
        } catch (const std::exception& error) {
            LogSystem::Error("action:{2} DelayActionProcessor.HandleActions throw exception:{0}\n{1}", error.what(), "",
                             entry->method);
        }
    }
}

void DelayActionProcessor::Reset() {
    // Released after `dropped` has died; the mutex is recursive, so a destructor on this thread
    // can still queue.
    const auto held = Hold(m_LockForAsyncActionRun);
    // They die last, since their destructors may queue.
    const std::deque<Entry> dropped = std::exchange(m_Actions, {});
    m_ActionPools.Clear();
}

std::optional<DelayActionProcessor::Entry> DelayActionProcessor::Take() {
    // Test and removal share one lock, so two threads cannot take the same entry.
    const auto held = Hold(m_LockForAsyncActionRun);
    if (m_Actions.empty()) {
        return std::nullopt;
    }
    Entry entry = std::move(m_Actions.front());
    m_Actions.pop_front();
    return entry;
}

} // namespace Nimbus
