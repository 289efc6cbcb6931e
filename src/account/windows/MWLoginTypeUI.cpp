/*
 * Offers the ways to log in and starts the one that is picked. The window ties each button to a
 * signal in onStart, and the mediator listens to those signals once it is registered. The visitor
 * route sends its request from here and handles the reply, phone and mail store their type in the
 * shared model and move on to the account-entry window, and Facebook is handed to the SDK manager.
 */
#include "account/windows/MWLoginTypeUI.h"

#include "account/MartenPlatform.h"
#include "account/MartenPlatformModel.h"
#include "account/MartenPlatformService.h"
#include "account/windows/AccountWindows.h"
#include "login/sdk/PlatformHelp.h"
#include "login/sdk/PlatformSdkManager.h"
#include "platform/core/Fields.h"
#include "ui/framework/controls/NBButton.h"
#include "ui/framework/windows/UIManager.h"

namespace Nimbus {

void MWLoginTypeUI::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Add("m_RapidBtn", &MWLoginTypeUI::m_RapidBtn);
    fields.Add("m_PhoneBtn", &MWLoginTypeUI::m_PhoneBtn);
    fields.Add("m_MailBtn", &MWLoginTypeUI::m_MailBtn);
    fields.Add("m_FacebookBtn", &MWLoginTypeUI::m_FacebookBtn);
    fields.Add("m_ReturnBtn", &MWLoginTypeUI::m_ReturnBtn);
    fields.Add("m_CloseBtn", &MWLoginTypeUI::m_CloseBtn);
}

void MWLoginTypeUI::onStart() {
    BaseWindow::onStart();
    MWLoginTypeSignal& signals = *m_signals;
    AccountWindows::OnClick(m_RapidBtn, signals.onRapidClick());
    AccountWindows::OnClick(m_PhoneBtn, signals.onPhoneClick());
    AccountWindows::OnClick(m_MailBtn, signals.onMailClick());
    AccountWindows::OnClick(m_FacebookBtn, signals.onFacebookClick());
    AccountWindows::OnClick(m_ReturnBtn, signals.onReturnClick());
    AccountWindows::OnClick(m_CloseBtn, signals.onCloseClick());
}

void MWLoginTypeMediator::OnRegister() {
    // Attach makes the listener that Listen ties each handler to, so it has to come first; a view
    // of another kind gets no handlers.
    MWLoginTypeUI* window = Attach();
    if (!window) {
        return;
    }
    MWLoginTypeSignal& signals = *window->loginTypeSignal();
    Listen(signals.onRapidClick(), [this] { OnRapidClick(); });
    Listen(signals.onPhoneClick(), [this] { OnPhoneClick(); });
    Listen(signals.onMailClick(), [this] { OnMailClick(); });
    Listen(signals.onFacebookClick(), [this] { OnFacebookClick(); });
    Listen(signals.onReturnClick(), [this] { OnReturnClick(); });
    Listen(signals.onCloseClick(), [this] { OnCloseClick(); });
}

void MWLoginTypeMediator::OnRapidClick() {
    MartenPlatformService::instance().SendLogin_Visitor(
        MWVisitorLogin(MartenPlatform::GetEncoding(), MartenPlatform::GetGameId()),
        AccountWindows::Calls(*this, &MWLoginTypeMediator::Login_WebCall), true);
}

void MWLoginTypeMediator::Login_WebCall(const std::string& /*error*/, const std::shared_ptr<MWWebResponse>& reply) {
    // A transfer error comes with no reply, and the request has shown it.
    const auto login = std::dynamic_pointer_cast<MWWebResponse_Login>(reply);
    // The cast also gives null for a reply of another type, which is dropped without a message.
    if (!login) {
        return;
    }
    if (!login->loginSuccess) {
        AccountWindows::RefuseLogin(*login);
        return;
    }
    AccountWindows::AcceptLogin(*login, &UIManager::eMWLogin);
    // A new account is reported only after the login has been accepted; a refused reply has
    // returned by now, whatever its isNew says.
    if (login->isNew == 1) {
        MartenPlatform::ReportRegistration(login->accountid);
    }
}

void MWLoginTypeMediator::ChooseType(MWLoginType type) {
    // The type goes into the model before the next window opens, because later steps read it
    // there: the login window chooses its fields, its countdown and its request by it. The
    // account-entry window also gets it as a number with the call.
    MartenPlatformModel::instance().loginTypeData.m_curLoginType = type;
    AccountWindows::Open(&UIManager::eMWAccountEnter, static_cast<std::uint32_t>(type));
    AccountWindows::Close(&UIManager::eMWLoginType);
}

void MWLoginTypeMediator::OnPhoneClick() {
    ChooseType(MWLoginType::kPhone);
}

void MWLoginTypeMediator::OnMailClick() {
    ChooseType(MWLoginType::kMail);
}

void MWLoginTypeMediator::OnFacebookClick() {
    // The window stays open; the front closes it when the result is a success.
    if (PlatformSdkManager* bridge = PlatformHelp::SdkManager()) {
        // Without an SDK manager the click does nothing.
        bridge->FacebookLogin();
    }
}

void MWLoginTypeMediator::OnReturnClick() {
    AccountWindows::Close(&UIManager::eMWLoginType);
}

void MWLoginTypeMediator::OnCloseClick() {
    AccountWindows::Close(&UIManager::eMWLoginType);
}

} // namespace Nimbus
