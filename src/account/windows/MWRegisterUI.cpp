/*
 * Drives the registration window in two halves: the window lays itself out and polls its inputs
 * each frame, and its mediator turns the window's signals into requests, and the replies into
 * tips, a further request or a change of window. Both halves read the login type and the entered
 * account from the shared MartenPlatformModel, so these must be set before the window is laid out.
 * A phone number takes one request, a login with its code. An e-mail address takes two, a
 * registration and then, from its reply, a login. Both paths end in Login_WebCall.
 */
#include "account/windows/MWRegisterUI.h"

#include "account/MartenPlatform.h"
#include "account/MartenPlatformModel.h"
#include "account/MartenPlatformService.h"
#include "account/windows/AccountWindows.h"
#include "framework/log/Log.h"
#include "platform/core/Entity.h"
#include "platform/core/Fields.h"
#include "ui/framework/controls/NBButton.h"
#include "ui/framework/controls/NBInputField.h"
#include "ui/framework/controls/NBText.h"
#include "ui/framework/controls/NBToggle.h"
#include "ui/framework/windows/UIManager.h"

namespace Nimbus {

namespace {

MartenPlatformModel& Model() {
    return MartenPlatformModel::instance();
}

// Read afresh at each use and kept nowhere in the window, so the layout, the per-frame checks and
// the requests follow the model's current type.
MWLoginType CurrentType() {
    return Model().loginTypeData.m_curLoginType;
}

} // namespace

void MWRegisterUI::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Add("m_VerNumText", &MWRegisterUI::m_VerNumText);
    fields.Add("m_VerCodeBtnText", &MWRegisterUI::m_VerCodeBtnText);
    fields.Add("m_VerMailBtnText", &MWRegisterUI::m_VerMailBtnText);
    fields.Add("m_CloseBtn", &MWRegisterUI::m_CloseBtn);
    fields.Add("m_ReturnBtn", &MWRegisterUI::m_ReturnBtn);
    fields.Add("m_VerCodeBtn", &MWRegisterUI::m_VerCodeBtn);
    fields.Add("m_VerMailBtn", &MWRegisterUI::m_VerMailBtn);
    fields.Add("m_LoginBtn", &MWRegisterUI::m_LoginBtn);
    fields.Add("m_ProtocolBtn", &MWRegisterUI::m_ProtocolBtn);
    fields.Add("m_VerCodeInput", &MWRegisterUI::m_VerCodeInput);
    fields.Add("m_VerMailInput", &MWRegisterUI::m_VerMailInput);
    fields.Add("phone", &MWRegisterUI::phone);
    fields.Add("mail", &MWRegisterUI::mail);
    fields.Add("m_AgreeToggle", &MWRegisterUI::m_AgreeToggle);
}

void MWRegisterUI::onStart() {
    BaseWindow::onStart();
    MWRegisterSignal& signals = *m_signals;
    if (m_AgreeToggle) {
        Signal<>& agree = signals.onAgreeClick();
        // The toggle's new state is dropped, as the listener reads the toggle itself. The lambda
        // keeps a reference to the signal, so the signal set, which the window holds in m_signals,
        // has to stay alive as long as the toggle can call it.
        m_AgreeToggle->onChanged.Add(Delegate<void(bool)>(&agree, [&agree](bool /*isOn*/) { agree.Dispatch(); }));
    }
    AccountWindows::OnClick(m_VerCodeBtn, signals.onVerCodeClick());
    AccountWindows::OnClick(m_LoginBtn, signals.onLoginClick());
    AccountWindows::OnClick(m_ReturnBtn, signals.onReturnClick());
    AccountWindows::OnClick(m_CloseBtn, signals.onCloseClick());
    AccountWindows::OnClick(m_ProtocolBtn, signals.onProtocolClick());
    // This input takes the new password of an e-mail account, not a code: CheckMailRegistState and
    // OnLoginClick both read it as the password.
    AccountWindows::Mask(m_VerMailInput);
}

void MWRegisterUI::SetData(Value value) {
    BaseWindow::SetData(std::move(value));
    OnViewInitialized();
}

// Shows one of the two input groups and the account under a string-table prefix: for the phone
// number 123 the text becomes "{180043}123". Another login type leaves the groups and the text as
// they were.
void MWRegisterUI::OnViewInitialized() {
    const MWAccEnterData& entered = Model().accEnterData;
    switch (CurrentType()) {
    case MWLoginType::kPhone:
        AccountWindows::Show(mail, false);
        AccountWindows::Show(phone, true);
        AccountWindows::SetText(m_VerNumText, "{" + std::to_string(PhoneAccountText) + "}" + entered.phoneNum);
        break;
    case MWLoginType::kMail:
        AccountWindows::Show(mail, true);
        AccountWindows::Show(phone, false);
        AccountWindows::SetText(m_VerNumText, "{" + std::to_string(MailAccountText) + "}" + entered.mailNum);
        break;
    default:
        break;
    }
}

