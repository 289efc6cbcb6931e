/*
 * Runs the login window, the server list and their mediator over real loopback connections and
 * checks which messages the login server receives. The fixture starts both servers, points
 * PlatformConfig at the login server's port and starts the facade; OpenLogin then builds a window
 * and registers the mediator by hand. From there a test fills the shared login data, presses a
 * button through its onClickFunc, and pumps frames until the server has seen the result. Where
 * nothing may arrive, it pumps a fixed number of frames and then looks at what came in.
 */
#include "config/PlatformConfig.h"
#include "login/LoginData.h"
#include "login/LoginFacade.h"
#include "login/LoginSignal.h"
#include "login/LoginWindow.h"
#include "login/LoginWords.h"
#include "login/ServerListWindow.h"
#include "sandbox/server/LoginServer.h"
#include "tables/records/TextTables.h"
#include "tests/login/LoginFixture.h"
#include "tests/support/tables/TestTables.h"
#include "ui/framework/controls/NBButton.h"
#include "ui/framework/controls/NBText.h"
#include "ui/framework/controls/NBToggle.h"

namespace Nimbus {
namespace {

using Sandbox::LoginServer;
using Sandbox::PacketServer;
using testing::ElementsAre;
using testing::IsEmpty;

/// The login window and the server list over the stand-in login and game servers on loopback ports.
class LoginWindowsRoad : public LoginTest {
protected:
    // `game` is declared before `stand`, so its port is known when the login server that takes it
    // is built. The handlers are added before either server starts, and so are there for the first
    // connection.
    LoginWindowsRoad() : stand(game.Port()) {
        stand.AddTo(login, game);
        login.Start();
        game.Start();
        PlatformConfig& config = PlatformConfig::instance();
        config.LoginHost = "127.0.0.1:" + std::to_string(login.Port());
        config.ServerType = 0;
        config.SDK_TYPE = SDKType::SDK_NONE;
        // Started only after the config names the login host, and after both servers are up.
        facade->Startup();
        // The list is cleared so that a test can wait for it to turn up again as proof that an
        // answer came.
        data.serviceInfo = nullptr;
        *data.userInfo() = {};
        LoginWords::Set({"dv7Qk2m", "1"});
    }
    ~LoginWindowsRoad() override { LoginWords::Set({}); }

    template <class T>
    static T& Control(const char* name, Entity& parent) {
        return Entity::Create(name, &parent).AddComponent<T>();
    }

    /// The window as its layout has it, registered as the facade would when it goes on stage.
    LoginUI& OpenLogin() {
        Entity& root = Entity::Create("Login");
        // The agreement toggle and the age tip are not assigned to fields of the window, so their
        // names and places in the layout matter: the window has to find them itself.
        Control<NBToggle>("NBToggle", Entity::Create("Rule", &root));
        LoginUI& window = root.AddComponent<LoginUI>();
        window.m_serverBtn = &Control<NBButton>("Server", root);
        window.m_serverNameLbl = &Control<NBText>("ServerName", root);
        window.m_intoBtn = &Control<NBButton>("Enter", root);
        window.m_accountBtn = &Control<NBButton>("Account", root);
        ageTip = &Control<NBButton>("AgeTip", root);
        // The window gets a frame with its controls set before the mediator takes it over.
        PumpFrames(1);
        mediator->SetViewComponet(window);
        mediator->OnRegister();
        return window;
    }

