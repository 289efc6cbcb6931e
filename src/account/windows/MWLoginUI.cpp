/*
 * Logs a phone or mail account in by password or by verification code. Two values in the shared
 * model steer it: the login type, chosen in an earlier window, and the password type, set by the
 * two toggles here. Together they decide which input group shows, which fields are read and what
 * is sent. The account number or address also comes from the model and is only displayed here. The
 * code cooldowns live in the model too, and the window reads them on each update to refresh the
 * send button.
 */
#include "account/windows/MWLoginUI.h"

#include "account/MartenPlatform.h"
#include "account/MartenPlatformModel.h"
#include "account/MartenPlatformService.h"
#include "account/windows/AccountWindows.h"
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

// The two code replies name their success test differently. These overloads give SendCode one name
// for both, chosen by the reply type at compile time.
bool IsSent(const MWWebResponse_PhoneCode& reply) {
    return reply.IsSendSucc();
}

bool IsSent(const MWWebResponse_MailCode& reply) {
    return reply.IsSucc();
}

} // namespace

void MWLoginUI::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Add("m_LoginBtn", &MWLoginUI::m_LoginBtn);
    fields.Add("m_RetrunBtn", &MWLoginUI::m_RetrunBtn);
    fields.Add("m_CloseBtn", &MWLoginUI::m_CloseBtn);
    fields.Add("m_GetPhoneCodeBtn", &MWLoginUI::m_GetPhoneCodeBtn);
    fields.Add("m_GetMailCodeBtn", &MWLoginUI::m_GetMailCodeBtn);
    fields.Add("m_PasswordToggle", &MWLoginUI::m_PasswordToggle);
    fields.Add("m_VerCodeToggle", &MWLoginUI::m_VerCodeToggle);
    fields.Add("m_PhoneNum", &MWLoginUI::m_PhoneNum);
    fields.Add("m_PhonePassword", &MWLoginUI::m_PhonePassword);
    fields.Add("m_PhoneVerCode", &MWLoginUI::m_PhoneVerCode);
    fields.Add("m_MailPassword", &MWLoginUI::m_MailPassword);
    fields.Add("m_MailVerCode", &MWLoginUI::m_MailVerCode);
    fields.Add("phonePWNode", &MWLoginUI::phonePWNode);
    fields.Add("phoneVerNode", &MWLoginUI::phoneVerNode);
    fields.Add("mailPWNode", &MWLoginUI::mailPWNode);
    fields.Add("mailVerNode", &MWLoginUI::mailVerNode);
    fields.Add("m_PhoneCodeNum", &MWLoginUI::m_PhoneCodeNum);
    fields.Add("m_MailCodeNum", &MWLoginUI::m_MailCodeNum);
}

void MWLoginUI::onStart() {
    BaseWindow::onStart();
    MWLoginSignal& signals = *m_signals;
    AccountWindows::OnClick(m_LoginBtn, signals.OnLoginClick());
    AccountWindows::OnClick(m_RetrunBtn, signals.OnReturnClick());
    AccountWindows::OnClick(m_CloseBtn, signals.OnCloseClick());
    AccountWindows::OnClick(m_GetPhoneCodeBtn, signals.OnSendCodeClick());
    AccountWindows::OnClick(m_GetMailCodeBtn, signals.OnMailSendCodeClick());
    // Despite its name, this signal carries the password toggle, for mail logins as well as phone
    // logins.
    AccountWindows::OnChange(m_PasswordToggle, signals.OnPhoneClick());
    AccountWindows::OnChange(m_VerCodeToggle, signals.OnVerCodeClick());
    // Only the password fields are masked; the code fields are not.
    AccountWindows::Mask(m_PhonePassword);
    AccountWindows::Mask(m_MailPassword);
}

void MWLoginUI::onUpdate() {
    BaseWindow::onUpdate();
    const MWLoginData& data = Model().loginData;
    // Only the countdown of the current login type is refreshed. The waiters belong to the model
    // and not to the window, so a cooldown goes on while the window is closed.
    switch (Model().loginTypeData.m_curLoginType) {
    case MWLoginType::kPhone:
        AccountWindows::ShowCountdown(m_GetPhoneCodeBtn, m_PhoneCodeNum, data.phoneCodeWaiter.GetWaitTime());
        break;
    case MWLoginType::kMail:
        AccountWindows::ShowCountdown(m_GetMailCodeBtn, m_MailCodeNum, data.mailCodeWaiter.GetWaitTime());
        break;
    default:
        break;
    }
}

