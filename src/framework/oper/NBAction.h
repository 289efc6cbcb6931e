/*
 * Wraps a delegate and its stored arguments behind a call without parameters, so that holders such
 * as FunctionOper need not know the signature; a group calls several in the order added.
 */
#pragma once

#include "base/Delegate.h"
#include "base/Shared.h"

#include <tuple>
#include <vector>

namespace Nimbus {

class IAction : public Shared {
public:
    virtual void Invoke() = 0;
};

/// A callable with its arguments.
template <class... Args>
class NBAction final : public IAction {
public:
    explicit NBAction(Delegate<void(Args...)> action, Args... arguments)
        : m_action(std::move(action)), m_arguments(std::move(arguments)...) {}

    // The arguments stay stored, so the action can be invoked repeatedly.
    void Invoke() override { std::apply(m_action, m_arguments); }

private:
    Delegate<void(Args...)> m_action;
    std::tuple<Args...> m_arguments;
};

using NBFunc = NBAction<>;

class NBActionGroup final : public IAction {
public:
    NBActionGroup& Add(std::shared_ptr<IAction> handler) {
        if (handler) {
            m_handlers.push_back(std::move(handler));
        }
        return *this;
    }

    void Invoke() override {
        // Indexed, with the size read anew, because a handler may add to the group while it runs;
        // the added one runs in the same pass.
        for (std::size_t i = 0; i < m_handlers.size(); ++i) {
            m_handlers[i]->Invoke();
        }
    }

private:
    std::vector<std::shared_ptr<IAction>> m_handlers;
};

} // namespace Nimbus
