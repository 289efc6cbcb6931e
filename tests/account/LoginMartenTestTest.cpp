#include "account/LoginMartenTest.h"
#include "account/MartenPlatformModel.h"
#include "account/MartenPlatformService.h"
#include "login/sdk/SdkPorts.h"
#include "tests/account/AccountRoad.h"

namespace Nimbus {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

constexpr char Tester[] = "qa.lin@nimbus.test";

class DeveloperLogin_ : public AccountRoad {
protected:
    DeveloperLogin_() {
        data.userInfo()->ServerName = "s4";
        data.userInfo()->ServerShowName = "区服4";
    }

    ~DeveloperLogin_() override {
        MartenPlatformModel::DestroyInstance();
        MartenPlatformService::DestroyInstance();
    }

    /// The "R step reason" lines of the funnel among the steps so far.
    std::vector<std::string> RegisterSteps() {
        std::vector<std::string> found;
        for (const std::string& step : TakeSteps()) {
            if (step.starts_with("R ")) {
                found.push_back(step);
            }
        }
        return found;
    }

    /// The flow messages from the first that comes to those of a few frames later.
    std::vector<std::string> NextFlowed() {
        std::vector<std::string> shown;
        EXPECT_TRUE(Pump([&] {
            shown = Flowed();
            return !shown.empty();
        }));
        PumpFrames(5);
        for (std::string& text : Flowed()) {
            shown.push_back(std::move(text));
        }
        return shown;
    }
};

TEST_F(DeveloperLogin_, AnUnknownAccountIsRegisteredLoggedInAndEntersWithThePlatformToken) {
    LoginMartenTest::instance().LoginTest(Tester);
    ASSERT_TRUE(PumpToTheGame());

    EXPECT_THAT(accounts.Pages(), ElementsAre("checkEmail", "register_new", "token_new"));
    const std::string& token = MartenPlatformModel::instance().userCenter.token;
    EXPECT_TRUE(accounts.IsIssued(token));
    const auto logins = MessagesOf("1097");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0][0], "700");
    EXPECT_EQ(logins[0][1], token);
    EXPECT_EQ(logins[0][2], token);
    EXPECT_EQ(logins[0][3], "s4");
    EXPECT_EQ(stand.CheckedEntries(), 1);

    const std::vector<std::string> steps = RegisterSteps();
    const auto registered = std::ranges::find(steps, "R 9 0");
    const auto entered = std::ranges::find(steps, "R 12 0");
    ASSERT_NE(registered, steps.end());
    ASSERT_NE(entered, steps.end());
    EXPECT_LT(registered, entered);
    EXPECT_THAT(steps, Contains("R 28 0"));
    EXPECT_THAT(platform.records, Contains(AllOf(StartsWith("Register "), HasSubstr("\"accountid\":\"560001\""))));
    EXPECT_THAT(ClientLines(), Contains(HasSubstr("web注册成功")));

    const MWUserCenter& center = MartenPlatformModel::instance().userCenter;
    EXPECT_TRUE(center.bLogining);
    ASSERT_TRUE(center.curLoginInfo);
    EXPECT_EQ(center.curLoginInfo->account, Tester);
    EXPECT_EQ(center.curLoginInfo->loginStatus, MWLoginStatus::kLogin);
    const AccountInfo& current = *data.userInfo();
    EXPECT_EQ(current.AccountName, Tester);
    EXPECT_EQ(current.MissionWord, keys.developerPassword);
    EXPECT_EQ(current.ServerName, "s4");
    const SDKData& sdk = SdkLoginHost::Get().sdkData();
    EXPECT_EQ(sdk.UID(), token);
    EXPECT_EQ(sdk.Password(), token);
    EXPECT_EQ(sdk.CmdType(), 700);
}

TEST_F(DeveloperLogin_, AKnownAccountGoesStraightToTheLogin) {
    LoginMartenTest::instance().LoginTest(Tester);
    ASSERT_TRUE(PumpToTheGame());
    TakeSteps();
    NetworkHelper::DisconnectServer(NetworkHelper::LoginSocket());

    LoginMartenTest::instance().LoginTest(Tester);
    ASSERT_TRUE(Pump([&] { return MessagesOf("1097").size() == 2; }));
    EXPECT_THAT(accounts.Pages(), ElementsAre("checkEmail", "register_new", "token_new", "checkEmail", "token_new"));
    const std::vector<std::string> steps = RegisterSteps();
    EXPECT_THAT(steps, Contains("R 12 0"));
    EXPECT_THAT(steps, Not(Contains("R 9 0")));
    // Each login gets a token of its own, and the second one is the one sent.
    EXPECT_EQ(MessagesOf("1097")[1][1], MartenPlatformModel::instance().userCenter.token);
    EXPECT_NE(MessagesOf("1097")[0][1], MessagesOf("1097")[1][1]);
}

