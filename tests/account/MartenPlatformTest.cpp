#include "account/MartenPlatform.h"
#include "account/MartenPlatformModel.h"
#include "account/MartenPlatformService.h"
#include "login/sdk/SdkPorts.h"
#include "tests/account/AccountRoad.h"

namespace Nimbus {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// The front with SDK type 1's login road against the stand-ins, and a history made before the run.
class PlatformFront : public AccountRoad {
protected:
    PlatformFront() { SdkLoginHost::Get().sdkData().Exit(); }
    ~PlatformFront() override {
        MartenPlatformModel::DestroyInstance();
        MartenPlatformService::DestroyInstance();
    }

    static MartenPlatformModel& Model() { return MartenPlatformModel::instance(); }
    static const SDKData& Sdk() { return SdkLoginHost::Get().sdkData(); }

    /// Stores the record as an earlier run left it, and starts a fresh run's model.
    static void Stored(const MWLoginInfo& record) {
        MWLoginHistory earlier;
        earlier.AddUser(std::make_shared<MWLoginInfo>(record));
        MartenPlatformModel::DestroyInstance();
    }

    /// Logs in from the history and pumps until the bridge heard of it, or a few frames when `reported` is off.
    void LoginFromHistory(bool reported = true) {
        MartenPlatform::Instance().Login();
        if (reported) {
            ASSERT_TRUE(Pump([&] { return !Sdk().UID().empty(); }));
        } else {
            PumpFrames(30);
        }
    }
};

TEST_F(PlatformFront, AStoredVisitorLogsInAgainAndReportsItsAccountIdWithTheSuffix) {
    Stored(MWLoginInfo(MartenPlatform::GetEncoding(), MWLoginType::kVisitor, MWLoginStatus::kLogin,
                       MWPasswordType::kNone, "0", "", "old-id"));
    LoginFromHistory();
    EXPECT_THAT(accounts.Pages(), ElementsAre("token_new"));
    const std::string& token = Model().userCenter.token;
    EXPECT_TRUE(accounts.IsIssued(token));
    EXPECT_EQ(Sdk().Password(), token);
    EXPECT_EQ(Sdk().CmdType(), 700);
    const std::shared_ptr<MWLoginInfo> last = Model().loginHistory.GetLastUser();
    ASSERT_TRUE(last);
    EXPECT_EQ(Sdk().UID(), last->uid + "_android");
    EXPECT_NE(last->uid, "old-id");
    // The stand-in met this device for the first time, so the login is a registration too.
    EXPECT_THAT(TakeSteps(), Contains("R 9 0"));
    EXPECT_THAT(ClientLines(),
                Contains(AllOf(HasSubstr("msgHead = Register "), HasSubstr("\"accountid\":\"" + last->uid + "\""))));
}

TEST_F(PlatformFront, ATransferErrorOfTheHistoryLoginIsShownAndReportsNothing) {
    accounts.FailWith("token_new", Sandbox::AccountPlatformServer::Failure::Transport);
    Stored(MWLoginInfo(MartenPlatform::GetEncoding(), MWLoginType::kVisitor, MWLoginStatus::kLogin,
                       MWPasswordType::kNone, "0", "", "560003"));
    MartenPlatform::Instance().Login();
    std::vector<std::string> shown;
    ASSERT_TRUE(Pump([&] {
        shown = Flowed();
        return !shown.empty();
    }));
    PumpFrames(10);
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(Sdk().UID(), "");
    EXPECT_THAT(TakeSteps(), Not(Contains("R 11 0")));
    EXPECT_EQ(Model().loginHistory.GetLastUser()->loginStatus, MWLoginStatus::kLogin);
}

TEST_F(PlatformFront, ALoginNotificationWithoutAReplyDoesNothing) {
    TakeSteps();
    MartenPlatform::Instance().LoginVisitor_WebCall("", nullptr);
    MartenPlatform::Instance().LoginUser_WebCall("", nullptr);
    // A reply of another page is no login reply either.
    MartenPlatform::Instance().LoginUser_WebCall(
        "", std::make_shared<MWWebResponse_MailBind>(R"({"status":"0","msg":"ok"})", nullptr));
    PumpFrames(2);
    EXPECT_THAT(Flowed(), IsEmpty());
    EXPECT_FALSE(Sdk().IsLogining());
    EXPECT_THAT(TakeSteps(), IsEmpty());
}

TEST_F(PlatformFront, AStoredCodeTokenLogsInWithoutARequest) {
    Stored(MWLoginInfo("13912345678", MWLoginType::kPhone, MWLoginStatus::kLogin, MWPasswordType::kVerification,
                       "tk-stored-31", "", "560077"));
    LoginFromHistory();
    EXPECT_THAT(accounts.Pages(), IsEmpty());
    EXPECT_EQ(Sdk().UID(), "560077_android");
    EXPECT_EQ(Sdk().Password(), "tk-stored-31");
    EXPECT_TRUE(Model().userCenter.bLogining);
    EXPECT_EQ(Model().userCenter.token, "tk-stored-31");
}

TEST_F(PlatformFront, ALoggedOutLastUserAndAnEmptyHistorySendNothingAndReportNothing) {
    LoginFromHistory(false);
    Stored(MWLoginInfo("a@nimbus.test", MWLoginType::kMail, MWLoginStatus::kExit, MWPasswordType::kPassword, "pw-1", "",
                       ""));
    LoginFromHistory(false);
    EXPECT_THAT(accounts.Pages(), IsEmpty());
    EXPECT_EQ(Sdk().UID(), "");
}

TEST_F(PlatformFront, ARefusedStoredPasswordShowsTheFailureAndMarksTheRecordLoggedOut) {
    Stored(MWLoginInfo("a@nimbus.test", MWLoginType::kMail, MWLoginStatus::kLogin, MWPasswordType::kPassword,
                       "pw-wrong-2", "", ""));
    MartenPlatform::Instance().Login();
    std::vector<std::string> shown;
    ASSERT_TRUE(Pump([&] {
        shown = Flowed();
        return !shown.empty();
    }));
    EXPECT_THAT(accounts.Pages(), ElementsAre("token_new"));
    EXPECT_THAT(shown, ElementsAre("登录失败"));
    EXPECT_EQ(Sdk().UID(), "");
    // The bridge heard of the failure.
    EXPECT_THAT(TakeSteps(), Contains("R 11 0"));
    // Nobody was current yet, so the history stays as it was.
    EXPECT_EQ(Model().loginHistory.GetHistoryCount(), 1u);
    EXPECT_EQ(Model().loginHistory.GetLastUser()->loginStatus, MWLoginStatus::kLogin);
}

TEST_F(PlatformFront, AUserLoginThenExitLeavesTheChangeOfAccountToTheNextStart) {
    accounts.AnswerWith("checkEmail", "0", "unregistered");
    Stored(MWLoginInfo("dev.lin@nimbus.test", MWLoginType::kMail, MWLoginStatus::kLogin, MWPasswordType::kPassword,
                       keys.developerPassword, "", ""));
    // Registered first, through the stand-in's own page, so that the stored password is right.
    MartenPlatformService::instance().SendUserRegist(
        MWUserRegist("dev.lin@nimbus.test", keys.developerPassword, keys.accountGameId, MWLoginType::kMail), nullptr);
    ASSERT_TRUE(Pump([&] { return accounts.IsRegistered("dev.lin@nimbus.test"); }));
    LoginFromHistory();
    const std::shared_ptr<MWLoginInfo> current = Model().userCenter.curLoginInfo;
    ASSERT_TRUE(current);
    EXPECT_EQ(Sdk().UID(), current->uid + "_android");
    EXPECT_FALSE(current->uid.empty());

    MartenPlatform::Instance().SetServerName("s4");
    MartenPlatform::Instance().Exit();
    EXPECT_FALSE(MartenPlatform::Instance().IsLogining());
    MWLoginHistory next;
    next.EnsureLoaded();
    EXPECT_EQ(next.GetLastUser()->loginStatus, MWLoginStatus::kExit);
    EXPECT_EQ(next.GetLastUser()->serverName, "s4");
}

TEST_F(PlatformFront, AFacebookResultIsStoredOnlyWithStatusZero) {
    MartenPlatform& front = MartenPlatform::Instance();
    TakeSteps();
    // A status that is no number fails the login as any other but 0 does, with a line.
    for (const char* status : {"x", "1", ""}) {
        SCOPED_TRACE(status);
        front.OnFacebookLogin(status, "4", "fb.user", "fb-9", "fbtoken");
        EXPECT_EQ(Model().loginHistory.GetHistoryCount(), 0u);
        EXPECT_EQ(Sdk().UID(), "");
        EXPECT_THAT(TakeSteps(), ElementsAre("R 11 0", "S 52 _android|"));
    }
    EXPECT_THAT(ClientLines(), Contains(HasSubstr("Facebook login result without a numeric status fails")));
    front.OnFacebookLogin("0", "4", "fb.user", "fb-9", "fbtoken");
    const std::shared_ptr<MWLoginInfo> last = Model().loginHistory.GetLastUser();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->account, "fb.user");
    EXPECT_EQ(last->password, "fbtoken");
    EXPECT_EQ(last->loginType, MWLoginType::kFb);
    EXPECT_EQ(Sdk().UID(), "fb-9_android");
    EXPECT_EQ(Sdk().Password(), "fbtoken");
}

