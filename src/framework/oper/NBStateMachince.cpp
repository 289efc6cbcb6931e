#include "framework/oper/NBStateMachince.h"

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
    const auto next = m_states.find(id);
    if (next == m_states.end()) {
        LogSystem::Error("NBStateMachince, 切换状态时没有找到目标状态 {0}", id);
        return;
    }
    const auto pinned = weak_from_this().lock();
    m_curState->Exit();
    ExitSignal().Dispatch(m_curState);
    m_preState = std::exchange(m_curState, next->second);
    m_curState->Enter(arguments);
    EnterSignal().Dispatch(m_curState);
}

void NBStateMachince::RevertToPreState() {
    if (m_preState) {
        TranslateToState(m_preState->ID);
    }
}

} // namespace Nimbus
