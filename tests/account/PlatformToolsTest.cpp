/*
 * Pins the account platform's text checks, its mark-to-mark substring helper and its two ciphers
 * to fixed examples. The phone, mail and password checks run over tables of whole texts, where one
 * stray character at either end must turn a match into a refusal. The cipher tests encrypt and
 * decrypt with the same key, then spoil the key or the cipher to separate the two kinds of
 * failure: a key of wrong length throws, while a cipher that cannot be read gives nullopt. The
 * tests share no state, so they may run in any order.
 */
#include "account/MartenPlatformTools.h"
#include "framework/log/Log.h"

#include <gmock/gmock.h>

#include <set>

namespace Nimbus {
namespace {

// A number is eleven characters: a known block, then digits. Most blocks are settled by three
// digits, so 152 passes and 154 fails, but 170 needs a fourth: 1705 and 1709 pass where 1701 and
// 1706 fail.
TEST(PlatformTools, ThePhoneCheckTakesTheCarriersBlocksOnlyAsWholeTexts) {
    struct Case {
        const char* text;
        bool phone;
    };
    // Each row names Case because the loop deduces its list type from the elements; bare braces
    // would not compile.
    for (const Case& test : {
             Case{"15012345678", true},
             Case{"15212345678", true},
             Case{"15312345678", true},
             Case{"15412345678", false},
             Case{"15712345678", true},
             Case{"17051234567", true},
             Case{"17091234567", true},
             Case{"17061234567", false},
             Case{"17012345678", false},
             Case{"19912345678", true},
             Case{"19212345678", false},
             Case{"16512345678", true},
             Case{"1391234567", false},
             Case{"139123456789", false},
             Case{"13912345678\n", false},
             Case{" 13912345678", false},
             Case{"1391234567a", false},
             // A comma was never a digit of a block.
             Case{"15,12345678", false},
             // Any script's decimal digits count after the block.
             Case{"139\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668", true},
             Case{"139\uFF11\uFF12\uFF13\uFF14\uFF15\uFF16\uFF17\uFF19", true},
             // Control characters below "0" are no digits.
             Case{"1391234567\t", false},
             Case{"1391234567\x01", false},
         }) {
        SCOPED_TRACE(test.text);
        EXPECT_EQ(MartenPlatformTools::IsPhone(test.text), test.phone);
    }
}

// A password is 6 to 16 ASCII letters or digits: "abc12" (5) fails, "abc123" (6) and
// "Abcdefgh12345678" (16) pass, and 17 characters fail. A mail name may use letters of other
// scripts and "_", but the part after the last dot refuses "_".
TEST(PlatformTools, TheMailAndPasswordChecksMatchWholeTexts) {
    struct Case {
        const char* text;
        bool mail;
        bool password;
    };
    // The last six rows hold the direct neighbours of the accepted ranges: "/" and ":" around the
    // digits, "@" and "[" around the capitals, "`" and "{" around the small letters. A range that
    // is off by one lets one of them through.
    for (const Case& test : {
             Case{"first.last-1@mail-box.nimbus.test", true, false},
             Case{"用户_7@例子.cn", true, false},
             Case{"a@b.c9", true, false},
             Case{"a@bc", false, false},
             Case{"@b.cn", false, false},
             Case{"a@.cn", false, false},
             Case{"a@b.", false, false},
             Case{"a@b.c_", false, false},
             Case{"a@b@c.cn", false, false},
             Case{"a b@c.cn", false, false},
             Case{"a@b.cn\n", false, false},
             Case{"abc123", false, true},
             Case{"abc12", false, false},
             Case{"Abcdefgh12345678", false, true},
             Case{"Abcdefgh123456789", false, false},
             Case{"abcdé12", false, false},
             // The ends of each ASCII range.
             Case{"09azAZ", false, true},
             Case{"a@b.z0", true, false},
             Case{"a@b.A9", true, false},
             Case{"a@b.Z", true, false},
             Case{"09az/Z", false, false},
             Case{"09az:Z", false, false},
             Case{"09az@Z", false, false},
             Case{"09az[Z", false, false},
             Case{"09az`Z", false, false},
             Case{"09az{Z", false, false},
         }) {
        SCOPED_TRACE(test.text);
        EXPECT_EQ(MartenPlatformTools::IsMail(test.text), test.mail);
        EXPECT_EQ(MartenPlatformTools::IsPw(test.text), test.password);
    }
    // Looser than IsMail, which refuses "a@bc" for its missing dot; "no@mail" has none either and
    // still counts here.
    EXPECT_TRUE(MartenPlatformTools::IsHideMailAlert("no@mail"));
    EXPECT_FALSE(MartenPlatformTools::IsHideMailAlert("13912345678"));
}

// The end mark is searched for after the start mark, so in "]a[bc" the early "]" does not count.
// An empty result can mean a missing mark or an empty span, as "[]" shows, and callers cannot tell
// these apart.
TEST(PlatformTools, SubStringTakesTheSpanAfterTheFirstStartMark) {
    EXPECT_EQ(MartenPlatformTools::SubString("k=[ab][cd]", "[", "]"), "ab");
    EXPECT_EQ(MartenPlatformTools::SubString("<<x>>y>>", "<<", ">>"), "x");
    EXPECT_EQ(MartenPlatformTools::SubString("[]", "[", "]"), "");
    EXPECT_EQ(MartenPlatformTools::SubString("ab]cd", "[", "]"), "");
    EXPECT_EQ(MartenPlatformTools::SubString("]a[bc", "[", "]"), "");
}

TEST(PlatformTools, StoredPasswordsRoundTripAndABadCipherReadsAsNone) {
    constexpr char Key[] = "q7m3x9k2c8v4b6n1p5w0r2t8y4u6i3o9";
    EXPECT_EQ(MartenPlatformTools::Encript("pw-reg-44", Key), "FnKEjdikvSyVCCfgEvM+xA==");
    EXPECT_EQ(MartenPlatformTools::Decrypt("FnKEjdikvSyVCCfgEvM+xA==", Key), "pw-reg-44");
    // Sixteen characters fill a block exactly, and padding then adds a whole second one: 32 bytes,
    // which is 44 characters of Base64.
    const std::string sixteen = MartenPlatformTools::Encript("0123456789abcdef", Key);
    EXPECT_EQ(sixteen.size(), 44u);
    EXPECT_EQ(MartenPlatformTools::Decrypt(sixteen, Key), "0123456789abcdef");
    // This key differs from Key in its last character alone, and the result is nullopt, not
    // garbled text.
    EXPECT_EQ(MartenPlatformTools::Decrypt("FnKEjdikvSyVCCfgEvM+xA==", "q7m3x9k2c8v4b6n1p5w0r2t8y4u6i3o8"),
              std::nullopt);
    EXPECT_EQ(MartenPlatformTools::Decrypt("", Key), std::nullopt);
    EXPECT_EQ(MartenPlatformTools::Decrypt("not base64!", Key), std::nullopt);
    EXPECT_THROW(MartenPlatformTools::Encript("x", "short"), std::invalid_argument);
}

TEST(DesCrypto, AKeyOfAnyLengthButEightThrowsAndAGoodOneRoundTrips) {
    // The range takes in both neighbours of eight, the empty key and twice the length, so a key is
    // neither cut nor filled up to fit.
    for (std::size_t length = 0; length <= 17; ++length) {
        const std::string key(length, 'k');
        if (length == 8) {
            continue;
        }
        SCOPED_TRACE(length);
        EXPECT_THROW(NBDESCrypto::Encrypt("body", key), std::invalid_argument);
        EXPECT_THROW(NBDESCrypto::Decrypt("12345678", key), std::invalid_argument);
    }
    const std::string cipher = NBDESCrypto::Encrypt("username=dev&game_id=1027", "sandbox8");
    // The text has 25 characters and is padded to four blocks of eight. The result is raw bytes,
    // so its size is 32 with no text encoding on top.
    EXPECT_EQ(cipher.size(), 32u);
    EXPECT_EQ(NBDESCrypto::Decrypt(cipher, "sandbox8"), "username=dev&game_id=1027");
    // 31 bytes are no whole number of eight-byte blocks.
    EXPECT_EQ(NBDESCrypto::Decrypt(cipher.substr(0, 31), "sandbox8"), std::nullopt);
    // The low bit of each key byte is parity, so the other key differs in more.
    EXPECT_EQ(NBDESCrypto::Decrypt(cipher, "sandboxZ"), std::nullopt);
}

TEST(DesCrypto, GeneratedKeysAreEightPrintableCharactersAndDiffer) {
    std::set<std::string> keys;
    for (int i = 0; i < 20; ++i) {
        const std::string key = NBDESCrypto::GenerateKey();
        ASSERT_EQ(key.size(), 8u);
        for (const char c : key) {
            // The range leaves out the space. The cast prints a failing character as its number,
            // since it may not be visible.
            EXPECT_TRUE(c >= '!' && c <= '~') << static_cast<int>(c);
        }
        keys.insert(key);
    }
    // The set drops duplicates, so a size of 20 means that no key came twice.
    EXPECT_EQ(keys.size(), 20u);
}

} // namespace
} // namespace Nimbus
