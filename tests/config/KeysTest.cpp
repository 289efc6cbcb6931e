/*
 * Tests how the keys file is read: which entries stop the read, which are merely switched off, and
 * that rejected values stay out of the log. One group of tests swaps a single section of the
 * sandbox file; the other builds a complete file from text and varies one line. Each case writes
 * its file, captures the log around Keys::Read and compares the fields with the warnings. A
 * malformed optional entry must leave its own field empty, name entry and section in a warning,
 * and not disturb its neighbours.
 */
#include "config/Keys.h"
#include "base/Files.h"
#include "base/Text.h"
#include "framework/log/Log.h"
#include "platform/core/Folders.h"
#include "tests/support/Paths.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/log/LogCapture.h"

#include <gmock/gmock.h>

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// The shipped keys with one optional section replaced, and what the log says of them.
class AccountKeys : public EngineTest {
protected:
    // Errors logged up to this point are taken and dropped, so they do not count against the test.
    AccountKeys() {
        Log::Init(Folders::Writable(), "", Log::defaultLogSystem, 1, 1, LogLevel::DEBUG, eConsole);
        TakeErrors();
    }

    // Replaces the text from the section header up to the line break before the next header, or up
    // to the end if the section is the last one. The section must exist in the sandbox file for
    // this to be a replacement. Warnings are appended to those of earlier calls, so a test that
    // reads more than once has to clear them if it wants to look at one read alone.
    Keys Read(const std::string& replacement, const std::string& section = "[Account]") {
        std::string shipped = ReadFile(SourcePath("sandbox/content/config/system/keys.ini"));
        const std::size_t start = shipped.find(section);
        const std::size_t end = shipped.find("\n[", start);
        shipped = shipped.substr(0, start) + replacement + (end == shipped.npos ? "" : shipped.substr(end));
        WriteFile(folder / "keys/config/system/keys.ini", shipped);
        // The capture starts after the file is written and covers just this read.
        LogCapture log;
        Keys keys = Keys::Read(folder / "keys");
        std::ranges::move(log.Take(Log_Type::LT_Warn), std::back_inserter(warnings));
        return keys;
    }
};

TEST_F(AccountKeys, AreReadWhenWellFormed) {
    const Keys keys = Read("[Account]\nAppKey=0123456789abcdef0123456789abcdef\nGameId=1027\nHistoryKey="
                           "q7m3x9k2c8v4b6n1p5w0r2t8y4u6i3o9\n");
    EXPECT_EQ(keys.accountAppKey, "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(keys.accountGameId, "1027");
    EXPECT_EQ(keys.accountHistoryKey, "q7m3x9k2c8v4b6n1p5w0r2t8y4u6i3o9");
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(AccountKeys, TheHistoryKeyIsOptionalAndMustBe32LowercaseLettersOrDigits) {
    // The cases are an absent entry, an uppercase Q and a key of 31 characters. An absent entry is
    // reported just like a malformed one.
    for (const char* line :
         {"", "HistoryKey=Q7m3x9k2c8v4b6n1p5w0r2t8y4u6i3o9", "HistoryKey=q7m3x9k2c8v4b6n1p5w0r2t8y4u6i3o"}) {
        SCOPED_TRACE(line);
        warnings.clear();
        const Keys keys = Read(std::string("[Account]\nAppKey=0123456789abcdef0123456789abcdef\nGameId=1027\n") + line);
        EXPECT_EQ(keys.accountHistoryKey, "");
        EXPECT_THAT(warnings, ElementsAre(HasSubstr("HistoryKey in [Account]")));
        // Matches the 31 characters that the short key consists of, so quoting that key in the
        // warning would fail the test.
        EXPECT_THAT(warnings, testing::Each(Not(HasSubstr("q7m3x9k2c8v4b6n1p5w0r2t8y4u6i3o"))));
    }
}

TEST_F(AccountKeys, TurnOffOnlyThemselvesWhenMissingOrMalformedAndAreNeverShown) {
    // The uppercase letters spoil AppKey, and GameId is absent. The valid HistoryKey brings no
    // warning, and logBody shows that other sections are still read.
    const Keys keys =
        Read("[Account]\nAppKey=0123456789ABCDEF0123456789abcdef\nHistoryKey=q7m3x9k2c8v4b6n1p5w0r2t8y4u6i3o9\n");
    EXPECT_EQ(keys.accountAppKey, "");
    EXPECT_EQ(keys.accountGameId, "");
    EXPECT_EQ(keys.logBody, "sandbox8");
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("AppKey in [Account]"), HasSubstr("GameId in [Account]")));
    EXPECT_THAT(warnings, testing::Each(Not(HasSubstr("0123456789"))));
    warnings.clear();
    // Here AppKey is one digit short at 31, and GameId contains a letter, which makes two
    // warnings.
    EXPECT_EQ(Read("[Account]\nAppKey=0123456789abcdef0123456789abcde\nGameId=10a\nHistoryKey="
                   "q7m3x9k2c8v4b6n1p5w0r2t8y4u6i3o9\n")
                  .accountGameId,
              "");
    EXPECT_EQ(warnings.size(), 2u);
}

