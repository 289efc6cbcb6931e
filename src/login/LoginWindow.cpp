/*
 * Runs the login screen: LoginUI wires the buttons, labels and agreement toggle, and LoginMediator
 * decides what a press leads to. The account, server and enter buttons just raise the window's own
 * signals. The mediator hears them from OnRegister until OnRemove and answers with an SDK call,
 * another window, or the module's enterGame and getServerList signals. Without an SDK,
 * userInfoChanged makes the mediator pass the login data back to the window through SetData. Many
 * branches turn on NoSdk, because with an SDK the platform owns login and account switching.
 */
#include "login/LoginWindow.h"

#include "config/PlatformConfig.h"
#include "engine/look/PostProcessLayerManager.h"
#include "engine/objects/IAudioManager.h"
#include "framework/log/front/LogSystem.h"
#include "framework/routines/CoroutineManager.h"
#include "login/AccountManagerWindow.h"
#include "login/LoginData.h"
#include "login/LoginEffect.h"
#include "login/LoginPopups.h"
#include "login/LoginPorts.h"
#include "login/LoginWords.h"
#include "login/SdkListPanel.h"
#include "login/ServerListWindow.h"
#include "login/WindowParts.h"
#include "lua/LuaScriptManager.h"
#include "platform/core/ComponentType.h"
#include "platform/core/Entity.h"
#include "platform/core/Fields.h"
#include "platform/core/Preferences.h"
#include "platform/core/Wait.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Graphic.h"
#include "ui/content/loading/LoadingUI.h"
#include "ui/framework/controls/NBButton.h"
#include "ui/framework/controls/NBText.h"
#include "ui/framework/controls/NBToggle.h"
#include "ui/framework/windows/NBApplication.h"
#include "ui/framework/windows/NBUIGlobals.h"
#include "ui/framework/windows/NBWindowManager.h"
#include "ui/framework/windows/UIManager.h"

namespace Nimbus {

namespace {

constexpr int LoginMusic = 5021;

LoginData& Data() {
    return *LoginModel::instance().loginData;
}

bool NoSdk() {
    return PlatformConfig::instance().SDK_TYPE == SDKType::SDK_NONE;
}

bool PerChannelAgreement() {
    return (PlatformConfig::instance().SpecialOptions & PlatformConfig::AgreementPerChannel) != 0;
}

// The channel id is part of the key, so a consent given on one channel does not count on another.
std::string ChannelPreferenceKey() {
    return std::string(LoginUI::ChannelPreference) + LoginPlatform::Get().GetChannelID();
}

// A path that the window does not have is skipped.
void ShowChild(const Entity& root, std::string_view path, bool shown) {
    if (Entity* part = root.FindChild(path)) {
        part->SetActive(shown);
    }
}

/// The window may be gone before its button is pressed.
void OnClick(const Ref<NBButton>& button, LoginUI* window, void (*action)(LoginUI&)) {
    if (button) {
        button->onClickFunc = [self = Ref<LoginUI>(window), action] {
            if (self) {
                action(*self);
            }
        };
    }
}

void Dispatch(LoginSignal::LoginSignalType& signal, ValueList values = {}) {
    signal.Dispatch(std::move(values));
}

/// "enterGame" for an SDK login, with the bridge's result.
void EnterWithSdk(const std::string& shown, const std::string& server) {
    // The values carry no names, so their order is the contract with the listeners. The leading
    // true marks an SDK login with six values; IntoGame sends false and five.
    const SDKData& sdk = *Data().sdkData;
    Dispatch(LoginSignal().enterGamge(), {Value(true), Value(shown), Value(server), Value(sdk.UID()),
                                          Value(sdk.Password()), Value(static_cast<int>(sdk.CmdType()))});
}

constexpr float DescFadeSeconds = 1.5f;

/// The description and its picture pulse for as long as the window lives: the window is the tween's target.
void FadeDescription(Entity& desc, LoginUI& window) {
    Graphic* picture = desc.GetComponent<Graphic>();
    Entity* textObject = window.GetEntity().FindChild("DescBg/Desc");
    Graphic* text = textObject ? textObject->GetComponent<Graphic>() : nullptr;
    // Either part may be missing from the start or go away while the endless tween runs, so each
    // is tested again on every step.
    const Ref<Graphic> parts[] = {picture, text};
    Tweens::FromTo<float>(0, 1, DescFadeSeconds,
                          [parts](float alpha) {
                              for (const Ref<Graphic>& part : parts) {
                                  if (part) {
                                      // This sets the whole colour, not just the alpha, so both
                                      // parts are drawn white while they pulse.
                                      part->SetColor({1, 1, 1, alpha});
                                  }
                              }
                          })
        ->SetLoops(Tween::Endless, LoopType::BackAndForth)
        .SetTarget(&window);
}

constexpr std::uint32_t AgeTipTitle = 100040025;
constexpr std::uint32_t AgeTipText = 100040027;

void ShowAgeTip() {
    LuaScriptManager& lua = LuaScriptManager::instance();
    // The tip is shown by a script function, so a press before the scripts are ready does nothing.
    if (lua.IsInitDone) {
        lua.GuardedCall("GameUtility.ShowTipRule", LoginPopups::Text(AgeTipTitle), LoginPopups::Text(AgeTipText));
    }
}

LoadingUI* LoadingWindow() {
    const UIViewPtr& view = UIManager::instance().loadingUI;
    // Null when there is no view, when its window is not loaded, or when the window is of another
    // type.
    return view ? dynamic_cast<LoadingUI*>(view->LoadedWindow()) : nullptr;
}

DisplayObjectContainer* BaseLayer() {
    return NBUIGlobals::app ? NBUIGlobals::app->baselayer.Get() : nullptr;
}

// The mediator is held weakly across the wait, so one that goes away within that frame is not kept
// alive and its action is not run. Once locked, it lives until the action returns. The parameters
// are taken by value because the routine outlives the call that started it.
Routine AfterAFrame(std::weak_ptr<LoginMediator> mediator, void (LoginMediator::*action)()) {
    co_await NextFrame();
    if (const std::shared_ptr<LoginMediator> self = mediator.lock()) {
        ((*self).*action)();
    }
}

} // namespace

void DeveloperLogin::LoginTest(const std::string& /*accountName*/) {
    LogSystem::Warn("The developer login is not available in this build");
}

void LoginUI::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Add("m_serverBtn", &LoginUI::m_serverBtn);
    fields.Add("m_serverNameLbl", &LoginUI::m_serverNameLbl);
    fields.Add("m_accountBtn", &LoginUI::m_accountBtn);
    fields.Add("m_intoBtn", &LoginUI::m_intoBtn);
    fields.Add("m_rule", &LoginUI::m_rule);
    fields.Add("m_ruleBtn", &LoginUI::m_ruleBtn);
    fields.Add("m_verLbl", &LoginUI::m_verLbl);
}

