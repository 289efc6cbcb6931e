#include "account/LoginMartenTest.h"
#include "account/MartenPlatformModel.h"
#include "account/MartenPlatformService.h"
#include "base/Files.h"
#include "login/LoginSignal.h"
#include "login/sdk/hall/HallSocket.h"
#include "login/sdk/hall/QQHallHandler.h"
#include "platform/core/Preferences.h"
#include "sandbox/server/HallServer.h"
#include "tests/account/AccountRoad.h"
#include "tests/support/http/HttpServer.h"

#include <filesystem>

namespace Nimbus {
namespace {

using testing::HasSubstr;
using testing::Not;

/// The hall's OpenAPI, which answers every login check.
class OpenApi : public HttpServer {
public:
    OpenApi() {
        Get("/v3/user/is_login", [this](const httplib::Request& /*request*/, httplib::Response& response) {
            ++checks;
            response.set_content("{\"ret\":0}", "application/json");
        });
        Start();
    }

    std::atomic<int> checks = 0;
};

class SecretSearch : public AccountRoad {
protected:
    SecretSearch() {
        QQHallHandler::SetKeys({keys.hallAppid, keys.hallAppkey, keys.hallSignkey, keys.hallReportKey});
        PlatformConfig::instance().HallApiHost = api.Url("");
        Run("GameUtility.HallMessagePush = function(cmd) end");
    }

    ~SecretSearch() override {
        QQHallHandler::SetKeys({});
        MartenPlatformModel::DestroyInstance();
        MartenPlatformService::DestroyInstance();
    }

    void Enter(ValueList values) { LoginSignal().enterGamge().Dispatch(std::move(values)); }

    /// Every saved file of the writable folder but the protected storage, which must be its owner's alone.
    std::string SavedFiles() {
        Preferences::Save();
        std::string all;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Folders::Writable())) {
            if (!entry.is_regular_file()) {
                continue;
            }
            if (entry.path().filename() == "credentials.json") {
                const auto others = std::filesystem::perms::group_all | std::filesystem::perms::others_all;
                EXPECT_EQ(entry.status().permissions() & others, std::filesystem::perms::none);
                continue;
            }
            all += entry.path().string() + "\n" + ReadFile(entry.path().string()) + "\n";
        }
        return all;
    }

    OpenApi api;
    Sandbox::HallServer hall;
};

TEST_F(SecretSearch, NoRouteLeavesASecretInTheLogsStatisticsOrPlainFiles) {
    constexpr char EntryWord[] = "pw-Qz81x";
    constexpr char Token700[] = "t7-Hq5Lm2";
    constexpr char Token701[] = "t1-Vw9Ks4";
    constexpr char SessionKey[] = "hk-R3nT8";
    constexpr char PlatformKey[] = "pk-J6dW1";
    data.userInfo()->ServerName = "s4";
    data.userInfo()->ServerShowName = "区服4";

    Enter({false, "区服4", "s4", "trainer", EntryWord});
    ASSERT_TRUE(PumpToTheGame()) << "password";
    Enter({true, "区服2", "s2", "uid-700", Token700, std::int16_t{700}});
    ASSERT_TRUE(Pump([&] { return MessagesOf("1097").size() == 1; }));
    // Not a token of the account platform, so the stand-in refuses it until told to take any.
    ASSERT_TRUE(Pump([&] { return stand.Logins().size() == 2; }));
    PumpFrames(5);
    stand.CheckPlatformTokens({});
    Enter({true, "区服2", "s2", "uid-700", Token700, std::int16_t{700}});
    ASSERT_TRUE(PumpToTheGame()) << "token 700";
    data.userInfo()->AccountName = "typed-1";
    data.userInfo()->MissionWord = Token701;
    Enter({true, "区服3", "s3", Token701, Token701, std::int16_t{701}});
    ASSERT_TRUE(PumpToTheGame()) << "token 701";
    stand.CheckPlatformTokens([this](const std::string& token) { return accounts.IsIssued(token); });
    data.userInfo()->ServerName = "s4";
    LoginMartenTest::instance().LoginTest("qa.secret@nimbus.test");
    ASSERT_TRUE(PumpToTheGame()) << "developer";
    const std::string platformToken = MartenPlatformModel::instance().userCenter.token;
    ASSERT_FALSE(platformToken.empty());

    QQHallHandler::SetCommandLine({"/opt/nimbus", "id=o-77", std::string("key=") + SessionKey,
                                   std::string("pfkey=") + PlatformKey, "port=" + std::to_string(hall.Port())});
    Entity::Create("Hall").AddComponent<QQHallHandler>();
    ASSERT_TRUE(Pump([] { return QQHallHandler::WebSocket() && QQHallHandler::WebSocket()->IsOpen(); }));
    hall.Push(R"({"cmd":"openShop"})");
    Step(1, QQHallHandler::CheckSeconds + 1);
    ASSERT_TRUE(Pump([&] { return api.checks == 1; })) << "hall";
    PumpFrames(5);

    const std::string logs = AllLogs() + Join(ClientLines(), "\n");
    const std::string statistics = Join(platform.records, "\n") + Join(TakeSteps(), "\n");
    const std::string saved = SavedFiles();
    ASSERT_THAT(logs, HasSubstr("web注册成功"));
    ASSERT_THAT(saved, HasSubstr("qa.secret@nimbus.test"));
    const std::string secrets[] = {EntryWord,
                                   Token700,
                                   Token701,
                                   SessionKey,
                                   PlatformKey,
                                   platformToken,
                                   keys.developerPassword,
                                   keys.accountAppKey,
                                   keys.logBody,
                                   keys.hallAppkey,
                                   keys.hallReportKey};
    for (const std::string& secret : secrets) {
        SCOPED_TRACE(secret);
        EXPECT_THAT(logs, Not(HasSubstr(secret)));
        EXPECT_THAT(statistics, Not(HasSubstr(secret)));
        EXPECT_THAT(saved, Not(HasSubstr(secret)));
    }
    TakeErrors();
}

} // namespace
} // namespace Nimbus
