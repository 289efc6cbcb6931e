/*
 * Checks how account requests are written and how their replies are read, without sending
 * anything: requests are compared as text, and replies are built straight from JSON. The fixture
 * sets the key, the host and the message rows that both sides depend on. Expected signs are
 * computed here by the same rule the requests must follow, an MD5 over the name-sorted fields with
 * the key appended. Login replies also write into the login record they are given, so several
 * tests look at that record afterwards.
 */
#include "account/MWWebData.h"
#include "account/MWWebResponse.h"
#include "account/MartenPlatformModel.h"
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

// The fixture installs this key and the tests append it to the sorted fields, with no separator,
// before hashing. Both must use the same value or no sign would match.
constexpr char AppKey[] = "5a33049a77057c0dbb6a14ad16ee5a2a";

std::string Md5Hex(const std::string& text) {
    return ToHex(Md5(text));
}

class AccountRequests : public EngineTest {
protected:
    // The rows hold the texts that replace a server's message: 446000 for a failed registration,
    // 446004 for a failed login, 446005 for replies that fit no known outcome.
    AccountRequests() {
        PlatformSdkManager::SetKeys({AppKey, "1027", "sandbox8"});
        PlatformConfig::instance().WebHost = "http://accounts.test:8107";
        tables.Add(CfgString{.ID = 446000, .Content = "注册失败"}, CfgString{.ID = 446004, .Content = "登录失败"},
                   CfgString{.ID = 446005, .Content = "网络错误"});
    }
    // The keys are static and would outlive the test, so they are emptied again.
    ~AccountRequests() override { PlatformSdkManager::SetKeys({}); }

    TestTables tables;
};

// For the e-mail check both orders are the same, since email sorts before game_id. The
// registration tells them apart: its body runs username, password, game_id, while its sign is
// taken over game_id, password, username.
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
    // The request prepares the login record itself. It starts as kExit because no reply has
    // confirmed the account yet.
    ASSERT_TRUE(regist.loginInfo);
    EXPECT_EQ(regist.loginInfo->password, "dv7Qk2m");
    EXPECT_EQ(regist.loginInfo->pwType, MWPasswordType::kPassword);
    EXPECT_EQ(regist.loginInfo->loginStatus, MWLoginStatus::kExit);
}

TEST_F(AccountRequests, ALoginSendsItsNewFlagOutsideTheSignAndPicksPasswordOverCode) {
    // The flag is kept per account name: this account sends is_new=1, while the phone number
    // below, which is not marked here, sends is_new=0.
    MartenPlatformModel::SetIsNewRegist("dev.two@test.io", true);
    // Both a password and a code are given. The password wins, and the code 4411 appears neither
    // in the body nor in the signed text.
    const MWUserLogin byPassword("dev.two@test.io", "dv7Qk2m", "4411", "1027", MWLoginType::kMail);
    EXPECT_EQ(byPassword.URL(), "http://accounts.test:8107/interface/guanwang/token_new.php");
    EXPECT_EQ(byPassword.GetPostData(),
              "username=dev.two@test.io&password=dv7Qk2m&game_id=1027&sign=" +
                  Md5Hex("game_id=1027&password=dv7Qk2m&username=dev.two@test.io" + std::string(AppKey)) + "&is_new=1");
    ASSERT_TRUE(byPassword.loginInfo);
    EXPECT_EQ(byPassword.loginInfo->loginType, MWLoginType::kMail);

    // With an empty password the code takes its place, in the body under its own name and in the
    // record as a password of kind kVerification.
    const MWUserLogin byCode("13800138000", "", "4411", "1027", MWLoginType::kPhone);
    EXPECT_EQ(byCode.GetPostData(), "username=13800138000&code=4411&game_id=1027&sign=" +
                                        Md5Hex("code=4411&game_id=1027&username=13800138000" + std::string(AppKey)) +
                                        "&is_new=0");
    ASSERT_TRUE(byCode.loginInfo);
    EXPECT_EQ(byCode.loginInfo->password, "4411");
    EXPECT_EQ(byCode.loginInfo->pwType, MWPasswordType::kVerification);

    // With neither there is nothing to log in with: the body stays empty and no record is made,
    // though the request still knows its type.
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
    // Status 0 succeeds as a number or as text, and an isNew that is no number reads as 0. Status
    // 1 with "fail" gives the registration text and drops the account id but still reads isNew.
    // Status 1 with another message, or status 3, gives the network text, while status 2 keeps the
    // server's own. An empty reply leaves every field blank, the message too.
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
        // Names the reply in a failure, since all cases share the same checks.
        SCOPED_TRACE(test.text);
        const MWWebResponse_UserRegist reply(test.text, nullptr);
        EXPECT_EQ(reply.bSucc, test.succeeded);
        EXPECT_EQ(reply.msg, test.msg);
        EXPECT_EQ(reply.accountid, test.accountid);
        EXPECT_EQ(reply.isNew, test.isNew);
    }
}

