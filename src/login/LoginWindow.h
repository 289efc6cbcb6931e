#pragma once

#include "base/Port.h"
#include "framework/mvc/Mediator.h"
#include "login/LoginSignal.h"
#include "ui/framework/windows/BaseWindow.h"

#include <memory>
#include <optional>

namespace Nimbus {

class NBU3dEffect;

class LoginData;
class NBButton;
class NBText;
class NBToggle;

/// The login window: the chosen server, the agreement toggle and the buttons that start the login routes.
class LoginUI final : public BaseWindow {
public:
    static constexpr char DisplayName[] = "LoginUI";
    static constexpr char TogglePath[] = "Rule/NBToggle";
    /// The channel that keeps an agreement of its own.
    static constexpr char XiaoMiChannel[] = "2001006001";
    static constexpr char XiaoMiPreference[] = "IsAgreeXiaoMiPrivacyClause";
    static constexpr char ChannelPreference[] = "IsAgreeClauseBy";

    static void Describe(Fields& fields);

    /// Into, and out of, the UI root's base layer.
    void OnActive() override;
    void OnDeActive() override;
    void SetData(Value value) override;
    void UpdateBaseInfo(const LoginData& data);
    void OnClickRuleToggle(bool isOn);
    void AgreementChange(bool isOn);
    void ChooseServer();
    /// Effect 2000094 at the window's origin, once; `DelEffect` takes it away again.
    void AddEffect();
    void DelEffect();
    /// The signals of this window, made with it.
    const std::shared_ptr<LoginUISignals>& loginUISignal() const { return m_signals; }

    Ref<NBButton> m_serverBtn;
    Ref<NBText> m_serverNameLbl;
    Ref<NBButton> m_accountBtn;
    Ref<NBButton> m_intoBtn;
    Ref<Entity> m_rule;
    Ref<NBButton> m_ruleBtn;
    Ref<NBText> m_verLbl;
    Ref<NBToggle> m_toggleBtn;
    std::optional<std::string> m_serverShowName;
    std::optional<std::string> m_serverName;
    std::optional<std::string> m_accountName;
    std::optional<std::string> m_missionWord;
    /// The background, which lives while the window is enabled.
    Ref<Entity> m_loadEffect;
    std::shared_ptr<NBU3dEffect> m_effect;

protected:
    void onAwake() override;
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void OnRenderDeep(int sortingOrder) override;

private:
    void InitLoadingBg();
    /// Just below the window's own canvas: the background's canvas and its effect's renderers.
    void SortBackground(int windowOrder);
    void WireToggle();
    void IntoGame();

    std::shared_ptr<LoginUISignals> m_signals = std::make_shared<LoginUISignals>();
    /// While the start state is set the toggle's changes store nothing: only a tap does.
    bool m_settingStartState = false;
};

/// The flows behind the login window's buttons.
class LoginMediator final : public Mediator {
public:
    void OnRegister() override;
    void OnRemove() override;

    void OnLoginSdk();
    void OnChangeAccount();
    void IntoGame(const std::string& server, const std::string& shown, const std::string& account,
                  const std::string& word);
    void ChooseServer();
    void UserInfoChange();

    Ref<LoginUI> m_View;
    bool m_isFirstOpen = true;

private:
    struct Listener final : Trackable {};
    std::unique_ptr<Listener> m_listener;
};

/// The developer login that an entry word equal to the developer password starts. Unwired, it logs and does nothing.
class DeveloperLogin : public Port<DeveloperLogin> {
public:
    virtual void LoginTest(const std::string& accountName);
};

/// Lets panels hold the login windows.
void RegisterLoginWindows();

} // namespace Nimbus
