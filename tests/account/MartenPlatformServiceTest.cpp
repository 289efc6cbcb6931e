#include "account/MartenPlatformService.h"
#include "base/Clock.h"
#include "tests/account/AccountRoad.h"
#include "tests/support/http/HttpServer.h"
#include "ui/content/waiting/WaitMsgManager.h"

#include <atomic>

namespace Nimbus {
namespace {

using testing::Contains;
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
    using namespace std::chrono_literals;
    // The cooldown counts rounded seconds, and every frame pumped moves the frozen clock too: the login is sent a
    // tenth past a whole second, and the next ones are asked for at 29.2 s and 30.2 s, whatever the frames have added
    // by then.
    const Clock::UtcTime sent = std::chrono::floor<std::chrono::seconds>(Clock::UtcNow()) + 100ms;
    Clock::Freeze(sent);
    PlatformConfig::instance().WebHost = "http://127.0.0.1:1";
    Login();
    ASSERT_TRUE(Pump([&] { return heard.size() == 1; }));
    EXPECT_THAT(heard, ElementsAre("error"));
    PlatformConfig::instance().WebHost = accounts.Address();
    ASSERT_LT(Clock::UtcNow(), sent + 29200ms);
    Clock::Advance(sent + 29200ms - Clock::UtcNow());
    Login();
    PumpFrames(30);
    EXPECT_THAT(heard, ElementsAre("error"));
    ASSERT_LT(Clock::UtcNow(), sent + 30200ms);
    Clock::Advance(sent + 30200ms - Clock::UtcNow());
    Login();
    ASSERT_TRUE(Pump([&] { return heard.size() == 2; }));
    EXPECT_EQ(heard[1], "0");
    EXPECT_EQ(std::ranges::count(accounts.Pages(), "token_new"), 1);
    Flowed();
}

TEST_F(PlatformService, AReplyThatDoesNotDecipherIsLoggedShownAndNotifiedAsAnError) {
    accounts.FailWith("token_new", Sandbox::AccountPlatformServer::Failure::Garbled);
    std::vector<std::string> errors;
    std::string told;
    MartenPlatformService::instance().SendLogin_User(
        MWUserLogin(Account, "pw-reg-44", "", keys.accountGameId, MWLoginType::kMail),
        [&](const std::string& error, const std::shared_ptr<MWWebResponse>& reply) {
            told = error;
            heard.push_back(reply ? "reply" : "error");
        });
    ASSERT_TRUE(Pump([&] {
        const std::vector<std::string> taken = TakeErrors();
        errors.insert(errors.end(), taken.begin(), taken.end());
        return !heard.empty();
    }));
    EXPECT_THAT(heard, ElementsAre("error"));
    EXPECT_EQ(told, "网络错误");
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

TEST_F(PlatformService, WithoutTheBodyKeyEveryRequestFailsAtOnceAndNoCooldownStarts) {
    PlatformSdkManager::SetKeys({keys.accountAppKey, keys.accountGameId, ""});
    Login();
    Send(MWUserRegist("no.key@nimbus.test", "pw-nk-8", keys.accountGameId, MWLoginType::kMail));
    EXPECT_THAT(heard, ElementsAre("error", "error"));
    EXPECT_EQ(MartenPlatformService::instance().loginWaiter.nextActiveTime, 0u);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("body key is not set"), HasSubstr("body key is not set")));
    PumpFrames(20);
    EXPECT_THAT(Flowed(), ElementsAre("网络错误", "网络错误"));
    EXPECT_THAT(accounts.Pages(), ElementsAre("register_new"));

    // With the key back, a login goes out at once.
    PlatformSdkManager::SetKeys({keys.accountAppKey, keys.accountGameId, keys.logBody});
    Login();
    ASSERT_TRUE(Pump([&] { return heard.size() == 3; }));
    EXPECT_EQ(heard[2], "0");
}