void MWRegisterUI::OnLoginEnable(bool enable) {
    if (m_LoginBtn) {
        m_LoginBtn->SetInteractable(enable);
    }
}

bool MWRegisterUI::IsAgreed() const {
    // A missing toggle counts as not agreed, so the register button then stays off.
    return m_AgreeToggle && m_AgreeToggle->IsOn();
}

void MWRegisterUI::CheckPhoneRegistState() {
    // Whether the code is right is left to the login's reply; here it only has to be non-empty.
    OnLoginEnable(IsAgreed() && !AccountWindows::TextOf(m_VerCodeInput).empty());
}

void MWRegisterUI::CheckPhoneCodeReset() {
    // The waiting time comes from the model, not from the window: OnPhoneSendCode starts it and a
    // refusal in PhoneCode_WebCall clears it, and the button follows on the next frame.
    AccountWindows::ShowCountdown(m_VerCodeBtn, m_VerCodeBtnText, Model().registData.GetPhoneCodeWaitTime());
}

void MWRegisterUI::CheckMailRegistState() {
    const std::string password = AccountWindows::TextOf(m_VerMailInput);
    // The password must also pass IsPw before it can be sent, so an ill-formed one keeps the
    // button off.
    OnLoginEnable(IsAgreed() && !password.empty() && MartenPlatformTools::IsPw(password));
}

// The inputs have no change listener here, so the button's state is worked out again each frame.
// Only the phone type has a countdown to show.
void MWRegisterUI::onUpdate() {
    BaseWindow::onUpdate();
    switch (CurrentType()) {
    case MWLoginType::kPhone:
        CheckPhoneRegistState();
        CheckPhoneCodeReset();
        break;
    case MWLoginType::kMail:
        CheckMailRegistState();
        break;
    default:
        break;
    }
}

void MWRegisterMediator::OnRegister() {
    // Without a window there are no signals to listen to, and the mediator stays idle.
    MWRegisterUI* window = Attach();
    if (!window) {
        return;
    }
    MWRegisterSignal& signals = *window->registerSignal();
    Listen(signals.onAgreeClick(), [this] { OnAgreeClick(); });
    Listen(signals.onVerCodeClick(), [this] { OnPhoneSendCode(); });
    Listen(signals.onVerMailClick(), [this] { OnMailSendCode(); });
    Listen(signals.onLoginClick(), [this] { OnLoginClick(); });
    Listen(signals.onReturnClick(), [this] { OnReturnClick(); });
    Listen(signals.onCloseClick(), [this] { OnCloseClick(); });
}

void MWRegisterMediator::OnAgreeClick() {
    if (m_View) {
        // Answers the toggle at once from its state alone. The window's next onUpdate decides
        // again with the input included, so that check has the last word for both login types.
        m_View->OnLoginEnable(m_View->m_AgreeToggle && m_View->m_AgreeToggle->IsOn());
    }
}

void MWRegisterMediator::OnPhoneSendCode() {
    // The cooldown starts with the request and not with its reply, so the button already counts
    // down while the answer is under way.
    Model().registData.ResetPhoneCodeGetTime();
    MartenPlatformService::instance().SendGetVerificationCode_phone(
        MWPhoneVerificationCodeData(Model().accEnterData.phoneNum, MartenPlatform::GetGameId()),
        AccountWindows::Calls(*this, &MWRegisterMediator::PhoneCode_WebCall));
}

// The replies of a transfer error are null, and the request has shown the error.
void MWRegisterMediator::PhoneCode_WebCall(const std::string& /*error*/, const std::shared_ptr<MWWebResponse>& reply) {
    // The cast gives null both for a null reply and for one of another type, so a single test
    // covers the two.
    const auto answer = std::dynamic_pointer_cast<MWWebResponse_PhoneCode>(reply);
    if (!answer) {
        return;
    }
    if (answer->IsSendSucc()) {
        MartenPlatform::PopTip(MartenPlatformTools::GetConfigStr(PhoneCodeSentText));
        return;
    }
    MartenPlatform::PopTip(answer->msg);
    // No code is on its way after a refusal, so the cooldown is dropped and the user may ask
    // again.
    Model().registData.ClearPhoneCodeWaitTime();
}

