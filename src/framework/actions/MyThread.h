#pragma once

#include "framework/actions/ActionProcessor.h"

#include <atomic>
#include <thread>

namespace Nimbus {

using MyThreadEventDelegate = Action;

/// A worker that runs its tick hook, then some queued actions, then sleeps. Any thread may queue. A subclass calls
/// `Stop` before its own members go.
class MyThread : public IActionQueue {
public:
    using QueuePtr = std::shared_ptr<AsyncActionProcessor>;
    static constexpr int DefaultSleepTime = 10;
    static constexpr int DefaultActionNum = 100;

    /// Without a queue it makes its own.
    explicit MyThread(int tickSleepTime = DefaultSleepTime, int actionNumPerTick = DefaultActionNum,
                      QueuePtr asyncActionQueue = nullptr);
    MyThread(int tickSleepTime, QueuePtr queue) : MyThread(tickSleepTime, DefaultActionNum, std::move(queue)) {}
    explicit MyThread(QueuePtr queue) : MyThread(DefaultSleepTime, std::move(queue)) {}
    virtual ~MyThread() { Stop(); }

    /// Only once; a second start throws.
    void Start();
    /// Waits for the quit hook, unless the worker itself calls. Queued actions stay queued.
    void Stop();
    const std::thread& Thread() const { return m_Thread; }

    /// Set before `Start`, each replaces its virtual function.
    MyThreadEventDelegate OnStartEvent;
    MyThreadEventDelegate OnTickEvent;
    MyThreadEventDelegate OnQuitEvent;
    /// Milliseconds.
    std::atomic<int> TickSleepTime;
    std::atomic<int> ActionNumPerTick;

protected:
    virtual void OnStart() {}
    virtual void OnTick() {}
    virtual void OnQuit() {}

private:
    DelayActionProcessor& Processor() override { return *m_ActionQueue; }
    void Loop();
    void Tick();
    void RunHook(const MyThreadEventDelegate& event, void (MyThread::*fallback)());

    const QueuePtr m_ActionQueue;
    std::thread m_Thread;
    std::atomic<bool> m_IsRun = true;
    bool m_started = false;
};

} // namespace Nimbus
