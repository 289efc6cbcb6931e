#include "base/Files.h"
#include "config/PlatformConfig.h"
#include "config/ServiceInfo.h"
#include "login/AccountManagerWindow.h"
#include "login/LoginData.h"
#include "login/LoginPorts.h"
#include "login/LoginSignal.h"
#include "login/LoginWindow.h"
#include "login/LoginWords.h"
#include "login/SdkListPanel.h"
#include "platform/core/Preferences.h"
#include "platform/render/Graphics.h"
#include "platform/widgets/LayoutRect.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/text/Text.h"
#include "sandbox/server/LoginServer.h"
#include "sandbox/storage/FileServer.h"
#include "tests/login/LoginFixture.h"
#include "tests/support/resources/TestResources.h"
#include "tests/support/ui/UiRoot.h"
#include "ui/framework/controls/NBButton.h"
#include "ui/framework/controls/NBInputField.h"
#include "ui/framework/controls/NBText.h"
#include "ui/framework/windows/NBUIGlobals.h"
#include "ui/framework/windows/NBWindowManager.h"
#include "ui/framework/windows/UIManager.h"

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr char Developer[] = "dv7Qk2m";

struct AccountBridge final : LoginPlatform, DeveloperLogin {
    std::string GetGameId() override { return "1027"; }
    std::string GetAppKey() override { return "5ab1c0de77f04e2391a8d6c3b2e1f094"; }
    void LoginTest(const std::string& account) override { calls.push_back("developer " + account); }
    void LoginSdk() override { calls.push_back("sdk login"); }
    std::vector<std::string> calls;
};

/// The account window as its layout has it, parked in a UI root whose package holds the test-server chooser.
class AccountWindow : public LoginTest {
protected:
    AccountWindow() {
        RegisterRenderComponents();
        RegisterWidgetComponents();
        RegisterLoginWindows();
        InstallAssets({{"uiresources/13_sdklist.json",
                        R"({"type": "Template", "components": [{"type": "LayoutRect"}, {"type": "SDKListUI"}]})"}});
        StartResources();
        BuildUiRoot(Entity::Create("Canvas"));
        UIManager::instance().Init();
        PlatformConfig& config = PlatformConfig::instance();
        config.SDK_TYPE = SDKType::SDK_NONE;
        config.IsShowButton = false;
        config.TestServerHost = files.Address();
        LoginWords::Set({Developer, "1"});
        LoginData& data = *LoginModel::instance().loginData;
        *data.userInfo() = {};
        data.openServerList = false;
        RecordLoginSignals(m_owner, said);
    }
    ~AccountWindow() override {
        LoginWords::Set({});
        PlatformConfig::instance().TestServerHost.clear();
        ResetWindowFramework();
    }

    template <class T>
    static T& Control(const char* name, Entity& parent) {
        Entity& entity = Entity::Create(name, &parent);
        entity.AddComponent<LayoutRect>();
        return entity.AddComponent<T>();
    }

    static NBInputField& Input(const char* name, Entity& parent) {
        NBInputField& input = Control<NBInputField>(name, parent);
        input.label = &Control<Text>("Text", input.GetEntity());
        return input;
    }

    /// Opened as the login window opens it, which starts it.
    AccountManagerUI& Open(bool withPanel = true) {
        Entity& root = Entity::Create("AccountManager", &NBUIGlobals::app->removelayer->GetEntity());
        root.AddComponent<LayoutRect>().Stretch();
        AccountManagerUI& window = root.AddComponent<AccountManagerUI>();
        window.isFullScreen = false;
        window.HideOnCreate();
        window.m_serverBtn = &Control<NBButton>("Server", root);
        window.m_serverNameLbl = &Control<NBText>("ServerName", root);
        window.m_accountInput = &Input("Account", root);
        window.m_missionInput = &Input("Word", root);
        window.m_enterBtn = &Control<NBButton>("Enter", root);
        window.m_closeBtn = &Control<NBButton>("Close", root);
        if (withPanel) {
            window.sdkPanel = &Entity::Create("SdkPanel", &root);
            window.sdkPanel->SetActive(false);
        }
        UIManager::instance().accountManagerUI = UIView::Create(window);
        NBWindowManager::instance().Open(&window);
        PumpFrames(1);
        said.clear();
        return window;
    }

    static void Type(AccountManagerUI& window, const std::string& account, const std::string& word) {
        window.m_accountInput->SetText(account);
        window.m_missionInput->SetText(word);
    }

    /// As an accepted login of an earlier run left it.
    static void Store(const std::string& server, const std::string& shown, const std::string& account,
                      const std::string& word) {
        AccountInfo stored;
        stored.ServerShowName = shown;
        stored.ServerName = server;
        stored.AccountName = account;
        stored.MissionWord = word;
        StoredAccount::Write(stored);
    }

