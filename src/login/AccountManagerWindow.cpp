#include "login/AccountManagerWindow.h"

#include "config/PlatformConfig.h"
#include "config/ServiceInfo.h"
#include "framework/log/front/LogSystem.h"
#include "login/EnterGameCommand.h"
#include "login/LoginData.h"
#include "login/LoginRoutes.h"
#include "login/LoginService.h"
#include "login/LoginSignal.h"
#include "login/LoginWords.h"
#include "login/SdkListPanel.h"
#include "platform/core/Entity.h"
#include "platform/core/Fields.h"
#include "platform/render/Material.h"
#include "resources/loading/ResourceMgr.h"
#include "story/plot/PopupHelper.h"
#include "ui/framework/controls/NBButton.h"
#include "ui/framework/controls/NBImage.h"
#include "ui/framework/controls/NBInputField.h"
#include "ui/framework/controls/NBText.h"
#include "ui/framework/windows/NBWindowManager.h"
#include "ui/framework/windows/UIManager.h"

namespace Nimbus {

namespace {

LoginData& Data() {
    return *LoginModel::instance().loginData;
}

std::string InputText(const Ref<NBInputField>& input) {
    return input ? input->GetText() : std::string();
}

void SetInput(const Ref<NBInputField>& input, const std::string& text) {
    if (input) {
        input->SetText(text);
    }
}

void OnClick(const Ref<NBButton>& button, AccountManagerUI* window, void (AccountManagerUI::*action)()) {
    if (button) {
        button->onClickFunc = [self = Ref<AccountManagerUI>(window), action] {
            if (self) {
                ((*self).*action)();
            }
        };
    }
}

} // namespace

void AccountManagerUI::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Add("m_title", &AccountManagerUI::m_title);
    fields.Add("m_serverBtn", &AccountManagerUI::m_serverBtn);
    fields.Add("m_serverNameLbl", &AccountManagerUI::m_serverNameLbl);
    fields.Add("m_closeBtn", &AccountManagerUI::m_closeBtn);
    fields.Add("m_enterBtn", &AccountManagerUI::m_enterBtn);
    fields.Add("m_accountInput", &AccountManagerUI::m_accountInput);
    fields.Add("m_missionInput", &AccountManagerUI::m_missionInput);
    fields.Add("m_registerBtn", &AccountManagerUI::m_registerBtn);
    fields.Add("m_missionWordBtn", &AccountManagerUI::m_missionWordBtn);
    fields.Add("m_chAccountInput", &AccountManagerUI::m_chAccountInput);
    fields.Add("m_chMissionInput", &AccountManagerUI::m_chMissionInput);
    fields.Add("m_chNewMissionInput", &AccountManagerUI::m_chNewMissionInput);
    fields.Add("m_changeMissionCloseBtn", &AccountManagerUI::m_changeMissionCloseBtn);
    fields.Add("m_changeMissionSureBtn", &AccountManagerUI::m_changeMissionSureBtn);
    fields.Add("sdkPanel", &AccountManagerUI::sdkPanel);
}

void AccountManagerUI::onStart() {
    BaseWindow::onStart();
    OnClick(m_serverBtn, this, &AccountManagerUI::ChooseServer);
    OnClick(m_closeBtn, this, &AccountManagerUI::ClosePage);
    OnClick(m_enterBtn, this, &AccountManagerUI::EnterGame);
    OnClick(m_registerBtn, this, &AccountManagerUI::RegisterAccount);
    // Entry words never show as they are, whatever the layout says.
    for (const Ref<NBInputField>& input : {m_missionInput, m_chMissionInput, m_chNewMissionInput}) {
        if (input) {
            input->masked = true;
        }
    }
    m_listener = std::make_unique<Listener>();
    LoginSignal().userInfoChanged().AddListener({m_listener.get(), [this](const ValueList&) { RefreshAccountUI(); }});
    UpdateBaseInfo();
    if (isAdaptMask) {
        UseAdaptMask();
    }
    AddChooser();
}

void AccountManagerUI::UseAdaptMask() {
    const Ref<AccountManagerUI> self(this);
    ResourceMgr::m_ResMgr()->Load(AdaptMaskResource, true, [self](const AssetPtr& asset) {
        if (auto material = std::dynamic_pointer_cast<Material>(asset); material && self) {
            self->SetAdaptMask(std::move(material), 1, 1, 1, 1);
        }
    });
}