TEST_F(DeveloperLogin_, WithNoServerShownTheAccountStaysAndTheServerNameIsEmpty) {
    data.userInfo()->ServerName.clear();
    data.userInfo()->ServerShowName.clear();
    data.userInfo()->AccountName = "earlier";
    LoginMartenTest::instance().LoginTest(Tester);
    ASSERT_TRUE(Pump([&] { return !MessagesOf("1097").empty(); }));
    EXPECT_EQ(MessagesOf("1097")[0][3], "");
    EXPECT_EQ(data.userInfo()->AccountName, "earlier");
    EXPECT_EQ(data.userInfo()->MissionWord, "");

    // A server name without its display name is not a shown server either, though it is sent.
    NetworkHelper::DisconnectServer(NetworkHelper::LoginSocket());
    data.userInfo()->ServerName = "s6";
    LoginMartenTest::instance().LoginTest(Tester);
    ASSERT_TRUE(Pump([&] { return MessagesOf("1097").size() == 2; }));
    EXPECT_EQ(MessagesOf("1097")[1][3], "s6");
    EXPECT_EQ(data.userInfo()->AccountName, "earlier");
}

TEST_F(DeveloperLogin_, EachAttemptCarriesItsOwnAccountName) {
    LoginMartenTest::instance().LoginTest("first@nimbus.test");
    LoginMartenTest::instance().LoginTest("second@nimbus.test");
    EXPECT_EQ(LoginMartenTest::instance().m_accountName, "second@nimbus.test");
    ASSERT_TRUE(Pump([&] { return std::ranges::count(accounts.Pages(), "register_new") == 2; }));
    ASSERT_TRUE(Pump([&] { return !MessagesOf("1097").empty(); }));
    EXPECT_TRUE(accounts.IsRegistered("first@nimbus.test"));
    EXPECT_TRUE(accounts.IsRegistered("second@nimbus.test"));
}

TEST_F(DeveloperLogin_, RefusalsShowThePlatformsMessage) {
    struct Case {
        const char* page;
        const char* status;
        const char* message;
        int pages;
        const char* shown;
        const char* step;
    };
    const Case cases[] = {
        {"register_new", "1", "fail", 2, "注册失败", "R 10 0"},
        {"register_new", "2", "邮箱已被占用", 2, "邮箱已被占用", "R 10 0"},
        {"token_new", "1", "wrong", 3, "网络错误", nullptr},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.shown);
        Sandbox::AccountPlatformServer refusing;
        PlatformConfig::instance().WebHost = refusing.Address();
        refusing.AnswerWith(test.page, test.status, test.message);
        LoginMartenTest::instance().LoginTest(Tester);
        EXPECT_THAT(NextFlowed(), ElementsAre(test.shown));
        const std::vector<std::string> steps = RegisterSteps();
        if (test.step) {
            EXPECT_THAT(steps, Contains(test.step));
        }
        EXPECT_THAT(steps, Not(Contains("R 12 0")));
        EXPECT_EQ(refusing.Pages().size(), static_cast<std::size_t>(test.pages));
    }
    EXPECT_THAT(MessagesOf("1097"), IsEmpty());
}

TEST_F(DeveloperLogin_, ATransportErrorOfTheCheckIsShownWithItsPrefix) {
    PlatformConfig::instance().WebHost = "http://127.0.0.1:1";
    LoginMartenTest::instance().LoginTest(Tester);
    std::vector<std::string> shown;
    ASSERT_TRUE(Pump([&] {
        for (std::string& text : Flowed()) {
            shown.push_back(std::move(text));
        }
        return shown.size() >= 2;
    }));
    EXPECT_THAT(shown[0], Not(IsEmpty()));
    EXPECT_EQ(shown[1], "error: " + shown[0]);
    EXPECT_THAT(accounts.Pages(), IsEmpty());
}

TEST_F(DeveloperLogin_, IsOffWithoutAPasswordAndWhenTheHostOfTheLoginServerIsBad) {
    LoginWords::Set({"", "1"});
    LoginMartenTest::instance().LoginTest(Tester);
    PumpFrames(20);
    EXPECT_THAT(accounts.Pages(), IsEmpty());
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("password is not set")));

    LoginWords::Set({keys.developerPassword, "1"});
    PlatformConfig::instance().LoginHost = "nohost";
    LoginMartenTest::instance().LoginTest(Tester);
    ASSERT_TRUE(Pump([] { return MartenPlatformModel::instance().userCenter.bLogining; }));
    PumpFrames(3);
    EXPECT_THAT(ClientLines(), Contains(HasSubstr("cannot reach the login server")));
    EXPECT_THAT(MessagesOf("1097"), IsEmpty());
}

} // namespace
} // namespace Nimbus
