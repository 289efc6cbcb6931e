#include "framework/script/DslToken.h"

#include "base/Format.h"
#include "base/Text.h"

#include <gtest/gtest.h>

namespace Nimbus {
namespace {

using namespace std::string_view_literals;

/// Each token as "text@code".
std::string Tokens(std::string_view script) {
    DslToken tokens(script);
    std::vector<std::string> parts;
    for (TokenCode code = tokens.get(); code != TokenCode::End; code = tokens.get()) {
        parts.push_back(Format("{0}@{1}", tokens.getCurToken(), code));
    }
    return Join(parts, " ");
}

TEST(DslToken, ClassifiesEveryOperator) {
    const std::string_view classes[] = {
        "= += -= *= /= %= &= |= ^= `", "? :", "|| ||=", "&& &&=",   "|", "^", "&", "== !=", "< > <= >=",
        "<< >> >>> <<= >>= >>>=",      "+ -", "* / %",  "++ -- ~ !"};
    int code = 0;
    for (const std::string_view operators : classes) {
        ++code;
        for (const std::string_view text : Split(operators, ' ')) {
            EXPECT_EQ(Tokens(Format("a{0}b", text)), Format("a@21 {0}@{1} b@21", text, code));
        }
    }
}

TEST(DslToken, ASignIsBinaryOnlyAfterAWordOrAPlainString) {
    for (const std::string before : {"", "a*", "(a)", "a[0]", "a{}", "''", "'(x'", "'<x'"}) {
        EXPECT_TRUE(Tokens(before + "-").ends_with("-@13")) << before;
    }
    for (const std::string before : {"a", "1", "'x('", "true"}) {
        EXPECT_TRUE(Tokens(before + "-").ends_with("-@11")) << before;
    }
}

TEST(DslToken, CutsWordsStringsAndComments) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"{}()[],;", "{@14 }@15 (@16 )@17 [@18 ]@19 ,@26 ;@27"},
        {"12 1.5 .5 0x1F 1.2.3 0x1.F", "12@23 1.5@23 .5@23 0x1F@23 1.2.3@23 0x1.F@23"},
        {"1e5 12abc 0xZZ 0X1F it's @技能$\\", "1e5@21 12abc@21 0xZZ@21 0X1F@21 it's@21 @技能$\\@21"},
        {"true false True", "true@24 false@25 True@21"},
        {"a.b a.1 1. 1.", "a@21 .@20 b@21 a@21 .1@23 1@23 .@20 1.@23"},
        {"a.", "a@21 .@23"},
        {R"("a\"b\n" 'say "x"' "")", R"(a\"b\n@22 say "x"@22 @22)"},
        {"'open\\", "open\\@22"},
        {"a#b\nc//d\ne/*/ f*//**/g/*h", "a@21 c@21 e@21 g@21"},
        {"a\0b"sv, "a@21"},
    };
    for (const auto& [script, expected] : cases) {
        EXPECT_EQ(Tokens(script), expected);
    }
}

TEST(DslToken, CountsLinesButNotAnEscapedOne) {
    DslToken tokens("a # x\r\n/*\n*/ 'b\nc\\\nd'");
    tokens.get();
    tokens.get();
    EXPECT_EQ(tokens.getLastToken(), "a");
    EXPECT_EQ(tokens.getLastLineNumber(), 1);
    EXPECT_EQ(tokens.getLineNumber(), 4);
    EXPECT_EQ(tokens.get(), TokenCode::End);
    EXPECT_EQ(tokens.get(), TokenCode::End);
    EXPECT_EQ(tokens.getLastToken(), "<<eof>>");
}

} // namespace
} // namespace Nimbus