TEST_F(AccountRequests, ALoginReplyGivesItsTokenAndACodeRecordKeepsIt) {
    MartenPlatformModel::SetIsNewRegist("13800138000", true);
    auto record = std::make_shared<MWLoginInfo>("13800138000", MWLoginType::kPhone, MWLoginStatus::kExit,
                                                MWPasswordType::kVerification, "4411", "", "");
    // The flag comes as text and the account id as a number here, the reverse of what other
    // replies send; both must be read.
    const MWWebResponse_UserLogin reply(
        R"({"status":"0","msg":"\u767b\u5f55","data":{"token":"tk-9","is_new":"1","account_id":560011}})", record);
    EXPECT_TRUE(reply.loginSuccess);
    EXPECT_EQ(reply.msg, "登录");
    EXPECT_EQ(reply.token, "tk-9");
    EXPECT_EQ(reply.isNew, 1);
    EXPECT_EQ(reply.accountid, "560011");
    // The record held the code 4411, and the reply's token takes its place.
    EXPECT_EQ(record->password, "tk-9");
    // A phone or e-mail record takes its account id as uid, as a visitor's does.
    EXPECT_EQ(record->uid, "560011");
    // A successful login clears the new-account flag set above, even though this reply itself says
    // is_new 1. The stored text becomes "notNew"; the entry is not removed.
    EXPECT_FALSE(MartenPlatformModel::GetIsNewRegist("13800138000"));
    EXPECT_EQ(Preferences::GetText("13800138000_IsNewRegist"), "notNew");

    // Success needs a token and a record to log in.
    auto other = std::make_shared<MWLoginInfo>(*record);
    const MWWebResponse_UserLogin withoutData(R"({"status":0,"msg":"ok"})", other);
    EXPECT_FALSE(withoutData.loginSuccess);
    EXPECT_EQ(withoutData.token, "");
    EXPECT_EQ(withoutData.msg, "网络错误");
    const MWWebResponse_UserLogin withoutRecord(R"({"status":"0","msg":"ok","data":{"token":"tk-10"}})", nullptr);
    EXPECT_FALSE(withoutRecord.loginSuccess);
    EXPECT_EQ(withoutRecord.msg, "网络错误");

    // Status 1 with "fail" gives the login text. The token "t" in its data is ignored, and the
    // record keeps the password pw-33.
    auto password = std::make_shared<MWLoginInfo>("a@b.io", MWLoginType::kMail, MWLoginStatus::kExit,
                                                  MWPasswordType::kPassword, "pw-33", "", "");
    const MWWebResponse_UserLogin refused(R"({"status":"1","msg":"fail","data":{"token":"t"}})", password);
    EXPECT_FALSE(refused.loginSuccess);
    EXPECT_EQ(refused.msg, "登录失败");
    EXPECT_EQ(refused.token, "");
    EXPECT_EQ(password->password, "pw-33");
}