    TempFolder served;
    Sandbox::FileServer files{served.Path()};
    AccountBridge bridge;
    LoginPlatform::Wiring platformWiring{bridge};
    DeveloperLogin::Wiring developerWiring{bridge};
    LoginData& data = *LoginModel::instance().loginData;
    std::vector<std::string> said;

private:
    struct Owner final : Trackable {};
    Owner m_owner;
};

TEST_F(AccountWindow, EnteringTakesTheRouteOfTheTypedWordOnTheChosenServer) {
    Store("s9", "区服9", "", "");
    AccountManagerUI& window = Open();
    struct Case {
        const char* word;
        std::vector<std::string> said;
        std::vector<std::string> calls;
    };
    // The token is signed with the game's id and the application key, which follows the token directly.
    const Case cases[] = {
        {"1", {"enterGame False 区服9 s9 730415 1"}, {}},
        {Developer, {}, {"developer 730415"}},
        {"tok-6e2d", {"enterGame True 区服9 s9 tok-6e2d_730415_cce5ac4a48c8f98154a5b91decd169b6 730415 701"}, {}},
    };
    for (const Case& c : cases) {
        Type(window, "730415", c.word);
        said.clear();
        bridge.calls.clear();
        data.openServerList = false;
        window.m_enterBtn->onClickFunc();
        EXPECT_EQ(said, c.said) << c.word;
        EXPECT_EQ(bridge.calls, c.calls) << c.word;
        EXPECT_TRUE(data.openServerList);
        // The typed account id and word are the current account's, whatever the route.
        EXPECT_EQ(data.userInfo()->AccountName, "730415");
        EXPECT_EQ(data.userInfo()->MissionWord, c.word);
    }
    EXPECT_THAT(Flowed(), IsEmpty());
}

TEST_F(AccountWindow, WithoutAServerTitleTheLoginNamesNoServerAndTellsOfTheChange) {
    Store("s9", "", "", "");
    AccountManagerUI& window = Open();
    EXPECT_EQ(window.m_serverNameLbl->GetText(), "");
    Type(window, "trainer", "pw-5581");
    window.m_enterBtn->onClickFunc();
    EXPECT_THAT(said, ElementsAre("enterGame False   trainer pw-5581", "userInfoChanged"));
}

TEST_F(AccountWindow, AMissingAccountOrWordFloatsItsTextAndSendsNothing) {
    AccountManagerUI& window = Open();
    const std::pair<std::pair<const char*, const char*>, const char*> cases[] = {
        {{"", "pw-5581"}, "{100070004}"}, {{"", ""}, "{100070004}"}, {{"trainer", ""}, "{100070005}"}};
    for (const auto& [typed, text] : cases) {
        Type(window, typed.first, typed.second);
        window.m_enterBtn->onClickFunc();
        EXPECT_THAT(Flowed(), ElementsAre(text)) << typed.first << "/" << typed.second;
    }
    EXPECT_THAT(said, IsEmpty());
    EXPECT_EQ(data.userInfo()->AccountName, "");
}

TEST_F(AccountWindow, TheInputsShowAStoredAccountOnlyWithItsWordAndTheWordMasked) {
    Store("s9", "区服9", "trainer", "");
    AccountManagerUI& window = Open();
    EXPECT_EQ(window.m_serverNameLbl->GetText(), "区服9");
    EXPECT_EQ(window.m_accountInput->GetText(), "");
    EXPECT_EQ(window.m_missionInput->GetText(), "");
    // A change of the current account reaches the open window.
    data.userInfo()->AccountName = "trainer";
    data.userInfo()->MissionWord = "pw-5581";
    LoginSignal().userInfoChanged().Dispatch({});
    EXPECT_EQ(window.m_accountInput->GetText(), "trainer");
    EXPECT_EQ(window.m_missionInput->GetText(), "pw-5581");
    EXPECT_TRUE(window.m_missionInput->masked);
    EXPECT_EQ(window.m_missionInput->label->GetText(), "*******");
    // A word that the layout locks is always the account word.
    window.m_missionInput->SetInteractable(false);
    window.RefreshAccountUI();
    EXPECT_EQ(window.m_missionInput->GetText(), "1");
}

TEST_F(AccountWindow, AClosedWindowHearsNoMoreChangesAndShowsTheLoginWindowOnlyWhileThatIsOpen) {
    Entity& loginRoot = Entity::Create("Login", &NBUIGlobals::app->removelayer->GetEntity());
    loginRoot.AddComponent<LayoutRect>();
    BaseWindow& login = loginRoot.AddComponent<BaseWindow>();
    login.HideOnCreate();
    UIManager::instance().loginUI = UIView::Create(login);
    AccountManagerUI& window = Open();
    // The login window is not open: closing the account window leaves it hidden.
    window.m_closeBtn->onClickFunc();
    PumpFrames(1);
    EXPECT_FALSE(NBWindowManager::instance().IsContains(&window));
    EXPECT_FALSE(loginRoot.IsActiveSelf());
    NBWindowManager::instance().Open(&login);
    NBWindowManager::instance().Open(&window);
    PumpFrames(1);
    loginRoot.SetActive(false);
    window.ClosePage();
    PumpFrames(1);
    EXPECT_TRUE(loginRoot.IsActiveSelf());
    window.GetEntity().DestroyNow();
    data.userInfo()->AccountName = "trainer";
    LoginSignal().userInfoChanged().Dispatch({});
    EXPECT_THAT(said, ElementsAre("userInfoChanged"));
}