void LoginUI::onAwake() {
    BaseWindow::onAwake();
    // SetCurrent keeps a weak reference, so the set lives through m_signals. A window made later
    // takes this one's place.
    LoginUISignals::SetCurrent(m_signals);
}

void LoginUI::onStart() {
    BaseWindow::onStart();
    name = DisplayName;
    const PlatformConfig& config = PlatformConfig::instance();
    const bool agreements = config.AgreementType > 0;
    const bool noSdk = NoSdk();
    const Entity& root = GetEntity();
    if (Entity* sdk = root.FindChild("sdkbtn")) {
        if (NBButton* button = sdk->GetComponent<NBButton>()) {
            // The closure holds the signal set and not the window, so a press needs no check that
            // the window still exists.
            button->onClickFunc = [signals = m_signals] { signals->LoginSdk().Dispatch(); };
        }
        sdk->SetActive(!noSdk);
    }
    if (Entity* desc = root.FindChild("DescBg")) {
        desc->SetActive(!noSdk);
        if (!noSdk) {
            FadeDescription(*desc, *this);
        }
    }
    if (Entity* ageTip = root.FindChild("AgeTip")) {
        if (NBButton* button = ageTip->GetComponent<NBButton>()) {
            button->onClickFunc = &ShowAgeTip;
        }
        ageTip->SetActive(agreements);
    }
    Show(m_rule, agreements);
    WireToggle();
    for (const char* path : {"LoginBottomPanel", "LoginBottomPanel/banhaoshuoming (1)", "LoginBottomPanel/bajuzhenyan",
                             "LoginBottomPanel/banhaoshuoming (2)", "LoginBottomPanel/bajuzhenyan_2"}) {
        ShowChild(root, path, agreements);
    }
    // These two parts stay hidden even when the agreements, and with them the panel around them,
    // are shown.
    ShowChild(root, "LoginBottomPanel/banhaoshuoming", false);
    ShowChild(root, "LoginBottomPanel/bajuzhenyan/NBImage", false);
    OnClick(m_accountBtn, this, [](LoginUI& self) { self.m_signals->ChangeAccount().Dispatch(); });
    OnClick(m_serverBtn, this, [](LoginUI& self) { self.ChooseServer(); });
    OnClick(m_intoBtn, this, [](LoginUI& self) { self.IntoGame(); });
    OnClick(m_ruleBtn, this, [](LoginUI& /*self*/) {
        if (const UIViewPtr& privacy = UIManager::instance().ePrivacyClauseUI) {
            NBWindowManager::instance().Open(*privacy);
        }
    });
    // The counterpart of sdkbtn above: with an SDK the player gets that button, without one the
    // account and enter buttons.
    Show(m_accountBtn, noSdk);
    Show(m_intoBtn, noSdk);
    if (LoadingUI* loading = LoadingWindow()) {
        loading->FirstLoad = true;
    }
    PostProcessLayerManager::Instance().SetPostProcessEnable(false);
    // The scripts dress the window in the game's own way once they run.
    if (LuaScriptManager::instance().IsInitDone) {
        // Runs last, so that nothing above undoes what the scripts change.
        LuaScriptManager::instance().GuardedCall("GameUtility.SetLoginEx", &GetEntity().GetTransform());
    }
}

