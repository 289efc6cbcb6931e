/*
 * Takes a phone number or mail address and sends the player on to login or registration. While the
 * window is open, onUpdate keeps checking the typed text, which enables the next button and shows
 * or hides the mail completions. A click on next stores the entry in the shared model and asks the
 * service about it, and both answers end in GoOnByRegistration. The login type in the model
 * decides which group is shown and which field is checked, so it must be set before the window
 * opens.
 */
#include "account/windows/MWAccountEnterUI.h"

#include "account/MartenPlatform.h"
#include "account/MartenPlatformModel.h"
#include "account/MartenPlatformService.h"
#include "account/windows/AccountWindows.h"
#include "platform/core/Entity.h"
#include "platform/core/Fields.h"
#include "ui/framework/controls/NBButton.h"
#include "ui/framework/controls/NBInputField.h"
#include "ui/framework/controls/NBText.h"
#include "ui/framework/windows/NBWindowManager.h"

namespace Nimbus {

namespace {

MartenPlatformModel& Model() {
    return MartenPlatformModel::instance();
}

/// Both registration checks: a registered account goes on to the login window, a new one to the registration.
void GoOnByRegistration(const std::string& error, const std::shared_ptr<MWWebResponse>& reply) {
    // The optional has three outcomes: empty means there is no answer to act on and this window
    // stays open, true leads to login and false to registration. The test below therefore asks
    // whether there is an answer, not what it says.
    const std::optional<bool> registered = MWScreens::IsRegistered(error, reply);
    if (!registered) {
        return;
    }
    AccountWindows::Open(*registered ? &UIManager::eMWLogin : &UIManager::eMWRegister);
    AccountWindows::Close(&UIManager::eMWAccountEnter);
}

} // namespace

// The defaults are copied into a member that BuildCompletions reads once, from onStart; a later
// change to the list does not alter the buttons already built.
MWAccountEnterUI::MWAccountEnterUI() : m_autoMailType(std::begin(DefaultMailTypes), std::end(DefaultMailTypes)) {}

void MWAccountEnterUI::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Add("m_phoneNextBtn", &MWAccountEnterUI::m_phoneNextBtn);
    fields.Add("m_eMailNextBtn", &MWAccountEnterUI::m_eMailNextBtn);
    fields.Add("m_closeBtn", &MWAccountEnterUI::m_closeBtn);
    fields.Add("m_returnBtn", &MWAccountEnterUI::m_returnBtn);
    fields.Add("m_phoneInput", &MWAccountEnterUI::m_phoneInput);
    fields.Add("m_eMailInput", &MWAccountEnterUI::m_eMailInput);
    fields.Add("phone", &MWAccountEnterUI::phone);
    fields.Add("mail", &MWAccountEnterUI::mail);
    fields.Add("m_Grid", &MWAccountEnterUI::m_Grid);
    fields.Add("m_eMailItem", &MWAccountEnterUI::m_eMailItem);
}

void MWAccountEnterUI::onStart() {
    BaseWindow::onStart();
    const auto& signals = accountEnterSignals;
    MWScreens::Raise(m_phoneNextBtn, MWScreens::Share(signals, &MWAccountEnterSignals::onPhoneNextClick));
    MWScreens::Raise(m_eMailNextBtn, MWScreens::Share(signals, &MWAccountEnterSignals::onMailNextClick));
    MWScreens::Raise(m_closeBtn, MWScreens::Share(signals, &MWAccountEnterSignals::onCloseClick));
    MWScreens::Raise(m_returnBtn, MWScreens::Share(signals, &MWAccountEnterSignals::onReturnClick));
    BuildCompletions();
}

// Fills the grid with one button per completion domain, copied from the template item. Without a
// grid or a template the window works on with no completions.
void MWAccountEnterUI::BuildCompletions() {
    if (!m_Grid || !m_eMailItem) {
        return;
    }
    const Entity& item = m_eMailItem->GetEntity();
    // The loop runs over a copy of the child list, so destroying children cannot disturb the
    // iteration.
    for (Entity* child : std::vector<Entity*>(m_Grid->Children())) {
        // A template kept in the grid itself stays; nothing is drawn before the first start, so the rest just goes.
        if (child != &item) {
            child->Destroy();
        }
    }
    for (const std::string& domain : m_autoMailType) {
        Entity& copy = MWScreens::CopyItem(item, *m_Grid);
        copy.SetName(domain);
        // A copy that lacks the label or the button component is left without that part, and the
        // loop goes on.
        if (Entity* label = copy.FindChild("eMailText")) {
            if (NBText* text = label->GetComponent<NBText>()) {
                text->SetText(domain);
            }
        }
        if (NBButton* button = copy.GetComponent<NBButton>()) {
            button->onClickFunc = [self = Ref<MWAccountEnterUI>(this), domain] {
                if (self) {
                    AccountWindows::SetText(self->m_eMailInput, AccountWindows::TextOf(self->m_eMailInput) + domain);
                }
            };
        }
    }
    // The grid starts hidden; onUpdate shows it when the typed text calls for it.
    m_Grid->SetActive(false);
}

