/*
 * Builds the login window and the server list from bare entities and resets the shared login
 * state, so that window tests start alike. LoginWindows puts a Bridge in place of the platform,
 * records the login signals in `heard`, and has MakeLogin hand out a window that has already run a
 * frame. ServerListWindows adds the list window with inactive tab and row templates, plus helpers
 * that fill the model and read back what the window made of it. Login data and PlatformConfig are
 * shared singletons, so a test changes them there and then refreshes the window.
 */
#pragma once

// The login window and the server list built by hand in a widget window, with the bridge and the login signals
// recorded.

#include "config/ModuleSignals.h"
#include "config/PlatformConfig.h"
#include "framework/routines/CoroutineManager.h"
#include "login/LoginData.h"
#include "login/LoginEffect.h"
#include "login/LoginFacade.h"
#include "login/LoginPorts.h"
#include "login/LoginSignal.h"
#include "login/LoginWindow.h"
#include "login/LoginWords.h"
#include "login/ServerListWindow.h"
#include "platform/core/Preferences.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/LayoutRect.h"
#include "tables/records/TextTables.h"
#include "tests/login/LoginFixture.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/tables/TestTables.h"
#include "tests/ui/controls/ControlTest.h"
#include "ui/framework/controls/NBButton.h"
#include "ui/framework/controls/NBText.h"
#include "ui/framework/controls/NBToggle.h"

namespace Nimbus {

constexpr char Channel[] = "ch-31";
constexpr char Developer[] = "dv7Qk2m";

// One object stands for both the platform and the developer login, so `calls` keeps the order of
// calls across the two.
struct Bridge final : LoginPlatform, DeveloperLogin {
    std::string GetChannelID() override { return channel; }
    void LoginSdk() override { calls.push_back("login sdk"); }
    void SwitchAccount() override { calls.push_back("switch"); }
    std::string GetGameId() override { return "1027"; }
    std::string GetAppKey() override { return "5a33049a77057c0dbb6a14ad16ee5a2a"; }
    void LoginTest(const std::string& account) override { calls.push_back("developer " + account); }
    std::vector<std::string> calls;
    std::string channel = Channel;
};

/// The login module's state as a fresh start has it, with the bridge and the login signals recorded.
class LoginWindows : public ControlTest {
protected:
    // LoginModel and PlatformConfig outlive a test, so what an earlier one left in them is put
    // back here before a window is built.
    LoginWindows() {
        CoroutineManager::Init(Entity::Create().AddComponent<TestHost>());
        PlatformConfig& config = PlatformConfig::instance();
        config.SDK_TYPE = SDKType::SDK_NONE;
        config.AgreementType = 0;
        config.SpecialOptions = 0;
        config.AutoAgreement = 0;
        LoginData& data = *LoginModel::instance().loginData;
        data.serviceInfo = nullptr;
        data.ClearOldAccounts();
        *data.userInfo() = {};
        *data.sdkData = {};
        data.lastServerState = 0;
        LoginWords::Set({Developer, "1"});
        const LoginSignal signals;
        RecordLoginSignals(m_listener, heard);
    }
    ~LoginWindows() override { LoginWords::Set({}); }

    /// A login window as its layout lays it out: the three buttons, the server label and the agreement toggle.
    LoginUI& MakeLogin() {
        Entity& root = Entity::Create("Login", &canvas.GetEntity());
        Entity& rule = Entity::Create("Rule", &root);
        toggle = &Entity::Create("NBToggle", &rule).AddComponent<NBToggle>();
        LoginUI& window = root.AddComponent<LoginUI>();
        window.m_rule = &rule;
        window.m_serverBtn = &AddOnImage<NBButton>({0, 0, 20, 20}, Colors::White, &window);
        window.m_serverNameLbl = &Add<NBText>({0, 30, 40, 20}, &window);
        window.m_accountBtn = &AddOnImage<NBButton>({30, 0, 20, 20}, Colors::White, &window);
        window.m_intoBtn = &AddOnImage<NBButton>({60, 0, 20, 20}, Colors::White, &window);
        // Errors logged while the window was still being put together are dropped; the frame then
        // runs with the controls in place.
        TakeErrors();
        Step();
        return window;
    }

