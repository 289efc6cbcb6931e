#include "login/sdk/PlatformSdkManager.h"
#include "config/QuitHelper.h"
#include "framework/routines/CoroutineManager.h"
#include "login/sdk/PlatformHelp.h"
#include "login/sdk/SdkPorts.h"
#include "platform/core/Entity.h"
#include "platform/core/Wait.h"
#include "tests/login/sdk/SdkTest.h"

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A bridge whose SDK answers the bind state and the age as a test says.
class ScriptedBridge final : public PlatformSdkManager {
public:
    std::string CallPlatformMethod(const std::string& methodName, const std::string& param) override {
        asked.push_back(methodName + "(" + param + ")");
        return methodName == BindStateMethod ? bindState : age;
    }

    std::string bindState = "1";
    std::string age = "18";
    std::vector<std::string> asked;
};

/// The login data's shown server, as the login module would hold it.
class ShownServer final : public SdkLoginHost {
public:
    SDKData& sdkData() override { return data; }
    std::optional<std::string> GetShowServerShowName() override { return "双线7区"; }
    std::optional<std::string> GetShowServerName() override { return "s7"; }

    SDKData data;
};

class SdkLogin : public SdkTest {
protected:
    SdkLogin() : bridge(Entity::Create().AddComponent<ScriptedBridge>()) {}

    /// The age gate's other conditions: a test server type and an official channel.
    static void Gate(int serverType, const std::string& channel) {
        PlatformConfig::instance().ServerType = serverType;
        PlatformConfig::instance().SDKChannelID = channel;
    }

    ScriptedBridge& bridge;
    ShownServer server;
    SdkLoginHost::Wiring serverWiring{server};
};

TEST_F(SdkLogin, AnAcceptedLoginFillsTheResultAndEntersTheShownServer) {
    bridge.OnLogin(true, "88123_android", "tok-5f2a", 700);
    EXPECT_TRUE(server.data.IsLogining());
    EXPECT_EQ(server.data.UID(), "88123_android");
    EXPECT_EQ(server.data.Password(), "tok-5f2a");
    EXPECT_EQ(server.data.CmdType(), 700);
    EXPECT_THAT(bridge.asked, ElementsAre("accountBindState()", "getUserAge(0)"));
    ASSERT_EQ(enterGames.size(), 1u);
    EXPECT_THAT(Texts(enterGames[0]), ElementsAre("True", "双线7区", "s7", "88123_android", "tok-5f2a", "700"));
    EXPECT_TRUE(enterGames[0][5].IsInteger());
    ASSERT_EQ(registerSteps.size(), 1u);
    EXPECT_THAT(Texts(registerSteps[0]), ElementsAre("28", "0"));
    ASSERT_EQ(startSteps.size(), 1u);
    EXPECT_THAT(Texts(startSteps[0]), ElementsAre("51", ""));
}

TEST_F(SdkLogin, AnUnboundAccountIsKeptButEntersNothing) {
    bridge.bindState = "0";
    bridge.OnLogin(true, "u-4", "t-4", 701);
    EXPECT_TRUE(server.data.IsLogining());
    EXPECT_THAT(enterGames, IsEmpty());
}

struct GateCase {
    const char* name;
    const char* age;
    int serverType;
    const char* channel;
    bool enters;
    /// What the log must say when the login stops.
    const char* error;
};

class AgeGate : public SdkLogin, public testing::WithParamInterface<GateCase> {};

