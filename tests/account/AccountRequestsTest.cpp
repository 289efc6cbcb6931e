#include "account/MWWebData.h"
#include "account/MWWebResponse.h"
#include "account/MartenPlatform.h"
#include "account/MartenPlatformTools.h"
#include "base/Clock.h"
#include "base/Text.h"
#include "base/crypto/Crypto.h"
#include "config/PlatformConfig.h"
#include "login/sdk/PlatformSdkManager.h"
#include "platform/core/Preferences.h"
#include "tables/records/TextTables.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/tables/TestTables.h"

namespace Nimbus {
namespace {

constexpr char AppKey[] = "5ab1c0de77f04e2391a8d6c3b2e1f094";

std::string Md5Hex(const std::string& text) {
    return ToHex(Md5(text));
}

class AccountRequests : public EngineTest {
protected:
    AccountRequests() {
        PlatformSdkManager::SetKeys({AppKey, "1027", "sandbox8"});
        PlatformConfig::instance().WebHost = "http://accounts.test:8107";
        tables.Add(CfgString{.ID = 446000, .Content = "注册失败"}, CfgString{.ID = 446004, .Content = "登录失败"},
                   CfgString{.ID = 446005, .Content = "网络错误"});
    }
    ~AccountRequests() override { PlatformSdkManager::SetKeys({}); }

