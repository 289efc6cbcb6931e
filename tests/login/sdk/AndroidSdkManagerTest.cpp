/*
 * Tests the Android bridge in both directions. Operations go out to a RecordingJava, which writes
 * down the calls and answers them by method name; callbacks come in as messages to the bridge's
 * root object and take effect on the next step. What a callback did is read from the signals
 * gathered by the base fixture, from the login data or from the log. SDK_TYPE in the shared config
 * decides whether an account operation goes to Java, to the account platform or nowhere, so tests
 * set it before they step or call the bridge.
 */
#include "login/sdk/AndroidSdkManager.h"
#include "config/QuitHelper.h"
#include "framework/routines/CoroutineManager.h"
#include "login/sdk/PlatformHelp.h"
#include "login/sdk/SdkPorts.h"
#include "login/sdk/SoundRecorder.h"
#include "platform/core/Preferences.h"
#include "platform/core/Time.h"
#include "tests/login/sdk/RecordingJava.h"
#include "tests/login/sdk/SdkTest.h"

#include <thread>

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// The login data as far as the bridge sees it.
class LoginData final : public SdkLoginHost {
public:
    SDKData& sdkData() override { return data; }
    std::uint8_t LoginStep() override { return step; }

    SDKData data;
    // At 1 the login is not finished and a push is held back. The push test sets 3 to let it
    // through.
    std::uint8_t step = 1;
};

/// The Android bridge made as the start-up makes it, over a Java side that records, with the SDK's callbacks sent
/// as the Java side sends them.
class Android : public SdkTest {
protected:
    // The Java side is installed before PlatformHelp::Init runs below, because Init makes the
    // Android bridge only when there is one. The Desktop test shows the other outcome.
    Android() : java(RecordingJava::Install()) {
        CoroutineManager::Init(Entity::Create().AddComponent<TestHost>());
        // This number stands in for a login result that brings no type of its own, which is why
        // the shorter login cases below end in "6".
        PlatformConfig::instance().SDKCmpType = 6;
        java.answers["CallPlatformMethod"] = "1";
        // The log object that the bridge sets up, as the start level holds it.
        Entity::Create("Log");
        PlatformHelp::Init();
        // The cast gives null if Init made the base bridge, and the first test checks for that.
        bridge = dynamic_cast<AndroidSdkManager*>(PlatformHelp::SdkManager());
    }

    void Send(const std::string& method, const std::string& argument = {}) {
        JavaBridge::SendMessage(PlatformHelp::SdkManagerRootName, method, argument);
        // SendMessage only queues the message. The bridge's method runs in this step, so the
        // effects can be read as soon as Send returns.
        Step();
    }

    RecordingJava& java;
    AndroidSdkManager* bridge = nullptr;
    LoginData login;
    // This makes `login` the data that the bridge reads. It is declared after `login`, so it is
    // undone before the data goes.
    SdkLoginHost::Wiring loginWiring{login};
};

TEST_F(Android, IsTheBridgeOnlyWithAJavaSide) {
    ASSERT_TRUE(bridge);
    EXPECT_EQ(bridge->GetEntity().Name(), "SdkManagerRoot");
}

class Desktop : public EngineTest {};

TEST_F(Desktop, HasTheBaseBridgeWithoutAJavaSide) {
    PlatformHelp::Init();
    ASSERT_TRUE(PlatformHelp::SdkManager());
    EXPECT_FALSE(dynamic_cast<AndroidSdkManager*>(PlatformHelp::SdkManager()));
}

// One login result and what must come of it: `entered` is compared on success, `failureReason` on
// failure.
struct LoginCase {
    const char* name;
    const char* fields;
    bool success;
    std::vector<std::string> entered;
    const char* failureReason;
};

class AndroidLogin : public Android, public testing::WithParamInterface<LoginCase> {};

