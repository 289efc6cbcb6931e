/*
 * Pins down the ini text format, the conversion of typed values and the scrambling of strings and
 * files. The ini tests parse a literal text, change it and read the result again, so what is
 * written has to agree with the parser's own rules. The scrambler tests install the sandbox keys
 * first, then run text forward and back and try malformed input, which must throw. The last test
 * edits single entries of the keys file to see each bad value refused.
 */
#include "base/Files.h"
#include "base/Text.h"
#include "config/IniDocument.h"
#include "config/Keys.h"
#include "config/NBEncryptor.h"
#include "tests/support/Paths.h"

#include <gmock/gmock.h>

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(Ini, ReadsByItsOwnRules) {
    const IniDocument file("\xEF\xBB\xBF"
                           "early=1\r\n [A] \r\n//note=1\n;semi = a=b \nab=\nc=\n=d\nab=again\n[B]\n[A]\nlate=1\n");
    // One byte order mark is skipped and names are trimmed. A semicolon does not start a comment,
    // and the line splits at its first equals sign, giving ;semi and a=b. The two-character lines
    // c= and =d yield no entry. The first ab wins over the later one, and the first [A] over the
    // second, so late is absent.
    EXPECT_THAT(file.ReadSection("A").value(), ElementsAre(Pair(";semi", "a=b"), Pair("ab", "")));
    EXPECT_TRUE(file.ReadSection("B").value().empty());
    EXPECT_FALSE(file.ReadSection("a"));
}

