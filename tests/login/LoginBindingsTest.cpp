#include "login/LoginData.h"
#include "login/LoginService.h"
#include "tests/login/LoginFixture.h"

namespace Nimbus {
namespace {

using LoginBindings = LoginTest;

TEST_F(LoginBindings, ScriptsReachTheLoginStateUnderItsOwnNames) {
    LoginData& data = *LoginModel::instance().loginData;
    data.userInfo()->AccountName = "trainer";
    data.sdkData->SetCmdType(700);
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
    EXPECT_EQ(data.sdkData->CmdType(), SDKData::NoCommand);
}

} // namespace
} // namespace Nimbus