void LoginUI::WireToggle() {
    Entity* toggleObject = GetEntity().FindChild(TogglePath);
    m_toggleBtn = toggleObject ? toggleObject->GetComponent<NBToggle>() : nullptr;
    if (!m_toggleBtn) {
        return;
    }
    m_toggleBtn->SetInteractable(true);
    m_toggleBtn->onChanged.Add([self = Ref<LoginUI>(this)](bool isOn) {
        if (self) {
            self->OnClickRuleToggle(isOn);
        }
    });
    const PlatformConfig& config = PlatformConfig::instance();
    const std::string channel = LoginPlatform::Get().GetChannelID();
    // SetOn can reach OnClickRuleToggle through the listener added above. Without this flag,
    // switching the toggle on here would store the channel's consent as 1, and the per-channel
    // check below would then take it for the player's own.
    m_settingStartState = true;
    m_toggleBtn->SetOn(config.AgreementType == 1 || Preferences::GetInt("IsAgreePrivacyClause") == 1);
    if (channel == XiaoMiChannel && Preferences::GetInt(XiaoMiPreference) == 0) {
        m_toggleBtn->SetOn(false);
    }
    // The channel's own consent outranks the general one: with IsAgreePrivacyClause at 1 and this
    // channel's preference still 0, the toggle ends up off.
    if (PerChannelAgreement() && Preferences::GetInt(ChannelPreferenceKey()) == 0) {
        m_toggleBtn->SetOn(false);
    }
    m_settingStartState = false;
    // Written directly, so the login data is right even when the toggle already had its start
    // value and reported no change.
    Data().SetbAgreeRule(m_toggleBtn->IsOn());
}

void LoginUI::OnClickRuleToggle(bool isOn) {
    if (LoginPlatform::Get().GetChannelID() == XiaoMiChannel) {
        Preferences::SetInt(XiaoMiPreference, isOn ? 1 : 0);
    }
    const std::string key = ChannelPreferenceKey();
    // The preference is written while it is still 0, so the first acceptance stays. Switching the
    // toggle off later changes the login data but not the stored consent.
    if (!m_settingStartState && PerChannelAgreement() && Preferences::GetInt(key) == 0) {
        Preferences::SetInt(key, isOn ? 1 : 0);
    }
    Data().SetbAgreeRule(isOn);
}

void LoginUI::AgreementChange(bool isOn) {
    // Where consent is kept per channel, a change of the general agreement from outside moves
    // neither the toggle nor the login data.
    if (LoginPlatform::Get().GetChannelID() == XiaoMiChannel || PerChannelAgreement()) {
        return;
    }
    if (m_toggleBtn) {
        m_toggleBtn->SetOn(isOn);
    }
    // Needed besides SetOn, because the window may have no toggle to pass the change on.
    Data().SetbAgreeRule(isOn);
}

void LoginUI::OnActive() {
    BaseWindow::OnActive();
    if (DisplayObjectContainer* layer = BaseLayer()) {
        layer->AddChild(this);
    }
}

void LoginUI::OnDeActive() {
    BaseWindow::OnDeActive();
    // Undoes the AddChild of OnActive; without an app there is no layer, and nothing is left to
    // undo.
    if (DisplayObjectContainer* layer = BaseLayer()) {
        layer->RemoveChild(this);
    }
}