TEST_F(AccountKeys, TheHallsKeysKeepTheirShapes) {
    const Keys shipped = Read("[Account]\nAppKey=0123456789abcdef0123456789abcdef\nGameId=1027\nHistoryKey="
                              "q7m3x9k2c8v4b6n1p5w0r2t8y4u6i3o9\n");
    // The sign key has to be the app key followed by an ampersand.
    EXPECT_EQ(shipped.hallSignkey, shipped.hallAppkey + "&");
    EXPECT_EQ(shipped.hallAppid.size(), 10u);
    const Keys keys =
        Read("[Hall]\nAppId=110496372\nAppKey=Hx4Og5qH4kI0zZ9p\nSignKey=Hx4Og5qH4kI0zZ9p\nReportKey=short\n", "[Hall]");
    EXPECT_EQ(keys.hallAppkey, "Hx4Og5qH4kI0zZ9p");
    // The joined text is empty only if all three fields are.
    EXPECT_EQ(keys.hallAppid + keys.hallSignkey + keys.hallReportKey, "");
    // The list also covers the first read, as nothing was cleared in between, so the well-formed
    // sections gave no warning.
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("AppId in [Hall]"), HasSubstr("SignKey in [Hall]"),
                                      HasSubstr("ReportKey in [Hall]")));
}

/// A complete file but for the re-key constant, which each case writes as it likes.
std::string KeysWith(const std::string& rekeyLine) {
    // The varied line lands inside [Socket]; an empty one leaves a blank line there, which stands
    // for an absent entry.
    return "[Socket]\nCipherKey=06070b050c091dc8\nPreamble=5aa5\n" + rekeyLine +
           "\n[Log]\nTokenKey=token\nBodyKey=body8888\n[Scrambler]\nDefaultKey=0123456789\nKeyKey=abcdefghij\n"
           "PrefixTable=" +
           std::string(72, 'a') +
           "\n[Account]\nAppKey=5a33049a77057c0dbb6a14ad16ee5a2a\nGameId=1027\nHistoryKey="
           "q7m3x9k2c8v4b6n1p5w0r2t8y4u6i3o9\n"
           "[Hall]\nAppId=1104963720\nAppKey=Hx4Og5qH4kI0zZ9p\nSignKey=Hx4Og5qH4kI0zZ9p&\nReportKey=rpt-sandbox-"
           "key-0420\n[Login]\nDeveloperPassword=dv7Qk2m\nAccountWord=1\n";
}

TEST(Keys, TheReKeyConstantIsOptionalAndNeverLogged) {
    struct Case {
        const char* line;
        std::optional<std::uint32_t> expected;
    };
    // The constant is exactly eight hex digits: seven, nine or a letter beyond f leave it unset.
    // As ffffffff is a valid constant, the field is an optional and no number is set aside to mean
    // absent.
    const Case cases[] = {
        {"RekeyConstant=3c6ef372", 0x3c6ef372},    {"RekeyConstant=00000001", 1},
        {"RekeyConstant=ffffffff", 0xffffffff},    {"", std::nullopt},
        {"RekeyConstant=", std::nullopt},          {"RekeyConstant=3c6ef37", std::nullopt},
        {"RekeyConstant=3c6ef3721", std::nullopt}, {"RekeyConstant=3c6ef3zz", std::nullopt},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.line);
        const TempFolder folder;
        WriteFile(folder / "config/system/keys.ini", KeysWith(test.line));
        LogCapture log;
        const Keys keys = Keys::Read(folder.Path());
        EXPECT_EQ(keys.socketRekey, test.expected);
        // A rejected constant must not take the cipher key of the same section with it.
        EXPECT_EQ(keys.socketCipher, "06070b050c091dc8");
        const std::vector<std::string> warnings = log.Take(Log_Type::LT_Warn);
        if (test.expected) {
            EXPECT_THAT(warnings, IsEmpty());
            continue;
        }
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_THAT(warnings[0], HasSubstr("RekeyConstant in [Socket]"));
        // The malformed values share this beginning, so one check covers them all.
        EXPECT_THAT(warnings[0], Not(HasSubstr("3c6ef3")));
    }
}

TEST(Keys, TheLoginWordsAreOptionalAndNeverLogged) {
    struct Case {
        const char* password;
        const char* expected;
    };
    // Seven characters, or the developer login is off.
    const Case cases[] = {{"dv7Qk2m", "dv7Qk2m"}, {"dv7Qk2", ""}, {"dv7Qk2mX", ""}, {"", ""}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.password);
        const TempFolder folder;
        std::string text = KeysWith("RekeyConstant=3c6ef372");
        // The search text is the seven-character password that KeysWith writes, so the replacement
        // changes that entry and leaves the other login word alone.
        text.replace(text.find("dv7Qk2m"), 7, test.password);
        WriteFile(folder / "config/system/keys.ini", text);
        LogCapture log;
        const Keys keys = Keys::Read(folder.Path());
        EXPECT_EQ(keys.developerPassword, test.expected);
        EXPECT_EQ(keys.accountWord, "1");
        const std::vector<std::string> warnings = log.Take(Log_Type::LT_Warn);
        // Tests the first character: an empty expected text means that the password was refused
        // and one warning is due.
        if (*test.expected != 0) {
            EXPECT_THAT(warnings, IsEmpty());
            continue;
        }
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_THAT(warnings[0], HasSubstr("DeveloperPassword in [Login]"));
        // The six characters are common to the short and the long password, so neither may appear
        // even in part.
        EXPECT_THAT(warnings[0], Not(HasSubstr("dv7Qk2")));
    }
}

TEST(Keys, ARequiredEntryStillStopsTheRead) {
    const TempFolder folder;
    // CipherKey and the later sections are absent while the optional constant is well formed. Such
    // a gap throws instead of leaving a warning and an empty field.
    WriteFile(folder / "config/system/keys.ini", "[Socket]\nPreamble=5aa5\nRekeyConstant=3c6ef372\n");
    EXPECT_THROW(Keys::Read(folder.Path()), std::runtime_error);
}

} // namespace
} // namespace Nimbus
