#include "account/overseas/replies/OverseasReplies.h"

#include <gtest/gtest.h>

namespace Nimbus {
namespace {

using Type = OverseasWebResponse::MWWebRequestType;

TEST(OverseasReplies, QueriesReadTheirKindsMemberOfDataOnStatusZero) {
    struct Case {
        const char* text;
        const char* status;
        bool error;
        bool google;
        bool facebook;
    };
    const Case cases[] = {
        {R"({"status":0,"data":{"google":"g-77","fb":""}})", "0", false, true, false},
        {R"({"status":"0","data":{"fb":"f-12"}})", "0", false, false, true},
        {R"({"status":"0","data":{}})", "0", false, false, false},
        {R"({"status":"0"})", "0", false, false, false},
        // The whole text is unescaped before it is read, so an escaped quote ends a string early.
        {R"({"status":"0","data":"{\"google\":\"g\"}"})", "", true, false, false},
        {R"({"status":"0","data":{"google":"\u8c37\u6b4c"}})", "0", false, true, false},
        {R"({"status":"3","data":{"google":"g-77","fb":"f-12"}})", "3", true, false, false},
        {R"({"data":{"google":"g"}})", "", true, false, false},
        {"0 ok", "", true, false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text);
        const auto google =
            std::dynamic_pointer_cast<OverseasAccBindGoogleInfo>(MakeOverseasReply(Type::kGetBindGoogleAcc, test.text));
        const auto facebook =
            std::dynamic_pointer_cast<OverseasAccBindFBInfo>(MakeOverseasReply(Type::KGetBindFBAcc, test.text));
        ASSERT_TRUE(google && facebook);
        EXPECT_EQ(google->status, test.status);
        EXPECT_EQ(google->bError, test.error);
        EXPECT_EQ(google->bBindGoogle, test.google);
        EXPECT_EQ(facebook->bBindFB, test.facebook);
        EXPECT_EQ(google->bindGoogleAcc, "");
        EXPECT_EQ(google->requestType, Type::kGetBindGoogleAcc);
        EXPECT_EQ(facebook->requestType, Type::KGetBindFBAcc);
    }
}

TEST(OverseasReplies, BindingsTakeExactlyTwoWordsAndTheTextIsUnescapedFirst) {
    struct Case {
        const char* text;
        const char* code;
        const char* msg;
    };
    for (const Case& test :
         {Case{"0 ok", "0", "ok"}, Case{"1 \\u5df2\\u7ed1\\u5b9a", "1", "已绑定"}, Case{"0 ok now", "", ""},
          Case{"0  ok", "", ""}, Case{"0", "", ""}, Case{"", "", ""}, Case{"0\\tok", "", ""}}) {
        SCOPED_TRACE(test.text);
        for (const Type type : {Type::kBindGoogle, Type::KBindFB}) {
            const auto reply = std::dynamic_pointer_cast<OverseasBindReply>(MakeOverseasReply(type, test.text));
            ASSERT_TRUE(reply);
            EXPECT_EQ(reply->code, test.code);
            EXPECT_EQ(reply->msg, test.msg);
            EXPECT_EQ(reply->requestType, type);
        }
    }
    EXPECT_TRUE(std::dynamic_pointer_cast<OverseasBindFB>(MakeOverseasReply(Type::KBindFB, "0 ok")));
    EXPECT_EQ(MakeOverseasReply(Type::kInvalid, "0 ok"), nullptr);
    EXPECT_EQ(MakeOverseasReply(static_cast<Type>(5), "0 ok"), nullptr);
}

} // namespace
} // namespace Nimbus