void LoginUI::SetData(Value value) {
    BaseWindow::SetData(std::move(value));
    // A value that holds no LoginData leaves the window as it was. The call needs this->, because
    // the new variable data already hides the member function in its own initialiser.
    if (const std::shared_ptr<LoginData> data = this->data().AsObject<LoginData>()) {
        UpdateBaseInfo(*data);
    }
}

void LoginUI::UpdateBaseInfo(const LoginData& data) {
    m_accountName = data.GetShowAccountName();
    m_missionWord = data.GetShowMissionWord();
    m_serverShowName = data.GetShowServerShowName();
    m_serverName = data.GetShowServerName();
    // Both names must be known for the button to show; otherwise the label keeps its old text.
    // LoginMediator::IntoGame tests the same two and sends the player to the server choice.
    if (!m_serverName || !m_serverShowName) {
        Show(m_serverBtn, false);
        return;
    }
    Show(m_serverBtn, NoSdk());
    if (m_serverNameLbl) {
        m_serverNameLbl->SetText(*m_serverShowName);
    }
}

void LoginUI::ChooseServer() {
    m_signals->ChooseServer().Dispatch(m_accountName.value_or(""), m_missionWord.value_or(""));
}

void LoginUI::IntoGame() {
    // An unset value goes out as an empty string. The mediator looks at the window's optionals
    // where it has to tell the two apart.
    m_signals->IntoGame().Dispatch(m_serverName.value_or(""), m_serverShowName.value_or(""), m_accountName.value_or(""),
                                   m_missionWord.value_or(""));
}

void LoginMediator::OnRegister() {
    m_View = dynamic_cast<LoginUI*>(viewComponet());
    if (!m_View) {
        LogSystem::Error("The login mediator's view is no login window");
        return;
    }
    LoginData& data = Data();
    const std::weak_ptr<LoginMediator> self = std::static_pointer_cast<LoginMediator>(shared_from_this());
    // At most one of the two branches runs. On the first opening, a pending account switch stays
    // set for a later registration. The action comes a frame later, when the listeners below are
    // in place.
    if (m_isFirstOpen) {
        m_isFirstOpen = false;
        CoroutineManager::StartCoroutine(AfterAFrame(self, &LoginMediator::OnLoginSdk));
    } else if (data.bSwitchAccount()) {
        data.SetbSwitchAccount(false);
        CoroutineManager::StartCoroutine(AfterAFrame(self, &LoginMediator::OnChangeAccount));
    }
    if (IAudioManager* audio = NBUIGlobals::audioMgr()) {
        audio->PlayAudioE(LoginMusic, true, true, false);
    }
    // The owner ties the listeners to this registration, and OnRemove resets it. The closures hold
    // a bare this, so they must not outlast the mediator.
    m_listener = std::make_unique<Listener>();
    const Trackable* owner = m_listener.get();
    LoginUISignals& signals = *m_View->loginUISignal();
    signals.LoginSdk().AddListener({owner, [this] { OnLoginSdk(); }});
    signals.ChangeAccount().AddListener({owner, [this] { OnChangeAccount(); }});
    signals.ChooseServer().AddListener({owner, [this](const std::string&, const std::string&) { ChooseServer(); }});
    signals.IntoGame().AddListener(
        {owner, [this](const std::string& server, const std::string& shown, const std::string& account,
                       const std::string& word) { IntoGame(server, shown, account, word); }});
    const LoginSignal login;
    login.userInfoChanged().AddListener({owner, [this](const ValueList&) { UserInfoChange(); }});
    // The signal is untyped and can be raised by name, so the value is checked for presence and
    // kind before it is read as a bool.
    login.agreementChanged().AddListener({owner, [this](const ValueList& values) {
                                              if (!values.empty() && values[0].GetKind() == Value::Kind::Bool &&
                                                  m_View) {
                                                  m_View->AgreementChange(values[0].AsBool());
                                              }
                                          }});
    // Cleared before the list is requested, so that the list fetched for the login window's own
    // label does not open the server list in LoginService::CompleteServerList.
    data.openServerList = false;
    if (!NoSdk()) {
        // This must follow the AddListener calls, as the mediator itself is one of the listeners.
        Dispatch(login.userInfoChanged());
    } else {
        Dispatch(login.getServerList());
    }
}

void LoginMediator::OnRemove() {
    if (IAudioManager* audio = NBUIGlobals::audioMgr()) {
        audio->StopAudioE(LoginMusic, true);
    }
    if (m_View) {
        m_View->DelEffect();
    }
    m_listener.reset();
}