    TestTables tables;
};

TEST_F(AccountRequests, BodiesKeepThePageOrderWhileTheSignFollowsTheNames) {
    const MWMailIsRegist check("dev.one@test.io", "1027");
    EXPECT_EQ(check.URL(), "http://accounts.test:8107/interface/guanwang/checkEmail.php");
    EXPECT_EQ(check.RequestType(), MWWebRequestType::kMailIsRegist);
    EXPECT_EQ(check.GetPostData(), "email=dev.one@test.io&game_id=1027&sign=" +
                                       Md5Hex("email=dev.one@test.io&game_id=1027" + std::string(AppKey)));

    const MWUserRegist regist("dev.one@test.io", "dv7Qk2m", "1027", MWLoginType::kMail);
    EXPECT_EQ(regist.URL(), "http://accounts.test:8107/interface/guanwang/register_new.php");
    EXPECT_EQ(regist.GetPostData(),
              "username=dev.one@test.io&password=dv7Qk2m&game_id=1027&sign=" +
                  Md5Hex("game_id=1027&password=dv7Qk2m&username=dev.one@test.io" + std::string(AppKey)));
    ASSERT_TRUE(regist.loginInfo);
    EXPECT_EQ(regist.loginInfo->password, "dv7Qk2m");
    EXPECT_EQ(regist.loginInfo->pwType, MWPasswordType::kPassword);
    EXPECT_EQ(regist.loginInfo->loginStatus, MWLoginStatus::kExit);
}

TEST_F(AccountRequests, ALoginSendsItsNewFlagOutsideTheSignAndPicksPasswordOverCode) {
    MartenPlatform::SetIsNewRegist("dev.two@test.io", true);
    const MWUserLogin byPassword("dev.two@test.io", "dv7Qk2m", "4411", "1027", MWLoginType::kMail);
    EXPECT_EQ(byPassword.URL(), "http://accounts.test:8107/interface/guanwang/token_new.php");
    EXPECT_EQ(byPassword.GetPostData(),
              "username=dev.two@test.io&password=dv7Qk2m&game_id=1027&sign=" +
                  Md5Hex("game_id=1027&password=dv7Qk2m&username=dev.two@test.io" + std::string(AppKey)) + "&is_new=1");
    ASSERT_TRUE(byPassword.loginInfo);
    EXPECT_EQ(byPassword.loginInfo->loginType, MWLoginType::kMail);

    const MWUserLogin byCode("13800138000", "", "4411", "1027", MWLoginType::kPhone);
    EXPECT_EQ(byCode.GetPostData(), "username=13800138000&code=4411&game_id=1027&sign=" +
                                        Md5Hex("code=4411&game_id=1027&username=13800138000" + std::string(AppKey)) +
                                        "&is_new=0");
    ASSERT_TRUE(byCode.loginInfo);
    EXPECT_EQ(byCode.loginInfo->password, "4411");
    EXPECT_EQ(byCode.loginInfo->pwType, MWPasswordType::kVerification);

    const MWUserLogin neither("13800138000", "", "", "1027", MWLoginType::kPhone);
    EXPECT_EQ(neither.GetPostData(), "");
    EXPECT_FALSE(neither.loginInfo);
    EXPECT_EQ(neither.RequestType(), MWWebRequestType::kUsetLogin);
}

TEST_F(AccountRequests, RegistrationRepliesReadStatusAsTextAndReplaceFailures) {
    struct Case {
        const char* text;
        bool succeeded;
        const char* msg;
        const char* accountid;
        std::int32_t isNew;
    };
    const Case cases[] = {
        {R"({"status":0,"msg":"ok","isNew":1,"data":{"account_id":"560007"}})", true, "ok", "560007", 1},
        {R"({"status":"0","msg":"ok","isNew":"x"})", true, "ok", "", 0},
        {R"({"status":"1","msg":"fail","isNew":1,"data":{"account_id":"9"}})", false, "注册失败", "", 1},
        {R"({"status":"1","msg":"busy"})", false, "网络错误", "", 0},
        {R"({"status":"3","msg":"fail"})", false, "网络错误", "", 0},
        {R"({"status":"2","msg":"\u5df2\u6ce8\u518c"})", false, "已注册", "", 0},
        {"", false, "", "", 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text);
        const MWWebResponse_UserRegist reply(test.text, nullptr);
        EXPECT_EQ(reply.bSucc, test.succeeded);
        EXPECT_EQ(reply.msg, test.msg);
        EXPECT_EQ(reply.accountid, test.accountid);
        EXPECT_EQ(reply.isNew, test.isNew);
    }
}

TEST_F(AccountRequests, ALoginReplyGivesItsTokenAndACodeRecordKeepsIt) {
    MartenPlatform::SetIsNewRegist("13800138000", true);
    auto record = std::make_shared<MWLoginInfo>("13800138000", MWLoginType::kPhone, MWLoginStatus::kExit,
                                                MWPasswordType::kVerification, "4411", "", "");
    const MWWebResponse_UserLogin reply(
        R"({"status":"0","msg":"\u767b\u5f55","data":{"token":"tk-9","is_new":"1","account_id":560011}})", record);
    EXPECT_TRUE(reply.loginSuccess);
    EXPECT_EQ(reply.msg, "登录");
    EXPECT_EQ(reply.token, "tk-9");
    EXPECT_EQ(reply.isNew, 1);
    EXPECT_EQ(reply.accountid, "560011");
    EXPECT_EQ(record->password, "tk-9");
    EXPECT_FALSE(MartenPlatform::GetIsNewRegist("13800138000"));
    EXPECT_EQ(Preferences::GetText("13800138000_IsNewRegist"), "notNew");

    const MWWebResponse_UserLogin withoutData(R"({"status":0,"msg":"ok"})", nullptr);
    EXPECT_TRUE(withoutData.loginSuccess);
    EXPECT_EQ(withoutData.token, "");
    EXPECT_EQ(withoutData.isNew, 0);

    auto password = std::make_shared<MWLoginInfo>("a@b.io", MWLoginType::kMail, MWLoginStatus::kExit,
                                                  MWPasswordType::kPassword, "pw-33", "", "");
    const MWWebResponse_UserLogin refused(R"({"status":"1","msg":"fail","data":{"token":"t"}})", password);
    EXPECT_FALSE(refused.loginSuccess);
    EXPECT_EQ(refused.msg, "登录失败");
    EXPECT_EQ(refused.token, "");
    EXPECT_EQ(password->password, "pw-33");
}

TEST_F(AccountRequests, TheRegistrationCheckKeepsTheServersMessage) {
    struct Case {
        const char* text;
        bool regist;
        bool unregist;
        bool error;
        const char* msg;
    };
    for (const Case& test : {Case{R"({"status":0,"msg":"registered"})", true, false, false, "registered"},
                             Case{R"({"status":"0","msg":"unregistered"})", false, true, false, "unregistered"},
                             Case{R"({"status":"0","msg":"other"})", false, false, false, "other"},
                             Case{R"({"status":"1","msg":"fail"})", false, false, true, "fail"},
                             Case{"not json", false, false, true, ""}}) {
        SCOPED_TRACE(test.text);
        const MWWebResponse_MailIsRegist reply(test.text);
        EXPECT_EQ(reply.IsRegist(), test.regist);
        EXPECT_EQ(reply.IsUnRegist(), test.unregist);
        EXPECT_EQ(reply.IsError(), test.error);
        EXPECT_EQ(reply.msg, test.msg);
    }
}

TEST_F(AccountRequests, TheCooldownCountsWholeSecondsAndNeverWraps) {
    Clock::Freeze(Clock::UtcTime(std::chrono::milliseconds(1'767'000'000'400)));
    EXPECT_EQ(MartenPlatformTools::GetSysTime(), 1'767'000'000u);
    Clock::Advance(std::chrono::milliseconds(200));
    // Rounded to the nearest second.
    EXPECT_EQ(MartenPlatformTools::GetSysTime(), 1'767'000'001u);
    MWWaiter waiter(30);
    EXPECT_EQ(waiter.GetWaitTime(), 0u);
    waiter.RetsetNextActiveTime();
    EXPECT_EQ(waiter.nextActiveTime, 1'767'000'031u);
    Clock::Advance(std::chrono::seconds(17));
    EXPECT_EQ(waiter.GetWaitTime(), 13u);
    Clock::Advance(std::chrono::seconds(13));
    EXPECT_EQ(waiter.GetWaitTime(), 0u);
    Clock::Advance(std::chrono::seconds(5));
    EXPECT_EQ(waiter.GetWaitTime(), 0u);
    waiter.Clear();
    EXPECT_EQ(waiter.nextActiveTime, 0u);
    Clock::Thaw();
}

} // namespace
} // namespace Nimbus
