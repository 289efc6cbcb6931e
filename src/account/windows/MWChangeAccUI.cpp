/*
 * Shows the login history as a drop-down and logs the chosen entry in again. The window owns the
 * selection, which is a history key and not a record, and looks the record up each time it is
 * needed, because deletions and logins change the history. Button clicks travel through the
 * window's signals to the mediator, while the clicks on list items call the window directly. The
 * mediator picks a login route from the entry's login type and password type; a login that
 * succeeds here updates the user centre, tells the platform and then switches to the welcome
 * window.
 */
#include "account/windows/MWChangeAccUI.h"

#include "account/MartenPlatform.h"
#include "account/MartenPlatformModel.h"
#include "account/MartenPlatformService.h"
#include "account/windows/AccountWindows.h"
#include "login/sdk/PlatformHelp.h"
#include "login/sdk/PlatformSdkManager.h"
#include "platform/core/Entity.h"
#include "platform/core/Fields.h"
#include "ui/framework/controls/NBButton.h"
#include "ui/framework/controls/NBText.h"
#include "ui/framework/lists/NBScrollRect.h"

namespace Nimbus {

namespace {

using Status = MartenPlatform::MWStatusCode;

MartenPlatformModel& Model() {
    return MartenPlatformModel::instance();
}

MWLoginHistory& History() {
    return Model().loginHistory;
}

void SetLabel(Entity& item, std::string_view child, const std::string& text) {
    if (Entity* label = item.FindChild(child)) {
        if (NBText* shown = label->GetComponent<NBText>()) {
            shown->SetText(text);
        }
    }
}

} // namespace

void MWChangeAccUI::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Add("m_LoginBtn", &MWChangeAccUI::m_LoginBtn);
    fields.Add("m_ChangeUserBtn", &MWChangeAccUI::m_ChangeUserBtn);
    fields.Add("m_DropDownBtn", &MWChangeAccUI::m_DropDownBtn);
    fields.Add("m_UserName", &MWChangeAccUI::m_UserName);
    fields.Add("m_UserList", &MWChangeAccUI::m_UserList);
    fields.Add("m_Grid", &MWChangeAccUI::m_Grid);
    fields.Add("m_UserItem", &MWChangeAccUI::m_UserItem);
}

std::string MWChangeAccUI::DisplayNameOf(const MWLoginInfo& record) {
    return record.loginType == MWLoginType::kVisitor ? MartenPlatformModel::VisitorName() : record.account;
}

void MWChangeAccUI::onStart() {
    BaseWindow::onStart();
    MWScreens::Raise(m_LoginBtn, MWScreens::Share(changeAccSignal, &ChangeAccSignal::onLoginClick));
    MWScreens::Raise(m_ChangeUserBtn, MWScreens::Share(changeAccSignal, &ChangeAccSignal::onChangeUserClick));
    MWScreens::Raise(m_DropDownBtn, MWScreens::Share(changeAccSignal, &ChangeAccSignal::onDropDownClick));
}

void MWChangeAccUI::SetData(Value value) {
    BaseWindow::SetData(std::move(value));
    BuildList();
}

void MWChangeAccUI::BuildList() {
    if (m_Grid) {
        // Without a template this is null, which no child equals, so the loop clears the whole
        // grid and AddItem then adds nothing.
        const Entity* item = m_UserItem ? &m_UserItem->GetEntity() : nullptr;
        // The loop walks a copy of the child list, so destroying a child cannot disturb the
        // iteration.
        for (Entity* child : std::vector<Entity*>(m_Grid->Children())) {
            // A template kept in the grid itself stays.
            if (child != item) {
                child->SetActive(false);
                child->Destroy();
            }
        }
    }
    const MWLoginHistory::Map& history = History().history;
    for (const auto& [account, record] : history) {
        if (record) {
            AddItem(*record);
        }
    }
    // This runs after every rebuild, so it also repairs the selection after a deletion. With A
    // selected, deleting B keeps A; deleting A moves the selection to what GetLastUser gives, or
    // to none if that is null.
    if (!m_selectedAccount || !history.contains(*m_selectedAccount)) {
        const std::shared_ptr<MWLoginInfo> last = History().GetLastUser();
        m_selectedAccount = last ? std::optional(last->account) : std::nullopt;
    }
    ShowSelection();
}

