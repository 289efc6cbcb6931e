#include "framework/log/front/LogSystem.h"

namespace Nimbus {

constinit LogSystem::Hooks LogSystem::OnOutput;

void LogSystem::Hooks::Add(LogSystemOutputDelegation hook) {
    const std::lock_guard lock(m_mutex);
    Chain chain = m_chain ? *m_chain : Chain();
    chain.push_back(std::move(hook));
    m_chain = std::make_shared<const Chain>(std::move(chain));
}

void LogSystem::Hooks::Remove(const LogSystemOutputDelegation& hook) {
    const std::lock_guard lock(m_mutex);
    Chain chain = m_chain ? *m_chain : Chain();
    std::erase(chain, hook);
    m_chain = std::make_shared<const Chain>(std::move(chain));
}

void LogSystem::Output(Log_Type type, std::string_view format, ValueSpan arguments) {
    // Hooks run outside the lock, so they may log or change the chain.
    std::unique_lock lock(OnOutput.m_mutex);
    const auto chain = OnOutput.m_chain;
    lock.unlock();
    if (!chain) {
        return;
    }
    for (const LogSystemOutputDelegation& hook : *chain) {
        hook.CallUnpinned(type, format, arguments);
    }
}

} // namespace Nimbus