void AccountManagerUI::AddChooser() {
    sdkListUI = UIManager::instance().CreateUIAs<SDKListUI>(ChooserPanel);
    if (!sdkListUI) {
        return;
    }
    sdkListUI->_SDKListUISignals->SetlocalServer().AddListener(
        {m_listener.get(), [this](bool isLocal) { SetlocalServer(isLocal); }});
    if (!sdkPanel) {
        // With nowhere to show it, the chooser stays hidden and fetches nothing.
        sdkListUI->GetEntity().SetActive(false);
        LogSystem::Error("The account window has no sdkPanel for the test-server chooser");
        return;
    }
    Entity& chooser = sdkListUI->GetEntity();
    chooser.SetParent(sdkPanel.Get(), KeepPose::Local);
    chooser.SetActive(true);
    // The chooser is a developer's tool: it shows, and fetches its list, only with the developer buttons on.
    sdkPanel->SetActive(PlatformConfig::instance().IsShowButton);
}

void AccountManagerUI::onDisable() {
    BaseWindow::onDisable();
    // The login window is shown again only while it is open: role selection may have closed it already.
    const UIViewPtr& login = UIManager::instance().loginUI;
    BaseWindow* window = login ? login->LoadedWindow() : nullptr;
    if (window && NBWindowManager::instance().IsContains(window)) {
        window->GetEntity().SetActive(true);
    }
}

void AccountManagerUI::onDestroy() {
    m_listener.reset();
    BaseWindow::onDestroy();
}

void AccountManagerUI::UpdateBaseInfo() {
    const LoginData& data = Data();
    m_serverShowName = data.GetShowServerShowName().value_or("");
    m_serverName = data.GetShowServerName().value_or("");
    m_accountName = data.GetShowAccountName().value_or("");
    m_missionWord = data.GetShowMissionWord().value_or("");
    const bool hasServer = !m_serverName.empty() && !m_serverShowName.empty();
    if (m_serverNameLbl) {
        m_serverNameLbl->SetText(hasServer ? m_serverShowName : "");
    }
    const bool hasAccount = !m_accountName.empty() && !m_missionWord.empty();
    SetInput(m_accountInput, hasAccount ? m_accountName : "");
    SetInput(m_missionInput, hasAccount ? m_missionWord : "");
    // A layout that locks the entry word makes every login an account-only one.
    if (m_missionInput && !m_missionInput->Interactable()) {
        m_missionInput->SetText(LoginWords::Get().accountWord);
    }
}

void AccountManagerUI::ChooseServer() {
    Data().openServerList = true;
    LoginSignal().getServerList().Dispatch({});
}

void AccountManagerUI::ClosePage() {
    NBWindowManager::instance().Close(this);
}

void AccountManagerUI::EnterGame() {
    LoginData& data = Data();
    data.openServerList = true;
    const std::string account = InputText(m_accountInput);
    const std::string word = InputText(m_missionInput);
    if (account.empty()) {
        PopupHelper::FloatWord(AccountMissingText);
        return;
    }
    if (word.empty()) {
        PopupHelper::FloatWord(WordMissingText);
        return;
    }
    AccountInfo& current = *data.userInfo();
    current.AccountName = account;
    current.MissionWord = word;
    if (!m_serverName.empty() && !m_serverShowName.empty()) {
        LoginRoutes::EnterByEntryWord(m_serverShowName, m_serverName, account, word);
        return;
    }
    const LoginSignal signals;
    signals.enterGamge().Dispatch({Value(false), Value(""), Value(""), Value(account), Value(word)});
    signals.userInfoChanged().Dispatch({});
}

void AccountManagerMediator::OnRegister() {
    m_View = dynamic_cast<AccountManagerUI*>(viewComponet());
    if (!m_View) {
        LogSystem::Error("The account mediator's view is no account window");
        return;
    }
    m_listener = std::make_unique<Listener>();
    m_View->uisignals()->changeMission().AddListener(
        {m_listener.get(), [](const std::string& account, const std::string& word, const std::string& newWord) {
             ChangeMission(account, word, newWord);
         }});
    m_View->UpdateBaseInfo();
}

void AccountManagerMediator::OnRemove() {
    m_listener.reset();
}

void AccountManagerMediator::ChangeMission(const std::string& account, const std::string& word,
                                           const std::string& newWord) {
    const auto address = SplitLoginHost(ServiceInfo::LoginServer);
    if (!address) {
        LogSystem::Error("The entry word is not changed: the login server setting is not an address and a port");
        return;
    }
    // A connection error is ignored, as the window reports nothing of this change.
    LoginService::instance().ConnectLoginSocket(
        address->first, address->second,
        Action([account, word, newWord] { LoginService::instance().SendToChangeMissionWord(account, word, newWord); }),
        {});
}

} // namespace Nimbus
