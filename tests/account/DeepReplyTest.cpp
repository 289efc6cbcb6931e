#include "account/MWWebResponse.h"
#include "tables/records/TextTables.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/tables/TestTables.h"

namespace Nimbus {
namespace {

/// A reply nested without end is no reply of the account service: it fails as text that is not JSON, instead of
/// overrunning the stack while its members are read.
class DeepReply : public EngineTest {
protected:
    DeepReply() { tables.Add(CfgString{.ID = 446005, .Content = "网络错误"}); }

    TestTables tables;
};

TEST_F(DeepReply, FailsWithTheGenericErrorAndReadsNothing) {
    constexpr std::size_t Depth = 150'000;
    const std::string nested = std::string(Depth, '[') + std::string(Depth, ']');
    auto record = std::make_shared<MWLoginInfo>("dev-5e17", MWLoginType::kVisitor, MWLoginStatus::kExit,
                                                MWPasswordType::kNone, "0", "", "");
    const MWWebResponse_VisitorLogin login(
        R"({"status":"0","msg":"ok","data":{"token":"tk-d3","account_id":"560071","extra":)" + nested + "}}", record);
    EXPECT_FALSE(login.loginSuccess);
    EXPECT_EQ(login.status, "");
    EXPECT_EQ(login.token, "");
    EXPECT_EQ(login.msg, "网络错误");
    EXPECT_EQ(record->uid, "");

    // The shape that the service sends, two objects deep, still reads.
    const MWWebResponse_VisitorLogin usual(
        R"({"status":"0","msg":"ok","data":{"token":"tk-d4","account_id":"560072","extra":[[1],{"a":[2]}]}})", record);
    EXPECT_TRUE(usual.loginSuccess);
    EXPECT_EQ(usual.token, "tk-d4");
    EXPECT_EQ(record->uid, "560072");
}

} // namespace
} // namespace Nimbus