TEST_F(PlatformFront, TheQuietVisitorLoginReportsTheTokenAsUidAndLeavesTheHistoryAlone) {
    MartenPlatform::Instance().QuietVisitorLogin();
    ASSERT_TRUE(Pump([&] { return !Sdk().UID().empty(); }));
    EXPECT_TRUE(accounts.IsIssued(Sdk().UID()));
    EXPECT_EQ(Sdk().Password(), Sdk().UID());
    EXPECT_EQ(Model().loginHistory.GetHistoryCount(), 0u);
    EXPECT_FALSE(Model().userCenter.bLogining);
    // The stand-in met the device for the first time; the second quiet login is no registration.
    EXPECT_THAT(TakeSteps(), Contains("R 9 0"));
    const std::string first = Sdk().UID();
    MartenPlatform::Instance().QuietVisitorLogin();
    ASSERT_TRUE(Pump([&] { return Sdk().UID() != first; }));
    EXPECT_THAT(TakeSteps(), Not(Contains("R 9 0")));
}

TEST_F(PlatformFront, AQuietLoginThatFailsShowsTheErrorAndReportsNothingOfAUser) {
    accounts.FailWith("token_new", Sandbox::AccountPlatformServer::Failure::NoData);
    MartenPlatform::Instance().QuietVisitorLogin();
    std::vector<std::string> shown;
    ASSERT_TRUE(Pump([&] {
        shown = Flowed();
        return !shown.empty();
    }));
    EXPECT_THAT(shown, ElementsAre("网络错误"));
    EXPECT_THAT(TakeSteps(), Contains("R 11 0"));
    EXPECT_EQ(Sdk().UID(), "");
    EXPECT_THAT(accounts.Pages(), ElementsAre("token_new"));
}

} // namespace
} // namespace Nimbus