TEST_P(AndroidLogin, ReadsTheResultByItsNumberOfFields) {
    Send("onLoginResult", GetParam().fields);
    if (GetParam().success) {
        ASSERT_EQ(enterGames.size(), 1u);
        const std::vector<std::string> texts = Texts(enterGames[0]);
        // The signal carries three values before the ones that come from the login result, and
        // these are left out of the comparison.
        EXPECT_EQ(std::vector<std::string>(texts.begin() + 3, texts.end()), GetParam().entered);
    } else {
        EXPECT_THAT(enterGames, IsEmpty());
        ASSERT_EQ(startSteps.size(), 1u);
        // A failed login sends no enter-game signal. It is reported as start step 52 together with
        // the reason.
        EXPECT_THAT(Texts(startSteps[0]), ElementsAre("52", GetParam().failureReason));
    }
}

// The fields are split at "|split|", and the first must be 0 for success. With two fields the
// second serves twice, as "tk-8", "tk-8"; with three the type falls back to 6; a fifth is ignored.
// A failure reports its second field and, after a bar, six asterisks in place of the third, so
// "tk-8" does not appear. With neither field the bar stands alone. An empty field keeps its place
// and does not shift the others.
INSTANTIATE_TEST_SUITE_P(
    AndroidSdkManager, AndroidLogin,
    testing::Values(LoginCase{"Four", "0|split|u-8|split|tk-8|split|701", true, {"u-8", "tk-8", "701"}, ""},
                    LoginCase{"Five", "0|split|u-8|split|tk-8|split|700|split|x", true, {"u-8", "tk-8", "700"}, ""},
                    LoginCase{"Three", "0|split|u-8|split|tk-8", true, {"u-8", "tk-8", "6"}, ""},
                    LoginCase{"Two", "0|split|tk-8", true, {"tk-8", "tk-8", "6"}, ""},
                    LoginCase{"OneIsAFailure", "0", false, {}, "|"},
                    LoginCase{"CodeTwo", "2|split|u-8|split|tk-8", false, {}, "u-8|******"},
                    LoginCase{"EmptyFieldsKept", "0|split||split|tk-8|split|701", true, {"", "tk-8", "701"}, ""}),
    [](const testing::TestParamInfo<LoginCase>& info) { return info.param.name; });

TEST_F(Android, IgnoresCallbacksWhoseCodeIsNotANumber) {
    // The bridge sends start steps of its own while it gets ready. They are let through and
    // cleared, so what is left afterwards comes from the callbacks.
    Step(3);
    startSteps.clear();
    Send("onLoginResult", "ok|split|u|split|t");
    Send("onInitResult", "ready");
    Send("onLogoutResult", "");
    EXPECT_THAT(startSteps, IsEmpty());
    // Each error quotes the first field alone, not the whole argument. An empty argument counts as
    // no number and is not taken for 0.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"ok\""), HasSubstr("\"ready\""), HasSubstr("\"\"")));
    // A message that names no known callback is logged too, rather than being lost in silence.
    Send("noSuchCallback", "1");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("noSuchCallback")));
}

TEST_F(Android, ALogoutOfCodeZeroForgetsTheLogin) {
    login.data.SetUID("u-1");
    // Code 3 is a valid number but not 0, so the login stays.
    Send("onLogoutResult", "3|split|x");
    EXPECT_EQ(login.data.UID(), "u-1");
    Send("onLogoutResult", "0");
    EXPECT_EQ(login.data.UID(), "");
}

TEST_F(Android, AThirdPartySdkIsReadyOnlyOnItsSuccessReport) {
    // The type is set before the first step, because the bridge reads it while it starts up.
    PlatformConfig::instance().SDK_TYPE = SDKType::SDK_THIRD_PARTY;
    Send("onInitResult", "-3");
    EXPECT_EQ(bridge->SDKInitResult(), -3);
    EXPECT_THAT(registerSteps, IsEmpty());
    Step(3);
    // Two states are kept apart here: the start-up of the platform is done after these frames,
    // while the SDK itself counts as not initialised after its report of -3.
    EXPECT_TRUE(PlatformHelp::IsInitDon());
    EXPECT_FALSE(bridge->IsSDKInit());
    EXPECT_THAT(java.CallsOn("SdkManager"),
                testing::IsSupersetOf({"initSdk()", "SetExitShowText(提示,是否要退出游戏？,确定,取消)"}));
    registerSteps.clear();
    // The later success report still counts after a failed one. It makes the SDK ready and sends
    // register step 24.
    Send("onInitResult", "0");
    EXPECT_TRUE(bridge->IsSDKInitDone());
    ASSERT_EQ(registerSteps.size(), 1u);
    EXPECT_THAT(Texts(registerSteps[0]), ElementsAre("24", "0"));
}

