/*
 * Runs scripts against the login's model, helper and signals, and checks from C++ what they read,
 * changed and raised. An object handed to Run reaches the script as `...`. Values cross in both
 * directions, so a test sets some before the script and reads others after it.
 */
#include "login/LoginData.h"
#include "login/LoginService.h"
#include "login/LoginSignal.h"
#include "platform/core/Preferences.h"
#include "tests/login/LoginFixture.h"

namespace Nimbus {
namespace {

using LoginBindings = LoginTest;

TEST_F(LoginBindings, ScriptsReachTheLoginStateUnderItsOwnNames) {
    LoginData& data = *LoginModel::instance().loginData;
    data.userInfo()->AccountName = "trainer";
    data.sdkData->SetCmdType(700);
    // A missing server name or old account must arrive as nil, not as an error. The name is nil
    // until the script sets ServerName, after which the C++ side reads "s9".
    Run(R"(
        local model = ...
        local data = model.loginData
        assert(data.userInfo.AccountName == "trainer")
        assert(data.sdkData.CmdType == 700)
        assert(data:GetShowServerName() == nil)
        assert(data:GetOldAccountByIndex(0) == nil)
        data.LoginStep = 2
        data.luaOpenServerList = true
        data.userInfo.ServerName = "s9"
        data.sdkData:Exit()
        assert(LoginService.instance.GameSeverConnectInfo == nil)
    )",
        &LoginModel::instance());
    EXPECT_EQ(data.LoginStep(), 2);
    EXPECT_TRUE(data.luaOpenServerList);
    EXPECT_EQ(data.GetShowServerName(), "s9");
    // The script's Exit has cleared the command 700 that was set above.
    EXPECT_EQ(data.sdkData->CmdType(), SDKData::NoCommand);
}

TEST_F(LoginBindings, LoginPressesEnterWithTheShownValues) {
    LoginData& data = *LoginModel::instance().loginData;
    data.userInfo()->ServerName = "s3";
    data.userInfo()->AccountName = "trainer";
    // The shown name comes from the preferences, unlike the server and account, which come from
    // the model.
    Preferences::SetText(LoginData::SAVE_SERVER_SHOW_NAME, "区服3");
    auto signals = std::make_shared<LoginUISignals>();
    std::vector<std::string> pressed;
    signals->IntoGame().AddListener(Delegate<void(std::string, std::string, std::string, std::string)>(
        signals.get(), [&](std::string server, std::string shown, std::string account, std::string word) {
            pressed = {server, shown, account, word};
        }));
    // The signals exist but are not current yet, so this call ends in an error.
    Run("LoginHelper.Login()");
    EXPECT_THAT(logs.TakeErrors(), testing::ElementsAre(testing::HasSubstr("no login window is open")));
    LoginUISignals::SetCurrent(signals);
    Run("LoginHelper.Login()");
    // No word was set, so the fourth value arrives empty instead of being left out.
    EXPECT_THAT(pressed, testing::ElementsAre("s3", "区服3", "trainer", ""));
}

TEST_F(LoginBindings, ScriptsRaiseTheLoginSignalsWithTheirValuesOneByOne) {
    struct Owner final : Trackable {
    } owner;
    std::vector<ValueList> heard;
    // Listens under the name "closeLoginUI", while the script dispatches through `loginCloseUI`:
    // both must reach the same signal.
    LoginSignal::Get("closeLoginUI").AddListener(Delegate<void(ValueList)>(&owner, [&](ValueList values) {
        heard.push_back(std::move(values));
    }));
    LoginSignal signals;
    Run(R"(
        local signals = ...
        signals.loginCloseUI:Dispatch(false, "区服4", 701)
        signals.loginCloseUI:Dispatch()
    )",
        &signals);
    // The sizes are asserted first because the lines below index into the lists. A dispatch
    // without values still counts, as an empty list.
    ASSERT_EQ(heard.size(), 2u);
    ASSERT_EQ(heard[0].size(), 3u);
    EXPECT_FALSE(heard[0][0].AsBool());
    EXPECT_EQ(heard[0][1].AsText(), "区服4");
    EXPECT_EQ(heard[0][2].AsInteger(), 701);
    EXPECT_TRUE(heard[1].empty());
    // The client's own dispatch of one list arrives as that list.
    signals.loginCloseUI().Dispatch({Value("s4")});
    EXPECT_THAT(heard.back(), testing::ElementsAre(Value("s4")));
}

} // namespace
} // namespace Nimbus
