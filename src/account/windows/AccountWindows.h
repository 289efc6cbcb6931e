#pragma once

#include "account/MartenPlatformService.h"
#include "base/Value.h"
#include "framework/signals/Signal.h"
#include "login/WindowParts.h"
#include "platform/core/Object.h"

#include <memory>
#include <string>

namespace Nimbus {

class Entity;
class MWLoginInfo;
class NBButton;
class NBInputField;
class NBText;
class NBToggle;
class UIManager;
class UIView;

/// What the account windows share: opening and closing each other by their views, wiring a control to a signal of
/// the window's set, and taking a successful login.
namespace AccountWindows {

using View = std::shared_ptr<UIView> UIManager::*;

/// On the popup layer, on top, with UI flag 0; nothing when the UI has not made that view.
void Open(View view, Value data = {});
/// Without destroying it; nothing when it is not open.
void Close(View view);

/// The button's click raises the signal, for as long as both live.
void OnClick(const Ref<NBButton>& button, Signal<>& signal);
/// Every change of the toggle raises the signal with its new state.
void OnChange(const Ref<NBToggle>& toggle, Signal<bool>& signal);

std::string TextOf(const Ref<NBInputField>& input);
void SetText(const Ref<NBInputField>& input, const std::string& text);
void Clear(const Ref<NBInputField>& input);
/// Whatever the layout says, the field shows stars.
void Mask(const Ref<NBInputField>& input);
void SetText(const Ref<NBText>& label, const std::string& text);
using Nimbus::Show;

/// The code button's countdown: the seconds left followed by "S", or the button free again with its own label.
void ShowCountdown(const Ref<NBButton>& button, const Ref<NBText>& label, std::uint32_t secondsLeft);

/// A notification that hands the reply to the mediator's handler, for as long as the mediator lives.
template <class Mediator>
MWNotification Calls(Mediator& mediator,
                     void (Mediator::*handler)(const std::string&, const std::shared_ptr<MWWebResponse>&)) {
    const std::weak_ptr<Mediator> self = std::static_pointer_cast<Mediator>(mediator.shared_from_this());
    return [self, handler](const std::string& error, const std::shared_ptr<MWWebResponse>& reply) {
        if (const std::shared_ptr<Mediator> alive = self.lock()) {
            ((*alive).*handler)(error, reply);
        }
    };
}

/// The user centre takes the reply's token and record, the front reports the success to the SDK bridge, and the
/// login-type window and `window` make way for the welcome window with its tip.
void AcceptLogin(const MWWebResponse_Login& reply, View window);
/// The reply's message as a tip, and the failure to the front.
void RefuseLogin(const MWWebResponse& reply);

} // namespace AccountWindows

} // namespace Nimbus
