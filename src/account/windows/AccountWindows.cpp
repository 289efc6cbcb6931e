/*
 * Gives the account windows their common steps: opening and closing views, passing control events
 * on to signals, reading and writing text, and finishing a login. A view is named by a pointer to
 * a UIManager member, so the object behind it is looked up at the moment of the call. The helpers
 * for views and controls test for null first, so callers can pass unset references without
 * checking.
 */
#include "account/windows/AccountWindows.h"

#include "account/MartenPlatform.h"
#include "account/MartenPlatformModel.h"
#include "platform/core/Entity.h"
#include "ui/framework/controls/NBButton.h"
#include "ui/framework/controls/NBInputField.h"
#include "ui/framework/controls/NBText.h"
#include "ui/framework/controls/NBToggle.h"
#include "ui/framework/windows/NBWindowManager.h"
#include "ui/framework/windows/UIManager.h"

namespace Nimbus::AccountWindows {

namespace {

constexpr char CodeButtonText[] = "{180032}";

} // namespace

void Open(View view, Value data) {
    if (const UIViewPtr& made = UIManager::instance().*view) {
        NBWindowManager::instance().Open(*made, std::move(data));
    }
}

void Close(View view) {
    if (const UIViewPtr& made = UIManager::instance().*view) {
        NBWindowManager::instance().Close(*made);
    }
}

void OnClick(const Ref<NBButton>& button, Signal<>& signal) {
    if (button) {
        // The click handler is assigned and so replaces an earlier one, whereas OnChange adds its
        // delegate to the toggle's list.
        button->onClickFunc = Action(&signal, [&signal] { signal.Dispatch(); });
    }
}

void OnChange(const Ref<NBToggle>& toggle, Signal<bool>& signal) {
    if (toggle) {
        toggle->onChanged.Add(Delegate<void(bool)>(&signal, [&signal](bool isOn) { signal.Dispatch(isOn); }));
    }
}

std::string TextOf(const Ref<NBInputField>& input) {
    return input ? input->GetText() : std::string();
}

void SetText(const Ref<NBInputField>& input, const std::string& text) {
    if (input) {
        input->SetText(text);
    }
}

void Clear(const Ref<NBInputField>& input) {
    SetText(input, "");
}

void Mask(const Ref<NBInputField>& input) {
    if (input) {
        input->masked = true;
    }
}

void SetText(const Ref<NBText>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

void ShowCountdown(const Ref<NBButton>& button, const Ref<NBText>& label, std::uint32_t secondsLeft) {
    // With 59 seconds left the button is disabled and the label reads "59S"; at 0 the button is
    // enabled and the label gets its usual text back.
    const bool counting = secondsLeft > 0;
    if (button) {
        button->SetInteractable(!counting);
    }
    SetText(label, counting ? std::to_string(secondsLeft) + "S" : CodeButtonText);
}

void AcceptLogin(const MWWebResponse_Login& reply, View window) {
    MWUserCenter& userCenter = MartenPlatformModel::instance().userCenter;
    // The user centre takes the token and the record before OnLogin runs, so anything that call
    // triggers can already read them there.
    userCenter.SetToken(reply.token);
    userCenter.Login(reply.loginInfo);
    MartenPlatform::Instance().OnLogin(MartenPlatform::MWStatusCode::kSuccess, reply.token, reply.accountid);
    Close(&UIManager::eMWLoginType);
    Close(window);
    Open(&UIManager::eMWWelcomeUI, true);
}

void RefuseLogin(const MWWebResponse& reply) {
    MartenPlatform::PopTip(reply.msg);
    MartenPlatform::Instance().OnLogin(MartenPlatform::MWStatusCode::kFail, "", "");
}

} // namespace Nimbus::AccountWindows
