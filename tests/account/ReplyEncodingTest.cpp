#include "account/MWWebResponse.h"
#include "tables/records/TextTables.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/tables/TestTables.h"

namespace Nimbus {
namespace {

/// A deciphered reply is read as UTF-8 text: a byte that is no UTF-8, such as a message in a legacy code page, costs
/// that character and not the reply.
class ReplyEncoding : public EngineTest {
protected:
    ReplyEncoding() { tables.Add(CfgString{.ID = 446005, .Content = "网络错误"}); }

    TestTables tables;
};

TEST_F(ReplyEncoding, AByteThatIsNoUtf8CostsOnlyItsCharacter) {
    // "登录" in GB 2312, then a lone continuation byte.
    const std::string legacy = "\xb5\xc7\xc2\xbc ok\x9f";
    auto record = std::make_shared<MWLoginInfo>("dev-91c4", MWLoginType::kVisitor, MWLoginStatus::kExit,
                                                MWPasswordType::kNone, "0", "", "");
    const MWWebResponse_VisitorLogin login(R"({"status":"0","msg":")" + legacy +
                                               R"(","data":{"token":"tk-gb-31","is_new":"1","account_id":"560093"}})",
                                           record);
    EXPECT_TRUE(login.loginSuccess);
    EXPECT_EQ(login.token, "tk-gb-31");
    EXPECT_EQ(login.isNew, 1);
    EXPECT_EQ(record->uid, "560093");
    // Each stray byte becomes U+FFFD; "\xc2\xbc" happens to be UTF-8 for "¼" and stays.
    EXPECT_EQ(login.msg, "\uFFFD\uFFFD\u00BC ok\uFFFD");

    const MWWebResponse_MailIsRegist check("{\"status\":0,\"msg\":\"registered\",\"note\":\"\xff\xfe\"}");
    EXPECT_TRUE(check.IsRegist());
    EXPECT_FALSE(check.IsError());
}

} // namespace
} // namespace Nimbus
