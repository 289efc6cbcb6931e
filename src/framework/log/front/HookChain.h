#pragma once

#include "base/Delegate.h"

#include <memory>
#include <mutex>
#include <vector>

namespace Nimbus {

/// Delegates that any thread may add, remove and call. They run outside the lock, so they may log or change the chain.
template <class Hook>
class HookChain {
public:
    void Add(Hook hook) {
        Edit([&](Hooks& hooks) { hooks.push_back(std::move(hook)); });
    }

    /// A call that another thread has begun may still be running when this returns.
    void Remove(const Hook& hook) {
        Edit([&](Hooks& hooks) { std::erase(hooks, hook); });
    }

    template <class... Args>
    void operator()(const Args&... arguments) const {
        std::unique_lock lock(m_mutex);
        const auto hooks = m_hooks;
        lock.unlock();
        if (!hooks) {
            return;
        }
        for (const Hook& hook : *hooks) {
            hook.CallUnpinned(arguments...);
        }
    }

private:
    using Hooks = std::vector<Hook>;

    template <class Change>
    void Edit(Change change) {
        const std::lock_guard lock(m_mutex);
        Hooks hooks = m_hooks ? *m_hooks : Hooks();
        change(hooks);
        m_hooks = std::make_shared<const Hooks>(std::move(hooks));
    }

    mutable std::mutex m_mutex;
    std::shared_ptr<const Hooks> m_hooks;
};

} // namespace Nimbus