class AndroidReadyAtOnce : public Android, public testing::WithParamInterface<SDKType> {};

// For these types the bridge is ready after its start-up frames without any report, so waiting for
// a callback would never end.
TEST_P(AndroidReadyAtOnce, WithoutAskingTheJavaSide) {
    PlatformConfig::instance().SDK_TYPE = GetParam();
    Step(3);
    EXPECT_TRUE(bridge->IsSDKInitDone());
    EXPECT_THAT(java.CallsOn("SdkManager"), testing::Not(testing::Contains("initSdk()")));
}

INSTANTIATE_TEST_SUITE_P(AndroidSdkManager, AndroidReadyAtOnce, testing::Values(SDKType::SDK_NONE, SDKType::SDK_QUARTO),
                         [](const testing::TestParamInfo<SDKType>& info) {
                             return info.param == SDKType::SDK_NONE ? "NoSdk" : "AccountPlatform";
                         });

TEST_F(Android, PassesOperationsToTheJavaSide) {
    PlatformConfig::instance().SDK_TYPE = SDKType::SDK_THIRD_PARTY;
    Step(3);
    // The calls made during start-up are dropped, so the exact list below begins with the login.
    java.calls.clear();
    bridge->LoginSdk();
    bridge->mrStatistics("Login", "{\"a\":\"1\"}", true);
    bridge->thirdSDKStatistics("Pay", PlatformSdkManager::Dictionary{{"b", "2"}}, false);
    bridge->PaySDK(6.5f, "{}");
    bridge->OnLoginAccServerSuccess("s3", "sdk-3");
    bridge->SetExitShowText("t", "m", "y", "n");
    bridge->OpenUrl("https://example.test/a b");
    // LoginSdk sends two statistics calls ahead of "login()", so the order matters here. The last
    // two flags tell the statistics methods apart: mrStatistics with true arrives as True,False
    // and thirdSDKStatistics with false as False,True. A dictionary arrives as JSON text, and the
    // address keeps its space.
    EXPECT_THAT(java.CallsOn("SdkManager"),
                ElementsAre(HasSubstr("mrStatistics(RegisterProcess,{\"mac\""), HasSubstr("\"type_id\":\"40\""),
                            "login()", "mrStatistics(Login,{\"a\":\"1\"},True,False)",
                            "mrStatistics(Pay,{\"b\":\"2\"},False,True)", "charge(6.5,{})",
                            "OnLoginAccServerSuccess(s3,sdk-3)", "SetExitShowText(t,m,y,n)",
                            "OpenUrl(https://example.test/a b)"));
    // The lists still hold the steps from start-up, so the last entry is the one that LoginSdk
    // sent.
    EXPECT_THAT(Texts(registerSteps.back()), ElementsAre("15", "0"));
    EXPECT_THAT(Texts(startSteps.back()), ElementsAre("40", ""));
    EXPECT_THAT(LinesWith("mrStatistics:isStore = True  msgHead = Login"), Not(IsEmpty()));
}

// `calls` holds just what depends on the SDK type. The operations that reach Java for all three
// types are added in the test.
struct RoutingCase {
    SDKType type;
    std::vector<std::string> calls;
};

class AndroidRouting : public Android, public testing::WithParamInterface<RoutingCase> {};

