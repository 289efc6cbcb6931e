/*
 * Runs Lua scripts against the bound account classes and checks both sides: what a script reads
 * and what the C++ objects hold afterwards. The scripts work on the client's own shared instances,
 * so a change made in Lua shows in C++ and outlives the script. The fixture drops the platform
 * service, the model and the web host after each test, and other shared state has to be put back
 * by the test that changes it.
 */
#include "bindings/account/AccountBindings.h"
#include "account/LoginMartenTest.h"
#include "account/MWLoginHistory.h"
#include "account/MartenPlatformModel.h"
#include "account/MartenPlatformService.h"
#include "account/overseas/OverseasSDKMgr.h"
#include "account/windows/MWRegisterUI.h"
#include "config/PlatformConfig.h"
#include "platform/core/Entity.h"
#include "tests/support/lua/LuaTest.h"
#include "ui/framework/controls/NBButton.h"
#include "ui/framework/controls/NBToggle.h"

namespace Nimbus {
namespace {

struct AccountBindings : LuaTest {
    AccountBindings() : LuaTest({BindAccount}) {}
    ~AccountBindings() override {
        MartenPlatformService::DestroyInstance();
        MartenPlatformModel::DestroyInstance();
        PlatformConfig::instance().WebHost.clear();
    }
};

TEST_F(AccountBindings, AScriptWritesToTheClientsOwnOverseasAccountAndDeveloperLogin) {
    OverseasSDKMgr& overseas = OverseasSDKMgr::instance();
    // Copies, not references, as the script overwrites the shared values. OverseasSDKMgr is not
    // destroyed by the fixture.
    const std::string country = overseas.country;
    const std::uint32_t idAccount = overseas.idAccount;
    Run(R"(
        OverseasSDKMgr.instance.country = "JP"
        OverseasSDKMgr.instance.idAccount = 810017
        LoginMartenTest.instance:LoginTest("dev@nimbus.test")
    )");
    EXPECT_EQ(overseas.country, "JP");
    EXPECT_EQ(overseas.idAccount, 810017u);
    EXPECT_EQ(LoginMartenTest::instance().m_accountName, "dev@nimbus.test");
    EXPECT_EQ(Run<std::string>("return LoginMartenTest.instance.m_accountName"), "dev@nimbus.test");
    // The checks above are EXPECTs, which let the test run on after a failure, so the old values
    // are put back in that case too.
    overseas.country = country;
    overseas.idAccount = idAccount;
}

TEST_F(AccountBindings, TheBodyCipherRefusesKeysOfEveryLengthButEightAsScriptErrors) {
    // pcall turns a refusal into false and a message, so each length from 0 to 17 can be tried in
    // one loop. The text to decrypt is a full block of 8 bytes, which leaves the key's length as
    // the only reason to refuse. A generated key must be 8 printable characters without spaces.
    Run(R"(
        for length = 0, 17 do
            local key = string.rep("k", length)
            local ok, complaint = pcall(NBDESCrypto.Encrypt, "body", key)
            assert(ok == (length == 8), "length " .. length)
            if not ok then
                assert(tostring(complaint):find("8 bytes"), tostring(complaint))
            end
            assert(pcall(NBDESCrypto.Decrypt, "12345678", key) == (length == 8), "length " .. length)
        end
        local key = NBDESCrypto.GenerateKey()
        assert(#key == 8 and key:find("^[!-~]+$"), key)
        assert(NBDESCrypto.Decrypt(NBDESCrypto.Encrypt("game_id=1027", key), key) == "game_id=1027")
    )");
}

TEST_F(AccountBindings, AScriptReachesTheToolsTheModelAndItsRecords) {
    // The record goes in as kExit, and Login must turn it into kLogin and enter it in the history.
    // Exit then has to show in the history's last user as well. Mail and phone codes wait
    // separately: starting the mail wait of 60 leaves the phone's at 0.
    Run(R"(
        assert(MartenPlatformTools.IsPhone("15212345678") and not MartenPlatformTools.IsPhone("15,12345678"))
        assert(MartenPlatformTools.IsMail("a.b@c-d.cn") and MartenPlatformTools.IsPw("abc123"))
        assert(MartenPlatformTools.GetMD5("") == "d41d8cd98f00b204e9800998ecf8427e")
        assert(MartenPlatformTools.SubString("k=[ab]", "[", "]") == "ab")
        local model = MartenPlatformModel.instance
        local record = MWLoginInfo.New("13912345678", MWLoginType.kPhone, MWLoginStatus.kExit,
                                       MWPasswordType.kVerification, "tk-4", "", "560009")
        model.userCenter:Login(record)
        assert(model.userCenter.bLogining and model.userCenter.curLoginInfo.loginStatus == MWLoginStatus.kLogin)
        assert(model.loginHistory:GetHistoryCount() == 1)
        assert(model.loginHistory:GetLastUser().uid == "560009")
        model.userCenter:Exit()
        assert(model.loginHistory:GetLastUser().loginStatus == MWLoginStatus.kExit)
        model.registData:ResetMailCodeGetTime()
        assert(model.registData:GetMailCodeWaitTime() == 60)
        assert(model.registData:GetPhoneCodeWaitTime() == 0)
    )");
}

TEST_F(AccountBindings, AScriptBuildsRequestsAndARefusedOneIsNotifiedAtOnceWithoutAReply) {
    // The host must be set before the requests are built, since their URL starts with it.
    PlatformConfig::instance().WebHost = "http://127.0.0.1:9";
    // The callback must have run before SendLogin_User returns, as the script checks its list
    // right after the call without a step in between. It gets an error text and nil for the reply.
    Run(R"(
        local login = MWUserLogin.New("q7@nimbus.test", "pw&x=1", "", "1027", MWLoginType.kMail)
        assert(login.URL == "http://127.0.0.1:9/interface/guanwang/token_new.php", login.URL)
        assert(login.RequestType == MWWebRequestType.kUsetLogin and login:IsRefused())
        assert(login.loginInfo.account == "q7@nimbus.test" and login.GetPostData == nil)
        local check = MWMailIsRegist.New("q7@nimbus.test", "1027")
        assert(check.RequestType == MWWebRequestType.kMailIsRegist and not check:IsRefused())
        heard = {}
        MartenPlatformService.Instance:SendLogin_User(login, function(error, reply)
            heard[#heard + 1] = { error, reply }
        end)
        assert(#heard == 1 and heard[1][1] ~= "" and heard[1][2] == nil, tostring(#heard))
    )");
}

TEST_F(AccountBindings, AScriptHearsTheRegistrationWindowsControls) {
    Entity& root = Entity::Create("register");
    MWRegisterUI& window = root.AddComponent<MWRegisterUI>();
    window.m_AgreeToggle = &Entity::Create("agree", &root).AddComponent<NBToggle>();
    window.m_LoginBtn = &Entity::Create("login", &root).AddComponent<NBButton>();
    // The controls are assigned before the window is activated and stepped, so that it finds them
    // when it connects them to its signals.
    window.SetActive(true);
    Step();
    // The window arrives as the script's argument, and heard is a global so that the later Run can
    // still read it.
    Run(R"(
        local window = ...
        heard = {}
        window.registerSignal.onAgreeClick:AddListener(function() heard[#heard + 1] = "agree" end)
        window.registerSignal.onLoginClick:AddListener(function() heard[#heard + 1] = "login" end)
        -- With no window, the mediator's handlers do nothing.
        local mediator = MWRegisterMediator.New()
        mediator:OnLoginClick()
        mediator:OnAgreeClick()
        window:OnLoginEnable(false)
    )",
        &window);
    EXPECT_FALSE(window.m_LoginBtn->Interactable());
    window.m_AgreeToggle->SetOn(true);
    // Calls the click handler directly, so the click is heard although the button was just made
    // not interactable.
    window.m_LoginBtn->onClickFunc();
    EXPECT_EQ(Run<std::string>("return table.concat(heard, ' ')"), "agree login");
}

} // namespace
} // namespace Nimbus
