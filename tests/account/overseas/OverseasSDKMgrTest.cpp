#include "account/overseas/OverseasSDKMgr.h"
#include "base/Text.h"
#include "base/crypto/Crypto.h"
#include "config/Keys.h"
#include "framework/log/Log.h"
#include "framework/routines/CoroutineManager.h"
#include "login/sdk/PlatformSdkManager.h"
#include "platform/core/Folders.h"
#include "sandbox/server/BindingServer.h"
#include "tests/support/http/HttpServer.h"
#include "tests/support/http/UnboundedReplies.h"
#include "tests/support/lua/LuaTest.h"
#include "ui/content/waiting/WaitMsgManager.h"

#include <mutex>

namespace Nimbus {
namespace {

using Sandbox::BindingServer;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// The binding stand-in, the sample keys and a script side that records flow messages and check-out results.
class Overseas : public LuaTest {
protected:
    Overseas() {
        CoroutineManager::Init(Entity::Create("routines").AddComponent<TestHost>());
        PlatformSdkManager::SetKeys({keys.accountAppKey, keys.accountGameId, keys.logBody});
        Log::Init(Folders::Writable(), "", Log::defaultLogSystem, 1, 1, LogLevel::DEBUG, eConsole);
        EngineLog::Subscribe({&m_listener, [this](const std::string& message, const std::string&, LogKind) {
                                  lines.push_back(message);
                              }});
        Run(R"(
            flowed = {}
            checkouts = {}
            MessageViewManager = { FlowMessage = function(text) flowed[#flowed + 1] = text end }
            HWAccountBindMediator = { C_OnSdkCheckoutResult = function(kind, account, uid, token)
                checkouts[#checkouts + 1] = table.concat({type(kind), kind, account, uid, token}, " ")
            end }
        )");
        scripts.IsInitDone = true;
    }

    ~Overseas() override {
        scripts.IsInitDone = false;
        manager = OverseasSDKMgr();
        PlatformSdkManager::SetKeys({});
    }

    /// Steps frames until `done`, a millisecond apart; false after 10 s.
    [[nodiscard]] bool Wait(const std::function<bool()>& done) {
        for (int frame = 0; frame < 10000 && !done(); ++frame) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    std::string Url(const char* path) const { return server.Address() + path; }

    const Keys keys = Keys::Read(NIMBUS_SAMPLE_CONTENT);
    BindingServer server;
    OverseasSDKMgr& manager = OverseasSDKMgr::instance();
    std::vector<std::string> lines;

private:
    Shared m_listener;
};

TEST_F(Overseas, AQueryPostsGameIdFirstAndSignsAccountIdFirstWithTheKeyAppended) {
    manager.idAccount = 810043;
    std::shared_ptr<OverseasAccBindGoogleInfo> reply;
    manager.SendGetBindGoogleAcc(Url(BindingServer::GoogleQueryPath),
                                 [&reply](std::shared_ptr<OverseasAccBindGoogleInfo> answer) { reply = answer; });
    ASSERT_TRUE(Wait([&] { return reply != nullptr; }));
    EXPECT_FALSE(reply->bError);
    EXPECT_FALSE(reply->bBindGoogle);

    const auto received = server.Received();
    ASSERT_EQ(received.size(), 1u);
    const std::string sign = ToHex(Md5("account_id=810043&game_id=" + keys.accountGameId + keys.accountAppKey));
    EXPECT_EQ(received[0].second,
              (BindingServer::Form{{"account_id", "810043"}, {"game_id", keys.accountGameId}, {"sign", sign}}));
    EXPECT_THAT(lines, Contains(HasSubstr("haiwai OverseasSDKMgr查询游戏账号绑定的谷歌账号")));
}

TEST_F(Overseas, TheBodiesGoInTheirOwnOrderWithTheValuesFormEscaped) {
    HttpServer raw;
    std::mutex mutex;
    std::vector<std::string> bodies;
    raw.Post("/raw", [&](const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(mutex);
        bodies.push_back(request.body);
        response.set_content("0 ok", "text/plain");
    });
    raw.Start();
    const auto received = [&] {
        const std::lock_guard lock(mutex);
        return bodies;
    };
    manager.idAccount = 810043;
    manager.SetCountry("SG");
    int answered = 0;
    manager.SendGetBindFBAcc(raw.Url("/raw"), [&answered](auto) { ++answered; });
    ASSERT_TRUE(Wait([&] { return answered == 1; }));
    manager.SendBindFBAcc(raw.Url("/raw"), "fb-uid", "EA&B=c d+e", [&answered](auto) { ++answered; });
    ASSERT_TRUE(Wait([&] { return answered == 2; }));

    const std::string sign = ToHex(Md5("account_id=810043&game_id=" + keys.accountGameId + keys.accountAppKey));
    EXPECT_THAT(received(), ElementsAre("game_id=" + keys.accountGameId + "&account_id=810043&sign=" + sign,
                                        "token=EA%26B%3Dc+d%2Be&ext=810043_fb_SG"));
    EXPECT_THAT(lines, Contains(HasSubstr("haiwai OverseasSDKMgr绑定 FB账号")));
    EXPECT_THAT(lines, Contains(HasSubstr("haiwai OverseasSDKMgr查询游戏账号绑定FB账号")));
}

TEST_F(Overseas, ABindingCarriesTheAccountKindAndCountryAndKeepsTheTokenOutOfTheLog) {
    manager.idAccount = 810007;
    manager.SetCountry("SG");
    // Escaped on the wire, so that the service reads it whole.
    const std::string token = "ya29.a&b=c d+e";
    std::shared_ptr<OverseasBindGoogle> bound;
    manager.SendBindGoogleAcc(Url(BindingServer::GoogleBindPath), "uid-ignored", token,
                              [&bound](std::shared_ptr<OverseasBindGoogle> answer) { bound = answer; });
    ASSERT_TRUE(Wait([&] { return bound != nullptr; }));
    EXPECT_EQ(bound->code, "0");
    EXPECT_EQ(bound->msg, "ok");
    const auto received = server.Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].second, (BindingServer::Form{{"token", token}, {"ext", "810007_google_SG"}}));
    EXPECT_THAT(lines, Contains(HasSubstr("postData:token=&ext=810007_google_SG")));
    EXPECT_THAT(lines, Contains(HasSubstr("haiwai OverseasSDKMgr绑定 google账号")));
    for (const std::string& line : lines) {
        EXPECT_THAT(line, Not(HasSubstr("ya29")));
    }

    std::shared_ptr<OverseasAccBindGoogleInfo> google;
    std::shared_ptr<OverseasAccBindFBInfo> facebook;
    manager.SendGetBindGoogleAcc(Url(BindingServer::GoogleQueryPath),
                                 [&google](std::shared_ptr<OverseasAccBindGoogleInfo> answer) { google = answer; });
    manager.SendGetBindFBAcc(Url(BindingServer::FacebookQueryPath),
                             [&facebook](std::shared_ptr<OverseasAccBindFBInfo> answer) { facebook = answer; });
    ASSERT_TRUE(Wait([&] { return google && facebook; }));
    EXPECT_TRUE(google->bBindGoogle);
    EXPECT_FALSE(facebook->bBindFB);
    EXPECT_FALSE(facebook->bError);
}

TEST_F(Overseas, BeforeAnyLoginTheAccountIsZeroAndTheCountryEmpty) {
    std::shared_ptr<OverseasBindFB> bound;
    manager.SendBindFBAcc(Url(BindingServer::FacebookBindPath), "", "EAAB-77",
                          [&bound](std::shared_ptr<OverseasBindFB> answer) { bound = answer; });
    ASSERT_TRUE(Wait([&] { return bound != nullptr; }));
    EXPECT_EQ(server.Received().at(0).second.at("ext"), "0_fb_");
    EXPECT_EQ(bound->code, "0");
    EXPECT_EQ(bound->msg, "ok");
}

TEST_F(Overseas, ATransferErrorIsShownAndTheCallerHearsNothing) {
    bool called = false;
    manager.SendGetBindFBAcc("http://127.0.0.1:1/bind", [&called](auto) { called = true; });
    ASSERT_TRUE(Wait([&] { return Run<int>("return #flowed") == 1; }));
    EXPECT_THAT(Run<std::string>("return flowed[1]"), HasSubstr("http://127.0.0.1:1/bind"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("A binding-service request failed: ")));
    Step(3);
    EXPECT_FALSE(called);
}

using OverseasLimits = ReplyLimitsOf<Overseas>;

TEST_F(OverseasLimits, AReplyPastItsSizeOrTimeLimitIsShownAndTheCallerHearsNothing) {
    using namespace std::chrono_literals;
    replies.SetHead("0 ok");
    const std::string url = replies.Url("/bind");
    bool called = false;
    const auto bind = [&] { manager.SendBindFBAcc(url, "", "EAAB-77", [&called](auto) { called = true; }); };
    ExpectLimits("A binding-service request failed: ", url, 65536, 30s, bind);
    Step(3);
    EXPECT_EQ(Run<std::string>("return table.concat(flowed, '|')"),
              "An answer of 65537 bytes is more than the 65536 allowed: " + url + "|Timeout was reached: " + url);
    EXPECT_FALSE(called);
}

TEST_F(Overseas, TheReplyEndsOnlyItsOwnWaitKey) {
    WaitMsgManager& waits = WaitMsgManager::Instance();
    waits.Show(1010, 30);
    waits.Show(OverseasWebRequest::WaitKey, 30);
    std::shared_ptr<OverseasBindGoogle> bound;
    manager.SendBindGoogleAcc(Url(BindingServer::GoogleBindPath), "", "ya29.w",
                              [&bound](std::shared_ptr<OverseasBindGoogle> answer) { bound = answer; });
    ASSERT_TRUE(Wait([&] { return bound != nullptr; }));
    EXPECT_THAT(waits.SendCmds(), ElementsAre(1010u));
    EXPECT_TRUE(waits.ShowProcess());
    waits.Hide(true, 0);
}

TEST_F(Overseas, AnEmptyAddressSendsNothing) {
    bool called = false;
    manager.SendGetBindGoogleAcc("", [&called](auto) { called = true; });
    Step(5);
    EXPECT_FALSE(called);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("OverseasWebRequest, param is null!")));
    EXPECT_THAT(server.Received(), IsEmpty());
}

TEST_F(Overseas, TheCheckoutResultReachesTheScriptsWithItsTypeAsANumber) {
    manager.OnSdkCheckoutResult("3", "p@mail.test", "uid-5", "tk-5");
    manager.OnSdkCheckoutResult("google", "p@mail.test", "uid-5", "tk-5");
    EXPECT_EQ(Run<std::string>("return table.concat(checkouts, '|')"), "number 3 p@mail.test uid-5 tk-5");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"google\" is not a number")));
    EXPECT_THAT(lines, Contains(HasSubstr("haiwai OverseasSDKMgr返回SDK账户信息")));

    manager.SetLoginInfo("a-1", 4, "s9");
    manager.SetLoginInfo("a-2", std::nullopt, "s10");
    EXPECT_EQ(manager.curLoginSdkAccount, "a-2");
    EXPECT_EQ(manager.curLoginSdkType, 4);
    EXPECT_EQ(manager.lastServer, "s10");
}

} // namespace
} // namespace Nimbus
