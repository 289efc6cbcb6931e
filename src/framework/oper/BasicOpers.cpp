/*
 * Implements the basic operations: run an action, wait for time, a routine, a signal or a tween,
 * and retry after a fault. Execute starts the wait, often as a coroutine that holds a reference to
 * its operation, and the awaited event then calls Result or Fault. End stops the timer or removes
 * the listener.
 */
#include "framework/oper/BasicOpers.h"

#include "framework/routines/CoroutineManager.h"
#include "platform/tween/Tween.h"

namespace Nimbus {

namespace {

Routine CompleteAfter(OperPtr operation, float seconds) {
    co_await Yielders::GetWaitForSeconds(seconds);
    operation->Result();
}

} // namespace

void EventOper::Execute() {
    const OperPtr pinned = SharedFrom(this);
    Oper::Execute();
    m_action();
    Result();
}

void DelayOper::Execute() {
    const OperPtr self = SharedFrom(this);
    // Executing again restarts the delay; the earlier wait would otherwise complete the operation
    // too soon.
    m_waiting.Stop();
    m_waiting = CoroutineManager::StartCoroutine(CompleteAfter(self, timeout));
    Oper::Execute();
}

void CoroutineOper::Execute() {
    m_waiting = CoroutineManager::StartCoroutine(Run(SharedFrom(this)));
    Oper::Execute();
}

void CoroutineOper::End() {
    const OperPtr pinned = SharedFrom(this);
    // The outer routine goes first, so that stopping the inner one cannot resume it and report a
    // result.
    m_waiting.Stop();
    m_running.Stop();
}

Routine CoroutineOper::Run(std::shared_ptr<CoroutineOper> self) {
    // A routine runs only once, so a further run of the operation finds it ended.
    if (self->m_routine) {
        self->m_running = CoroutineManager::StartCoroutine(std::exchange(self->m_routine, {}));
    }
    co_await self->m_running;
    self->Result();
}

void TimeoutOper::Execute() {
    const auto self = SharedFrom(this);
    m_timer.Stop();
    if (timeout > 0) {
        m_timer = CoroutineManager::StartCoroutine(RunTimer(self));
    }
    Oper::Execute();
}

Routine TimeoutOper::RunTimer(std::shared_ptr<TimeoutOper> self) {
    // The cast keeps the fraction: a timeout of 1500 waits 1.5 seconds, not 1.
    co_await Yielders::GetWaitForSeconds(static_cast<float>(self->timeout) / 1000);
    if (self->alawaySuccess) {
        self->Result();
    } else {
        self->Fault();
    }
}

void RetryOper::Fault() {
    // With maxRetry 2 the first two faults raise retry to 1 and 2 and execute again; the third is
    // passed on, after three runs in all.
    if (retry >= maxRetry) {
        TimeoutOper::Fault();
        return;
    }
    const OperPtr pinned = SharedFrom(this);
    ++retry;
    Execute();
}

WaitOper::WaitOper(int milliseconds) : m_millSecond(milliseconds) {
    // A timeout of 0 would mean for ever.
    timeout = std::max(milliseconds, 1);
    // Running out of time is the goal here, so it counts as success.
    alawaySuccess = true;
}

std::string WaitOper::ToString() const {
    return "WaitOper m_millSecond:" + std::to_string(m_millSecond);
}

void WatchOper::Execute() {
    const OperPtr pinned = SharedFrom(this);
    // Removes the listener of an earlier run, so that a rerun does not listen twice.
    StopWatching();
    TimeoutOper::Execute();
    if (*m_signalLife) {
        m_signal->AddGenericListener({this, &WatchOper::OnSignal});
    }
}

void WatchOper::End() {
    StopWatching();
    TimeoutOper::End();
}

void WatchOper::StopWatching() {
    if (*m_signalLife) {
        m_signal->RemoveGenericListener({this, &WatchOper::OnSignal});
    }
}

void TweenOper::Execute() {
    const OperPtr pinned = SharedFrom(this);
    Oper::Execute();
    if (tween && tween->IsAlive()) {
        tween->Play();
        tween->OnComplete({pinned, &Oper::Result}).OnKill({pinned, &Oper::Fault});
    } else if (tween && tween->IsComplete()) {
        // It played to its end while this waited in a queue.
        Result();
    } else {
        Fault();
    }
}

void TweenOper::End() {
    if (tween) {
        // The callbacks are cleared first, or Kill would report a fault through OnKill.
        tween->OnComplete(nullptr).OnKill(nullptr).Kill();
    }
}

Ref<Object> TweenOper::target() const {
    return tween ? tween->Target() : nullptr;
}

void TweenOper::SetTarget(Ref<Object> target) {
    if (tween) {
        tween->SetTarget(std::move(target));
    }
}

} // namespace Nimbus