void MWChangeAccUI::AddItem(const MWLoginInfo& record) {
    if (!m_Grid || !m_UserItem) {
        return;
    }
    Entity& copy = MWScreens::CopyItem(m_UserItem->GetEntity(), *m_Grid);
    const std::string shown = DisplayNameOf(record);
    copy.SetName(shown);
    SetLabel(copy, "UserName", shown);
    const Ref<MWChangeAccUI> self(this);
    if (NBButton* button = copy.GetComponent<NBButton>()) {
        // The closure copies the account key, because the record belongs to the history and may be
        // gone by the time of the click. Select and Delete need this key; the shown name would not
        // do, as visitor records show a common name.
        button->onClickFunc = [self, account = record.account] {
            if (self) {
                self->Select(account);
            }
        };
    }
    if (Entity* remove = copy.FindChild("DropDownBtn")) {
        if (NBButton* button = remove->GetComponent<NBButton>()) {
            button->onClickFunc = [self, account = record.account] {
                if (self) {
                    self->Delete(account);
                }
            };
        }
    }
}

// Find gives a pointer to the stored shared pointer, so there are two nulls to tell apart: no such
// key, and a key with an empty record. The name is shown only when both are present, and is
// otherwise emptied.
void MWChangeAccUI::ShowSelection() {
    const std::shared_ptr<MWLoginInfo>* selected =
        m_selectedAccount ? History().history.Find(*m_selectedAccount) : nullptr;
    if (m_UserName) {
        m_UserName->SetText(selected && *selected ? DisplayNameOf(**selected) : std::string());
    }
    if (m_LoginBtn) {
        m_LoginBtn->SetEnable(selected != nullptr);
    }
}

// A key that has left the history is ignored, and the list then stays as it is. A valid pick also
// closes the drop-down, since the list is open when one of its items is clicked and ToggleList
// flips it.
void MWChangeAccUI::Select(const std::string& account) {
    if (!History().history.contains(account)) {
        return;
    }
    m_selectedAccount = account;
    ShowSelection();
    ToggleList();
}

void MWChangeAccUI::ToggleList() {
    if (m_UserList) {
        Entity& list = m_UserList->GetEntity();
        list.SetActive(!list.IsActiveSelf());
    }
}

void MWChangeAccUI::Delete(const std::string& account) {
    // The removal comes first, because BuildList and the count both read the history. With two
    // entries, deleting one leaves a count of 1 and the window stays; deleting the other gives 0
    // and the login-type window takes over.
    History().RemoveUser(account);
    BuildList();
    if (History().GetHistoryCount() == 0) {
        AccountWindows::Close(&UIManager::eMWChangeACC);
        AccountWindows::Open(&UIManager::eMWLoginType);
    }
}

void MWChangeAccMediator::OnRegister() {
    // Attach must run before any Listen, as it makes the listener that the handlers are tied to.
    MWChangeAccUI* window = Attach();
    if (!window) {
        return;
    }
    ChangeAccSignal& signals = *window->changeAccSignal;
    Listen(signals.onLoginClick(), [this] { OnLoginClick(); });
    Listen(signals.onChangeUserClick(), [this] { OnChangeUserClick(); });
    Listen(signals.onDropDownClick(), [this] { OnDropDownClick(); });
    if (window->m_UserList) {
        // ToggleList only flips the current state, so the list needs a known start: hidden here,
        // the first tap on the drop-down button opens it.
        window->m_UserList->GetEntity().SetActive(false);
    }
}

void MWChangeAccMediator::OnLoginClick() {
    if (!m_View || !m_View->SelectedAccount()) {
        return;
    }
    // The selection is only a key, so the record is looked up at the click, and a missing or empty
    // one ends the login quietly.
    const std::shared_ptr<MWLoginInfo>* entry = History().history.Find(*m_View->SelectedAccount());
    if (entry && *entry) {
        // A copy: the login changes the history under it.
        Login(MWLoginInfo(**entry));
    }
}

