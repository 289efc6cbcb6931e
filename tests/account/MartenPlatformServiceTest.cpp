#include "account/MartenPlatformService.h"
#include "base/Clock.h"
#include "tests/account/AccountRoad.h"
#include "tests/support/http/HttpServer.h"

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr char Account[] = "cool.down@nimbus.test";

/// The account platform's service against its stand-in, with one account registered.
class PlatformService : public AccountRoad {
protected:
    PlatformService() {
        Send(MWUserRegist(Account, "pw-reg-44", keys.accountGameId, MWLoginType::kMail));
        EXPECT_TRUE(Pump([&] { return heard.size() == 1; }));
        heard.clear();
    }

    ~PlatformService() override {
        Clock::Thaw();
        MartenPlatformService::DestroyInstance();
    }

    void Send(const MWUserRegist& request) { MartenPlatformService::instance().SendUserRegist(request, Heard()); }
    void Login() {
        MartenPlatformService::instance().SendLogin_User(
            MWUserLogin(Account, "pw-reg-44", "", keys.accountGameId, MWLoginType::kMail), Heard());
    }

    /// Records "error" or the reply's status.
    MWNotification Heard() {
        return [this](const std::string& error, const std::shared_ptr<MWWebResponse>& reply) {
            heard.push_back(!error.empty() ? "error" : reply->status);
        };
    }

    std::vector<std::string> heard;
};

TEST_F(PlatformService, ASecondLoginWhileTheFirstIsUnansweredIsDroppedAndTheReplyEndsTheCooldown) {
    Login();
    Login();
    ASSERT_TRUE(Pump([&] { return heard.size() == 1; }));
    PumpFrames(20);
    EXPECT_THAT(heard, ElementsAre("0"));
    EXPECT_EQ(std::ranges::count(accounts.Pages(), "token_new"), 1);
    EXPECT_EQ(MartenPlatformService::instance().loginWaiter.nextActiveTime, 0u);

    Login();
    ASSERT_TRUE(Pump([&] { return heard.size() == 2; }));
    EXPECT_EQ(std::ranges::count(accounts.Pages(), "token_new"), 2);
}

TEST_F(PlatformService, ATransferErrorLeavesTheCooldownToRunOutAfter30Seconds) {
    Clock::Freeze(Clock::UtcNow());
    PlatformConfig::instance().WebHost = "http://127.0.0.1:1";
    Login();
    ASSERT_TRUE(Pump([&] { return heard.size() == 1; }));
    EXPECT_THAT(heard, ElementsAre("error"));
    PlatformConfig::instance().WebHost = accounts.Address();
    Clock::Advance(std::chrono::seconds(29));
    Login();
    PumpFrames(30);
    EXPECT_EQ(heard.size(), 1u);
    Clock::Advance(std::chrono::seconds(1));
    Login();
    ASSERT_TRUE(Pump([&] { return heard.size() == 2; }));
    EXPECT_EQ(heard[1], "0");
    EXPECT_EQ(std::ranges::count(accounts.Pages(), "token_new"), 1);
    Flowed();
}

TEST_F(PlatformService, AReplyThatDoesNotDecipherEndsTheRequestInSilence) {
    HttpServer garbled;
    garbled.Post("/interface/guanwang/token_new.php", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("seven b", "application/octet-stream");
    });
    garbled.Start();
    PlatformConfig::instance().WebHost = garbled.Url("");
    Login();
    std::vector<std::string> errors;
    ASSERT_TRUE(Pump([&] {
        errors = TakeErrors();
        return !errors.empty();
    }));
    PumpFrames(10);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(errors, ElementsAre(HasSubstr("reply of 7 bytes does not decipher")));
    // The cooldown is ended only by a reply that is read.
    EXPECT_NE(MartenPlatformService::instance().loginWaiter.nextActiveTime, 0u);
}

TEST_F(PlatformService, ARequestWithoutABodySendsNothing) {
    MartenPlatformService::instance().SendLogin_User(
        MWUserLogin(Account, "", "", keys.accountGameId, MWLoginType::kMail), Heard());
    PumpFrames(20);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("MWWebRequest, param is null!")));
    EXPECT_THAT(accounts.Pages(), ElementsAre("register_new"));
}

} // namespace
} // namespace Nimbus