TEST_P(AndroidRouting, SendsEachAccountOperationWhereItsSdkTypeSays) {
    PlatformConfig::instance().SDK_TYPE = GetParam().type;
    bridge->SwitchAccount();
    bridge->LogoutSDK();
    bridge->PaySDK(30, "{\"sku\":\"g1\"}");
    bridge->OnLoginAccServerSuccess("s5", "sdk-5");
    bridge->SwitchAccountWithParam("{\"to\":2}");
    bridge->DoRestart();
    bridge->DoQuit();
    bridge->LoginSuccess();
    bridge->doShare("{\"s\":1}");
    bridge->doInitShare("{\"i\":1}");
    bridge->checkoutSdkAccount("{}");
    bridge->LoadADVideo("{\"a\":1}");
    bridge->PlayADVideo("{\"a\":2}");
    bridge->LoadIronSource("{\"b\":1}");
    bridge->PlayIronSource("{\"b\":2}");
    bridge->InstallApk("/d/p.apk");
    // The four operations that depend on the type are called first above, so their expected calls
    // can stand in front of the common ones. An operation added above must go to the matching
    // place.
    std::vector<std::string> expected = GetParam().calls;
    for (const char* call :
         {"switchAccountWithParam({\"to\":2})", "doRestart()", "doQuit()", "LoginSuccess()", "doShare({\"s\":1})",
          "initShare({\"i\":1})", "checkoutSdkAccount({})", "loadADVideo({\"a\":1})", "playADVideo({\"a\":2})",
          "loadIronSource({\"b\":1})", "playIronSource({\"b\":2})", "InstallApk(/d/p.apk)"}) {
        expected.emplace_back(call);
    }
    EXPECT_EQ(java.CallsOn("SdkManager"), expected);
    // DoQuit hands the request to Java and does not itself mark the game as quitting.
    EXPECT_FALSE(QuitHelper::IsWantsToQuit);
}

// SDK_NONE sends none of the four, SDK_QUARTO sends the payment alone, and SDK_THIRD_PARTY sends
// them all.
INSTANTIATE_TEST_SUITE_P(AndroidSdkManager, AndroidRouting,
                         testing::Values(RoutingCase{SDKType::SDK_NONE, {}},
                                         RoutingCase{SDKType::SDK_QUARTO, {"charge(30,{\"sku\":\"g1\"})"}},
                                         RoutingCase{SDKType::SDK_THIRD_PARTY,
                                                     {"switchAccount()", "logout()", "charge(30,{\"sku\":\"g1\"})",
                                                      "OnLoginAccServerSuccess(s5,sdk-5)"}}));

// No answer is set for "getInstance", so the recorder has no Java object behind it. Each of the
// three calls logs one error, and the amplitude reads as 0.
TEST_F(Android, TalksToNoRecorderThatTheJavaSideDidNotHandOut) {
    SoundRecorder& recorder = bridge->GetSoundRecorder();
    recorder.StartRecord("/voice/9.amr", 5);
    recorder.PlaySound("/voice/9.amr");
    EXPECT_EQ(recorder.GetMaxAmplitude(), 0);
    EXPECT_THAT(java.CallsOn("object"), IsEmpty());
    EXPECT_EQ(TakeErrors().size(), 3u);
}

TEST_F(Android, ReadsTheDeviceFiguresOnlyWhenAllTenAreThere) {
    // These are nine fields. One short is enough to give up the whole answer, so even the first
    // figure, which is there, reads as 0.
    java.answers["getPerformsInfo"] =
        "4194304|split|1024|split|3|split|4|split|5|split|6|split|arm|split|2.1GHz|split|0.5";
    EXPECT_EQ(bridge->GetPerformsInfo().ramTotalSize, 0);
    java.answers["getPerformsInfo"] =
        "4194304|split|1024|split|3|split|4|split|5|split|6|split|arm|split|2.1GHz|split|0.5|split|0.25";
    const PlatformSdkManager::PerformsInfo info = bridge->GetPerformsInfo();
    EXPECT_EQ(info.ramAvailSize, 1024);
    EXPECT_EQ(info.sdcardAvailSize, 6);
    EXPECT_EQ(info.cpuFrequency, "2.1GHz");
    EXPECT_FLOAT_EQ(info.cpuAppRate, 0.25f);
    // PlatformHelp gives the figure divided by 1024: 4194304 / 1024 is 4096.
    EXPECT_EQ(PlatformHelp::ramTotalSize(), 4096u);
    EXPECT_EQ(PlatformHelp::romTotalSize(), 0u);
}

