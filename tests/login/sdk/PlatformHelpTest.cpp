#include "login/sdk/PlatformHelp.h"
#include "base/Clock.h"
#include "framework/routines/CoroutineManager.h"
#include "login/sdk/PlatformSdkManager.h"
#include "login/sdk/SdkPorts.h"
#include "platform/core/Device.h"
#include "platform/core/Preferences.h"
#include "resources/downloads/MemoryState.h"
#include "tests/login/sdk/SdkTest.h"

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr char DeviceId[] = "d3v1ce0000000000000000000000c0de";

/// The main player and the context's clocks, as a test sets them.
class Player final : public StatisticsHost {
public:
    MainPlayerFigures MainPlayer() override { return figures; }
    std::uint32_t ServerTime() override { return serverTime; }
    std::uint32_t ClientTime() override { return clientTime; }

    MainPlayerFigures figures;
    std::uint32_t serverTime = 0;
    std::uint32_t clientTime = 0;
};

/// The platform helper on a device whose identifier is known, started as the bridge starts it.
class Helper : public SdkTest {
protected:
    Helper() {
        Preferences::SetText("Engine.DeviceId", DeviceId);
        PlatformConfig::instance().SDKChannelID = "2001001003";
        CoroutineManager::Init(Entity::Create().AddComponent<TestHost>());
    }

    void StartHelper() {
        PlatformHelp::Init();
        Step(3);
        ASSERT_TRUE(PlatformHelp::IsInitDon());
        TakeErrors();
    }

    static void Raise(const char* signal, Value step, Value reason) {
        ModuleSignals::instance().GetSignal("StatisticsSignal", signal).Dispatch({std::move(step), std::move(reason)});
    }

    Player player;
    StatisticsHost::Wiring playerWiring{player};
};

TEST_F(Helper, TheFirstRunActivatesTheDeviceBeforeItsFirstSteps) {
    player.figures.serverid = "7";
    StartHelper();
    EXPECT_TRUE(PlatformHelp::IsFirstOpen());
    EXPECT_THAT(LinesWith("mrStatistics:isStore = False  msgHead = "), testing::SizeIs(3));
    EXPECT_EQ(Preferences::GetInt(PlatformHelp::FirstOpenPreference), 1);
    const std::string time = PlatformHelp::RegisterProcessTimeStr;
    EXPECT_EQ(PlatformHelp::StartProcessTimeStr(), DeviceId + time);
    EXPECT_THAT(Records(), ElementsAre("DeviceActive {\"mac\":\"" + std::string(DeviceId) +
                                           "\",\"client_type\":\"PC\",\"serverid\":\"7\",\"channel\":\"2001001003\","
                                           "\"client_version\":\"0\"}",
                                       "RegisterProcess {\"mac\":\"" + std::string(DeviceId) +
                                           "\",\"channel\":\"2001001003\",\"type_id\":\"0\",\"reason_id\":\"0\","
                                           "\"client_version\":\"0\",\"client_type\":\"PC\",\"client_group\":\"" +
                                           time + "\"}",
                                       "StartProcess {\"mac\":\"" + std::string(DeviceId) +
                                           "\",\"client_type\":\"PC\",\"type_id\":\"10\",\"channel\":\"2001001003\","
                                           "\"client_version\":\"0\",\"reason\":\"\",\"marksign\":\"" +
                                           DeviceId + time + "\"}"));
}

TEST_F(Helper, ALaterRunIsNotTheFirst) {
    Preferences::SetInt(PlatformHelp::FirstOpenPreference, 1);
    StartHelper();
    EXPECT_FALSE(PlatformHelp::IsFirstOpen());
    const std::vector<std::string> records = Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_THAT(records[0], StartsWith("RegisterProcess "));
}

TEST_F(Helper, SendsEachRegisterStepOnceAndEveryStartStep) {
    StartHelper();
    lines.clear();
    Raise("RegisterProcess", 9u, 0);
    Raise("RegisterProcess", 9u, 0);
    Raise("StartProcess", 52u, "u|******");
    Raise("StartProcess", 52u, "u|******");
    const std::vector<std::string> records = Records();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_THAT(records[0], HasSubstr("\"type_id\":\"9\",\"reason_id\":\"0\""));
    EXPECT_THAT(records[1], HasSubstr("\"type_id\":\"52\""));
    EXPECT_THAT(records[1], HasSubstr("\"reason\":\"u|******\""));
    EXPECT_EQ(records[1], records[2]);
}

TEST_F(Helper, DropsRegisterStepsOutsideTheTableOrWithANegativeReason) {
    StartHelper();
    lines.clear();
    Raise("RegisterProcess", "100", "0");
    Raise("RegisterProcess", 24u, -3);
    Raise("RegisterProcess", "x", "0");
    EXPECT_THAT(Records(), IsEmpty());
    Raise("RegisterProcess", "99", "4");
    Raise("RegisterProcess", 24u, 0);
    const std::vector<std::string> records = Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_THAT(records[0], HasSubstr("\"type_id\":\"99\",\"reason_id\":\"4\""));
    EXPECT_THAT(records[1], HasSubstr("\"type_id\":\"24\",\"reason_id\":\"0\""));
}

TEST_F(Helper, TheOnlineRecordComesEveryFiveMinutesFromOneLoopOnly) {
    StartHelper();
    Clock::Freeze(Clock::UtcTime(std::chrono::milliseconds(1767000000600)));
    player.figures = {"3", "1000001", "42", "5", "31", "648"};
    player.serverTime = 1767000250;
    player.clientTime = 1767000150;
    lines.clear();
    PlatformHelp::StartOnlineStatistics();
    PlatformHelp::StartOnlineStatistics();
    Step(1, 299);
    EXPECT_THAT(Records(), IsEmpty());
    Step(1, 2);
    const std::string online = "DayOnline {\"serverid\":\"3\",\"userid\":\"1000001\",\"accountid\":\"42\","
                               "\"online\":\"300\",\"viplev\":\"5\",\"channel\":\"2001001003\",\"lev\":\"31\","
                               "\"create_time\":\"1767000402\",\"total_rmb\":\"648\"}";
    EXPECT_THAT(Records(), ElementsAre(online));
    EXPECT_THAT(LinesWith("isStore = False  msgHead = DayOnline"), testing::SizeIs(1));
    Step(1, 300);
    EXPECT_EQ(Records().size(), 2u);
    PlatformHelp::StartOnlineStatistics();
    Step(1, 300);
    EXPECT_EQ(Records().size(), 3u);
    Clock::Thaw();
}

TEST_F(Helper, KeepsTheFirstIdentifierAndInstallsTheStorageBudget) {
    PlatformHelp::Init();
    EXPECT_EQ(PlatformHelp::Identifier(), DeviceId);
    Preferences::SetText("Engine.DeviceId", "another");
    EXPECT_EQ(PlatformHelp::Identifier(), DeviceId);
    EXPECT_EQ(PlatformHelp::DeviceModel(), "PC");
    EXPECT_EQ(PlatformHelp::GetPlatformType(), 1);
    EXPECT_EQ(PlatformHelp::ramTotalSize(), 0u);
    EXPECT_EQ(MemoryState::Instance(), PlatformHelp::memoryState());
    const Entity* root = Entity::Find(PlatformHelp::SdkManagerRootName);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->GetComponent<PlatformSdkManager>(), PlatformHelp::SdkManager());
}

} // namespace
} // namespace Nimbus
