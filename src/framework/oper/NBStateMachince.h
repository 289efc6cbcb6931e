#pragma once

#include "framework/signals/SignalSet.h"

#include <deque>
#include <map>

namespace Nimbus {

class NBStateMachince;

class NBStateBase : public Shared {
public:
    explicit NBStateBase(int id) : ID(id) {}

    virtual void Enter(ValueSpan /*arguments*/) {}
    virtual void Breathe(float /*seconds*/) {}
    /// Says whether the state handled the event.
    virtual bool OnEvent(int /*event*/, ValueSpan /*arguments*/) { return false; }
    virtual void Exit() {}

    const int ID;
    /// The last machine that registered it, while that lives.
    NBStateMachince* machine = nullptr;
};

using NBStatePtr = std::shared_ptr<NBStateBase>;

template <class T>
class NBState : public NBStateBase {
public:
    NBState(int id, T owner) : NBStateBase(id), m_Owner(std::move(owner)) {}

protected:
    T m_Owner;
};

/// Switches among registered states. Its owner calls `Breathe` once a frame.
class NBStateMachince : public SignalSet {
public:
    /// Enters the first state, without a signal.
    explicit NBStateMachince(NBStatePtr first);
    NBStateMachince(const NBStateMachince&) = delete;
    NBStateMachince& operator=(const NBStateMachince&) = delete;
    ~NBStateMachince() override;

    void RegState(const NBStatePtr& state);
    void Breathe();
    bool OnEvent(int event, ValueSpan arguments = {}) { return m_curState->OnEvent(event, arguments); }
    /// Asked for while a switch runs, it follows once that one is complete.
    void TranslateToState(int id, ValueSpan arguments = {});
    void RevertToPreState();

    const NBStatePtr& CurrentState() const { return m_curState; }
    Signal<NBStatePtr>& ExitSignal() { return getSignal<NBStatePtr>("ExitSignal"); }
    Signal<NBStatePtr>& EnterSignal() { return getSignal<NBStatePtr>("EnterSignal"); }

private:
    struct Pending {
        int id;
        ValueList arguments;
    };

    void Switch(const NBStatePtr& next, ValueSpan arguments);

    std::map<int, NBStatePtr> m_states;
    NBStatePtr m_preState;
    NBStatePtr m_curState;
    std::deque<Pending> m_pending;
    bool m_switching = false;
};

} // namespace Nimbus
