/*
 * Runs a worker thread: the start hook, then ticks with a sleep after each, then the quit hook.
 * `Stop` lowers a flag that the loop reads between ticks, so it can wait for a whole tick and
 * sleep.
 */
#include "framework/actions/MyThread.h"

#include "framework/log/front/LogSystem.h"

namespace Nimbus {

namespace {

thread_local const MyThread* t_current = nullptr;

} // namespace

MyThread::MyThread(int tickSleepTime, int actionNumPerTick, QueuePtr asyncActionQueue)
    : TickSleepTime(tickSleepTime),
      ActionNumPerTick(actionNumPerTick),
      m_ActionQueue(asyncActionQueue ? std::move(asyncActionQueue) : std::make_shared<AsyncActionProcessor>()) {}

void MyThread::Start() {
    if (std::exchange(m_started, true)) {
        throw std::logic_error("the thread has been started before");
    }
    m_IsRun = true;
    m_Thread = std::thread(&MyThread::Loop, this);
}

void MyThread::Stop() {
    m_IsRun = false;
    // A thread cannot join itself. Before `Start`, or after an earlier join, there is nothing to
    // wait for.
    if (t_current != this && m_Thread.joinable()) {
        m_Thread.join();
    }
}

void MyThread::Loop() {
    t_current = this;
    try {
        RunHook(OnStartEvent, &MyThread::OnStart);
        while (m_IsRun) {
            Tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(TickSleepTime));
        }
        RunHook(OnQuitEvent, &MyThread::OnQuit);
    } catch (const std::exception& error) {
        // An error in the start hook lands here, and no tick or quit hook follows.
        LogSystem::Error("MyThread.Loop throw exception:{0}\n{1}", error.what(), "");
    }
}

void MyThread::Tick() {
    // A failing tick hook skips this tick's actions, which stay queued for the next.
    try {
        RunHook(OnTickEvent, &MyThread::OnTick);
        m_ActionQueue->HandleActions(ActionNumPerTick);
    } catch (const std::exception& error) {
        LogSystem::Error("MyThread.Tick throw exception:{0}\n{1}", error.what(), "");
    }
}

void MyThread::RunHook(const MyThreadEventDelegate& event, void (MyThread::*fallback)()) {
    if (event) {
        event();
    } else {
        (this->*fallback)();
    }
}

} // namespace Nimbus