/// Answers every account page with too many bytes, or a byte at a time for 10 seconds at most.
class UnboundedPages : public HttpServer {
public:
    UnboundedPages() {
        Post("/interface/guanwang/token_new.php", [](const auto&, auto& reply) {
            reply.set_chunked_content_provider("text/plain", [](std::size_t offset, httplib::DataSink& sink) {
                constexpr std::size_t MostBytes = 200;
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                return offset < MostBytes && sink.write("t", 1);
            });
        });
        Post("/interface/guanwang/checkEmail.php",
             [this](const auto&, auto& reply) { reply.set_content(std::string(length, 'x'), "text/plain"); });
        Start();
    }

    ~UnboundedPages() override { Stop(); }

    std::atomic<std::size_t> length = 0;
};

TEST_F(PlatformService, AReplyPastItsSizeOrTimeLimitIsATransferError) {
    UnboundedPages pages;
    PlatformConfig::instance().WebHost = pages.Url("");
    std::vector<std::string> errors;
    const auto ask = [&](std::size_t length) {
        pages.length = length;
        MartenPlatformService::instance().SendIsMailRegist(
            MWMailIsRegist("big@nimbus.test", keys.accountGameId),
            [&](const std::string& error, const std::shared_ptr<MWWebResponse>&) { errors.push_back(error); });
        EXPECT_TRUE(Pump([&] { return !errors.empty(); }));
        return std::exchange(errors, {}).at(0);
    };
    // At the limit the bytes are read, and fail only as the cipher they are not.
    EXPECT_EQ(ask(MWWebRequest::MaxReplyBytes), "网络错误");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("reply of 65536 bytes does not decipher")));
    EXPECT_EQ(ask(MWWebRequest::MaxReplyBytes + 1), "An answer of 65537 bytes is more than the 65536 allowed: " +
                                                        pages.Url("/interface/guanwang/checkEmail.php"));
    EXPECT_THAT(ClientLines(), Contains(HasSubstr("An account-service request failed: An answer of 65537 bytes")));

    // The trickle is cut at 30 s on the steady clock, which the frozen clock holds until it is moved.
    Clock::Freeze(Clock::UtcNow());
    Login();
    PumpFrames(10);
    EXPECT_THAT(heard, IsEmpty());
    Clock::Advance(MWWebRequest::TimeLimit);
    ASSERT_TRUE(Pump([&] { return !heard.empty(); }));
    EXPECT_THAT(heard, ElementsAre("error"));
    EXPECT_THAT(ClientLines(), Contains(HasSubstr("request failed: Timeout was reached")));
    EXPECT_EQ(Flowed().size(), 3u);
}

} // namespace
} // namespace Nimbus

namespace Nimbus {
namespace {

using Failure = Sandbox::AccountPlatformServer::Failure;

/// The service against the stand-in, one reply at a time.
class PlatformPages : public AccountRoad {
protected:
    ~PlatformPages() override { MartenPlatformService::DestroyInstance(); }

    /// Sends with the sender and pumps until the notification came; the error text and the reply.
    template <class Send>
    std::pair<std::string, std::shared_ptr<MWWebResponse>> Ask(Send send) {
        std::optional<std::pair<std::string, std::shared_ptr<MWWebResponse>>> heard;
        send(MartenPlatformService::instance(), [&](const std::string& error, std::shared_ptr<MWWebResponse> reply) {
            heard.emplace(error, std::move(reply));
        });
        EXPECT_TRUE(Pump([&] { return heard.has_value(); }));
        return heard.value_or(std::pair<std::string, std::shared_ptr<MWWebResponse>>());
    }

    template <class Reply, class Send>
    std::shared_ptr<Reply> AskFor(Send send) {
        auto [error, reply] = Ask(send);
        EXPECT_EQ(error, "");
        auto typed = std::dynamic_pointer_cast<Reply>(reply);
        EXPECT_TRUE(typed);
        return typed;
    }

