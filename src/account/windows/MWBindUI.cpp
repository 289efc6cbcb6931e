/*
 * Binds a visitor's login to a mail address and password. It takes two requests in a row: the
 * first asks whether the address is already registered, and the second, sent from the first one's
 * callback, does the binding. Both callbacks are static and work from captured values and the
 * shared model, so they do not depend on the window still being there. The window closes itself
 * after a successful binding or when the player leaves it, and stays open after a refusal.
 */
#include "account/windows/MWBindUI.h"

#include "account/MartenPlatform.h"
#include "account/MartenPlatformModel.h"
#include "account/MartenPlatformService.h"
#include "account/windows/AccountWindows.h"
#include "platform/core/Fields.h"
#include "ui/framework/controls/NBButton.h"
#include "ui/framework/controls/NBInputField.h"

namespace Nimbus {

void MWBindUI::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Add("m_eMailInput", &MWBindUI::m_eMailInput);
    fields.Add("m_PWInput", &MWBindUI::m_PWInput);
    fields.Add("m_BindBtn", &MWBindUI::m_BindBtn);
    fields.Add("m_MailRegisterBtn", &MWBindUI::m_MailRegisterBtn);
    fields.Add("m_CloseBtn", &MWBindUI::m_CloseBtn);
}

void MWBindUI::onStart() {
    BaseWindow::onStart();
    // A password never shows as typed, whatever the layout says.
    if (m_PWInput) {
        m_PWInput->masked = true;
    }
    MWScreens::Raise(m_BindBtn, MWScreens::Share(bindSignal, &MWBindSignal::onBindClick));
    MWScreens::Raise(m_MailRegisterBtn, MWScreens::Share(bindSignal, &MWBindSignal::onMailRegisterClick));
    MWScreens::Raise(m_CloseBtn, MWScreens::Share(bindSignal, &MWBindSignal::onCloseClick));
}

void MWBindMediator::OnRegister() {
    MWBindUI* window = Attach();
    if (!window) {
        return;
    }
    MWBindSignal& signals = *window->bindSignal;
    Listen(signals.onBindClick(), [this] { OnBindClick(); });
    Listen(signals.onMailRegisterClick(), [this] { OnMailRegister(); });
    Listen(signals.onCloseClick(), [this] { OnCloseClick(); });
    // Address and password start empty whenever the mediator is registered with a window.
    AccountWindows::Clear(window->m_eMailInput);
    AccountWindows::Clear(window->m_PWInput);
}

void MWBindMediator::OnBindClick() {
    if (!m_View) {
        return;
    }
    // Both texts are copied at the click and travel with the callback, so the address that gets
    // bound is the one that was checked, even if the fields are edited meanwhile.
    const std::string email = AccountWindows::TextOf(m_View->m_eMailInput);
    const std::string password = AccountWindows::TextOf(m_View->m_PWInput);
    MartenPlatformService::instance().SendIsMailRegist(
        MWMailIsRegist(email, MartenPlatform::GetGameId()),
        [email, password](const std::string& error, const std::shared_ptr<MWWebResponse>& reply) {
            IsMailRegWebCall(email, password, error, reply);
        });
}

void MWBindMediator::IsMailRegWebCall(const std::string& email, const std::string& password, const std::string& error,
                                      const std::shared_ptr<MWWebResponse>& reply) {
    const std::optional<bool> registered = MWScreens::IsRegistered(error, reply);
    if (!registered) {
        return;
    }
    // The answer counts the other way round from the account-entry window: here a registered
    // address ends the attempt, and an unregistered one goes on.
    if (*registered) {
        MartenPlatform::PopTip(MartenPlatformTools::GetConfigStr(RegisteredTextId));
        return;
    }
    // The record is read when the answer arrives, not at the click. If nobody is logged in any
    // more, there is no visitor to bind and nothing is sent.
    const std::shared_ptr<MWLoginInfo>& current = MartenPlatformModel::instance().userCenter.curLoginInfo;
    if (!current) {
        return;
    }
    MartenPlatformService::instance().SendBindMail_Visitor(
        MWVisitorBind_Mail(email, current->account, password, MartenPlatform::GetGameId()),
        &MWBindMediator::MailBindWebCall);
}

void MWBindMediator::MailBindWebCall(const std::string& error, const std::shared_ptr<MWWebResponse>& reply) {
    if (!error.empty()) {
        MWScreens::TipTransferError(error);
        return;
    }
    const auto answer = std::dynamic_pointer_cast<MWWebResponse_MailBind>(reply);
    if (!answer) {
        return;
    }
    if (!answer->IsSucc()) {
        MartenPlatform::PopTip(answer->msg);
        return;
    }
    // The user centre takes the new record before the tip appears and the window closes, so what
    // opens next finds the bound account.
    MartenPlatformModel::instance().userCenter.VisitorBind(answer->loginInfo);
    MartenPlatform::PopTip(MartenPlatformTools::GetConfigStr(BoundTextId));
    AccountWindows::Close(&UIManager::eMWBind);
}

void MWBindMediator::OnMailRegister() {
    // The type must be in the model before the entry window opens, because that window picks its
    // group from the model and does not read the value passed to Open.
    MartenPlatformModel::instance().loginTypeData.m_curLoginType = MWLoginType::kMail;
    AccountWindows::Open(&UIManager::eMWAccountEnter, Value::From(MWLoginType::kMail));
    AccountWindows::Close(&UIManager::eMWBind);
}

void MWBindMediator::OnCloseClick() {
    AccountWindows::Close(&UIManager::eMWBind);
}

} // namespace Nimbus