TEST(Ini, WritingKeepsEveryOtherLine) {
    IniDocument file("// top\n[A]\nx = 1\ny=2\n\n// about B\n[B]\n");
    const std::string huge(600'000, 'z');
    file.Write("A", "x", "3");
    // An empty value is written as "z =" with a space. Without it the line would be two characters
    // long, and the parser drops such lines, as c= in the test above shows.
    file.Write("A", "z", "");
    file.Write("C", "map", huge);
    // A line break in a value would add an entry of its own, and an equals sign in a key would
    // move the split. Both are refused before the text changes.
    EXPECT_THROW(file.Write("A", "x", "4\ninjected=1"), std::invalid_argument);
    EXPECT_THROW(file.Write("A", "k=", "4"), std::invalid_argument);
    EXPECT_EQ(file.Text(), "// top\n[A]\nx=3\ny=2\nz =\n\n// about B\n[B]\n[C]\nmap=" + huge + "\n");
    EXPECT_EQ(IniDocument(file.Text()).Read("A", "z"), "");
}

TEST(Ini, WhatIsSavedReadsBackAsWhatWasReadWithOrWithoutByteOrderMarks) {
    const std::string mark = "\xEF\xBB\xBF";
    for (const std::string& before : {std::string(), mark, mark + mark}) {
        IniDocument file(before + "[A]\nx=1\n");
        // Only one mark is skipped. With two, the second stays in front of the header, so [A] is
        // not recognized and x cannot be read, neither before saving nor after it.
        const bool headerRead = before.size() <= mark.size();
        EXPECT_EQ(file.Read("A", "x").has_value(), headerRead) << before.size();
        file.Write("A", "y", "2");
        const IniDocument saved(file.Text());
        EXPECT_TRUE(file.Text().starts_with(before + "[A]\n")) << before.size();
        EXPECT_EQ(saved.Read("A", "x"), file.Read("A", "x")) << before.size();
        EXPECT_EQ(saved.Read("A", "y"), "2") << before.size();
    }
}

TEST(Ini, ConvertsTypedValues) {
    EXPECT_EQ(FromIniText<bool>("tRUE"), true);
    EXPECT_FALSE(FromIniText<bool>("1"));
    // Signs in front or behind, parentheses, thousands separators, exponents and a zero fraction
    // are accepted. A real fraction such as 1.5, or a number beyond 32 bits, gives no value.
    for (const char* text : {"-1000", "-1,000", "(1000)", "1000-", "-1e3", "-1000.0"}) {
        EXPECT_EQ(FromIniText<int>(text), -1000) << text;
    }
    for (const char* text : {"", "1.5", "3000000000", "abc"}) {
        EXPECT_FALSE(FromIniText<int>(text)) << text;
    }
    // This is 2^53 + 1, which a double cannot hold, so a conversion by way of floating point would
    // change it.
    EXPECT_EQ(FromIniText<std::int64_t>("9007199254740993"), 9007199254740993);
    EXPECT_EQ(ToIniText(IniBytes{0x0A, 0xFF}), "0aff");
    // Dates are read year first but written month first.
    EXPECT_EQ(ToIniText(FromIniText<Clock::LocalTime>("2024-02-29 01:02:03").value()), "02/29/2024 01:02:03");
    EXPECT_FALSE(FromIniText<Clock::LocalTime>("02/30/2024"));
}

TEST(Scrambler, BothMarkedFormsCarryTheirKey) {
    NBEncryptor::SetKeys(Keys::Read(SourcePath("sandbox/content")));
    EXPECT_EQ(NBEncryptor::keyByte.size() + NBEncryptor::encryptOffset, 41u);
    // Each UTF-16 unit is combined by exclusive or with the key, which repeats: a (61) with 1 and
    // b (62) with 2 both give 60, the backtick, and 界 (754C) with 1 again gives 754D.
    EXPECT_EQ(NBEncryptor::Encryptor("ab界", "\x01\x02"), "``畍");

    const std::string text = "abc 界 😀";
    // The lengths are the ends of the one-digit and two-digit ranges; 100 is refused further down.
    for (const std::size_t length : {1, 9, 10, 99}) {
        EXPECT_EQ(NBEncryptor::DecryptData(NBEncryptor::ProguardEncrypt(text, std::string(length, 'a'))), text);
    }
    const std::string marked = NBEncryptor::Encrypt(text, "0123456789", true);
    EXPECT_THAT(marked, testing::StartsWith("=*gsosnz*="));
    EXPECT_EQ(NBEncryptor::DecryptData(marked), text);
    // Text without a mark comes back unchanged.
    EXPECT_EQ(NBEncryptor::DecryptData("abc"), "abc");
    const std::string keyOnly = NBEncryptor::Encrypt("", "0123456789", true);
    EXPECT_EQ(keyOnly, "=*gsosnz*=" + NBEncryptor::EncryptKey("0123456789"));
    EXPECT_EQ(NBEncryptor::DecryptData(keyOnly), "");

    const TempFolder folder;
    // The count is needed because the data begins with a NUL byte. Applying the same key a second
    // time restores the bytes.
    const std::string bytes("\x00\xFF\x80 data", 8);
    WriteFile(folder / "data.bin", bytes);
    EXPECT_EQ(
        NBEncryptor::EncryptorByte(NBEncryptor::EncryptFileByte(folder / "data.bin"), NBEncryptor::defultEncryptKey),
        bytes);
    WriteFile(folder / "marked.txt", "\xEF\xBB\xBF" + marked);
    EXPECT_EQ(NBEncryptor::DecryptFile(folder / "marked.txt"), text);

    EXPECT_THROW(NBEncryptor::Encrypt(text, "short", true), std::invalid_argument);
    EXPECT_THROW(NBEncryptor::ProguardEncrypt(text, std::string(100, 'a')), std::invalid_argument);
    EXPECT_THROW(NBEncryptor::EncryptorByte(text, ""), std::invalid_argument);
    // Fifteen bytes get past the ten-character mark but stop before the key is complete.
    EXPECT_THROW(NBEncryptor::DecryptData(marked.substr(0, 15)), std::invalid_argument);
    EXPECT_THROW(NBEncryptor::DecryptData(NBEncryptor::ProguardEncrypt("", "long key").substr(0, 15)),
                 std::invalid_argument);
}

TEST(Scrambler, TheKeyLengthOfTheFullyScrambledFormIsTwoDigitsFromOneUp) {
    NBEncryptor::SetKeys(Keys::Read(SourcePath("sandbox/content")));
    const std::string mark = NBEncryptor::EncryptKey("=*gsosnz*=");
    const auto scrambled = [&](std::string_view field, std::string_view rest) {
        return mark + NBEncryptor::EncryptKey(field) + std::string(rest);
    };
    const std::string key = "k3y";
    const std::string body = NBEncryptor::EncryptKey(key) + NBEncryptor::Encryptor("payload", key);
    EXPECT_EQ(NBEncryptor::ProguardDeEncrypt(scrambled("03", body)), "payload");
    // A lenient number parser would take some of these, such as a sign or a space. The field must
    // be exactly two digits, so a lone 3 fails as well.
    for (const char* field : {"+3", " 3", "3 ", "-3", "0x", "3"}) {
        EXPECT_THROW(NBEncryptor::ProguardDeEncrypt(scrambled(field, body)), std::invalid_argument) << field;
    }
    EXPECT_THROW(NBEncryptor::ProguardDeEncrypt(scrambled("00", "")), std::invalid_argument);
    EXPECT_EQ(NBEncryptor::ProguardDeEncrypt(NBEncryptor::ProguardEncrypt("", std::string(99, 'q'))), "");
}

TEST(Scrambler, KeysThatNoBuildCouldUseAreRefusedUnshown) {
    const std::string shipped = ReadFile(SourcePath("sandbox/content/config/system/keys.ini"));
    struct Row {
        const char* entry;
        std::string value;
    };
    const Row rows[] = {
        {"DefaultKey", "012345678"},           {"KeyKey", "01234567\xC3\xA9"}, {"PrefixTable", std::string(70, 'a')},
        {"PrefixTable", std::string(72, 'z')}, {"CipherKey", "not hex"},       {"TokenKey", ""},
    };
    for (const Row& row : rows) {
        std::vector<std::string> lines;
        for (const std::string_view line : Split(shipped, '\n')) {
            // Only the line of the entry under test is replaced, so the rest of the file stays
            // valid and the error can be traced to that entry.
            lines.emplace_back(line.starts_with(std::string(row.entry) + "=") ? row.entry + ("=" + row.value) : line);
        }
        const TempFolder folder;
        WriteFile(folder / "config/system/keys.ini", Join(lines, "\n"));
        try {
            Keys::Read(folder.Path());
            ADD_FAILURE() << row.entry << " " << row.value;
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(row.entry));
            // The empty text is part of any message, so the check for a leaked value makes sense
            // only for a value with content.
            if (!row.value.empty()) {
                EXPECT_THAT(error.what(), testing::Not(testing::HasSubstr(row.value))) << row.entry;
            }
        }
    }
}

} // namespace
} // namespace Nimbus