// The settings that can put a gate before the identifier, the two stored consents, and whether the
// identifier may be seen.
struct MacCase {
    const char* name;
    const char* channel;
    int agreementType;
    int specialOptions;
    int agreed;
    int agreedXiaoMi;
    bool shown;
};

class AndroidMac : public Android, public testing::WithParamInterface<MacCase> {};

TEST_P(AndroidMac, WithholdsTheIdentifierUntilThePrivacyTermsAreAccepted) {
    PlatformConfig& config = PlatformConfig::instance();
    config.SDKChannelID = GetParam().channel;
    config.AgreementType = GetParam().agreementType;
    config.SpecialOptions = GetParam().specialOptions;
    Preferences::SetInt("IsAgreePrivacyClause", GetParam().agreed);
    Preferences::SetInt("IsAgreeXiaoMiPrivacyClause", GetParam().agreedXiaoMi);
    java.answers["getOpenUDID"] = "udid-77";
    // A withheld identifier is an empty string. It is not replaced by the device's own, which
    // would give away what the gate holds back.
    EXPECT_EQ(bridge->GetMac(), GetParam().shown ? "udid-77" : "");
}

// There are two gates. The channel of the first three cases, with agreement type 2, needs both
// consents; with type 1 it needs none. Otherwise the bit worth 8 in the special options asks for
// the first consent alone: 12 is 8 + 4 and has the bit, 4 does not. A stored 3 counts as consent,
// so the value need not be 1.
INSTANTIATE_TEST_SUITE_P(AndroidSdkManager, AndroidMac,
                         testing::Values(MacCase{"XiaoMiBoth", "2001006001", 2, 0, 1, 1, true},
                                         MacCase{"XiaoMiOnlyOne", "2001006001", 2, 0, 1, 0, false},
                                         MacCase{"OtherAgreementType", "2001006001", 1, 0, 0, 0, true},
                                         MacCase{"BitThreeNotAgreed", "60001", 0, 8, 0, 1, false},
                                         MacCase{"BitThreeAgreed", "60001", 0, 12, 3, 0, true},
                                         MacCase{"NoGate", "60001", 0, 4, 0, 0, true}),
                         [](const testing::TestParamInfo<MacCase>& info) { return info.param.name; });

TEST_F(Android, ANullIdentifierFallsBackToTheDevicesOwn) {
    // No answer is set for "getOpenUDID", so Java gives null and the identifier comes from this
    // stored preference.
    Preferences::SetText("Engine.DeviceId", "engine-id");
    EXPECT_EQ(bridge->GetMac(), "engine-id");
}

TEST_F(Android, WaitsForTheLoginToFinishBeforeHandingOnAPush) {
    std::vector<ValueList> pushes;
    Shared listener;
    ModuleSignals::instance()
        .GetSignal("StatisticsSignal", "PushCallback")
        .AddListener({&listener, [&](const ValueList& values) { pushes.push_back(values); }});
    Send("onPushCallback", "{\"id\":4}");
    // Five more frames pass with the login step still at 1, which shows that the push is held and
    // not merely late.
    Step(5);
    EXPECT_THAT(pushes, IsEmpty());
    login.step = 3;
    Step(2);
    // Exactly one signal must come out: the held push is neither lost nor sent again in the second
    // frame.
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_THAT(Texts(pushes[0]), ElementsAre("{\"id\":4}"));
}

TEST_F(Android, HandsTheJavaSidesNoticesToTheScriptsByName) {
    std::vector<std::string> heard;
    Shared listener;
    // The signal names do not follow from the callback names: "onAdsResult" comes out as
    // "PlayADVideoResult". The scripts listen by these exact spellings.
    for (const char* name : {"PlayADVideoResult", "unreadChatGM", "ThirsdPayLog", "ChatVerifyCallback"}) {
        ModuleSignals::instance()
            .GetSignal("StatisticsSignal", name)
            .AddListener({&listener, [&heard, name](const ValueList& values) {
                              // `name` is captured by value because the loop variable is gone when
                              // the signal is sent. `heard` is captured by reference and outlives
                              // the sends.
                              heard.push_back(name + (" " + Texts(values)[0]));
                          }});
    }
    Send("onAdsResult", "{\"ad\":1}");
    Send("onUnreadChatGM", "7");
    Send("onThirsdPayLog", "{\"pay\":2}");
    Send("onChatVerifyCallback", "{\"ok\":3}");
    EXPECT_THAT(heard, ElementsAre("PlayADVideoResult {\"ad\":1}", "unreadChatGM 7", "ThirsdPayLog {\"pay\":2}",
                                   "ChatVerifyCallback {\"ok\":3}"));
}

