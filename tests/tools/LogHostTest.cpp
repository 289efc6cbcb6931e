#include "base/Text.h"
#include "base/crypto/Crypto.h"
#include "config/Keys.h"
#include "platform/core/Device.h"
#include "sandbox/server/LogServer.h"
#include "tests/support/Paths.h"
#include "tests/support/engine/EngineTest.h"
#include "tools/LogControl.h"

#include <httplib.h>

namespace Nimbus {
namespace {

using testing::HasSubstr;

/// The client's log control against the sample's stand-in log host, with the sample's keys.
struct LogHostTest : EngineTest {
    LogHostTest() : keys(Keys::Read(SourcePath("sandbox/content"))) {
        EngineLog::SetPrinting(false);
        LogControl::SetServices(
            {.whiteInfoKey = keys.accountAppKey, .bodyKey = keys.logBody, .deviceId = deviceId, .deviceModel = "PC"});
        Log::SetUploadKeys(keys.logToken, keys.logBody);
        control = &Entity::Create("Log").AddComponent<LogControl>();
        Step();
        control->SetGetWhiteInfoUrl(host.Address() + Sandbox::LogServer::WhitelistPath);
        LogControl::SetLogUrlClientBug(host.Address() + Sandbox::LogServer::UploadPath);
        control->RegisterLog(LogLevel::WARN);
    }

    ~LogHostTest() override {
        Log::StopAutoSendLogMsg();
        LogControl::SetLogUrlClientBug("");
    }

    void Exchange() {
        const RoutineHandle exchange = Start(control->IERequestLogWhitelist());
        ASSERT_TRUE(StepUntil([&] { return !exchange.IsRunning(); }));
    }

    /// Posts a body as the client would, enciphered under the body key.
    int Post(const std::string& path, const std::string& plain) {
        httplib::Client client("127.0.0.1", host.Port());
        const auto result = client.Post(path, ToBase64(DesEncrypt(keys.logBody, keys.logBody, plain)), "text/plain");
        return result ? result->status : 0;
    }

    Keys keys;
    /// The uploader names the engine's device, as the bridge does.
    std::string deviceId = Device::Id();
    /// The whitelist matches a part of it.
    std::string listed = deviceId.substr(3, 6);
    Sandbox::LogServer host;
    LogControl* control = nullptr;
};

TEST_F(LogHostTest, AListedDeviceUploadsItsLinesAndAnUnlistedOneDoesNot) {
    Exchange();
    EXPECT_TRUE(control->IsAutoSendLog());

    host.ListDevice(listed);
    Exchange();
    EXPECT_EQ(host.WhitelistRequests(), 2);
    EXPECT_EQ(host.RefusedRequests(), 0);
    EXPECT_EQ(control->GetLogLevel(), LogLevel::INFO);
    EXPECT_EQ(control->SendLogPeriodSecond(), 1.0f);
    EXPECT_EQ(control->OutputSystems(), "Default+download+Battle+NBQueue+Plot+Remote");

    EngineLog::Info("a \"quoted\"\tline for the log host");
    ASSERT_TRUE(StepUntil([&] { return !host.Uploads().empty(); }));
    const Sandbox::LogUpload batch = host.Uploads().front();
    ASSERT_EQ(batch.records.size(), 1u);
    const Sandbox::LogRecord& record = batch.records.front();
    EXPECT_EQ(record.mac, deviceId);
    EXPECT_EQ(record.clientType, "PC");
    EXPECT_EQ(record.gameId, "8");
    EXPECT_EQ(record.info, "a quoted line for the log host");
    EXPECT_EQ(host.RefusedUploads(), 0);
}

TEST_F(LogHostTest, ForgedOrGarbledBodiesAreRefused) {
    host.ListDevice(listed);
    const std::string time = std::to_string(LogControl::GetTimeStamp());
    const std::string wrongSign = "signtime=" + time + "&sign=" + ToHex(Md5("signtime=" + time + "not the key"));
    EXPECT_EQ(Post(Sandbox::LogServer::WhitelistPath, wrongSign), 200);
    const std::string stale = std::to_string(LogControl::GetTimeStamp() - 3600);
    EXPECT_EQ(Post(Sandbox::LogServer::WhitelistPath,
                   "signtime=" + stale + "&sign=" + ToHex(Md5("signtime=" + stale + keys.accountAppKey))),
              200);
    EXPECT_EQ(host.RefusedRequests(), 2);

    const std::string data = ToBase64(R"([{"mac":"m","client_version":"1", "client_type":"","game_id":"8",)"
                                      R"("status":"0","info":"forged"}])");
    const std::string rightToken = "510_" + ToHex(Md5(keys.logToken + data));
    const std::string forged[] = {
        "access_token=510_" + ToHex(Md5("guess" + data)) + "&data=" + data,
        "data=" + data,
        "access_token=510_" + ToHex(Md5(keys.logToken + "e30=")) + "&data=e30=",
    };
    for (const std::string& body : forged) {
        EXPECT_EQ(Post(Sandbox::LogServer::UploadPath, body), 400) << body;
    }
    httplib::Client client("127.0.0.1", host.Port());
    ASSERT_TRUE(client.Post(Sandbox::LogServer::UploadPath, "not base64 at all", "text/plain"));
    EXPECT_EQ(host.RefusedUploads(), 4);
    EXPECT_TRUE(host.Uploads().empty());

    EXPECT_EQ(Post(Sandbox::LogServer::UploadPath, "access_token=" + rightToken + "&data=" + data), 200);
    ASSERT_EQ(host.Uploads().size(), 1u);
    EXPECT_THAT(host.Uploads().front().text, HasSubstr(R"("info":"forged")"));
}

} // namespace
} // namespace Nimbus
