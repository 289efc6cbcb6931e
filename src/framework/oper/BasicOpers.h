#pragma once

#include "framework/oper/NBAction.h"
#include "framework/oper/Oper.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace Nimbus {

class Tween;

/// Runs an action and completes at once.
class EventOper : public Oper {
public:
    explicit EventOper(Action action) : m_action(std::move(action)) {}

    void Execute() override;
    std::string ToString() const override { return "EventOper"; }

private:
    Action m_action;
};

class FunctionOper : public EventOper {
public:
    explicit FunctionOper(std::shared_ptr<IAction> handler)
        : EventOper(handler ? Action::Owning(handler, &IAction::Invoke) : Action()) {}

    std::string ToString() const override { return "Oper"; }
};

class DelayOper : public Oper {
public:
    explicit DelayOper(float seconds) : timeout(seconds) {}

    void Execute() override;
    void End() override { m_waiting.Stop(); }

    float timeout;

private:
    RoutineHandle m_waiting;
};

/// Completes when its routine has ended.
class CoroutineOper : public Oper {
public:
    explicit CoroutineOper(Routine routine) : m_routine(std::move(routine)) {}

    void Execute() override;
    void End() override;

private:
    static Routine Run(std::shared_ptr<CoroutineOper> self);

    Routine m_routine;
    RoutineHandle m_running;
    RoutineHandle m_waiting;
};

/// Ends by itself unless a subclass ends it first.
class TimeoutOper : public Oper {
public:
    void Execute() override;
    void End() override { m_timer.Stop(); }

    /// Milliseconds; 0 means never.
    int timeout = 0;
    /// Running out of time completes it, and does not fail it.
    bool alawaySuccess = false;

private:
    static Routine RunTimer(std::shared_ptr<TimeoutOper> self);

    RoutineHandle m_timer;
};

/// Executes again after a fault, up to `maxRetry` times.
class RetryOper : public TimeoutOper {
public:
    void Fault() override;

    int maxRetry = 0;
    int retry = 0;
};

class WaitOper : public TimeoutOper {
public:
    explicit WaitOper(int milliseconds);

    std::string ToString() const override;

private:
    int m_millSecond;
};

/// Completes at the next dispatch of a signal.
class WatchOper : public TimeoutOper {
public:
    explicit WatchOper(BaseSignal& signal) : m_signal(&signal), m_signalLife(signal.GetLife()) {}

    void Execute() override;
    void End() override;

private:
    void OnSignal(BaseSignal&, ValueSpan) { Result(); }
    void StopWatching();

    BaseSignal* m_signal;
    Life m_signalLife;
};

/// Completes with its tween, and fails if that is missing or is killed from outside.
class TweenOper : public Oper {
public:
    explicit TweenOper(std::shared_ptr<Tween> played = nullptr) : tween(std::move(played)) {}

    void Execute() override;
    void End() override;

    Ref<Object> target() const;
    void SetTarget(Ref<Object> target);

    std::shared_ptr<Tween> tween;
    // For scripts; the operation does not read these.
    float duration = 0;
    ValueList arges;
    int clearTarget = 0;
    bool invoke = false;
    bool updateWhenInvent = true;
};

class ZoomEffect : public TweenOper {};

/// A placeholder that never completes.
class SwitchOper : public Oper {
public:
    SwitchOper(const std::shared_ptr<IAction>& /*handler*/, const OperList& /*cases*/, const OperPtr& /*fallback*/) {}
};

} // namespace Nimbus
