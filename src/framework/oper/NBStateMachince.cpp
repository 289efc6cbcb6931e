#include "framework/oper/NBStateMachince.h"

#include "base/ScopeExit.h"
#include "framework/log/front/LogSystem.h"
#include "platform/core/Time.h"

namespace Nimbus {

NBStateMachince::NBStateMachince(NBStatePtr first) : m_curState(std::move(first)) {
    RegState(m_curState);
    m_curState->Enter({});
}

NBStateMachince::~NBStateMachince() {
    for (const auto& [id, state] : m_states) {
        if (state->machine == this) {
            state->machine = nullptr;
        }
    }
}

void NBStateMachince::RegState(const NBStatePtr& state) {
    if (!state) {
        throw std::invalid_argument("no state to register");
    }
    if (!m_states.emplace(state->ID, state).second) {
        LogSystem::Error("NBStateMachince, 重复注册状态 {0}", state->ID);
        return;
    }
    state->machine = this;
}

void NBStateMachince::Breathe() {
    m_curState->Breathe(Time::Delta());
}

void NBStateMachince::TranslateToState(int id, ValueSpan arguments) {
    if (!m_states.contains(id)) {
        LogSystem::Error("NBStateMachince, 切换状态时没有找到目标状态 {0}", id);
        return;
    }
    m_pending.push_back({id, ValueList(arguments.begin(), arguments.end())});
    // A switch asked for by a hook or a listener of the running one waits until that is complete, so that each state
    // that was entered is exited once, and the signals name the states that really leave and arrive.
    if (m_switching) {
        return;
    }
    const auto pinned = weak_from_this().lock();
    m_switching = true;
    const ScopeExit done([this] {
        m_switching = false;
        m_pending.clear();
    });
    while (!m_pending.empty()) {
        const Pending next = std::move(m_pending.front());
        m_pending.pop_front();
        Switch(m_states.at(next.id), next.arguments);
    }
}

void NBStateMachince::Switch(const NBStatePtr& next, ValueSpan arguments) {
    m_curState->Exit();
    ExitSignal().Dispatch(m_curState);
    m_preState = std::exchange(m_curState, next);
    m_curState->Enter(arguments);
    EnterSignal().Dispatch(m_curState);
}

void NBStateMachince::RevertToPreState() {
    if (m_preState) {
        TranslateToState(m_preState->ID);
    }
}

} // namespace Nimbus
