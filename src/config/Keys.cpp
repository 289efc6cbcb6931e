#include "config/Keys.h"

#include "base/Files.h"
#include "base/Format.h"
#include "base/Text.h"
#include "config/IniDocument.h"
#include "config/NBEncryptor.h"
#include "framework/log/front/LogSystem.h"
#include "platform/assets/BundleFile.h"

#include <algorithm>
#include <stdexcept>

namespace Nimbus {

namespace {

constexpr std::size_t ScramblerKeyLength = 10;
// With the loader's few more bytes, the length of the prefix that every bundle file starts with.
constexpr std::size_t PrefixTableLength = BundleFile::PrefixLength - NBEncryptor::DefaultEncryptOffset;

bool IsPresent(std::string_view text) {
    return !text.empty();
}

bool IsHexadecimal(std::string_view text) {
    return !text.empty() && FromIniText<IniBytes>(text);
}

/// Other characters could scramble a text into halves of UTF-16 pairs.
bool IsScramblerKey(std::string_view text) {
    return text.size() == ScramblerKeyLength &&
           std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool IsPrefixTable(std::string_view text) {
    return IsHexadecimal(text) && text.size() == 2 * PrefixTableLength;
}

constexpr std::size_t RekeyDigits = 8;

std::optional<std::uint32_t> ParseRekey(std::string_view text) {
    if (text.size() != RekeyDigits || !IsHexadecimal(text)) {
        return std::nullopt;
    }
    const std::string bytes = FromHex(text);
    std::uint32_t value = 0;
    for (const char byte : bytes) {
        value = (value << 8) | static_cast<unsigned char>(byte);
    }
    return value;
}

} // namespace

Keys Keys::Read(const std::string& resourceFolder) {
    const std::string path = resourceFolder + "/config/system/keys.ini";
    const IniDocument file(ReadFile(path));
    const auto read = [&](const char* section, const char* key, bool (*valid)(std::string_view) = IsPresent) {
        std::string text = file.Read(section, key).value_or("");
        if (!valid(text)) {
            throw std::runtime_error(Format("{0}: {1} in [{2}] is missing or malformed", path, key, section));
        }
        return text;
    };
    // An optional entry turns off only its own feature; the log names it and never shows the value.
    const auto optional = [&](const char* section, const char* key, auto parse) {
        const auto value = parse(file.Read(section, key).value_or(""));
        if (!value) {
            LogSystem::Warn("{0}: {1} in [{2}] is missing or malformed, so its feature is off", path, key, section);
        }
        return value;
    };
    return {
        .socketCipher = read("Socket", "CipherKey", IsHexadecimal),
        .socketPreamble = read("Socket", "Preamble", IsHexadecimal),
        .socketRekey = optional("Socket", "RekeyConstant", ParseRekey),
        .logToken = read("Log", "TokenKey"),
        .logBody = read("Log", "BodyKey"),
        .scramblerDefault = read("Scrambler", "DefaultKey", IsScramblerKey),
        .scramblerKeyKey = read("Scrambler", "KeyKey", IsScramblerKey),
        .bundlePrefixTable = FromHex(read("Scrambler", "PrefixTable", IsPrefixTable)),
    };
}

} // namespace Nimbus