    const std::string game = keys.accountGameId;
};

TEST_F(PlatformPages, EveryPageIsAnsweredThroughARealSocket) {
    using Service = MartenPlatformService;
    const auto visitor = AskFor<MWWebResponse_VisitorLogin>([&](Service& service, MWNotification heard) {
        service.SendLogin_Visitor(MWVisitorLogin("dev-7f3a", game), heard, true);
    });
    ASSERT_TRUE(visitor && visitor->loginSuccess);
    EXPECT_EQ(visitor->isNew, 1);
    EXPECT_EQ(visitor->loginInfo->uid, visitor->accountid);
    EXPECT_TRUE(accounts.IsIssued(visitor->token));
    EXPECT_EQ(visitor->requestType, MWWebRequestType::kVisitorLogin);

    const auto bind = AskFor<MWWebResponse_MailBind>([&](Service& service, MWNotification heard) {
        service.SendBindMail_Visitor(MWVisitorBind_Mail("b@nimbus.test", "dev-7f3a", "pw-b-19", game), heard);
    });
    ASSERT_TRUE(bind);
    EXPECT_TRUE(bind->IsSucc());
    EXPECT_EQ(bind->loginInfo->account, "b@nimbus.test");

    const auto mail = AskFor<MWWebResponse_MailIsRegist>([&](Service& service, MWNotification heard) {
        service.SendIsMailRegist(MWMailIsRegist("b@nimbus.test", game), heard);
    });
    ASSERT_TRUE(mail);
    EXPECT_TRUE(mail->IsRegist());
    const auto phone = AskFor<MWWebResponse_PhoneIsRegist>([&](Service& service, MWNotification heard) {
        service.SendIsRegist_Phone(MWPhoneIsRegist("13912345678", game), heard);
    });
    ASSERT_TRUE(phone);
    EXPECT_TRUE(phone->IsUnRegist());
    const auto sms = AskFor<MWWebResponse_PhoneCode>([&](Service& service, MWNotification heard) {
        service.SendGetVerificationCode_phone(MWPhoneVerificationCodeData("13912345678", game), heard);
    });
    ASSERT_TRUE(sms);
    EXPECT_TRUE(sms->IsSendSucc());
    const auto mailCode = AskFor<MWWebResponse_MailCode>([&](Service& service, MWNotification heard) {
        service.SendGetMailCode(MWCode_Mail("b@nimbus.test", game), heard);
    });
    ASSERT_TRUE(mailCode);
    EXPECT_TRUE(mailCode->IsSucc());

    const auto byCode = AskFor<MWWebResponse_UserLogin>([&](Service& service, MWNotification heard) {
        service.SendLogin_User(
            MWUserLogin("13912345678", "", Sandbox::AccountPlatformServer::SmsCode, game, MWLoginType::kPhone), heard);
    });
    ASSERT_TRUE(byCode && byCode->loginSuccess);
    // A code login keeps the token in place of the code.
    EXPECT_EQ(byCode->loginInfo->password, byCode->token);

    const auto setPassword = AskFor<MWWebResponse_SetPassword>([&](Service& service, MWNotification heard) {
        service.SendSetPassword(MWSetPassword(byCode->token, "pw-new-5", game), heard);
    });
    ASSERT_TRUE(setPassword);
    EXPECT_TRUE(setPassword->IsSucc());
    EXPECT_EQ(setPassword->password, "pw-new-5");
    EXPECT_EQ(accounts.PasswordOf("13912345678"), "pw-new-5");
    EXPECT_THAT(accounts.Pages(), ElementsAre("token_new", "bind", "checkEmail", "checkPhone", "sms_sent", "mail_send",
                                              "token_new", "setPass"));
}

TEST_F(PlatformPages, EachFailureReachesTheNotificationAsThePartsHandleIt) {
    using Service = MartenPlatformService;
    const auto check = [&](Service& service, MWNotification heard) {
        service.SendIsMailRegist(MWMailIsRegist("x@nimbus.test", game), heard);
    };
    accounts.FailWith("checkEmail", Failure::Transport);
    const auto [transportError, transportReply] = Ask(check);
    EXPECT_NE(transportError, "");
    EXPECT_FALSE(transportReply);

    accounts.FailWith("checkEmail", Failure::Garbled);
    const auto [garbledError, garbledReply] = Ask(check);
    EXPECT_EQ(garbledError, "网络错误");
    EXPECT_FALSE(garbledReply);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("does not decipher")));

