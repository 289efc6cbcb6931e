#include "account/MWWebResponse.h"
#include "framework/log/Log.h"
#include "platform/core/Folders.h"
#include "tables/records/TextTables.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/tables/TestTables.h"

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A member that a reply reads must be a text or a number ("data" an object): any other kind fails the reply, which
/// names the member in the log and shows the generic error, however the rest of it reads.
class ReplyKinds : public EngineTest {
protected:
    ReplyKinds() {
        Log::Init(Folders::Writable(), "", Log::defaultLogSystem, 1, 1, LogLevel::DEBUG, eConsole);
        tables.Add(CfgString{.ID = 446000, .Content = "注册失败"}, CfgString{.ID = 446001, .Content = "验证码失败"},
                   CfgString{.ID = 446005, .Content = "网络错误"});
    }

    static std::shared_ptr<MWLoginInfo> Record() {
        return std::make_shared<MWLoginInfo>("dev-3c81", MWLoginType::kVisitor, MWLoginStatus::kExit,
                                             MWPasswordType::kNone, "0", "", "");
    }

    /// The one error logged since the last call names the member.
    void ExpectNamed(const std::string& member) {
        EXPECT_THAT(TakeErrors(),
                    ElementsAre(HasSubstr("reply whose \"" + member + "\" is neither a text nor a number")));
    }

    TestTables tables;
};

TEST_F(ReplyKinds, AWrongKindInALoginFailsItAndNamesTheMember) {
    struct Case {
        const char* reply;
        const char* member;
    };
    for (const Case& test : {
             Case{R"({"status":"0","msg":"ok","data":{"token":{"t":"tk-o"},"account_id":"560117"}})", "data.token"},
             Case{R"({"status":"0","msg":"ok","data":{"token":"tk-a","account_id":[560118]}})", "data.account_id"},
             Case{R"({"status":"0","msg":"ok","data":{"token":"tk-b","is_new":true,"account_id":"560119"}})",
                  "data.is_new"},
             Case{R"({"status":"0","msg":"ok","data":"token=tk-c"})", "data"},
             Case{R"({"status":"0","msg":"ok","data":[]})", "data"},
             Case{R"({"status":{"code":0},"msg":"ok","data":{"token":"tk-d","account_id":"560120"}})", "status"},
             Case{R"({"status":0,"msg":["ok"],"data":{"token":"tk-e","account_id":"560121"}})", "msg"},
         }) {
        SCOPED_TRACE(test.reply);
        const std::shared_ptr<MWLoginInfo> record = Record();
        const MWWebResponse_VisitorLogin login(test.reply, record);
        EXPECT_FALSE(login.loginSuccess);
        EXPECT_EQ(login.status, "");
        EXPECT_EQ(login.msg, "网络错误");
        EXPECT_EQ(record->uid, "");
        ExpectNamed(test.member);
    }
}

TEST_F(ReplyKinds, NumbersAndNullsStillRead) {
    // A number reads as its text and null as a missing member; neither fails the reply.
    const std::shared_ptr<MWLoginInfo> record = Record();
    const MWWebResponse_VisitorLogin login(
        R"({"status":0,"msg":null,"data":{"token":"tk-n7","is_new":1,"account_id":560122}})", record);
    EXPECT_TRUE(login.loginSuccess);
    EXPECT_EQ(login.isNew, 1);
    EXPECT_EQ(login.msg, "");
    EXPECT_EQ(record->uid, "560122");
    // A failed login does not read "data", so its kind does not matter there.
    const MWWebResponse_VisitorLogin refused(R"({"status":"1","msg":"fail","data":[]})", Record());
    EXPECT_FALSE(refused.loginSuccess);
    EXPECT_EQ(refused.status, "1");
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(ReplyKinds, TheOtherRepliesFailOnAWrongKindToo) {
    const MWWebResponse_UserRegist regist(R"({"status":"0","msg":"ok","isNew":[1],"data":{"account_id":"560123"}})",
                                          Record());
    EXPECT_FALSE(regist.bSucc);
    EXPECT_EQ(regist.msg, "网络错误");
    ExpectNamed("isNew");

    const MWWebResponse_UserRegist registData(R"({"status":"0","msg":"ok","isNew":1,"data":{"account_id":{}}})",
                                              Record());
    EXPECT_FALSE(registData.bSucc);
    ExpectNamed("data.account_id");

    const MWWebResponse_MailIsRegist check(R"({"status":false,"msg":"registered"})");
    EXPECT_FALSE(check.IsRegist());
    EXPECT_TRUE(check.IsError());
    EXPECT_EQ(check.msg, "网络错误");
    ExpectNamed("status");

    // Without the check, the wrong kind would read as the server's failure and take the class's own text.
    const MWWebResponse_MailCode code(R"({"status":"1","msg":{"text":"fail"}})");
    EXPECT_TRUE(code.IsError());
    EXPECT_EQ(code.msg, "网络错误");
    ExpectNamed("msg");
}

} // namespace
} // namespace Nimbus
