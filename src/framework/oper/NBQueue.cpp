/*
 * Runs operations one at a time, in the order committed. DoLoad starts the head through LoadHead,
 * the head's complete or error signal leads to Nexthandler, and that removes it and loads the
 * next; an empty queue completes. m_headStarted, m_loading and m_departures keep track when a
 * child finishes or halts inside a call. QueueManager keeps a pool of queues, and QueueOper can
 * wait for one to stop running.
 */
#include "framework/oper/NBQueue.h"

#include "base/ScopeExit.h"
#include "framework/log/front/LogSystem.h"
#include "framework/routines/CoroutineManager.h"
#include "platform/core/Engine.h"

#include <algorithm>

namespace Nimbus {

namespace {

struct Queues final : System {
    NBQueuePtr defaultQueue = std::make_shared<NBQueue>();
    QueueManager manager;
};

} // namespace

NBQueue::NBQueue(std::string name, OperList children) : m_Children(std::move(children)) {
    ID = std::move(name);
    std::erase(m_Children, nullptr);
}

NBQueuePtr NBQueue::DefaultQueue() {
    return Engine::Get<Queues>().defaultQueue;
}

void NBQueue::Execute() {
    const OperPtr pinned = SharedFrom(this);
    Oper::Execute();
    DoLoad();
}

void NBQueue::Halt() {
    const OperPtr pinned = SharedFrom(this);
    Oper::Halt();
    if (m_Children.empty()) {
        return;
    }
    // The rest goes before the head is halted, so that its departure does not start the next
    // child.
    m_Children.resize(1);
    const OperPtr head = m_Children.front();
    const unsigned departures = m_departures;
    head->Halt();
    // Halting the head may already have made it leave the queue; an unchanged count means that it
    // did not, and it is removed here.
    if (departures == m_departures) {
        HaltChild(head);
    }
}

void NBQueue::CommitChild(OperPtr child) {
    if (!child) {
        throw std::invalid_argument("no operation to commit to queue '" + ID + "'");
    }
    if (child.get() == this) {
        LogSystem::Error("不能将自己推入自己的队列中");
        return;
    }
    child->queue = SharedFrom(this);
    child->Step = WAIT;
    m_Children.push_back(std::move(child));
    // With more than one child a head is already in place, and its departure loads the next.
    if (AutoPlay && m_Children.size() == 1) {
        DoLoad();
    }
}

void NBQueue::HaltChild(OperPtr child) {
    if (!child) {
        return;
    }
    child->queue.reset();
    child->Step = NONE;
    const auto found = std::ranges::find(m_Children, child);
    if (found == m_Children.end()) {
        return;
    }
    if (found == m_Children.begin()) {
        // Counts as a departure without failure, so the next child is loaded whatever
        // continueWhenFail says.
        Nexthandler(false);
    } else {
        m_Children.erase(found);
    }
}

void NBQueue::DoLoad() {
    // A head that completes inside its own `Execute` comes back here; the loop below starts the next one, so that a
    // long run of such children does not nest a call for each.
    if (m_loading) {
        m_loadAgain = true;
        return;
    }
    const OperPtr pinned = SharedFrom(this);
    m_loading = true;
    // Also resets the flag when a child throws, or the queue would never load again.
    const ScopeExit done([this] { m_loading = false; });
    do {
        m_loadAgain = false;
        LoadHead();
    } while (m_loadAgain);
}

void NBQueue::LoadHead() {
    if (m_Children.empty()) {
        Result();
        return;
    }
    // The flag is set before Execute, because a head that finishes inside it has Nexthandler clear
    // the flag for the next one.
    if (std::exchange(m_headStarted, true)) {
        return;
    }
    SetKeptAlive(true);
    const OperPtr head = m_Children.front();
    head->OperationCompleteSignal().AddListener({this, &NBQueue::NexthandlerComplete});
    head->OperationErrorSignal().AddListener({this, &NBQueue::NexthandlerError});
    head->Execute();
}

void NBQueue::Nexthandler(bool failed) {
    const OperPtr pinned = SharedFrom(this);
    // Needs a queue that is not empty. The local reference keeps the head alive past the erase.
    const OperPtr head = m_Children.front();
    head->OperationCompleteSignal().RemoveListener({this, &NBQueue::NexthandlerComplete});
    head->OperationErrorSignal().RemoveListener({this, &NBQueue::NexthandlerError});
    m_Children.erase(m_Children.begin());
    m_headStarted = false;
    ++m_departures;
    if (!failed || head->continueWhenFail) {
        DoLoad();
    } else {
        // The remaining children stay queued, and a later Execute goes on with the next one.
        SetKeptAlive(false);
    }
}

QueueManager& QueueManager::Instance() {
    return Engine::Get<Queues>().manager;
}

void QueueManager::AddToQueuePool(const NBQueuePtr& queue) {
    if (queue && std::ranges::count(queueList, queue) == 0) {
        queueList.push_back(queue);
    }
}

NBQueuePtr QueueManager::CreateNBQueue(std::string name) {
    return queueList.emplace_back(std::make_shared<NBQueue>(std::move(name)));
}

void QueueManager::ClearAllQueueData() {
    NBQueue::DefaultQueue()->Halt();
    // Indexed, since halting may run code that adds a queue to the list.
    for (std::size_t i = 0; i < queueList.size(); ++i) {
        if (const NBQueuePtr queue = queueList[i]) {
            queue->Halt();
        }
    }
}

QueueOper::QueueOper(NBQueuePtr watched, bool isAsync) : m_que(std::move(watched)), m_isAsync(isAsync) {
    if (!m_que) {
        throw std::invalid_argument("no queue to wait for");
    }
}

void QueueOper::Execute() {
    const auto self = SharedFrom(this);
    Oper::Execute();
    if (m_isAsync) {
        Result();
    } else {
        m_waiting = CoroutineHelper::StartCoroutine(Watch(self));
    }
}

Routine QueueOper::Watch(std::shared_ptr<QueueOper> self) {
    // If the queue is not running at the first check, the operation completes without waiting a
    // frame.
    while (self->m_que->Step == RUN) {
        co_await NextFrame();
    }
    self->Result();
}

} // namespace Nimbus
