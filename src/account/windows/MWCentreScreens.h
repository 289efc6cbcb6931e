#pragma once

#include "framework/mvc/Mediator.h"
#include "framework/signals/Signal.h"
#include "ui/framework/windows/UIManager.h"

#include <memory>
#include <optional>
#include <string>

namespace Nimbus {

class Entity;
class MWWebResponse;
class NBButton;

/// What the user-centre windows share beyond `AccountWindows`: buttons that only raise a signal of a set they keep
/// alive, and a mediator that listens while its window is open.
namespace MWScreens {

/// The button raises the signal, which the window's signal set keeps alive.
void Raise(const Ref<NBButton>& button, const std::shared_ptr<Signal<>>& signal);
/// A signal of the set as a share in it, for `Raise`.
template <class Set>
std::shared_ptr<Signal<>> Share(const std::shared_ptr<Set>& set, Signal<>& (Set::*signal)()) {
    return std::shared_ptr<Signal<>>(set, &((*set).*signal)());
}
/// The account-entry and bind windows show a transfer error once more, after the request's own tip.
void TipTransferError(const std::string& error);
/// A registration check's answer: whether the account is registered, or nothing once a transfer error or the
/// server's refusal has been shown.
std::optional<bool> IsRegistered(const std::string& error, const std::shared_ptr<MWWebResponse>& reply);
/// A copy of an item template under the parent, at scale 1 with no rotation, its local position kept but for z 0,
/// and switched on.
Entity& CopyItem(const Entity& item, Entity& parent);

} // namespace MWScreens

/// A mediator of one account window: it holds the window in `m_View` and drops its listeners when the window leaves
/// the stage, so that a closed window's controls reach no handler.
template <class Window>
class MWScreenMediator : public Mediator {
public:
    void OnRemove() override { m_listener.reset(); }

    Ref<Window> m_View;

protected:
    /// The window that entered the stage, with a fresh owner for the listeners; null, logged, for another kind.
    Window* Attach();

    template <class... Args, class Function>
    void Listen(Signal<Args...>& signal, Function function) {
        signal.AddListener({m_listener.get(), std::move(function)});
    }

private:
    struct Listener final : Trackable {};
    std::unique_ptr<Listener> m_listener;
};

void ReportWrongView(const char* windowName);

template <class Window>
Window* MWScreenMediator<Window>::Attach() {
    m_View = dynamic_cast<Window*>(viewComponet());
    m_listener = std::make_unique<Listener>();
    if (!m_View) {
        ReportWrongView(Window::DisplayName);
        return nullptr;
    }
    return m_View.Get();
}

} // namespace Nimbus