TEST_P(AgeGate, StopsMinorsOnOfficialTestServersAndForgetsTheResult) {
    const GateCase& row = GetParam();
    bridge.age = row.age;
    Gate(row.serverType, row.channel);
    bridge.OnLogin(true, "u-9", "t-9", 700);
    EXPECT_EQ(enterGames.size(), row.enters ? 1u : 0u);
    EXPECT_EQ(server.data.IsLogining(), row.enters);
    if (!row.enters) {
        EXPECT_EQ(server.data.UID(), "");
        EXPECT_EQ(server.data.CmdType(), SDKData::NoCommand);
    }
    const std::vector<std::string> errors = TakeErrors();
    if (*row.error) {
        EXPECT_THAT(errors, ElementsAre(HasSubstr(row.error)));
    } else {
        EXPECT_THAT(errors, IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(PlatformSdkManager, AgeGate,
                         testing::Values(GateCase{"EmptyAgeIsZero", "", 1, "60001", false, "message box"},
                                         GateCase{"Seventeen", "17", 1, "2002005001", false, "message box"},
                                         GateCase{"Eighteen", "18", 1, "60001", true, ""},
                                         GateCase{"NotATestServer", "9", 0, "60001", true, ""},
                                         GateCase{"UnofficialChannel", "9", 1, "2001006001", true, ""},
                                         GateCase{"AgeNotANumber", "12a", 0, "60001", false, "\"12a\""},
                                         GateCase{"ChannelNotANumber", "9", 1, "official", false, "\"official\""}),
                         [](const testing::TestParamInfo<GateCase>& info) { return info.param.name; });

struct FailureCase {
    const char* name;
    const char* uid;
    const char* password;
    const char* reason;
};

class FailedLogin : public SdkLogin, public testing::WithParamInterface<FailureCase> {};

TEST_P(FailedLogin, ReportsBothTextsWithTheTokenMasked) {
    server.data.SetUID("kept");
    bridge.OnLogin(false, GetParam().uid, GetParam().password, 3);
    ASSERT_EQ(startSteps.size(), 1u);
    EXPECT_THAT(Texts(startSteps[0]), ElementsAre("52", GetParam().reason));
    ASSERT_EQ(registerSteps.size(), 1u);
    EXPECT_THAT(Texts(registerSteps[0]), ElementsAre("11", "0"));
    EXPECT_EQ(server.data.UID(), "kept");
    EXPECT_THAT(bridge.asked, IsEmpty());
    EXPECT_THAT(enterGames, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(PlatformSdkManager, FailedLogin,
                         testing::Values(FailureCase{"BothEmpty", "", "", "|"},
                                         FailureCase{"AccountAndToken", "u-31", "tok-31", "u-31|******"},
                                         FailureCase{"TokenAsAccount", "tok-31", "tok-31", "******|******"},
                                         FailureCase{"NoToken", "u-31", "", "u-31|"}),
                         [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

TEST_F(SdkLogin, ALogoutForgetsTheResult) {
    bridge.OnLogin(true, "u-2", "t-2", 700);
    bridge.OnExit();
    EXPECT_FALSE(server.data.IsLogining());
    EXPECT_EQ(server.data.CmdType(), -999);
}

TEST_F(SdkLogin, KnowsTheOfficialChannels) {
    const std::pair<const char*, bool> rows[] = {
        {"60001", true},      {"60002", true},      {"2001001002", true},  {"2001001003", true}, {"2001004001", true},
        {"2002002001", true}, {"2002005001", true}, {"2001006001", false}, {"60003", false},     {"-60001", false}};
    for (const auto& [channel, official] : rows) {
        PlatformConfig::instance().SDKChannelID = channel;
        EXPECT_EQ(bridge.JudgeOfficialPackage(), official) << channel;
    }
    PlatformConfig::instance().SDKChannelID = "6OOO1";
    EXPECT_FALSE(bridge.JudgeOfficialPackage());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"6OOO1\"")));
}

TEST_F(SdkLogin, AnswersFromTheConfigurationAndTheKeys) {
    PlatformConfig& config = PlatformConfig::instance();
    config.SDKName = "Nimbus测试";
    config.SDK_TYPE = SDKType::SDK_THIRD_PARTY;
    config.SDKChannelID = "2001004001";
    PlatformSdkManager::SetKeys({"0123456789abcdef0123456789abcdef", "1027", "bodykey8"});
    EXPECT_EQ(bridge.GetAppName(), "Nimbus测试");
    EXPECT_EQ(bridge.GetSDKType(), SDKType::SDK_THIRD_PARTY);
    EXPECT_EQ(bridge.GetFenbaoId(), "2001004001");
    EXPECT_EQ(bridge.GetAppKey(), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(bridge.GetGameId(), "1027");
    EXPECT_EQ(bridge.GetSdkManagerName(), "AndroidSdkManager");
    EXPECT_EQ(bridge.GetDeviceModel(), "PC");
    EXPECT_EQ(bridge.GetSysDefaultLanguage(), "zh_CN");
    EXPECT_EQ(bridge.GetMD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(bridge.GetPerformsInfo().ramTotalSize, 0);
    EXPECT_FALSE(bridge.IsRunBackground());
}

/// Records what the account platform is asked.
class RecordingQuarto final : public QuartoPlatform {
public:
    void Init() override { calls.push_back("Init"); }
    void Login() override { calls.push_back("Login"); }
    void SwitchAcc() override { calls.push_back("SwitchAcc"); }
    void Exit() override { calls.push_back("Exit"); }
    void SetServerName(const std::string& name) override { calls.push_back("SetServerName " + name); }
    void ShowAccMgr(bool show) override { calls.push_back(show ? "ShowAccMgr on" : "ShowAccMgr off"); }
    void QuietVisitorLogin() override { calls.push_back("QuietVisitorLogin"); }

    std::vector<std::string> calls;
};

TEST_F(SdkLogin, RoutesToTheAccountPlatformOnlyForItsType) {
    RecordingQuarto quarto;
    const QuartoPlatform::Wiring wiring(quarto);
    for (const SDKType type : {SDKType::SDK_NONE, SDKType::SDK_THIRD_PARTY, SDKType::SDK_QUARTO}) {
        PlatformConfig::instance().SDK_TYPE = type;
        bridge.InitSdk();
        bridge.LoginSdk();
        bridge.SwitchAccount();
        bridge.LogoutSDK();
        bridge.ShowQuartoAccMgr(false);
        bridge.OnLoginAccServerSuccess("s9", "sdk-9");
        EXPECT_TRUE(bridge.IsSDKInitDone());
    }
    bridge.OfficialQuietLogin("ignored");
    EXPECT_THAT(quarto.calls, ElementsAre("Init", "Login", "SwitchAcc", "Exit", "ShowAccMgr off", "SetServerName s9",
                                          "QuietVisitorLogin"));
}

TEST_F(SdkLogin, QuitsTheDesktopClientItself) {
    bridge.DoQuit();
    EXPECT_TRUE(QuitHelper::IsWantsToQuit);
    EXPECT_EQ(Engine::Current().ExitCode(), 0);
    QuitHelper::IsWantsToQuit = false;
}

TEST(LogControlSettings, SplitsTheOptionIntoItsSixSystemsAndJoinsTheAddresses) {
    PlatformConfig& config = PlatformConfig::instance();
    config.LogOption = 123456;
    config.LogLevel = 3;
    config.LogHost = "http://log.test";
    config.LogInterface = "/in";
    config.StsHostLogic = "http://sts.test";
    config.IsShowButton = true;
    config.IsAutoSendLog = true;
    LogControlSettings settings = LogControlSettings::FromPlatformConfig();
    EXPECT_EQ(std::vector<int>({settings.NetworkLog, settings.DownloadLog, settings.DefaultLog, settings.BattleLog,
                                settings.QueueLog, settings.PlotLog}),
              std::vector<int>({1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(settings.LogLevel, 3);
    EXPECT_EQ(settings.LogUrl, "http://log.test/in");
    EXPECT_EQ(settings.LogUrlClientBug, "http://sts.test/api/ClientBug");
    EXPECT_EQ(settings.GetWhiteInfoUrl, "http://log.test/interface/clientapi/getwhiteinfo.php");
    EXPECT_TRUE(settings.IsShowButton && settings.IsAutoSendLog);
    // Each digit here changes when its divisor is one off.
    config.LogOption = 110010;
    settings = LogControlSettings::FromPlatformConfig();
    EXPECT_EQ(std::vector<int>({settings.NetworkLog, settings.DownloadLog, settings.DefaultLog, settings.BattleLog,
                                settings.QueueLog, settings.PlotLog}),
              std::vector<int>({1, 1, 0, 0, 1, 0}));
    config.LogOption = 100000;
    EXPECT_EQ(LogControlSettings::FromPlatformConfig().NetworkLog, 1);
    config.LogOption = 0;
    settings = LogControlSettings::FromPlatformConfig();
    EXPECT_EQ(settings.NetworkLog + settings.DownloadLog + settings.DefaultLog + settings.BattleLog +
                  settings.QueueLog + settings.PlotLog,
              0);
}

TEST(StatisticsRecord, WritesTextFieldsInOrderAsJson) {
    EXPECT_EQ(PlatformSdkManager::RecordText({}), "{}");
    EXPECT_EQ(PlatformSdkManager::RecordText({{"type_id", "9"}, {"mac", "m"}}), "{\"type_id\":\"9\",\"mac\":\"m\"}");
    EXPECT_EQ(PlatformSdkManager::RecordText({{"a", "1"}, {"b", "x"}}), "{\"a\":\"1\",\"b\":\"x\"}");
    EXPECT_EQ(PlatformSdkManager::RecordText({{"say", "a\"b\\c\nd 区"}}), "{\"say\":\"a\\\"b\\\\c\\nd 区\"}");
}

TEST_F(SdkLogin, LogsEachRecordWithItsFormAndStoreFlag) {
    bridge.mrStatistics("Login", PlatformSdkManager::Dictionary{{"a", "1"}}, true);
    bridge.thirdSDKStatistics("Pay", PlatformSdkManager::Dictionary{}, false);
    EXPECT_THAT(LinesWith("Statistics:"),
                ElementsAre(HasSubstr("mrStatistics:isStore = True  msgHead = Login  jsonData = {{\"a\":\"1\"}}"),
                            HasSubstr("thirdSDKStatistics:isStore = False  msgHead = Pay  jsonData = {{}}")));
}

/// Records how the log object is set up.
class RecordingLogControl final : public LogControlHost {
public:
    void Configure(Entity& logObject, const LogControlSettings& settings) override {
        configured.push_back(logObject.Name() + " " + std::to_string(settings.LogLevel));
    }

    std::vector<std::string> configured;
};

class BridgeStart : public SdkTest {};

TEST_F(BridgeStart, StartsTheHelperAFrameLaterAndSetsUpTheLogObject) {
    PlatformConfig::instance().LogLevel = 2;
    Entity::Create("Log");
    RecordingLogControl control;
    const LogControlHost::Wiring wiring(control);
    PlatformHelp::Init();
    Step();
    EXPECT_FALSE(PlatformHelp::IsInitDon());
    Step(2);
    EXPECT_TRUE(PlatformHelp::IsInitDon());
    EXPECT_TRUE(PlatformHelp::SdkManager()->IsSDKInitDone());
    EXPECT_THAT(control.configured, ElementsAre("Log 2"));
}

TEST_F(BridgeStart, GoesOnWithOneErrorWithoutALogObject) {
    RecordingLogControl control;
    const LogControlHost::Wiring wiring(control);
    PlatformHelp::Init();
    Step(3);
    EXPECT_TRUE(PlatformHelp::IsInitDon());
    EXPECT_THAT(control.configured, IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"Log\"")));
    EXPECT_THROW(PlatformHelp::Init(), std::logic_error);
}

TEST_F(BridgeStart, HostsTheSharedRoutinesOnItsPersistentObject) {
    PlatformHelp::Init();
    Step();
    int frames = 0;
    const RoutineHandle counting = CoroutineManager::StartCoroutine([](int& count) -> Routine {
        for (;;) {
            ++count;
            co_await NextFrame();
        }
    }(frames));
    ASSERT_TRUE(counting.IsRunning());
    Step(2);
    EXPECT_EQ(frames, 3);
    // They end with the bridge's object.
    Entity::Find(PlatformHelp::SdkManagerRootName)->DestroyNow();
    EXPECT_FALSE(counting.IsRunning());
    TakeErrors();
}

} // namespace
} // namespace Nimbus