TEST_F(AccountWindow, TheServerButtonAsksForTheListThatItMayOpen) {
    AccountManagerUI& window = Open();
    window.m_serverBtn->onClickFunc();
    EXPECT_THAT(said, ElementsAre("getServerList"));
    EXPECT_TRUE(data.openServerList);
}

TEST_F(AccountWindow, TheChooserShowsAndFetchesItsListOnlyWithTheDeveloperButtons) {
    WriteFile(served / SDKListUI::ListFile, "10.0.0.4:47000\n");
    for (const bool buttons : {false, true}) {
        PlatformConfig::instance().IsShowButton = buttons;
        AccountManagerUI& window = Open();
        ASSERT_TRUE(window.sdkListUI);
        EXPECT_EQ(window.sdkListUI->GetEntity().Parent(), window.sdkPanel.Get());
        EXPECT_EQ(window.sdkPanel->IsActiveSelf(), buttons);
        if (buttons) {
            ASSERT_TRUE(Pump([&] { return !window.sdkListUI->sdkList.empty(); })) << AllLogs();
        } else {
            PumpFrames(5);
            EXPECT_THAT(files.Ranges(), IsEmpty());
        }
        window.GetEntity().DestroyNow();
    }
    EXPECT_EQ(files.Ranges().size(), 1u);
    // A layout without the panel keeps the chooser hidden, developer buttons or not.
    AccountManagerUI& bare = Open(false);
    ASSERT_TRUE(bare.sdkListUI);
    EXPECT_FALSE(bare.sdkListUI->GetEntity().IsActiveSelf());
    EXPECT_THAT(logs.TakeErrors(), testing::Contains(HasSubstr("no sdkPanel")));
    PumpFrames(5);
    EXPECT_EQ(files.Ranges().size(), 1u);
}

TEST_F(AccountWindow, TheChoosersPlatformSwitchClosesTheWindowOnlyWhenItTurnsThePlatformOn) {
    AccountManagerUI& window = Open();
    ASSERT_TRUE(window.sdkListUI);
    PlatformConfig& config = PlatformConfig::instance();
    config.SDK_TYPE = SDKType::SDK_QUARTO;
    window.sdkListUI->OnMWButtonClick();
    PumpFrames(1);
    EXPECT_EQ(config.SDK_TYPE, SDKType::SDK_NONE);
    EXPECT_TRUE(NBWindowManager::instance().IsContains(&window));
    EXPECT_THAT(bridge.calls, IsEmpty());
    window.sdkListUI->OnMWButtonClick();
    PumpFrames(1);
    EXPECT_EQ(config.SDK_TYPE, SDKType::SDK_QUARTO);
    EXPECT_FALSE(NBWindowManager::instance().IsContains(&window));
    EXPECT_THAT(bridge.calls, ElementsAre("sdk login"));
}

TEST_F(AccountWindow, TheMediatorChangesTheWordOnTheLoginServer) {
    Sandbox::PacketServer login{"login"};
    Sandbox::PacketServer game{"game"};
    Sandbox::LoginServer stand{game.Port()};
    stand.AddTo(login, game);
    login.Start();
    AccountManagerUI& window = Open();
    auto mediator = std::make_shared<AccountManagerMediator>();
    mediator->SetViewComponet(window);
    ServiceInfo::LoginServer = "127.0.0.1:0";
    mediator->OnRegister();
    window.uisignals()->changeMission().Dispatch("trainer", "pw-5581", "pw-7720");
    EXPECT_THAT(logs.TakeErrors(), ElementsAre(HasSubstr("not an address and a port")));
    ServiceInfo::LoginServer = "127.0.0.1:" + std::to_string(login.Port());
    window.uisignals()->changeMission().Dispatch("trainer", "pw-5581", "pw-7720");
    ASSERT_TRUE(Pump([&] { return !stand.Messages().empty(); })) << AllLogs();
    EXPECT_THAT(stand.Messages().back(), ElementsAre("1055", "1", "trainer", "pw-5581", "pw-7720"));
    // Once removed, the mediator hears no more requests.
    mediator->OnRemove();
    window.uisignals()->changeMission().Dispatch("trainer", "pw-7720", "pw-9");
    PumpFrames(20);
    EXPECT_EQ(stand.Messages().size(), 1u);
    ServiceInfo::LoginServer = "0.0.0.0:0";
}

} // namespace
} // namespace Nimbus