void MWLoginMediator::OnRegister() {
    MWLoginUI* window = Attach();
    if (!window) {
        return;
    }
    MWLoginSignal& signals = *window->loginSignal();
    Listen(signals.OnLoginClick(), [this] { OnLoginClick(); });
    Listen(signals.OnReturnClick(), [this] { OnReturnClick(); });
    Listen(signals.OnCloseClick(), [this] { OnCloseClick(); });
    Listen(signals.OnSendCodeClick(), [this] { OnSendCodeClick(); });
    Listen(signals.OnMailSendCodeClick(), [this] { OnMailSendCodeClick(); });
    Listen(signals.OnPhoneClick(), [this](bool isOn) { OnPhoneToggleClick(isOn); });
    Listen(signals.OnVerCodeClick(), [this](bool isOn) { OnVerCodeToggleClick(isOn); });
    // This is a reference, so the assignment below writes to the model. A choice of password or
    // code made earlier is kept, and only an unset mode falls back to password.
    MWPasswordType& mode = Model().loginData.m_curPasswordType;
    if (mode == MWPasswordType::kInvalid || mode == MWPasswordType::kNone) {
        mode = MWPasswordType::kPassword;
    }
    // The layout depends on the mode, so it is brought up to date only after the default is in
    // place.
    UpdateLayout();
}

void MWLoginMediator::UpdateLayout() {
    if (!m_View) {
        return;
    }
    MWLoginUI& view = *m_View;
    // All four groups are hidden first, so that at most one shows afterwards, whichever was
    // visible before.
    for (const Ref<Entity>& group : {view.phonePWNode, view.phoneVerNode, view.mailPWNode, view.mailVerNode}) {
        AccountWindows::Show(group, false);
    }
    const MWLoginType type = Model().loginTypeData.m_curLoginType;
    // For a type other than phone or mail the groups stay hidden, and the toggles and the label
    // are left untouched.
    if (type != MWLoginType::kPhone && type != MWLoginType::kMail) {
        return;
    }
    const bool phone = type == MWLoginType::kPhone;
    const bool byPassword = Model().loginData.m_curPasswordType == MWPasswordType::kPassword;
    // For example, a phone login by code has phone true and byPassword false, which picks
    // phoneVerNode; a mail login by password picks mailPWNode.
    const Ref<Entity>& shown =
        phone ? (byPassword ? view.phonePWNode : view.phoneVerNode) : (byPassword ? view.mailPWNode : view.mailVerNode);
    AccountWindows::Show(shown, true);
    // The toggle that goes on comes first, so that a group never has none on.
    const Ref<NBToggle>& on = byPassword ? view.m_PasswordToggle : view.m_VerCodeToggle;
    const Ref<NBToggle>& off = byPassword ? view.m_VerCodeToggle : view.m_PasswordToggle;
    if (on) {
        on->SetOn(true);
    }
    if (off) {
        off->SetOn(false);
    }
    const MWAccEnterData& entered = Model().accEnterData;
    // The text id stands in braces right before the account: an id of 12 and the number 555 would
    // give "{12}555".
    const std::string label = phone ? "{" + std::to_string(PhoneAccountText) + "}" + entered.phoneNum
                                    : "{" + std::to_string(MailAccountText) + "}" + entered.mailNum;
    AccountWindows::SetText(view.m_PhoneNum, label);
}

void MWLoginMediator::OnPhoneToggleClick(bool isOn) {
    // Moving from one toggle to the other can report two changes, one on and one off. Only the
    // toggle that goes on may set the mode; otherwise the one that goes off could set it back.
    if (!isOn) {
        return;
    }
    Model().loginData.m_curPasswordType = MWPasswordType::kPassword;
    UpdateLayout();
}

void MWLoginMediator::OnVerCodeToggleClick(bool isOn) {
    if (!isOn) {
        return;
    }
    Model().loginData.m_curPasswordType = MWPasswordType::kVerification;
    UpdateLayout();
}

