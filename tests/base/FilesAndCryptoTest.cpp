/*
 * Checks the file helpers against a real temporary folder and the crypto helpers against fixed
 * hexadecimal and Base64 results. The file tests write, then read back or list the folder, so they
 * see what is left on disk. The crypto tests compare known outputs first, then feed damaged or
 * wrongly sized input, which must end in std::invalid_argument.
 */
#include "base/Files.h"
#include "base/Text.h"
#include "base/crypto/Crypto.h"
#include "tests/support/Paths.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

namespace Nimbus {
namespace {

using namespace std::string_view_literals;

TEST(Files, AreReplacedWholeOrNotAtAll) {
    const TempFolder folder;
    const std::string path = folder / "new/file";
    // The folder "new" does not exist yet, so the write has to make it. The sv literal keeps the
    // NUL inside the text, so contents cut at a terminator would fail the comparison below.
    WriteFile(path, "old\0bytes"sv);
    // The replacer is a temporary that dies at the end of this statement with nothing but Write
    // called. The old contents must stay, and the count of 1 below shows that no helper file is
    // left beside them.
    FileReplacer(path).Write("abandoned");
    EXPECT_EQ(ReadFile(path), "old\0bytes"sv);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "new"), {}), 1);
    // A regular file stands where a parent folder is needed, so the write fails and the message
    // must name the path.
    EXPECT_THAT([&] { WriteFile(path + "/below", ""); },
                testing::ThrowsMessage<std::system_error>(testing::HasSubstr(path)));
    EXPECT_FALSE(TryReadFile(folder / "new"));
}

TEST(Files, AFolderThatCannotBeMadeIsTheReasonGiven) {
    // The system's own folder refuses new folders, as a read-only data folder does, for a reason of its own.
    const std::string refused = "/sys/nimbus-cannot-make/file";
    std::error_code why;
    // Asks the system directly for its reason, which both writers must then repeat beside the
    // path.
    std::filesystem::create_directory("/sys/nimbus-cannot-make", why);
    ASSERT_TRUE(why) << "the test needs a folder that refuses";
    const std::function<void()> writes[] = {[&] { WriteFile(refused, "x"); }, [&] { AppendFile(refused, "x"); }};
    for (const auto& write : writes) {
        EXPECT_THAT(write, testing::ThrowsMessage<std::system_error>(
                               testing::AllOf(testing::HasSubstr(refused), testing::HasSubstr(why.message()))));
    }
}

TEST(Files, OutsideNamesStayInside) {
    for (const auto name : {"a"sv, "a/b.c"sv, "a..b/..c"sv}) {
        EXPECT_TRUE(StaysInsideFolder(name)) << name;
    }
    // "a/.." is refused although it only leads back to the folder itself, and a backslash or a NUL
    // is refused anywhere in the name.
    for (const auto name : {""sv, "/a"sv, ".."sv, "a/../../b"sv, "a/.."sv, "a\\b"sv, "a\0b"sv}) {
        EXPECT_FALSE(StaysInsideFolder(name)) << name;
    }
}

TEST(Crypto, MatchesThePublishedVectors) {
    EXPECT_EQ(ToHex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToHex(HmacSha1("Jefe", "what do ya want for nothing?")), "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
    EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(ToHex(HmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(ToBase64("fooba"), "Zm9vYmE=");
    EXPECT_EQ(FromBase64("Zm9vYmE="), "fooba");
    const std::string cipher =
        DesEncrypt(FromHex("0123456789abcdef"), FromHex("1234567890abcdef"), "Now is the time for all ");
    // The text is 24 bytes, exactly three blocks of 8, and still gains a whole block of padding:
    // 24 + 8 = 32. The published vector covers only the first 24 bytes.
    EXPECT_EQ(cipher.size(), 32u);
    EXPECT_EQ(ToHex(cipher.substr(0, 24)), "e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6");
}

TEST(Crypto, TakesWeakKeysAndRefusesDamagedData) {
    const std::string weak(8, '\x01');
    const std::string zeros(8, '\0');
    EXPECT_EQ(ToHex(DesEncrypt(weak, zeros, FromHex("8000000000000000")).substr(0, 8)), "95f8a5e5dd31d900");
    EXPECT_EQ(DesDecrypt(weak, weak, DesEncrypt(weak, weak, "text")), "text");
    EXPECT_THROW(DesDecrypt(weak, weak, "short"), std::invalid_argument);
    // The other key is also 8 bytes long, so its length is not what gets it refused.
    EXPECT_THROW(DesDecrypt("other ke", weak, DesEncrypt(weak, weak, "text")), std::invalid_argument);
    EXPECT_THROW(DesEncrypt("short", weak, "text"), std::invalid_argument);
    EXPECT_THROW(FromBase64("Zm9*"), std::invalid_argument);
    EXPECT_THROW(FromHex("0g"), std::invalid_argument);
}

} // namespace
} // namespace Nimbus