void LoginMediator::OnLoginSdk() {
    const PlatformConfig& config = PlatformConfig::instance();
    // While the privacy clause is not accepted, its window opens in place of the login, and this
    // call does not come back to the login afterwards. The gate is skipped when AutoAgreement is
    // not 1 or when PrivacyGateAtStartUp is set.
    if (config.AutoAgreement == 1 && Preferences::GetInt("IsAgreePrivacyClause") == 0 &&
        (config.SpecialOptions & PlatformConfig::PrivacyGateAtStartUp) == 0) {
        if (const UIViewPtr& privacy = UIManager::instance().ePrivacyClauseUI) {
            NBWindowManager::instance().Open(*privacy);
        }
        return;
    }
    // While IsLogining is false, the SDK is asked to log in. A call made once it is true goes on
    // to enter with the values in sdkData.
    if (!Data().sdkData->IsLogining()) {
        LoginPlatform::Get().LoginSdk();
        return;
    }
    if (NoSdk() || !m_View) {
        return;
    }
    EnterWithSdk(m_View->m_serverShowName.value_or(""), m_View->m_serverName.value_or(""));
}

void LoginMediator::OnChangeAccount() {
    if (!NoSdk()) {
        LoginPlatform::Get().SwitchAccount();
        return;
    }
    if (const UIViewPtr& accounts = UIManager::instance().accountManagerUI) {
        NBWindowManager::instance().Open(*accounts);
    }
}

// The first condition that is not met decides where the player goes: to the SDK login, the server
// choice or the account change. enterGame is raised once all are met.
void LoginMediator::IntoGame(const std::string& server, const std::string& shown, const std::string& account,
                             const std::string& word) {
    LoginData& data = Data();
    data.openServerList = true;
    // Tested first, so the developer login needs neither an SDK login nor a chosen server.
    if (LoginWords::IsDeveloperPassword(word)) {
        DeveloperLogin::Get().LoginTest(account);
        return;
    }
    const SDKData& sdk = *data.sdkData;
    if (!NoSdk() && !sdk.IsLogining()) {
        LoginPlatform::Get().LoginSdk();
        return;
    }
    // The window's optionals are tested and not the parameters, in which an unset name has already
    // become an empty string.
    if (!m_View || !m_View->m_serverName || !m_View->m_serverShowName) {
        if (m_View) {
            m_View->ChooseServer();
        }
        return;
    }
    if (!NoSdk()) {
        if (sdk.UID().empty() || sdk.Password().empty()) {
            OnChangeAccount();
            return;
        }
        EnterWithSdk(shown, server);
        return;
    }
    if (!m_View->m_accountName || !m_View->m_missionWord) {
        OnChangeAccount();
        return;
    }
    // The signal takes the display name before the server name, the reverse of this method's
    // parameters.
    Dispatch(LoginSignal().enterGamge(), {Value(false), Value(shown), Value(server), Value(account), Value(word)});
}

void LoginMediator::ChooseServer() {
    LoginData& data = Data();
    // Set before the request, so that without an SDK the completed list opens its window.
    data.openServerList = true;
    if (NoSdk()) {
        Dispatch(LoginSignal().getServerList());
        return;
    }
    if (!data.sdkData->IsLogining()) {
        LoginPlatform::Get().LoginSdk();
        return;
    }
    // Both names are empty because no server is chosen yet; IntoGame passes the chosen ones.
    EnterWithSdk("", "");
}

void LoginMediator::UserInfoChange() {
    if (!m_View) {
        return;
    }
    const Ref<NBText>& label = m_View->m_serverNameLbl;
    // With an SDK the label is just coloured, and the window's data is not refreshed.
    if (!NoSdk()) {
        if (label) {
            label->SetColor(Colors::Yellow);
        }
        return;
    }
    LoginData& data = Data();
    m_View->SetData(Value(LoginModel::instance().loginData));
    if (label) {
        // A state of 0 or below turns the name grey, 1 and above yellow. The state is that of the
        // server last shown, as Process_GetServerList found it in the list.
        label->SetColor(data.lastServerState < 1 ? Colors::Grey : Colors::Yellow);
    }
}

void RegisterLoginWindows() {
    ComponentType::Register<LoginUI>();
    ComponentType::Register<ServerListUI>();
    ComponentType::Register<LoginEffect>();
    ComponentType::Register<AccountManagerUI>();
    ComponentType::Register<SDKListUI>();
}

} // namespace Nimbus