// Shared by the phone and mail codes: the reply type selects the IsSent overload, and the member
// pointer selects the waiter. The cooldown starts before the request goes out, so it covers the
// wait for the reply as well.
template <class Reply, class Send>
void MWLoginMediator::SendCode(MWWaiter MWLoginData::* waiter, std::uint32_t sentText, Send send) {
    (Model().loginData.*waiter).RetsetNextActiveTime();
    // The closure captures no mediator and finds the waiter through the model, so the reply can
    // arrive after the window has closed.
    send([waiter, sentText](const std::string& /*error*/, const std::shared_ptr<MWWebResponse>& reply) {
        // A transfer error comes with no reply and has been shown; the cooldown runs on.
        const auto answer = std::dynamic_pointer_cast<Reply>(reply);
        if (!answer) {
            return;
        }
        if (IsSent(*answer)) {
            MartenPlatform::PopTip(MartenPlatformTools::GetConfigStr(sentText));
            return;
        }
        // A refusal ends the cooldown early, so the player need not wait it out before asking
        // again. After a success it runs its full time.
        MartenPlatform::PopTip(answer->msg);
        (Model().loginData.*waiter).Clear();
    });
}

void MWLoginMediator::OnSendCodeClick() {
    const MWPhoneVerificationCodeData request(Model().accEnterData.phoneNum, MartenPlatform::GetGameId());
    // Capturing the request by reference is enough, because SendCode calls this function before it
    // returns. Only the closure passed in as done outlives the call.
    SendCode<MWWebResponse_PhoneCode>(&MWLoginData::phoneCodeWaiter, PhoneCodeSentText, [&](MWNotification done) {
        MartenPlatformService::instance().SendGetVerificationCode_phone(request, std::move(done));
    });
}

void MWLoginMediator::OnMailSendCodeClick() {
    const MWCode_Mail request(Model().accEnterData.mailNum, MartenPlatform::GetGameId());
    SendCode<MWWebResponse_MailCode>(&MWLoginData::mailCodeWaiter, MailCodeSentText, [&](MWNotification done) {
        MartenPlatformService::instance().SendGetMailCode(request, std::move(done));
    });
}

void MWLoginMediator::OnLoginClick() {
    if (!m_View) {
        return;
    }
    // The server checks what was typed.
    const MWLoginUI& view = *m_View;
    const MartenPlatformModel& model = Model();
    const bool phone = model.loginTypeData.m_curLoginType == MWLoginType::kPhone;
    // The account is what was entered in the earlier window. Anything but kPhone counts as mail,
    // here and for the type that is sent.
    const std::string& account = phone ? model.accEnterData.phoneNum : model.accEnterData.mailNum;
    std::string password;
    std::string code;
    // Just one of the two strings is filled and the other is sent empty. Text left in the field of
    // the other mode is therefore not sent.
    if (model.loginData.m_curPasswordType == MWPasswordType::kPassword) {
        password = AccountWindows::TextOf(phone ? view.m_PhonePassword : view.m_MailPassword);
    } else {
        code = AccountWindows::TextOf(phone ? view.m_PhoneVerCode : view.m_MailVerCode);
    }
    const MWLoginType type = phone ? MWLoginType::kPhone : MWLoginType::kMail;
    MartenPlatformService::instance().SendLogin_User(
        MWUserLogin(account, password, code, MartenPlatform::GetGameId(), type),
        AccountWindows::Calls(*this, &MWLoginMediator::Login_WebCall));
}

void MWLoginMediator::Login_WebCall(const std::string& /*error*/, const std::shared_ptr<MWWebResponse>& reply) {
    // A transfer error comes with no reply, and the request has shown it.
    const auto login = std::dynamic_pointer_cast<MWWebResponse_Login>(reply);
    if (!login) {
        return;
    }
    // A refusal returns before the inputs are cleared, so the player can correct what was typed.
    if (!login->loginSuccess) {
        AccountWindows::RefuseLogin(*login);
        return;
    }
    // The reply may find no view, in which case there is nothing to clear but the login is still
    // accepted. All four inputs are emptied, including those of the mode not used, before
    // AcceptLogin takes over.
    if (m_View) {
        for (const Ref<NBInputField>& input :
             {m_View->m_PhonePassword, m_View->m_PhoneVerCode, m_View->m_MailPassword, m_View->m_MailVerCode}) {
            AccountWindows::Clear(input);
        }
    }
    AccountWindows::AcceptLogin(*login, &UIManager::eMWLogin);
}

void MWLoginMediator::OnReturnClick() {
    AccountWindows::Close(&UIManager::eMWLogin);
    // No type is passed with this call; the one chosen earlier is still in the model.
    AccountWindows::Open(&UIManager::eMWAccountEnter);
}

void MWLoginMediator::OnCloseClick() {
    AccountWindows::Close(&UIManager::eMWLogin);
}

} // namespace Nimbus
