/*
 * Scrambles texts by exclusive or with a repeated key, so the step that hides a text also restores
 * it. Two layouts carry the key inside the text: a plain mark with a key of fixed length, or a
 * mark, length and key that are all scrambled with `KeyEncryptKey`. `DecryptData` tries the plain
 * mark first, then the scrambled one, and hands back a text that has neither. `SetKeys` has to run
 * before these, since an empty key is refused for a text that is not empty.
 */
#include "config/NBEncryptor.h"

#include "base/Files.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "config/Keys.h"
#include "platform/core/Folders.h"

#include <algorithm>
#include <stdexcept>

namespace Nimbus {

namespace {

constexpr std::size_t FlaggedKeyLength = 10;
constexpr std::size_t LengthDigits = 2;
constexpr std::size_t LongestKey = 99;

void Require(bool condition, const char* complaint) {
    if (!condition) {
        throw std::invalid_argument(complaint);
    }
}

template <class Text>
Text Combine(Text content, const Text& key) {
    // An empty key would make `i % key.size()` a division by zero. Empty content passes with
    // whatever key, as the loop then does not run.
    Require(content.empty() || !key.empty(), "the scrambling key is empty");
    for (std::size_t i = 0; i < content.size(); ++i) {
        // The key starts over at its end: with 3 units, unit 4 of the content meets unit 1 of the
        // key. 'a' (0x61) with 'B' (0x42) gives '#' (0x23), and '#' with 'B' gives 'a' again.
        content[i] ^= key[i % key.size()];
    }
    return content;
}

// A byte order mark left in front would hide the text's own mark from `starts_with` and shift the
// text against its key.
std::string ReadText(const std::string& path) {
    return std::string(WithoutByteOrderMark(ReadFile(Folders::ToFilePath(path))));
}

} // namespace

void NBEncryptor::SetKeys(const Keys& keys) {
    defultEncryptKey = keys.scramblerDefault;
    KeyEncryptKey = keys.scramblerKeyKey;
    keyByte = keys.bundlePrefixTable;
}

std::string NBEncryptor::Encryptor(std::string_view content, std::string_view secretKey) {
    const std::u16string units = Combine(ToUtf16(content), ToUtf16(secretKey));
    std::string text = ToUtf8(units);
    // Only a key beyond ASCII can make half a surrogate pair, which could never be read back.
    Require(ToUtf16(text) == units, "the scrambling key turns this text into an invalid one");
    return text;
}

std::string NBEncryptor::Encrypt(std::string_view content, std::string_view key, bool addKeyFlag) {
    Require(!addKeyFlag || Utf16Length(key) == FlaggedKeyLength, "a marked text needs a key of 10 characters");
    return (addKeyFlag ? EncryptInfo::EncryptFlag + EncryptKey(key) : "") + Encryptor(content, key);
}

EncryptInfo NBEncryptor::GetEncrypInfo(std::string_view content) {
    if (!content.starts_with(EncryptInfo::EncryptFlag)) {
        return {"", std::string(content)};
    }
    content.remove_prefix(EncryptInfo::EncryptFlag.size());
    Require(Utf16Length(content) >= FlaggedKeyLength, "the marked text ends inside its key");
    return {DecryptKey(Utf16Substring(content, 0, FlaggedKeyLength)), Utf16Substring(content, FlaggedKeyLength)};
}

std::string NBEncryptor::ProguardEncrypt(std::string_view content, std::string_view key) {
    const std::size_t length = Utf16Length(key);
    Require(length >= 1 && length <= LongestKey, "a fully scrambled text needs a key of 1 to 99 characters");
    // Each part starts again at the first unit of its key, so a reader can undo the parts one by
    // one. A key of 7 units has its length written as "07".
    return EncryptKey(EncryptInfo::EncryptFlag) + EncryptKey(Format("{0:00}", length)) + EncryptKey(key) +
           Encryptor(content, key);
}

std::string NBEncryptor::ProguardDeEncrypt(std::string_view content) {
    const std::string mark = EncryptKey(EncryptInfo::EncryptFlag);
    if (!content.starts_with(mark)) {
        return std::string(content);
    }
    content.remove_prefix(mark.size());
    // Exactly two digits, as `ProguardEncrypt` writes them; a sign, a blank or "00" is no length.
    const std::string digits = DecryptKey(Utf16Substring(content, 0, LengthDigits));
    const bool plainDigits = digits.size() == LengthDigits && std::ranges::all_of(digits, IsAsciiDigit);
    const auto length = plainDigits ? ParseNumber<std::size_t>(digits) : std::nullopt;
    Require(length && *length > 0 && Utf16Length(content) >= LengthDigits + *length,
            "the scrambled text has no whole key");
    // With a length of 7, the key is units 2 to 8 after the mark, and the data starts at unit 9.
    return Decrypt(Utf16Substring(content, LengthDigits + *length),
                   DecryptKey(Utf16Substring(content, LengthDigits, *length)));
}

std::string NBEncryptor::DecryptData(std::string_view data) {
    const EncryptInfo info = GetEncrypInfo(data);
    return info.EncryptKey.empty() ? ProguardDeEncrypt(data) : Decrypt(info.EncryptData, info.EncryptKey);
}

// Works on bytes, so each UTF-16 unit of the key has to become one byte; a unit beyond ASCII
// counts as '?'.
std::string NBEncryptor::EncryptorByte(std::string content, std::string_view secretKey) {
    std::string ascii;
    for (const char16_t unit : ToUtf16(secretKey)) {
        ascii += unit < 0x80 ? static_cast<char>(unit) : '?';
    }
    return Combine(std::move(content), ascii);
}

std::string NBEncryptor::EncryptFile(const std::string& path, std::string_view key, bool addFlag) {
    return Encrypt(ReadText(path), key, addFlag);
}

std::string NBEncryptor::DecryptFile(const std::string& path) {
    return DecryptData(ReadText(path));
}

// Takes the raw bytes, with a byte order mark left in place, so that a second pass gives back the
// same content.
std::string NBEncryptor::EncryptFileByte(const std::string& path) {
    return EncryptorByte(ReadFile(Folders::ToFilePath(path)), defultEncryptKey);
}

} // namespace Nimbus
