#include "bindings/sdk/SdkBindings.h"
#include "bindings/login/LoginBindings.h"
#include "login/sdk/PlatformHelp.h"
#include "login/sdk/PlatformSdkManager.h"
#include "login/sdk/SDKHelper.h"
#include "tests/support/lua/LuaTest.h"

namespace Nimbus {
namespace {

struct SdkBindings : LuaTest {
    SdkBindings() : LuaTest({BindSdk, BindLogin}) {}
};

TEST_F(SdkBindings, AScriptReachesTheBridgeTheHelperAndTheLoginData) {
    Entity::Create("Log");
    PlatformHelp::Init();
    Run(R"(
        local bridge = PlatformHelp.SdkManager
        assert(bridge:GetSdkManagerName() == "AndroidSdkManager" and bridge:GetDeviceModel() == "PC")
        assert(bridge:GetPerformsInfo().ramTotalSize == 0)
        bridge:mrStatistics("Login", {mac = "m"}, false)
        assert(PlatformHelp.GetPlatformType() == 1 and PlatformDefine.MESSAGE_COMMAND_UPDATE == 1504)
        local hall = SDKHelper.instance
        hall:SetOpenid("open-3")
        hall:SetPort(9012)
        hall.LanIP = ""
        hall:SetLanIP(SDKHelper.ADDRESSFAM.IPv4)
        assert(hall.LanIP ~= "")
        local data = SDKData.New()
        data.UID = "u-5"
        data.CmdType = 701
        data:Exit()
        assert(data.UID == "", tostring(data.UID))
        assert(data.CmdType == -999, tostring(data.CmdType))
        assert(data.IsLogining == false, tostring(data.IsLogining))
        local finished
        SoundRecorder.instance:StopRecord(function(file) finished = file end)
        bridge:onSoundRecorderFinish("/v/1.amr")
        assert(finished == "/v/1.amr")
    )");
    EXPECT_EQ(SDKHelper::instance().GetOpenid(), "open-3");
    EXPECT_EQ(SDKHelper::instance().GetPort(), 9012);
}

} // namespace
} // namespace Nimbus