    accounts.AnswerWith("register_new", "2", "该账号已注册");
    const auto regist = AskFor<MWWebResponse_UserRegist>([&](Service& service, MWNotification heard) {
        service.SendUserRegist(MWUserRegist("r@nimbus.test", "pw-r-3", game, MWLoginType::kMail), heard);
    });
    ASSERT_TRUE(regist);
    EXPECT_FALSE(regist->bSucc);
    EXPECT_EQ(regist->msg, "该账号已注册");

    accounts.FailWith("token_new", Failure::NoData);
    const auto login = AskFor<MWWebResponse_VisitorLogin>([&](Service& service, MWNotification heard) {
        service.SendLogin_Visitor(MWVisitorLogin("dev-7f3a", game), heard, false);
    });
    ASSERT_TRUE(login);
    EXPECT_EQ(login->status, "0");
    EXPECT_FALSE(login->loginSuccess);
    EXPECT_EQ(login->msg, "网络错误");
    // The two errors were shown.
    EXPECT_EQ(Flowed().size(), 2u);
}

TEST_F(PlatformPages, EachRequestWithTheWaitDisplayReleasesItsKeyOnceAndAQuietOneNone) {
    using Service = MartenPlatformService;
    WaitMsgManager& wait = WaitMsgManager::Instance();
    for (int shown = 0; shown < 3; ++shown) {
        wait.Show(MWWebRequest::WaitKey, WaitMsgManager::m_nMaxShowTime);
    }
    const auto held = [&] { return std::ranges::count(wait.SendCmds(), MWWebRequest::WaitKey); };
    AskFor<MWWebResponse_VisitorLogin>([&](Service& service, MWNotification heard) {
        service.SendLogin_Visitor(MWVisitorLogin("dev-7f3a", game), heard, false);
    });
    EXPECT_EQ(held(), 3);
    AskFor<MWWebResponse_MailIsRegist>([&](Service& service, MWNotification heard) {
        service.SendIsMailRegist(MWMailIsRegist("w@nimbus.test", game), heard);
    });
    EXPECT_EQ(held(), 2);
    AskFor<MWWebResponse_PhoneIsRegist>([&](Service& service, MWNotification heard) {
        service.SendIsRegist_Phone(MWPhoneIsRegist("13912345678", game), heard);
    });
    EXPECT_EQ(held(), 1);
    AskFor<MWWebResponse_MailCode>([&](Service& service, MWNotification heard) {
        service.SendGetMailCode(MWCode_Mail("w@nimbus.test", game), heard);
    });
    EXPECT_EQ(held(), 0);
    EXPECT_FALSE(wait.ShowProcess());
}

TEST_F(PlatformPages, ARefusedValueIsShownAndNotifiedWithoutAnythingSent) {
    const auto [error, reply] = Ask([&](MartenPlatformService& service, MWNotification heard) {
        service.SendLogin_User(MWUserLogin("a@nimbus.test", "pw&x=1", "", game, MWLoginType::kMail), heard);
    });
    EXPECT_EQ(error, "网络错误");
    EXPECT_FALSE(reply);
    EXPECT_THAT(Flowed(), ElementsAre("网络错误"));
    EXPECT_THAT(accounts.Pages(), IsEmpty());
    // Nothing went out, so the cooldown did not start.
    EXPECT_EQ(MartenPlatformService::instance().loginWaiter.nextActiveTime, 0u);
}

} // namespace
} // namespace Nimbus