    std::shared_ptr<LoginMediator> Register(LoginUI& window) {
        auto mediator = std::make_shared<LoginMediator>();
        mediator->SetViewComponet(window);
        mediator->OnRegister();
        // Signals sent during registration are forgotten, so a test sees only later ones;
        // `bridge.calls` is left as it is.
        heard.clear();
        return mediator;
    }

    // Writes to the login data alone; a window takes it over with SetData.
    static void ShowServer(const std::string& server, const std::string& shown) {
        AccountInfo& account = *LoginModel::instance().loginData->userInfo();
        account.ServerName = server;
        account.ServerShowName = shown;
    }

    // The bridge stands before the two wirings that refer to it, since members are built in this
    // order and destroyed in reverse.
    Bridge bridge;
    LoginPlatform::Wiring platformWiring{bridge};
    DeveloperLogin::Wiring developerWiring{bridge};
    NBToggle* toggle = nullptr;
    std::vector<std::string> heard;

private:
    struct Listener final : Trackable {};
    // Declared after `heard`, so it is destroyed before the vector the recording writes to.
    Listener m_listener;
};

class ServerListWindows : public LoginWindows {
protected:
    /// `withCheckAcc` adds the toggle that hides level-one roles.
    ServerListUI& MakeList(bool withCheckAcc = false) {
        Entity& root = Entity::Create("ServerList", &canvas.GetEntity());
        // The toggle must exist before the window is added: no field is set for it here, the
        // window finds it by its place in the layout.
        if (withCheckAcc) {
            Entity::Create("CheckAcc", &Entity::Create("MyserverList", &root)).AddComponent<NBToggle>();
        }
        ServerListUI& window = root.AddComponent<ServerListUI>();
        window.m_serverGrid = &Entity::Create("Grid", &root);
        Entity& tab = Entity::Create("Tab", &root);
        tab.AddComponent<NBToggle>();
        Add<NBText>({0, 0, 40, 20}, &Entity::Create("Background", &tab).AddComponent<LayoutRect>())
            .GetEntity()
            .SetName("NBText");
        tab.SetActive(false);
        window.m_toggleTemp = &tab;
        window.m_normalServersC = &Entity::Create("Servers", &root);
        Entity& row = Entity::Create("Row", &root);
        row.AddComponent<NBButton>();
        Entity& name = Entity::Create("NameLbl", &row);
        name.AddComponent<NBText>();
        Entity& icon = Entity::Create("StatusIcon", &row);
        icon.AddComponent<NBImage>();
        Entity::Create("NBText", &icon).AddComponent<NBText>();
        row.SetActive(false);
        window.m_normalServerItem = &row;
        window.m_mineServersC = &Entity::Create("Mine", &root);
        TakeErrors();
        Step();
        return window;
    }

    // Replaces the model's list with servers s1, s2 and so on, all of one status. An open window
    // shows it after UpdateBaseInfo, and anything added to the previous list is gone.
    static void List(int servers, std::int32_t status = 1) {
        auto info = std::make_shared<ServerInfo>();
        for (int i = 0; i < servers; ++i) {
            auto item = std::make_shared<ServerItemInfo>();
            item->strServerName = "s" + std::to_string(i + 1);
            item->strSerShowName = "Server " + std::to_string(i + 1);
            item->nServerStatus = status;
            info->serverItemList.push_back(item);
        }
        LoginModel::instance().loginData->serviceInfo = info;
    }

    // A pair holds the start index and the index one past the last server: with 23 servers, (20,
    // 23) stands for s21 to s23.
    static std::vector<std::pair<int, int>> Ranges(const ServerListUI& window) {
        std::vector<std::pair<int, int>> ranges;
        for (const auto& tab : window.m_serverToggleList) {
            ranges.emplace_back(tab->Start(), tab->End());
        }
        return ranges;
    }

    // Names in list order; rows that are in the list but hidden are left out.
    static std::vector<std::string> ShownRows(const ServerListUI& window) {
        std::vector<std::string> rows;
        for (const auto& row : window.m_normalServerList) {
            if (row->Active()) {
                rows.push_back(row->m_itemInfo->strServerName);
            }
        }
        return rows;
    }
};

} // namespace Nimbus