TEST_F(Android, FollowsTheActivityIntoTheBackgroundAndBack) {
    Send("onStop");
    // In the background the frame rate drops to 1. Coming back sets it to 30.
    EXPECT_EQ(Time::TargetFrameRate(), 1);
    EXPECT_TRUE(bridge->IsRunBackground());
    Send("onStart");
    EXPECT_EQ(Time::TargetFrameRate(), 30);
    EXPECT_FALSE(bridge->IsRunBackground());
}

TEST_F(Android, DeliversMessagesFromAnyThreadInTheirOrder) {
    std::vector<std::string> keys;
    // The callback is kept after its first use, since one message box is answered three times
    // below.
    bridge->ShowSystemMessage("t", "m", "ok", [&](const std::string& key) { keys.push_back(key); });
    std::thread sender([] {
        for (const char* key : {"a", "b", "c"}) {
            JavaBridge::SendMessage(PlatformHelp::SdkManagerRootName, "SystemMessageCall", key);
        }
    });
    // Joining first means that all three messages are queued. The list must still be empty then,
    // because delivery happens in a step on this thread and not on the sender's.
    sender.join();
    EXPECT_THAT(keys, IsEmpty());
    Step();
    EXPECT_THAT(keys, ElementsAre("a", "b", "c"));
    EXPECT_THAT(java.CallsOn("SdkManager"), testing::Contains("ShowSystemMessage(t,m,ok)"));
}

/// What the account platform and the overseas binding are told.
class Accounts final : public QuartoPlatform, public OverseasAccounts {
public:
    void OnFacebookLogin(const std::string& status, const std::string& sdkType, const std::string& account,
                         const std::string& uid, const std::string& token) override {
        // The fields are joined with commas, so a missing one shows as two commas in a row.
        heard.push_back(status + "," + sdkType + "," + account + "," + uid + "," + token);
    }
    void Login() override { heard.emplace_back("login"); }
    void SwitchAcc() override { heard.emplace_back("switch"); }
    void Exit() override { heard.emplace_back("exit"); }
    void SetCountry(const std::string& country) override { heard.push_back("country " + country); }
    void SetLoginInfo(const std::string& account, std::optional<std::int32_t> sdkType,
                      const std::string& server) override {
        // A type that is absent is written as "-", which keeps it apart from a type of 0.
        heard.push_back(account + " " + (sdkType ? std::to_string(*sdkType) : "-") + " " + server);
    }

    std::vector<std::string> heard;
};

TEST_F(Android, ReadsTheOverseasCallbacksAndLogsNoToken) {
    Accounts accounts;
    const QuartoPlatform::Wiring quarto(accounts);
    const OverseasAccounts::Wiring overseas(accounts);
    Send("onFacebookLoginResult", R"({"status":"0","sdkType":3,"account":"fb-脸书","uid":"9","token":"fbtok-SECRET"})");
    Send("onSdkCheckoutResult", R"({"country":"TH"})");
    Send("onSdkLoginInfo", R"({"sdkType":"x","account":"g-2","server":"s1"})");
    Send("onSdkLoginInfo", "not json");
    // The number 3 is read as text for the first callback, while "x" is no number and leaves the
    // type of the login info unset. Text that is not JSON still reaches the binding, with all its
    // fields empty.
    EXPECT_THAT(accounts.heard, ElementsAre("0,3,fb-脸书,9,fbtok-SECRET", "country TH", "g-2 - s1", " - "));
    // The token reaches the platform but must not appear in the log. The line below makes sure
    // that the callback was logged at all, with its account.
    EXPECT_THAT(LinesWith("fbtok-SECRET"), IsEmpty());
    EXPECT_THAT(LinesWith("haiwai, onFacebookLoginResult : "), ElementsAre(HasSubstr("\"account\":\"fb-脸书\"")));
}

