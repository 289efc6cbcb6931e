#include "config/Keys.h"
#include "base/Files.h"
#include "tests/support/Paths.h"
#include "tests/support/log/LogCapture.h"

#include <gmock/gmock.h>

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// A complete file but for the re-key constant, which each case writes as it likes.
std::string KeysWith(const std::string& rekeyLine) {
    return "[Socket]\nCipherKey=06070b050c091dc8\nPreamble=5aa5\n" + rekeyLine +
           "\n[Log]\nTokenKey=token\nBodyKey=body8888\n[Scrambler]\nDefaultKey=0123456789\nKeyKey=abcdefghij\n"
           "PrefixTable=" +
           std::string(72, 'a') + "\n";
}

TEST(Keys, TheReKeyConstantIsOptionalAndNeverLogged) {
    struct Case {
        const char* line;
        std::optional<std::uint32_t> expected;
    };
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
        EXPECT_EQ(keys.socketCipher, "06070b050c091dc8");
        const std::vector<std::string> warnings = log.Take(Log_Type::LT_Warn);
        if (test.expected) {
            EXPECT_THAT(warnings, IsEmpty());
            continue;
        }
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_THAT(warnings[0], HasSubstr("RekeyConstant in [Socket]"));
        EXPECT_THAT(warnings[0], Not(HasSubstr("3c6ef3")));
    }
}

TEST(Keys, ARequiredEntryStillStopsTheRead) {
    const TempFolder folder;
    WriteFile(folder / "config/system/keys.ini", "[Socket]\nPreamble=5aa5\nRekeyConstant=3c6ef372\n");
    EXPECT_THROW(Keys::Read(folder.Path()), std::runtime_error);
}

} // namespace
} // namespace Nimbus