// At most one of the three outcomes holds. Status 0 with an unknown message sets none of them, so
// a caller can't take "not an error" for an answer. Unlike a registration reply, status 1 keeps
// the server's "fail"; only text that does not parse gets the network message.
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
                             Case{"not json", false, false, true, "网络错误"}}) {
        SCOPED_TRACE(test.text);
        const MWWebResponse_MailIsRegist reply(test.text);
        EXPECT_EQ(reply.IsRegist(), test.regist);
        EXPECT_EQ(reply.IsUnRegist(), test.unregist);
        EXPECT_EQ(reply.IsError(), test.error);
        EXPECT_EQ(reply.msg, test.msg);
    }
}

TEST_F(AccountRequests, TheCooldownCountsWholeSecondsAndNeverWraps) {
    // At 0.4 seconds past the full second the time rounds down to ...000; 200 milliseconds later,
    // at 0.6, it rounds up to ...001.
    Clock::Freeze(Clock::UtcTime(std::chrono::milliseconds(1'767'000'000'400)));
    EXPECT_EQ(MartenPlatformTools::GetSysTime(), 1'767'000'000u);
    Clock::Advance(std::chrono::milliseconds(200));
    // Rounded to the nearest second.
    EXPECT_EQ(MartenPlatformTools::GetSysTime(), 1'767'000'001u);
    // A waiter that was never started has nothing to wait for.
    MWWaiter waiter(30);
    EXPECT_EQ(waiter.GetWaitTime(), 0u);
    // Starting it adds the 30 seconds to the rounded time: ...001 + 30 = ...031.
    waiter.RetsetNextActiveTime();
    EXPECT_EQ(waiter.nextActiveTime, 1'767'000'031u);
    // 17 seconds on, the clock reads ...018, which leaves 31 - 18 = 13.
    Clock::Advance(std::chrono::seconds(17));
    EXPECT_EQ(waiter.GetWaitTime(), 13u);
    Clock::Advance(std::chrono::seconds(13));
    EXPECT_EQ(waiter.GetWaitTime(), 0u);
    // The time is now ...036, past the end at ...031. The values are unsigned, so a plain
    // subtraction would give a huge wait in place of 0.
    Clock::Advance(std::chrono::seconds(5));
    EXPECT_EQ(waiter.GetWaitTime(), 0u);
    waiter.Clear();
    EXPECT_EQ(waiter.nextActiveTime, 0u);
    // The frozen clock is shared, so it is set running again for whatever follows.
    Clock::Thaw();
}

} // namespace
} // namespace Nimbus

namespace Nimbus {
namespace {

// The bind request shows the two orders best: its body runs username, password, encoding, game_id,
// and its sign encoding, game_id, password, username. Setting a password is the one request here
// without a sign, and a visitor login uses the token_new page but sends no is_new.
TEST_F(AccountRequests, EveryPageHasItsBodyInPageOrderAndItsSignInNameOrder) {
    const std::string key = AppKey;
    struct Case {
        // Held through the base type, so that one loop can check requests of different classes.
        std::shared_ptr<MWWebData> request;
        const char* page;
        MWWebRequestType type;
        std::string body;
    };
    const std::vector<Case> cases = {
        {std::make_shared<MWPhoneIsRegist>("13912345678", "1027"), "checkPhone", MWWebRequestType::kPhoneIsRegist,
         "phone=13912345678&game_id=1027&sign=" + Md5Hex("game_id=1027&phone=13912345678" + key)},
        {std::make_shared<MWPhoneVerificationCodeData>("13912345678", "1027"), "sms_sent",
         MWWebRequestType::kPhoneGetVerificationCode,
         "phone=13912345678&game_id=1027&sign=" + Md5Hex("game_id=1027&phone=13912345678" + key)},
        {std::make_shared<MWVisitorLogin>("dev-7f3a", "1027"), "token_new", MWWebRequestType::kVisitorLogin,
         "username=dev-7f3a&game_id=1027&sign=" + Md5Hex("game_id=1027&username=dev-7f3a" + key)},
        {std::make_shared<MWVisitorBind_Mail>("b@nimbus.test", "dev-7f3a", "pw-b-19", "1027"), "bind",
         MWWebRequestType::kVisitorMailBind,
         "username=b@nimbus.test&password=pw-b-19&encoding=dev-7f3a&game_id=1027&sign=" +
             Md5Hex("encoding=dev-7f3a&game_id=1027&password=pw-b-19&username=b@nimbus.test" + key)},
        {std::make_shared<MWSetPassword>("tk-9c81", "pw-new-5", "1027"), "setPass", MWWebRequestType::kSetPassword,
         "token=tk-9c81&password=pw-new-5&game_id=1027"},
        {std::make_shared<MWCode_Mail>("c@nimbus.test", "1027"), "mail_send", MWWebRequestType::kMailGetVerCode,
         "email=c@nimbus.test&game_id=1027&sign=" + Md5Hex("email=c@nimbus.test&game_id=1027" + key)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.page);
        EXPECT_EQ(test.request->URL(),
                  std::string("http://accounts.test:8107/interface/guanwang/") + test.page + ".php");
        // The page alone does not tell requests apart: a visitor login and an account login both
        // go to token_new and differ by type.
        EXPECT_EQ(test.request->RequestType(), test.type);
        EXPECT_EQ(test.request->GetPostData(), test.body);
        EXPECT_FALSE(test.request->IsRefused());
    }
}

TEST_F(AccountRequests, TheRequestsRecordsStartLoggedOutWithTheirPasswordKinds) {
    // A visitor has no password: the record carries "0" with the kind kNone, and the device name
    // serves as the account.
    const MWVisitorLogin visitor("dev-7f3a", "1027");
    ASSERT_TRUE(visitor.loginInfo);
    EXPECT_EQ(visitor.loginInfo->account, "dev-7f3a");
    EXPECT_EQ(visitor.loginInfo->password, "0");
    EXPECT_EQ(visitor.loginInfo->loginType, MWLoginType::kVisitor);
    EXPECT_EQ(visitor.loginInfo->pwType, MWPasswordType::kNone);
    EXPECT_EQ(visitor.loginInfo->loginStatus, MWLoginStatus::kExit);
    // The record is for the e-mail account being bound, not for the visitor dev-7f3a, who appears
    // only in the body's encoding field.
    const MWVisitorBind_Mail bind("b@nimbus.test", "dev-7f3a", "pw-b-19", "1027");
    ASSERT_TRUE(bind.loginInfo);
    EXPECT_EQ(bind.loginInfo->account, "b@nimbus.test");
    EXPECT_EQ(bind.loginInfo->loginType, MWLoginType::kMail);
    EXPECT_EQ(bind.loginInfo->pwType, MWPasswordType::kPassword);
    // The new password stays readable on the request itself.
    EXPECT_EQ(MWSetPassword("tk", "pw-new-5", "1027").password, "pw-new-5");
}

// An ampersand separates the fields of a body. The password pw&game_id=1 would be read as a
// shorter password and a second game_id, so the request is refused as a whole and its body stays
// empty.
TEST_F(AccountRequests, AValueWithAnAmpersandRefusesTheRequestAndBuildsNoBody) {
    const MWUserLogin login("a@nimbus.test", "pw&game_id=1", "", "1027", MWLoginType::kMail);
    EXPECT_TRUE(login.IsRefused());
    EXPECT_EQ(login.GetPostData(), "");
    EXPECT_TRUE(MWSetPassword("tk", "a&b", "1027").IsRefused());
    EXPECT_TRUE(MWMailIsRegist("a&b@c.cn", "1027").IsRefused());
    // The same kind of address without the ampersand passes, which shows that the other signs in
    // it do not refuse a request.
    EXPECT_FALSE(MWMailIsRegist("a@c.cn", "1027").IsRefused());
}

// The order of the two attempts matters. Unescaping first would turn the \" inside the first
// message into a bare quote and break valid JSON, while the second reply can't be parsed until it
// is unescaped. A list parses but is no object, and a cut-off reply fails both ways; both end with
// the network text.
TEST_F(AccountRequests, RepliesParseAsTheyCameAndTryTheUnescapedTextOnlyWhenThatFails) {
    struct Case {
        const char* text;
        const char* msg;
    };
    for (const Case& test : {
             // An escaped quote and line break stay inside the value, as plain characters.
             Case{R"({"status":"2","msg":"say \"hi\"\nnow"})", "say \"hi\"\nnow"},
             // A reply escaped whole is read once unescaped.
             Case{R"({\"status\":\"2\",\"msg\":\"\u5df2\"})", "已"},
             Case{R"({"status":"2","msg":"\u5df2\u6ce8\u518c"})", "已注册"},
             Case{"[1,2]", "网络错误"},
             Case{"{\"status\":", "网络错误"},
         }) {
        SCOPED_TRACE(test.text);
        // The readable cases use status 2, whose message is passed on unchanged, so msg shows
        // exactly what the parser made of the text.
        const MWWebResponse_MailCode reply(test.text);
        EXPECT_EQ(reply.msg, test.msg);
    }
}

TEST_F(AccountRequests, TheSmallRepliesReadTheirOutcomeAndSubstituteTheirOwnFailureText) {
    // The fixture has only the shared texts; these are the failure texts of the mail code, the new
    // password and the binding.
    tables.Add(CfgString{.ID = 446001, .Content = "验证码发送失败"}, CfgString{.ID = 446002, .Content = "改密失败"},
               CfgString{.ID = 446003, .Content = "绑定失败"});
    const MWWebResponse_MailCode mailFail(R"({"status":"1","msg":"fail"})");
    EXPECT_TRUE(mailFail.IsError());
    EXPECT_FALSE(mailFail.IsSucc());
    EXPECT_EQ(mailFail.msg, "验证码发送失败");
    // The reply carries the new password along, and a failure does not clear it.
    const MWWebResponse_SetPassword passwordFail(R"({"status":"1","msg":"fail"})", "pw-new-5");
    EXPECT_EQ(passwordFail.msg, "改密失败");
    EXPECT_EQ(passwordFail.password, "pw-new-5");
    const MWWebResponse_MailBind bindFail(R"({"status":"1","msg":"fail"})", nullptr);
    EXPECT_EQ(bindFail.msg, "绑定失败");
    // The binding's own text belongs to status 1 with "fail"; status 3 with the same message falls
    // back to the network text.
    const MWWebResponse_MailBind bindOther(R"({"status":"3","msg":"fail"})", nullptr);
    EXPECT_EQ(bindOther.msg, "网络错误");
    // A binding can succeed without a record, unlike a login, which then counts as failed.
    const MWWebResponse_MailBind bound(R"({"status":0,"msg":"ok"})", nullptr);
    EXPECT_TRUE(bound.IsSucc());
    // The code replies keep the server's message.
    const MWWebResponse_PhoneCode sms(R"({"status":"1","msg":"fail"})");
    EXPECT_FALSE(sms.IsSendSucc());
    EXPECT_EQ(sms.msg, "fail");
    const MWWebResponse_PhoneIsRegist phone(R"({"status":"0","msg":"registered"})");
    EXPECT_TRUE(phone.IsRegist());
    EXPECT_FALSE(phone.IsUnRegist());
    EXPECT_FALSE(phone.IsError());
}

// The account id becomes the record's uid, but the token is not written into it: a visitor's
// password stays "0", where a code record would take the token.
TEST_F(AccountRequests, AVisitorReplyGivesItsRecordTheAccountId) {
    const MWVisitorLogin request("dev-7f3a", "1027");
    const MWWebResponse_VisitorLogin reply(
        R"({"status":"0","msg":"ok","data":{"token":"tk-77","is_new":1,"account_id":"560003"}})", request.loginInfo);
    EXPECT_TRUE(reply.loginSuccess);
    EXPECT_EQ(reply.isNew, 1);
    EXPECT_EQ(request.loginInfo->uid, "560003");
    EXPECT_EQ(request.loginInfo->password, "0");
}

} // namespace
} // namespace Nimbus