TEST_F(Android, ACallbackNestedBeyondAnyServersReadsAsEmptyWithoutOverrunningTheStack) {
    Accounts accounts;
    const QuartoPlatform::Wiring quarto(accounts);
    // A parser that calls itself for each level would need 200,000 nested calls here and run out
    // of stack.
    const std::size_t depth = 200'000;
    Send("onFacebookLoginResult",
         R"({"status":"0","account":"fb-7","extra":)" + std::string(depth, '[') + std::string(depth, ']') + "}");
    Send("onFacebookLoginResult",
         R"({"status":"0","account":"fb-8","extra":)" + std::string(31, '[') + std::string(31, ']') + "}");
    // The first callback loses all its fields, even the status that stands before the deep part.
    // The second has 31 arrays inside one object, 32 levels in all, and is read as usual.
    EXPECT_THAT(accounts.heard, ElementsAre(",,,,", "0,,fb-8,,"));
}

TEST_F(Android, LogsInSwitchesAndLogsOutWhereItsSdkTypeSays) {
    Accounts accounts;
    const QuartoPlatform::Wiring quarto(accounts);
    struct Case {
        SDKType type;
        std::vector<std::string> accounts;
        std::vector<std::string> java;
    };
    const Case cases[] = {
        {SDKType::SDK_NONE, {}, {}},
        {SDKType::SDK_QUARTO, {"login", "switch", "exit"}, {}},
        {SDKType::SDK_THIRD_PARTY, {}, {"login()", "switchAccount()", "logout()"}},
    };
    for (const Case& c : cases) {
        PlatformConfig::instance().SDK_TYPE = c.type;
        // One bridge serves all three cases, so both records are emptied before each.
        accounts.heard.clear();
        java.calls.clear();
        bridge->LoginSdk();
        bridge->SwitchAccount();
        bridge->LogoutSDK();
        EXPECT_EQ(accounts.heard, c.accounts) << static_cast<int>(c.type);
        std::vector<std::string> calls;
        for (const std::string& call : java.CallsOn("SdkManager")) {
            // Logging in can also send statistics, which are not the subject here. Searching from
            // position 0 matches the name at the start of the call and nowhere else.
            if (call.rfind("mrStatistics(", 0) != 0) {
                calls.push_back(call);
            }
        }
        EXPECT_EQ(calls, c.java) << static_cast<int>(c.type);
    }
}

TEST_F(Android, RecordsThroughTheJavaRecorderAndReportsTheFileAtOnce) {
    // The answer is an object this time, so the recorder has something to talk to. Its calls are
    // recorded under "object" and not under "SdkManager".
    java.answers["getInstance"] = Value(std::make_shared<JavaObject>());
    java.answers["getMaxAmplitude"] = 0.75;
    SoundRecorder& recorder = bridge->GetSoundRecorder();
    std::vector<std::string> finished;
    recorder.StartRecord("/voice/7.amr", 60);
    // The callback runs inside StopRecord with the path given to StartRecord, without waiting for
    // word from Java.
    recorder.StopRecord([&](const std::string& file) { finished.push_back(file); });
    EXPECT_THAT(finished, ElementsAre("/voice/7.amr"));
    EXPECT_DOUBLE_EQ(recorder.GetMaxAmplitude(), 0.75);
    // A report from Java runs the same callback again with its own path, so a callback passed to
    // StopRecord must cope with more than one call.
    Send("onSoundRecorderFinish", "/voice/8.amr");
    EXPECT_THAT(finished, ElementsAre("/voice/7.amr", "/voice/8.amr"));
    recorder.CancelRecord();
    recorder.PlaySound("/voice/8.amr");
    recorder.StopSound();
    // The two "stop()" calls look alike in the record and differ by their place: the first ends
    // the recording, the last ends the playback.
    EXPECT_THAT(java.CallsOn("object"), ElementsAre("start(/voice/7.amr,60)", "stop()", "getMaxAmplitude()", "cancel()",
                                                    "play(/voice/8.amr)", "stop()"));
}

} // namespace
} // namespace Nimbus
