#include "login/sdk/SDKHelper.h"
#include "login/messages/AccountInfo.h"
#include "login/sdk/PCSDKBase.h"
#include "tests/login/sdk/SdkTest.h"
#include "tests/support/http/HttpServer.h"
#include "tests/support/http/UnboundedReplies.h"

#include <algorithm>

namespace Nimbus {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Family = SDKHelper::ADDRESSFAM;

TEST(SDKData, ExitPutsEveryFieldBack) {
    SDKData data;
    data.SetIsLogining(true);
    data.SetUID("uid-31");
    data.SetPassword("tok-77");
    data.SetServerName("s7");
    data.SetCmdType(700);
    data.Exit();
    EXPECT_FALSE(data.IsLogining());
    EXPECT_EQ(data.CmdType(), -999);
    EXPECT_EQ(data.UID() + data.Password() + data.ServerName(), "");
}

struct LanCase {
    const char* name;
    std::optional<std::string> before;
    Family family;
    bool supportsIPv6;
    std::optional<std::string> after;
};

class LanLookup : public testing::TestWithParam<LanCase> {};

TEST_P(LanLookup, TakesTheLastAddressOfTheFamilyOnlyWhenNoneIsKnown) {
    const std::vector<SDKHelper::InterfaceAddress> addresses = {
        {Family::IPv4, "10.0.3.7"}, {Family::IPv6, "fe80::1"}, {Family::IPv4, "192.168.31.24"}, {Family::IPv6, "::5"}};
    SDKHelper helper;
    helper.LanIP = GetParam().before;
    helper.SetLanIP(GetParam().family, addresses, GetParam().supportsIPv6);
    EXPECT_EQ(helper.LanIP, GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    SDKHelper, LanLookup,
    testing::Values(LanCase{"UnsetCountsAsEmpty", std::nullopt, Family::IPv4, true, "192.168.31.24"},
                    LanCase{"EmptyLooksUp", "", Family::IPv4, true, "192.168.31.24"},
                    LanCase{"KnownStays", "10.9.9.9", Family::IPv4, true, "10.9.9.9"},
                    LanCase{"IPv6", std::nullopt, Family::IPv6, true, "::5"},
                    LanCase{"NoIPv6LeavesItUnset", std::nullopt, Family::IPv6, false, std::nullopt},
                    LanCase{"NoIPv6LeavesItEmpty", "", Family::IPv6, false, ""}),
    [](const testing::TestParamInfo<LanCase>& info) { return info.param.name; });

TEST(SDKHelper, FindsTheMachinesOwnLoopbackAddress) {
    const std::vector<SDKHelper::InterfaceAddress> addresses = SDKHelper::ListInterfaceAddresses();
    EXPECT_THAT(addresses, Contains(testing::Field(&SDKHelper::InterfaceAddress::text, "127.0.0.1")));
    // A machine that lists an IPv6 address can open an IPv6 socket.
    if (std::ranges::any_of(addresses, [](const auto& address) { return address.family == Family::IPv6; })) {
        EXPECT_TRUE(SDKHelper::SupportsIPv6());
    }
    SDKHelper helper;
    helper.SetLanIP(Family::IPv4);
    ASSERT_TRUE(helper.LanIP);
    EXPECT_THAT(addresses, Contains(testing::Field(&SDKHelper::InterfaceAddress::text, *helper.LanIP)));
}

class WanLookup : public SdkTest {};

TEST_F(WanLookup, KeepsTheWholeEchoUntrimmedAndLogsAFailure) {
    HttpServer echo;
    echo.Get("/ip", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.remote_addr + "\n", "text/plain");
    });
    echo.Start();
    PlatformConfig::instance().AddressEchoHost = echo.Url("/ip");
    const RoutineHandle lookup = Start(SDKHelper::instance().SetWanIP());
    ASSERT_TRUE(StepUntil([&] { return !lookup.IsRunning(); }));
    EXPECT_EQ(SDKHelper::instance().WanIP, "127.0.0.1\n");

    PlatformConfig::instance().AddressEchoHost = echo.Url("/none");
    const RoutineHandle failing = Start(SDKHelper::instance().SetWanIP());
    ASSERT_TRUE(StepUntil([&] { return !failing.IsRunning(); }));
    EXPECT_EQ(SDKHelper::instance().WanIP, "127.0.0.1\n");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("error:")));
}

using WanLimits = ReplyLimitsOf<SdkTest>;

TEST_F(WanLimits, AnEchoPastItsSizeOrTimeLimitIsLoggedAndTakesNoAddress) {
    using namespace std::chrono_literals;
    const std::optional<std::string> before = SDKHelper::instance().WanIP;
    const std::string url = replies.Url("/ip");
    PlatformConfig::instance().AddressEchoHost = url;
    replies.SetHead("203.0.113.9\n");
    const auto lookUp = [this] { Start(SDKHelper::instance().SetWanIP()); };
    ExpectLimits("error:", url, 4096, 10s, lookUp);
    EXPECT_EQ(SDKHelper::instance().WanIP, before);
}

/// A desktop SDK that writes down its statistics.
class RecordingDesktopSdk final : public PCSDKBase {
public:
    void Statistics(const std::string& msgHead, const std::string& jsonData, bool isStore) override {
        heard.push_back(msgHead + " " + jsonData + (isStore ? " stored" : ""));
    }

    std::vector<std::string> heard;
};

class DesktopSdk : public EngineTest {};

TEST_F(DesktopSdk, SendsThirdPartyRecordsAsItsOwnAndAnswersNothing) {
    RecordingDesktopSdk& sdk = Entity::Create().AddComponent<RecordingDesktopSdk>();
    sdk.mrStatistics("Login", "{\"a\":\"1\"}", true, true);
    sdk.mrStatistics("Register", "{}", false, false);
    EXPECT_THAT(sdk.heard, ElementsAre("Login {\"a\":\"1\"} stored", "Register {}"));
    EXPECT_EQ(sdk.CallPlatformMethod("getUserAge", "0"), "");
}

} // namespace
} // namespace Nimbus
