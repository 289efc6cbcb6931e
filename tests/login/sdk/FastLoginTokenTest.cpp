#include "base/crypto/Crypto.h"
#include "framework/routines/CoroutineManager.h"
#include "login/sdk/PlatformHelp.h"
#include "login/sdk/PlatformSdkManager.h"
#include "platform/core/Preferences.h"
#include "tests/login/sdk/SdkTest.h"
#include "tests/support/http/HttpServer.h"

#include <mutex>

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr char BodyKey[] = "sandbox8";
constexpr std::uint32_t Account = 40213;
constexpr char ThirdToken[] = "tk-9Qz";
constexpr char Preference[] = "IsSendFastLoginToken40213";
/// The field text, with the token and sign worked out beside the test from the game id 1027, the account, the token
/// and the application key.
constexpr char Fields[] = "mac=d3v1ce0000000000000000000000c0de&channel=60001&game_id=1027&token="
                          "9e83822bb559d1eab04bb70a10de2f65_40213_dea9eecf58b18029c34709d28587f0f2";

/// The auto-login service on loopback: it deciphers each body and answers with a fixed reply.
class AutoLoginService : public HttpServer {
public:
    explicit AutoLoginService(std::string reply) {
        Post("/fast", [this, reply](const httplib::Request& request, httplib::Response& response) {
            const std::scoped_lock lock(m_mutex);
            bodies.push_back(DesDecrypt(BodyKey, BodyKey, FromBase64(request.body)));
            response.set_content(reply, "application/json");
        });
        Start();
    }

    std::vector<std::string> Bodies() {
        const std::scoped_lock lock(m_mutex);
        return bodies;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> bodies;
};

class FastLogin : public SdkTest {
protected:
    FastLogin() {
        Preferences::SetText("Engine.DeviceId", "d3v1ce0000000000000000000000c0de");
        PlatformSdkManager::SetKeys({"5ab1c0de77f04e2391a8d6c3b2e1f094", "1027", BodyKey});
        PlatformConfig::instance().SDK_TYPE = SDKType::SDK_QUARTO;
        CoroutineManager::Init(Entity::Create().AddComponent<TestHost>());
        // The log object that the bridge sets up, as the start level holds it.
        Entity::Create("Log");
        PlatformHelp::Init();
    }

    void Point(const HttpServer& service) {
        PlatformConfig::instance().AutoLoginHost = service.Url("");
        PlatformConfig::instance().AutoLoginInterface = "/fast";
    }

    /// Runs one request to its end.
    [[nodiscard]] bool SendAndWait() {
        const RoutineHandle sending = Start(PlatformHelp::SdkManager()->StartSendFastLoginToken(Account, ThirdToken));
        return StepUntil([&] { return !sending.IsRunning(); });
    }

    /// No line of the log holds the token or the deciphered body.
    void ExpectNothingSecretLogged() {
        EXPECT_THAT(LinesWith(ThirdToken), IsEmpty());
        EXPECT_THAT(LinesWith("9e83822bb559d1eab04bb70a10de2f65"), IsEmpty());
    }
};

TEST_F(FastLogin, SendsTheSignedTokenEncipheredAndRemembersAnAcceptedOne) {
    AutoLoginService service("{}");
    Point(service);
    PlatformHelp::SdkManager()->SendFastLoginToken(Account, ThirdToken);
    ASSERT_TRUE(StepUntil([] { return Preferences::Has(Preference); }));
    EXPECT_THAT(service.Bodies(), ElementsAre(Fields));
    EXPECT_EQ(Preferences::GetInt(Preference), 1);
    ExpectNothingSecretLogged();
}

struct RefusalCase {
    const char* name;
    const char* reply;
    const char* error;
};

class FastLoginRefusal : public FastLogin, public testing::WithParamInterface<RefusalCase> {};

/// A status of 0 that, read, would be accepted, padded one byte past the reply's limit.
const std::string LongReply =
    "{\"status\":0" + std::string(PlatformSdkManager::FastLoginMaxReplyBytes + 1 - 12, ' ') + "}";

TEST_P(FastLoginRefusal, LeavesThePreferenceUnsetSoTheNextLoginSendsAgain) {
    AutoLoginService service(GetParam().reply);
    Point(service);
    ASSERT_TRUE(SendAndWait());
    EXPECT_EQ(service.Bodies().size(), 1u);
    EXPECT_FALSE(Preferences::Has(Preference));
    const std::vector<std::string> errors = TakeErrors();
    if (*GetParam().error) {
        EXPECT_THAT(errors, ElementsAre(HasSubstr(GetParam().error)));
    } else {
        EXPECT_THAT(errors, IsEmpty());
    }
    ExpectNothingSecretLogged();
}

INSTANTIATE_TEST_SUITE_P(PlatformSdkManager, FastLoginRefusal,
                         testing::Values(RefusalCase{"NonZeroStatus", "{\"status\":3}", ""},
                                         RefusalCase{"NotJson", "status=0", "not JSON"},
                                         RefusalCase{"TooLong", LongReply.c_str(),
                                                     "error:An answer of 4097 bytes is more than the 4096 allowed"}),
                         [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

TEST_F(FastLogin, ANumericStatusOfZeroOrNoneAtAllIsAccepted) {
    AutoLoginService service("{\"status\":\"3\",\"msg\":\"ok\"}");
    Point(service);
    ASSERT_TRUE(SendAndWait());
    EXPECT_TRUE(Preferences::Has(Preference));
}

TEST_F(FastLogin, LogsATransportErrorAndSendsNothingWithoutAnSdk) {
    AutoLoginService service("{}");
    PlatformConfig::instance().AutoLoginHost = service.Url("");
    PlatformConfig::instance().AutoLoginInterface = "/missing";
    ASSERT_TRUE(SendAndWait());
    EXPECT_FALSE(Preferences::Has(Preference));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("error:")));

    PlatformConfig::instance().SDK_TYPE = SDKType::SDK_NONE;
    Point(service);
    PlatformHelp::SdkManager()->SendFastLoginToken(Account, ThirdToken);
    Step(30);
    // A request of its own now would arrive after one that was wrongly started.
    ASSERT_TRUE(SendAndWait());
    EXPECT_EQ(service.Bodies().size(), 1u);
    ExpectNothingSecretLogged();
}

TEST_F(FastLogin, IsOffWithoutItsKeys) {
    PlatformSdkManager::SetKeys({"", "1027", BodyKey});
    AutoLoginService service("{}");
    Point(service);
    ASSERT_TRUE(SendAndWait());
    EXPECT_THAT(service.Bodies(), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("keys are not set")));
}

} // namespace
} // namespace Nimbus