// The order of the tests matters little, as each pair of types fits one branch at most. A phone
// entry with kPassword sends a request, while the same entry with kVerification uses its stored
// token. A visitor entry is taken whatever its password type, and a pair that fits no branch does
// nothing.
void MWChangeAccMediator::Login(const MWLoginInfo& entry) {
    const std::string gameId = MartenPlatform::GetGameId();
    const bool byUser = entry.loginType == MWLoginType::kPhone || entry.loginType == MWLoginType::kMail;
    if (entry.loginType == MWLoginType::kVisitor) {
        // The entry's account is the device id that it was stored under.
        MartenPlatformService::instance().SendLogin_Visitor(MWVisitorLogin(entry.account, gameId),
                                                            &MWChangeAccMediator::LoginVisitor_WebCall, true);
    } else if (byUser && entry.pwType == MWPasswordType::kPassword) {
        MartenPlatformService::instance().SendLogin_User(
            MWUserLogin(entry.account, entry.password, "", gameId, entry.loginType),
            &MWChangeAccMediator::LoginUser_WebCall);
    } else if ((byUser || entry.loginType == MWLoginType::kFb) && entry.pwType == MWPasswordType::kVerification) {
        // A code login stored its token, which the login server checks.
        MWUserCenter& userCenter = Model().userCenter;
        // For these entries the password field carries the token, so it serves as the user-centre
        // token and as the token in the platform's result. No request is sent from here, so the
        // windows switch at once.
        userCenter.SetToken(entry.password);
        userCenter.Login(std::make_shared<MWLoginInfo>(entry));
        MartenPlatform::Instance().OnLogin(Status::kSuccess, entry.password, entry.uid);
        Entered();
    } else if (entry.loginType == MWLoginType::kFb && entry.pwType == MWPasswordType::kPassword) {
        // The window stays open on this route, and without an SDK manager the click has no effect.
        if (PlatformSdkManager* bridge = PlatformHelp::SdkManager()) {
            bridge->FacebookLogin();
        }
    }
}

// Both reply handlers are static and use no view, so a reply can still be handled after the window
// has closed and its mediator is gone.
void MWChangeAccMediator::LoginVisitor_WebCall(const std::string& error, const std::shared_ptr<MWWebResponse>& reply) {
    OnReply(error, reply, true);
}

void MWChangeAccMediator::LoginUser_WebCall(const std::string& error, const std::shared_ptr<MWWebResponse>& reply) {
    OnReply(error, reply, false);
}

void MWChangeAccMediator::OnReply(const std::string& error, const std::shared_ptr<MWWebResponse>& reply,
                                  bool reportsNew) {
    // The request has shown a transfer error already.
    const auto login = std::dynamic_pointer_cast<MWWebResponse_Login>(reply);
    if (!error.empty() || !login) {
        return;
    }
    // A refusal shows the server's message and reports a failure with empty token and account id.
    // The window stays open, so another entry can be chosen.
    if (!login->loginSuccess) {
        MartenPlatform::PopTip(login->msg);
        MartenPlatform::Instance().OnLogin(Status::kFail, "", "");
        return;
    }
    Model().userCenter.SetToken(login->token);
    Model().userCenter.Login(login->loginInfo);
    MartenPlatform::Instance().OnLogin(Status::kSuccess, login->token, login->accountid);
    Entered();
    // With isNew at 1, a visitor reply reports a registration, but a phone or mail reply does not,
    // because LoginUser_WebCall passes false.
    if (reportsNew && login->isNew == 1) {
        MartenPlatform::ReportRegistration(login->accountid);
    }
}

void MWChangeAccMediator::Entered() {
    AccountWindows::Close(&UIManager::eMWChangeACC);
    AccountWindows::Open(&UIManager::eMWWelcomeUI, true);
}

void MWChangeAccMediator::OnChangeUserClick() {
    AccountWindows::Close(&UIManager::eMWChangeACC);
    AccountWindows::Open(&UIManager::eMWLoginType);
}

void MWChangeAccMediator::OnDropDownClick() {
    if (m_View) {
        m_View->ToggleList();
    }
}

} // namespace Nimbus