void MWAccountEnterUI::SetData(Value value) {
    BaseWindow::SetData(std::move(value));
    // A login type other than phone or mail hides both groups.
    const MWLoginType type = Model().loginTypeData.CurLoginType();
    AccountWindows::Show(phone, type == MWLoginType::kPhone);
    AccountWindows::Show(mail, type == MWLoginType::kMail);
}

void MWAccountEnterUI::onUpdate() {
    BaseWindow::onUpdate();
    // Closing does not destroy a window, so updates are skipped unless it is active and the window
    // manager still contains it.
    if (!Active() || !NBWindowManager::instance().IsContains(this)) {
        return;
    }
    const MWLoginType type = Model().loginTypeData.CurLoginType();
    if (type == MWLoginType::kPhone && m_phoneNextBtn) {
        // The check is repeated on every update, so the button follows the text without a change
        // event from the field.
        m_phoneNextBtn->SetInteractable(MartenPlatformTools::IsPhone(AccountWindows::TextOf(m_phoneInput)));
    } else if (type == MWLoginType::kMail) {
        const std::string address = AccountWindows::TextOf(m_eMailInput);
        const bool valid = MartenPlatformTools::IsMail(address);
        if (m_eMailNextBtn) {
            m_eMailNextBtn->SetInteractable(valid);
        }
        // The completions help while a name is typed, and go once an "@" is there.
        AccountWindows::Show(m_Grid, !address.empty() && !valid && !MartenPlatformTools::IsHideMailAlert(address));
    }
}

void MWAccountEnterMediator::OnRegister() {
    MWAccountEnterUI* window = Attach();
    if (!window) {
        return;
    }
    MWAccountEnterSignals& signals = *window->accountEnterSignals;
    Listen(signals.onPhoneNextClick(), [this] { OnPhoneNextClick(); });
    Listen(signals.onMailNextClick(), [this] { OnMailNextClick(); });
    Listen(signals.onReturnClick(), [this] { OnReturnClick(); });
    Listen(signals.onCloseClick(), [this] { OnCloseClick(); });
}

void MWAccountEnterMediator::OnPhoneNextClick() {
    if (!m_View) {
        return;
    }
    MWAccEnterData& entered = Model().accEnterData;
    // The entry goes into the model first, and the request then reads it back from there, so both
    // hold the same value.
    entered.SetPhoneNum(AccountWindows::TextOf(m_View->m_phoneInput));
    // The callback is a static method that uses neither the mediator nor the view, so it needs no
    // weak pointer, unlike a callback into a mediator object.
    MartenPlatformService::instance().SendIsRegist_Phone(MWPhoneIsRegist(entered.phoneNum, MartenPlatform::GetGameId()),
                                                         &MWAccountEnterMediator::PhoneNext_WebCall);
}

void MWAccountEnterMediator::OnMailNextClick() {
    if (!m_View) {
        return;
    }
    MWAccEnterData& entered = Model().accEnterData;
    entered.SetMailNum(AccountWindows::TextOf(m_View->m_eMailInput));
    MartenPlatformService::instance().SendIsMailRegist(MWMailIsRegist(entered.mailNum, MartenPlatform::GetGameId()),
                                                       &MWAccountEnterMediator::IsMailRegWebCall);
}

void MWAccountEnterMediator::OnReturnClick() {
    // The close button ends here too, so both ways out lead back to the choice of login type.
    AccountWindows::Open(&UIManager::eMWLoginType);
    AccountWindows::Close(&UIManager::eMWAccountEnter);
}

void MWAccountEnterMediator::PhoneNext_WebCall(const std::string& error, const std::shared_ptr<MWWebResponse>& reply) {
    GoOnByRegistration(error, reply);
}

void MWAccountEnterMediator::IsMailRegWebCall(const std::string& error, const std::shared_ptr<MWWebResponse>& reply) {
    GoOnByRegistration(error, reply);
}

} // namespace Nimbus
