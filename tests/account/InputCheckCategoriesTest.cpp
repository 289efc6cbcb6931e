#include "account/MartenPlatformTools.h"

#include <gtest/gtest.h>

namespace Nimbus {
namespace {

// The e-mail check's names are Unicode letters, decimal digits and connectors, and the phone check's digits are any
// decimal digits; each code point below is given with its general category.
TEST(InputCheckCategories, TheMailNamesTakeLettersDigitsAndConnectorsOnly) {
    struct Case {
        const char* text;
        bool accepted;
    };
    const Case cases[] = {
        {"\u216B@mail.cn", false},                   // Ⅻ, a letter number
        {"\u3007x@mail.cn", false},                  // 〇, a letter number
        {"a\u0903b@mail.cn", false},                 // a spacing mark
        {"\u05D0\u05B0@mail.cn", false},             // alef and a non-spacing point
        {"\u24B6@mail.cn", false},                   // Ⓐ, a symbol
        {"\U00010400@mail.cn", true},                // a Deseret capital letter, beyond the basic plane
        {"user\u2040x@mail.cn", true},               // ⁀, a connector
        {"\U0001D7CE7@x\u02B0.cn", true},            // a mathematical digit and a modifier letter
        {"\u0661\u0662.o-k_@\u4E2D\u6587.cn", true}, // Arabic-Indic digits and Han letters
        {"ab@\u216B.cn", false},                     // a letter number in the domain
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text);
        EXPECT_EQ(MartenPlatformTools::IsMail(test.text), test.accepted);
    }
}

TEST(InputCheckCategories, ThePhoneDigitsAreAnyDecimalDigits) {
    // 134 then eight mathematical bold digits, which lie beyond the basic plane.
    EXPECT_TRUE(MartenPlatformTools::IsPhone(
        "134\U0001D7CF\U0001D7D0\U0001D7D1\U0001D7D2\U0001D7D3\U0001D7D4\U0001D7D5\U0001D7D6"));
    EXPECT_TRUE(MartenPlatformTools::IsPhone("1709\u0661\u0662\u0663\u0664\u0665\u0666\u0667"));
    // A letter number or a superscript is no decimal digit.
    EXPECT_FALSE(MartenPlatformTools::IsPhone("1341234567\u2160"));
    EXPECT_FALSE(MartenPlatformTools::IsPhone("1341234567\u00B9"));
}

} // namespace
} // namespace Nimbus
