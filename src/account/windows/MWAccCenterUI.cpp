/*
 * Runs the account centre: the window shows the current login and a password panel, and the
 * mediator acts on its buttons. A click travels from the button to a signal in the window's set,
 * and from there to the mediator method that listens to it. Account data is read from the shared
 * MartenPlatformModel rather than kept in the window, so Layout has to run again to show a change.
 * Setting a password is the one step here that waits for the server; its answer comes back through
 * SetPw_WebCall.
 */
#include "account/windows/MWAccCenterUI.h"

#include "account/MartenPlatform.h"
#include "account/MartenPlatformModel.h"
#include "account/MartenPlatformService.h"
#include "account/windows/AccountWindows.h"
#include "platform/core/Entity.h"
#include "platform/core/Fields.h"
#include "ui/framework/controls/NBButton.h"
#include "ui/framework/controls/NBInputField.h"
#include "ui/framework/controls/NBText.h"

namespace Nimbus {

namespace {

MartenPlatformModel& Model() {
    return MartenPlatformModel::instance();
}

void SetLabel(const Ref<NBText>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

} // namespace

void MWAccCenterUI::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Add("m_Visitors", &MWAccCenterUI::m_Visitors);
    fields.Add("m_User", &MWAccCenterUI::m_User);
    fields.Add("m_PWSet", &MWAccCenterUI::m_PWSet);
    fields.Add("m_ReturnBtn", &MWAccCenterUI::m_ReturnBtn);
    fields.Add("m_SetPwBtn", &MWAccCenterUI::m_SetPwBtn);
    fields.Add("m_ChangeUserBtn", &MWAccCenterUI::m_ChangeUserBtn);
    fields.Add("m_BindingBtn", &MWAccCenterUI::m_BindingBtn);
    fields.Add("m_ExitBtn", &MWAccCenterUI::m_ExitBtn);
    fields.Add("m_PWShowBtn", &MWAccCenterUI::m_PWShowBtn);
    fields.Add("m_NextBtn", &MWAccCenterUI::m_NextBtn);
    fields.Add("m_CloseBtn", &MWAccCenterUI::m_CloseBtn);
    fields.Add("m_Title", &MWAccCenterUI::m_Title);
    fields.Add("m_AccountText", &MWAccCenterUI::m_AccountText);
    fields.Add("m_ShowText", &MWAccCenterUI::m_ShowText);
    fields.Add("m_PWInput", &MWAccCenterUI::m_PWInput);
}

void MWAccCenterUI::onStart() {
    BaseWindow::onStart();
    const auto& signals = accCenterSignal;
    MWScreens::Raise(m_ReturnBtn, MWScreens::Share(signals, &MWAccCenterSignal::OnReturnClick));
    MWScreens::Raise(m_SetPwBtn, MWScreens::Share(signals, &MWAccCenterSignal::OnSetPwClick));
    MWScreens::Raise(m_ChangeUserBtn, MWScreens::Share(signals, &MWAccCenterSignal::OnChangeClick));
    MWScreens::Raise(m_BindingBtn, MWScreens::Share(signals, &MWAccCenterSignal::OnBindingClick));
    MWScreens::Raise(m_ExitBtn, MWScreens::Share(signals, &MWAccCenterSignal::OnExitClick));
    MWScreens::Raise(m_PWShowBtn, MWScreens::Share(signals, &MWAccCenterSignal::OnShowPWClick));
    MWScreens::Raise(m_NextBtn, MWScreens::Share(signals, &MWAccCenterSignal::OnNextClick));
    MWScreens::Raise(m_CloseBtn, MWScreens::Share(signals, &MWAccCenterSignal::OnCloseClick));
    // Layout runs here and in SetData, so the window is right whichever of the two comes last.
    // Repeating it does no harm, since it starts by hiding the groups.
    Layout();
}

void MWAccCenterUI::SetData(Value value) {
    BaseWindow::SetData(std::move(value));
    Layout();
}

void MWAccCenterUI::Layout() {
    // Hiding comes first because the window may have shown another kind of account before. It also
    // means that with no current record, or with a kind the switch does not name, both account
    // groups stay hidden.
    AccountWindows::Show(m_PWSet, false);
    AccountWindows::Show(m_User, false);
    AccountWindows::Show(m_Visitors, false);
    if (m_PWInput) {
        // A password revealed with the show button is masked again at the next opening.
        m_PWInput->masked = true;
    }
    const std::shared_ptr<MWLoginInfo>& current = Model().userCenter.curLoginInfo;
    if (!current) {
        return;
    }
    switch (current->loginType) {
    case MWLoginType::kVisitor:
        AccountWindows::Show(m_Visitors, true);
        SetLabel(m_Title, VisitorTitle);
        // A visitor is shown under the model's visitor name, not under the account stored in the
        // record as the other kinds are.
        SetLabel(m_AccountText, MartenPlatformModel::VisitorName());
        break;
    case MWLoginType::kPhone:
    case MWLoginType::kMail:
        AccountWindows::Show(m_User, true);
        // Phone and mail accounts share one group and differ only in the title.
        SetLabel(m_Title, current->loginType == MWLoginType::kPhone ? PhoneTitle : MailTitle);
        SetLabel(m_AccountText, current->account);
        break;
    default:
        break;
    }
}

void MWAccCenterMediator::OnRegister() {
    MWAccCenterUI* window = Attach();
    if (!window) {
        return;
    }
    // These getters match the ones onStart gives to the buttons. The two lists must stay paired: a
    // signal wired on one side alone has no effect.
    MWAccCenterSignal& signals = *window->accCenterSignal;
    Listen(signals.OnReturnClick(), [this] { OnReturnClick(); });
    Listen(signals.OnSetPwClick(), [this] { OnSetPwClick(); });
    Listen(signals.OnChangeClick(), [this] { OnChangeClick(); });
    Listen(signals.OnBindingClick(), [this] { OnBindingClick(); });
    Listen(signals.OnExitClick(), [this] { OnExitClick(); });
    Listen(signals.OnShowPWClick(), [this] { OnPWShowClick(); });
    Listen(signals.OnNextClick(), [this] { OnNextClick(); });
    Listen(signals.OnCloseClick(), [this] { OnCloseClick(); });
}

void MWAccCenterMediator::OnSetPwClick() {
    if (m_View) {
        AccountWindows::Show(m_View->m_PWSet, true);
        // The panel opens with an empty field, so text from an earlier attempt is not sent by
        // mistake.
        AccountWindows::Clear(m_View->m_PWInput);
    }
}

// Hides just the password panel; OnReturnClick is the one that closes the whole window.
void MWAccCenterMediator::OnCloseClick() {
    if (m_View) {
        AccountWindows::Show(m_View->m_PWSet, false);
    }
}

void MWAccCenterMediator::OnPWShowClick() {
    if (!m_View || !m_View->m_PWInput) {
        return;
    }
    NBInputField& input = *m_View->m_PWInput;
    // The label is chosen before the flip and names what the next click will do: a masked field is
    // about to be revealed, so it gets HideLabel.
    SetLabel(m_View->m_ShowText, input.masked ? HideLabel : ShowLabel);
    input.masked = !input.masked;
}

void MWAccCenterMediator::OnNextClick() {
    if (!m_View) {
        return;
    }
    // The answer may arrive after the mediator is gone, so the callback holds it weakly and drops
    // the answer in that case. shared_from_this needs the mediator to be owned by a shared_ptr.
    const std::weak_ptr<MWAccCenterMediator> self = std::static_pointer_cast<MWAccCenterMediator>(shared_from_this());
    MartenPlatformService::instance().SendSetPassword(
        MWSetPassword(Model().userCenter.token, AccountWindows::TextOf(m_View->m_PWInput), MartenPlatform::GetGameId()),
        [self](const std::string& error, const std::shared_ptr<MWWebResponse>& reply) {
            if (const std::shared_ptr<MWAccCenterMediator> mediator = self.lock()) {
                mediator->SetPw_WebCall(error, reply);
            }
        });
}

void MWAccCenterMediator::SetPw_WebCall(const std::string& error, const std::shared_ptr<MWWebResponse>& reply) {
    if (!error.empty()) {
        MartenPlatform::PopTip("error:" + error);
        return;
    }
    // The cast gives null both for a missing reply and for one of another type; either way the
    // method ends without a tip.
    const auto answer = std::dynamic_pointer_cast<MWWebResponse_SetPassword>(reply);
    if (!answer) {
        return;
    }
    if (!answer->IsSucc()) {
        MartenPlatform::PopTip(answer->msg);
        return;
    }
    // The password is taken from the answer, not from the input field, which may have been edited
    // or have disappeared since the request.
    Model().userCenter.SetPassword(answer->password);
    // The view is tested again because the window may have gone while the request was under way;
    // the new password is stored regardless.
    if (m_View) {
        AccountWindows::Show(m_View->m_PWSet, false);
    }
    MartenPlatform::PopTip(MartenPlatformTools::GetConfigStr(PasswordSetTextId));
}

void MWAccCenterMediator::OnReturnClick() {
    AccountWindows::Close(&UIManager::eMWAccCenter);
}

void MWAccCenterMediator::OnBindingClick() {
    AccountWindows::Close(&UIManager::eMWAccCenter);
    AccountWindows::Open(&UIManager::eMWBind);
}

void MWAccCenterMediator::OnExitClick() {
    MartenPlatform::Instance().Exit();
    AccountWindows::Close(&UIManager::eMWAccCenter);
}

void MWAccCenterMediator::OnChangeClick() {
    MartenPlatform::Instance().Exit();
    AccountWindows::Close(&UIManager::eMWAccCenter);
    // The history is counted after Exit, so the choice reflects what logging out leaves. A count
    // of 0 opens the login-type window; a count of 2 opens the change-account window.
    const bool empty = Model().loginHistory.GetHistoryCount() == 0;
    AccountWindows::Open(empty ? &UIManager::eMWLoginType : &UIManager::eMWChangeACC);
}

} // namespace Nimbus