void MWRegisterMediator::OnMailSendCode() {
    Model().registData.ResetMailCodeGetTime();
    MartenPlatformService::instance().SendGetMailCode(
        MWCode_Mail(Model().accEnterData.mailNum, MartenPlatform::GetGameId()),
        AccountWindows::Calls(*this, &MWRegisterMediator::MailCode_WebCall));
}

void MWRegisterMediator::MailCode_WebCall(const std::string& /*error*/, const std::shared_ptr<MWWebResponse>& reply) {
    // A refused mail code leaves its countdown running.
    const auto answer = std::dynamic_pointer_cast<MWWebResponse_MailCode>(reply);
    if (!answer) {
        return;
    }
    MartenPlatform::PopTip(answer->IsSucc() ? MartenPlatformTools::GetConfigStr(MailCodeSentText) : answer->msg);
}

// Called straight from the button for a phone and from WebCall_Regist for an e-mail address; the
// answer to either comes to Login_WebCall.
void MWRegisterMediator::SendLogin(const MWUserLogin& request) {
    MartenPlatformService::instance().SendLogin_User(request,
                                                     AccountWindows::Calls(*this, &MWRegisterMediator::Login_WebCall));
}

void MWRegisterMediator::OnLoginClick() {
    if (!m_View) {
        return;
    }
    const MWAccEnterData& entered = Model().accEnterData;
    const std::string gameId = MartenPlatform::GetGameId();
    switch (CurrentType()) {
    case MWLoginType::kPhone:
        // Marked before any reply, so that the login below carries the flag.
        MartenPlatformModel::SetIsNewRegist(entered.phoneNum, true);
        // The password stays empty and the code takes its place. The e-mail login in
        // WebCall_Regist does the reverse, with a password and an empty code.
        SendLogin(MWUserLogin(entered.phoneNum, "", AccountWindows::TextOf(m_View->m_VerCodeInput), gameId,
                              MWLoginType::kPhone));
        break;
    case MWLoginType::kMail:
        MartenPlatformService::instance().SendUserRegist(
            MWUserRegist(entered.mailNum, AccountWindows::TextOf(m_View->m_VerMailInput), gameId, MWLoginType::kMail),
            AccountWindows::Calls(*this, &MWRegisterMediator::WebCall_Regist));
        break;
    default:
        break;
    }
}

void MWRegisterMediator::WebCall_Regist(const std::string& /*error*/, const std::shared_ptr<MWWebResponse>& reply) {
    const auto regist = std::dynamic_pointer_cast<MWWebResponse_UserRegist>(reply);
    if (!regist) {
        return;
    }
    if (!regist->bSucc) {
        MartenPlatform::PopTip(regist->msg);
        return;
    }
    // The login below needs the account and password that were registered. They come from this
    // record and not from the window, whose input may have changed or gone since the request.
    if (!regist->loginInfo) {
        Log::Write(LogLevel::ERROR, "A registration reply came without its request's record");
        return;
    }
    const MWLoginInfo& record = *regist->loginInfo;
    // Set before the login is sent, in the same order as for a phone number.
    if (regist->isNew == 1) {
        MartenPlatformModel::SetIsNewRegist(record.account, true);
    }
    SendLogin(MWUserLogin(record.account, record.password, "", MartenPlatform::GetGameId(), MWLoginType::kMail));
    MartenPlatform::ReportRegistration(regist->accountid);
}

void MWRegisterMediator::Login_WebCall(const std::string& /*error*/, const std::shared_ptr<MWWebResponse>& reply) {
    const auto login = std::dynamic_pointer_cast<MWWebResponse_Login>(reply);
    if (!login) {
        return;
    }
    if (!login->loginSuccess) {
        AccountWindows::RefuseLogin(*login);
        return;
    }
    // The window may be gone when the reply arrives, but the login still has to be accepted.
    if (m_View) {
        AccountWindows::Clear(m_View->m_VerCodeInput);
        AccountWindows::Clear(m_View->m_VerMailInput);
    }
    AccountWindows::AcceptLogin(*login, &UIManager::eMWRegister);
    // A phone number is registered by the login itself, so its registration can be reported only
    // here; that of an e-mail address is reported in WebCall_Regist.
    if (login->isNew == 1) {
        MartenPlatform::ReportRegistration(login->accountid);
    }
}

void MWRegisterMediator::OnReturnClick() {
    AccountWindows::Close(&UIManager::eMWRegister);
    AccountWindows::Open(&UIManager::eMWAccountEnter);
}

void MWRegisterMediator::OnCloseClick() {
    AccountWindows::Close(&UIManager::eMWRegister);
}

} // namespace Nimbus
