#pragma once

#include "framework/oper/Oper.h"
#include "platform/core/Routine.h"

namespace Nimbus {

/// Runs operations one after another. The next one starts inside the dispatch that ends the one before.
class NBQueue : public Oper {
public:
    /// These children wait for `Execute`, and get no link to the queue.
    explicit NBQueue(std::string name = {}, OperList children = {});

    /// It lasts as long as the engine.
    static NBQueuePtr DefaultQueue();

    void Execute() override;
    /// Halts the head and drops the rest; a queue that had children then completes.
    void Halt() override;

    void CommitChild(OperPtr child);
    void HaltChild(OperPtr child);
    int ChildrendCount() const { return static_cast<int>(m_Children.size()); }

    /// Start a child that arrives in an empty queue.
    bool AutoPlay = true;

private:
    void DoLoad();
    void LoadHead();
    void Nexthandler(bool failed);
    void NexthandlerComplete(const OperPtr&) { Nexthandler(false); }
    void NexthandlerError(const OperPtr&) { Nexthandler(true); }

    OperList m_Children;
    bool m_headStarted = false;
    /// Tells a head that left and was committed again from one that never left.
    unsigned m_departures = 0;
    bool m_loading = false;
    bool m_loadAgain = false;
};

/// A pool of queues that can be halted together. It lasts as long as the engine.
class QueueManager : public Trackable {
public:
    static QueueManager& Instance();

    void AddToQueuePool(const NBQueuePtr& queue);
    NBQueuePtr CreateNBQueue(std::string name);
    /// Halts the default queue and then the pooled ones, which stay pooled.
    void ClearAllQueueData();

    std::vector<NBQueuePtr> queueList;
};

/// Completes once the watched queue's step is not `RUN`; with `isAsync`, at once.
class QueueOper : public Oper {
public:
    QueueOper(NBQueuePtr watched, bool isAsync);

    void Execute() override;
    void End() override { m_waiting.Stop(); }
    std::string ToString() const override { return "QueueOper m_que = " + m_que->ID; }

protected:
    NBQueuePtr m_que;

private:
    static Routine Watch(std::shared_ptr<QueueOper> self);

    bool m_isAsync;
    RoutineHandle m_waiting;
};

class QueueOverOper : public QueueOper {
public:
    explicit QueueOverOper(NBQueuePtr watched) : QueueOper(std::move(watched), false) {}

    std::string ToString() const override { return "QueueOverOper m_que = " + m_que->ID; }
};

} // namespace Nimbus
