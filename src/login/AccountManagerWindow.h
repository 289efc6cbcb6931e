#pragma once

#include "framework/mvc/Mediator.h"
#include "framework/signals/SignalSet.h"
#include "ui/framework/windows/BaseWindow.h"

namespace Nimbus {

class NBButton;
class NBImage;
class NBInputField;
class NBText;
class SDKListUI;

/// The account window's own signals, made with the window.
class AccountManagerUISignal final : public SignalSet {
public:
    /// Account name, old entry word, new entry word.
    Signal<std::string, std::string, std::string>& changeMission() {
        return getSignal<std::string, std::string, std::string>("changeMission");
    }
};

/// Where the player types an account and entry word when no platform SDK is configured: it shows the chosen server,
/// opens the server list, enters the game and holds the test-server chooser. It reads and writes the current account
/// of the login data.
class AccountManagerUI final : public BaseWindow {
public:
    /// The test-server chooser's panel, and the picture of the window's adapt mask.
    static constexpr std::uint32_t ChooserPanel = 13;
    static constexpr std::uint32_t AdaptMaskResource = 4010;
    static constexpr char AccountMissingText[] = "{100070004}";
    static constexpr char WordMissingText[] = "{100070005}";

    static void Describe(Fields& fields);

    /// Loads the shown values from the login data and fills the server label and the two inputs.
    void UpdateBaseInfo();
    void RefreshAccountUI() { UpdateBaseInfo(); }
    void ChooseServer();
    void ClosePage();
    void EnterGame();
    void RegisterAccount() {}
    void SetlocalServer(bool /*isLocal*/) {}
    const std::shared_ptr<AccountManagerUISignal>& uisignals() const { return m_signals; }

    Ref<NBImage> m_title;
    Ref<NBButton> m_serverBtn;
    Ref<NBText> m_serverNameLbl;
    Ref<NBButton> m_closeBtn;
    Ref<NBButton> m_enterBtn;
    Ref<NBInputField> m_accountInput;
    Ref<NBInputField> m_missionInput;
    Ref<NBButton> m_registerBtn;
    Ref<NBButton> m_missionWordBtn;
    Ref<NBInputField> m_chAccountInput;
    Ref<NBInputField> m_chMissionInput;
    Ref<NBInputField> m_chNewMissionInput;
    Ref<NBButton> m_changeMissionCloseBtn;
    Ref<NBButton> m_changeMissionSureBtn;
    Ref<Entity> sdkPanel;
    Ref<SDKListUI> sdkListUI;
    std::string m_serverShowName;
    std::string m_serverName;
    std::string m_accountName;
    std::string m_missionWord;

protected:
    void onStart() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void UseAdaptMask();
    void AddChooser();

    std::shared_ptr<AccountManagerUISignal> m_signals = std::make_shared<AccountManagerUISignal>();
    struct Listener final : Trackable {};
    std::unique_ptr<Listener> m_listener;
};

/// The account window's mediator: it changes an entry word on the login server when the window asks.
class AccountManagerMediator final : public Mediator {
public:
    void OnRegister() override;
    void OnRemove() override;

    /// Connects the login socket to the login server and sends the change once it is connected.
    static void ChangeMission(const std::string& account, const std::string& word, const std::string& newWord);

    Ref<AccountManagerUI> m_View;

private:
    struct Listener final : Trackable {};
    std::unique_ptr<Listener> m_listener;
};

} // namespace Nimbus