    PacketServer login{"login"};
    PacketServer game{"game"};
    LoginServer stand;
    std::shared_ptr<LoginFacade> facade = NBFacade::Create<LoginFacade>();
    std::shared_ptr<LoginMediator> mediator = std::make_shared<LoginMediator>();
    LoginData& data = *LoginModel::instance().loginData;
    NBButton* ageTip = nullptr;
};

TEST_F(LoginWindowsRoad, OpeningAsksForTheListAndTheEnterButtonLogsInOnce) {
    LoginUI& window = OpenLogin();
    // The window asks for the list on its own; it arrives in three packets and is kept whole.
    ASSERT_TRUE(Pump([&] { return data.serviceInfo && data.serviceInfo->serverItemList.size() == 25u; })) << AllLogs();
    // One request brought all three packets, so the window asked just once.
    EXPECT_THAT(stand.LoginReceived(), ElementsAre(1070));
    AccountInfo& account = *data.userInfo();
    account.ServerName = "s7";
    account.ServerShowName = "区服7";
    account.AccountName = "trainer";
    account.MissionWord = "pw-5581";
    window.SetData(Value(LoginModel::instance().loginData));
    EXPECT_EQ(window.m_serverNameLbl->OriginalText(), "区服7");
    window.m_intoBtn->onClickFunc();
    // A second press while the first attempt runs starts none.
    window.m_intoBtn->onClickFunc();
    ASSERT_TRUE(Pump([&] { return stand.CheckedEntries() == 1; })) << AllLogs();
    // The extra frames give a second login time to reach the server; without them the checks below
    // could pass too early.
    PumpFrames(30);
    EXPECT_THAT(stand.Logins(), ElementsAre(std::pair<std::string, std::string>("trainer", "pw-5581")));
    EXPECT_THAT(stand.LoginReceived(), ElementsAre(1070, 1093));
    mediator->OnRemove();
}

TEST_F(LoginWindowsRoad, AServerPickedDuringAnSdkLoginSendsTheSdkAccountThenItsToken) {
    PlatformConfig::instance().SDK_TYPE = SDKType::SDK_QUARTO;
    SDKData& sdk = *data.sdkData;
    // With an SDK login under way, picking a server is enough to send the account: no login window
    // is open and no enter button is pressed here.
    sdk.SetIsLogining(true);
    sdk.SetUID("uid-4471");
    sdk.SetPassword("tok-9032");
    sdk.SetCmdType(733);
    auto server = std::make_shared<ServerItemInfo>();
    server->strServerName = "s3";
    server->strSerShowName = "区服3";
    server->nServerStatus = 1;
    Entity& root = Entity::Create("ServerList");
    ServerListUI& list = root.AddComponent<ServerListUI>();
    // The row is made by hand, so Show has to give it its server before the click can read one.
    NormalServerItem row(Entity::Create("Row", &root));
    row.Show(server);
    list.OnServerItemClick(row);
    ASSERT_TRUE(Pump([&] { return !stand.LoginReceived().empty(); })) << AllLogs();
    // The config is shared by the tests, so the SDK type goes back to none as soon as the message
    // is in.
    PlatformConfig::instance().SDK_TYPE = SDKType::SDK_NONE;
    // The SDK's command type, user id and password follow the message number in that order, and
    // then comes the picked server: 733, uid-4471, tok-9032, s3.
    EXPECT_EQ(stand.Messages().at(0),
              (std::vector<std::string>{"1097", "733", "uid-4471", "tok-9032", "s3", "3107", "nimbus-test", "0",
                                        "20417", "device-5a", "desk-3", "|com.example.nimbus"}));
    EXPECT_EQ(data.userInfo()->ServerName, "s3");
}

TEST_F(LoginWindowsRoad, TheDeveloperPasswordNeverReachesTheLoginServer) {
    LoginUI& window = OpenLogin();
    // The list has to arrive first, so that its request, 1070, is the one message the server is
    // allowed to have seen at the end.
    ASSERT_TRUE(Pump([&] { return data.serviceInfo != nullptr; })) << AllLogs();
    AccountInfo& account = *data.userInfo();
    account.ServerName = "s7";
    account.ServerShowName = "区服7";
    account.AccountName = "tester";
    account.MissionWord = "dv7Qk2m";
    window.SetData(Value(LoginModel::instance().loginData));
    window.m_intoBtn->onClickFunc();
    // There is nothing to wait for when no message is expected, so a fixed run of frames gives a
    // wrong one the chance to arrive.
    PumpFrames(50);
    EXPECT_THAT(stand.LoginReceived(), ElementsAre(1070));
    EXPECT_THAT(stand.Logins(), IsEmpty());
    // The logs are searched as well: the password may not turn up there either.
    EXPECT_EQ(AllLogs().find("dv7Qk2m"), std::string::npos);
    mediator->OnRemove();
}

TEST_F(LoginWindowsRoad, TheScriptsDressTheWindowAndShowTheAgeTipFromTheStringTable) {
    TestTables tables;
    tables.Add(CfgString{.ID = 100040025, .Content = "适龄提示"}, CfgString{.ID = 100040027, .Content = "十二岁以上"});
    PlatformConfig::instance().AgreementType = 1;
    // Both script functions are replaced before the window opens, because opening it already calls
    // SetLoginEx. They keep their arguments in globals that the test reads back.
    Run(R"(
        GameUtility.SetLoginEx = function(transform) dressed = transform.Entity.Name end
        GameUtility.ShowTipRule = function(title, text) tip = title .. "|" .. text end
    )");
    OpenLogin();
    EXPECT_EQ(Run<std::string>("return dressed"), "Login");
    EXPECT_TRUE(ageTip->GetEntity().IsActiveSelf());
    ageTip->onClickFunc();
    EXPECT_EQ(Run<std::string>("return tip"), "适龄提示|十二岁以上");
    // Before the scripts are up the tip shows nothing and asks nothing of them.
    Run("tip = nil");
    scripts.IsInitDone = false;
    ageTip->onClickFunc();
    EXPECT_TRUE(Run<bool>("return tip == nil"));
    // Put back before the mediator is removed, along with the shared agreement type.
    scripts.IsInitDone = true;
    PlatformConfig::instance().AgreementType = 0;
    mediator->OnRemove();
}

} // namespace
} // namespace Nimbus
