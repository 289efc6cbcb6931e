/*
 * Drives an operation from Execute to its end and tells two audiences, its own listeners first and
 * then those of its queue. While it runs, a table in the engine holds a share in it, so nobody
 * else has to; Result, Fault and Halt give that share up before they call End. The queue hears the
 * child signals only if the link to it is set when they are raised.
 */
#include "framework/oper/Oper.h"

#include "base/OrderedMap.h"
#include "framework/oper/NBQueue.h"
#include "platform/core/Engine.h"

namespace Nimbus {

template class Signal<OperPtr>;

namespace {

constexpr std::string_view Started = "OperationStartSignal";
constexpr std::string_view Completed = "OperationCompleteSignal";
constexpr std::string_view Failed = "OperationErrorSignal";
constexpr std::string_view ChildStarted = "ChildOperationStartSignal";
constexpr std::string_view ChildCompleted = "ChildOperationCompleteSignal";
constexpr std::string_view ChildFailed = "ChildOperationErrorSignal";

struct RunningOperations final : System {
    OrderedMap<const Oper*, OperPtr> all;
};

} // namespace

void Oper::Execute() {
    const OperPtr pinned = SharedFrom(this);
    SetKeptAlive(true);
    Announce(Started, ChildStarted);
    // Start listeners still see the Step from before this run.
    Step = RUN;
    if (immediateComplete) {
        SetKeptAlive(false);
        Announce(Completed, ChildCompleted);
    }
}

void Oper::Result() {
    // Dropping the engine's share may release the last owner, so a local share keeps the object
    // valid up to the last line.
    const OperPtr pinned = SharedFrom(this);
    // Before the listeners, which may execute this again.
    SetKeptAlive(false);
    End();
    Announce(Completed, ChildCompleted);
    Step = END;
}

void Oper::Fault() {
    const OperPtr pinned = SharedFrom(this);
    SetKeptAlive(false);
    End();
    Announce(Failed, ChildFailed);
    // Only after the announcement, which finds the queue through this link.
    queue.reset();
    Step = END;
}

void Oper::Halt() {
    const OperPtr pinned = SharedFrom(this);
    SetKeptAlive(false);
    End();
    if (const NBQueuePtr owner = queue.lock()) {
        owner->HaltChild(pinned);
    }
}

void Oper::Commit(const NBQueuePtr& target) {
    (target ? target : NBQueue::DefaultQueue())->CommitChild(SharedFrom(this));
}

void Oper::SetOwner(const NBQueuePtr& owner) {
    queue = owner ? owner : NBQueue::DefaultQueue();
}

OperSignal& Oper::OperationStartSignal() {
    return getSignal<OperPtr>(Started);
}

OperSignal& Oper::OperationCompleteSignal() {
    return getSignal<OperPtr>(Completed);
}

OperSignal& Oper::OperationErrorSignal() {
    return getSignal<OperPtr>(Failed);
}

OperSignal& Oper::ChildOperationStartSignal() {
    return getSignal<OperPtr>(ChildStarted);
}

OperSignal& Oper::ChildOperationCompleteSignal() {
    return getSignal<OperPtr>(ChildCompleted);
}

OperSignal& Oper::ChildOperationErrorSignal() {
    return getSignal<OperPtr>(ChildFailed);
}

void Oper::SetKeptAlive(bool kept) {
    if (kept) {
        // Keyed by address, so a second Execute during a run leaves one entry.
        Engine::Get<RunningOperations>().all.TryAdd(this, SharedFrom(this));
    } else if (auto* running = Engine::Find<RunningOperations>()) {
        running->all.erase(this);
    }
}

void Oper::Announce(std::string_view ownSignal, std::string_view ownerSignal) {
    const OperPtr self = SharedFrom(this);
    // The queue may finish inside the first dispatch, and must still be there for the second.
    const NBQueuePtr pinnedOwner = queue.lock();
    getSignal<OperPtr>(ownSignal).Dispatch(self);
    // Looked up again, because listeners of the first dispatch may have changed or cleared the
    // link; the child signal then goes to the new queue, or nowhere.
    if (const NBQueuePtr owner = queue.lock()) {
        owner->getSignal<OperPtr>(ownerSignal).Dispatch(self);
    }
}

} // namespace Nimbus
