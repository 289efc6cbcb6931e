/*
 * Checks how the platform settings become the log control's addresses, signature and file limits.
 * The fixture prepares the SDK keys and a "Log" entity, and Configure fills the shared
 * PlatformConfig before passing its settings through LogControlHost, the port that LogWiring
 * serves. The tests then read the result from the control. Keys have to be set before the
 * whitelist body is asked for, since the application key is part of its signature.
 */
#include "app/LogWiring.h"
#include "base/Shared.h"
#include "base/crypto/Crypto.h"
#include "config/PlatformConfig.h"
#include "framework/routines/CoroutineManager.h"
#include "login/sdk/PlatformHelp.h"
#include "login/sdk/PlatformSdkManager.h"
#include "login/sdk/SdkPorts.h"
#include "tests/support/engine/EngineTest.h"
#include "tools/LogControl.h"
#include "tools/LogControlGUI.h"

namespace Nimbus {
namespace {

constexpr const char* AppKey = "3cd2419a17ebe1623d236f0e52486648";

/// The bridge's set-up of the "Log" object, through the client's wiring, with the addresses as the platform
/// configuration joins them.
struct LogHostWiring : EngineTest {
    LogHostWiring() {
        // Turns printing off for the engine log; the tests still read messages through TakeErrors
        // and Subscribe.
        EngineLog::SetPrinting(false);
        PlatformSdkManager::SetKeys({.appKey = AppKey, .gameId = "1027", .bodyKey = "k3y!b0dy"});
        CoroutineManager::Init(Entity::Create().AddComponent<TestHost>());
        PlatformHelp::Init();
        // Gives the SDK's set-up a few frames, then clears its errors, so the tests start with an
        // empty list.
        Step(3);
        TakeErrors();
        Entity& log = Entity::Create("Log");
        log.AddComponent<LogControlGUI>();
        control = &log.AddComponent<LogControl>();
    }

    // The two hosts are what the tests vary; the remaining settings are fixed here. The order
    // matters, because FromPlatformConfig reads the shared configuration at the moment it is
    // called.
    void Configure(std::string logHost, std::string stsHost) {
        PlatformConfig& config = PlatformConfig::instance();
        config.LogHost = std::move(logHost);
        config.LogInterface = "/in";
        config.StsHostLogic = std::move(stsHost);
        config.IsShowButton = false;
        // The default system on the console at INFO, so that the control's own notes are heard.
        config.LogOption = 1000;
        config.LogLevel = 2;
        config.LogFileBytes = 70'001;
        config.LogKeptFiles = 3;
        LogControlHost::Get().Configure(control->GetEntity(), LogControlSettings::FromPlatformConfig());
    }

    LogWiring wiring;
    LogControl* control = nullptr;
    std::vector<std::string> lines;
    Shared listener;
};

TEST_F(LogHostWiring, TheHostsGiveTheAddressesAndTheApplicationKeySignsTheWhitelist) {
    Configure("http://log.test", "http://sts.test");
    EXPECT_EQ(control->LogUrl(), "http://log.test/in");
    EXPECT_EQ(LogControl::LogUrlClientBug(), "http://sts.test/api/ClientBug");
    // The application key is appended to the text before hashing but is not sent: the body shows
    // just the sign time and the hex MD5.
    EXPECT_EQ(control->WhitelistBody(163321449),
              "signtime=163321449&sign=" + ToHex(Md5(std::string("signtime=163321449") + AppKey)));
    EXPECT_EQ(LogControl::instance(), control);
}

TEST_F(LogHostWiring, TheFilesAreLimitedAsTheSettingsSayOrByTheDefaultsWhereTheyCannotBe) {
    Configure("http://log.test", "http://sts.test");
    EXPECT_EQ(control->FileLimits().fileBytes, 70'001u);
    EXPECT_EQ(control->FileLimits().keptFiles, 3u);

    // Zero bytes cannot limit a file, so both limits fall back together: the size becomes 1 << 20,
    // or 1,048,576 bytes, and the kept files become 6 although the 3 in the settings was usable.
    PlatformConfig::instance().LogFileBytes = 0;
    LogControlHost::Get().Configure(control->GetEntity(), LogControlSettings::FromPlatformConfig());
    EXPECT_EQ(control->FileLimits().fileBytes, 1u << 20);
    EXPECT_EQ(control->FileLimits().keptFiles, 6u);
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("LogFileBytes 0 and LogKeptFiles 3 cannot limit")));
}

TEST_F(LogHostWiring, WithoutAHostThereIsNoAddressOnIt) {
    // Without a host the address is empty altogether; a bare "/in" would look like a usable
    // address.
    Configure("", "");
    EXPECT_EQ(control->LogUrl(), "");
    EXPECT_EQ(LogControl::LogUrlClientBug(), "");
    EngineLog::Subscribe(
        {&listener, [this](const std::string& message, const std::string&, LogKind) { lines.push_back(message); }});
    // With no address the request ends in a note on the console. The subscription collects
    // messages of every kind, so the test does not depend on the note's level.
    control->RequestLogWhitelist();
    EXPECT_THAT(lines, testing::Contains(testing::HasSubstr("No log host is set")));
}

} // namespace
} // namespace Nimbus
