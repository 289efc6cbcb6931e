/*
 * Reads the keys of a build from one INI file and checks the shape of each before handing them
 * over in a Keys. A required entry goes through a reader that throws at the first bad one; an
 * optional entry goes through one that logs a warning and carries on without it. The small checks
 * above look at length and character set, not at whether a key is the right one. Messages name the
 * file, section and entry but leave out the text that was found.
 */
#include "config/Keys.h"

#include "base/Files.h"
#include "base/Format.h"
#include "base/Text.h"
#include "config/IniDocument.h"
#include "config/NBEncryptor.h"
#include "framework/log/front/LogSystem.h"
#include "platform/assets/BundleFile.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Nimbus {

namespace {

constexpr std::size_t ScramblerKeyLength = 10;
// With the loader's few more bytes, the length of the prefix that every bundle file starts with.
constexpr std::size_t PrefixTableLength = BundleFile::PrefixLength - NBEncryptor::DefaultEncryptOffset;

bool IsPresent(std::string_view text) {
    return !text.empty();
}

// The test for empty text is needed because reading bytes accepts it as an array of no bytes.
bool IsHexadecimal(std::string_view text) {
    return !text.empty() && FromIniText<IniBytes>(text);
}

/// Other characters could scramble a text into halves of UTF-16 pairs.
bool IsScramblerKey(std::string_view text) {
    // The cast matters where char is signed: a byte from 0x80 up would be negative there and pass
    // the comparison.
    return text.size() == ScramblerKeyLength &&
           std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool IsPrefixTable(std::string_view text) {
    // Two digits make a byte, so a table of 36 bytes is 72 digits.
    return IsHexadecimal(text) && text.size() == 2 * PrefixTableLength;
}

constexpr std::size_t AppKeyLength = 32;

bool IsHistoryKey(std::string_view text) {
    // Any lowercase letter will do here, while IsAppKey stops at "f". Both refuse capitals.
    return text.size() == AppKeyLength &&
           std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); });
}

bool IsAppKey(std::string_view text) {
    return text.size() == AppKeyLength &&
           std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

bool IsDecimal(std::string_view text) {
    // all_of is true for an empty range, so empty text has to be refused separately.
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

constexpr std::size_t HallAppidLength = 10;
constexpr std::size_t HallAppkeyLength = 16;
constexpr std::size_t HallReportKeyLength = 20;

bool IsHallAppid(std::string_view text) {
    return text.size() == HallAppidLength && IsDecimal(text);
}

bool IsHallAppkey(std::string_view text) {
    // std::isalnum is undefined for negative values other than EOF, hence the cast.
    return text.size() == HallAppkeyLength &&
           std::ranges::all_of(text, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

bool IsHallSignkey(std::string_view text) {
    // 17 characters: 16 that would pass as an app key, then "&". The length is tested first, so
    // the substr stays in range.
    return text.size() == HallAppkeyLength + 1 && text.ends_with('&') && IsHallAppkey(text.substr(0, HallAppkeyLength));
}

constexpr std::size_t DeveloperPasswordLength = 7;

bool IsDeveloperPassword(std::string_view text) {
    // Counted in bytes, so a character outside ASCII takes up more than one of the 7.
    return text.size() == DeveloperPasswordLength;
}

bool IsHallReportKey(std::string_view text) {
    return text.size() == HallReportKeyLength;
}

constexpr std::size_t RekeyDigits = 8;

// The first digits become the highest byte: "01020304" gives 0x01020304. "00000000" is a valid
// constant of 0, which the optional keeps apart from a missing entry.
std::optional<std::uint32_t> ParseRekey(std::string_view text) {
    if (text.size() != RekeyDigits || !IsHexadecimal(text)) {
        return std::nullopt;
    }
    const std::string bytes = FromHex(text);
    std::uint32_t value = 0;
    for (const char byte : bytes) {
        // Without the cast a byte such as 0xFF could be sign-extended and overwrite the bits
        // gathered so far.
        value = (value << 8) | static_cast<unsigned char>(byte);
    }
    return value;
}

} // namespace

Keys Keys::Read(const std::string& resourceFolder) {
    const std::string path = resourceFolder + "/config/system/keys.ini";
    const IniDocument file(ReadFile(path));
    const auto read = [&](const char* section, const char* key, bool (*valid)(std::string_view) = IsPresent) {
        // A missing entry becomes empty text, which every check in use refuses, so missing and
        // malformed end the same way. A new check must refuse empty text too.
        std::string text = file.Read(section, key).value_or("");
        if (!valid(text)) {
            throw std::runtime_error(Format("{0}: {1} in [{2}] is missing or malformed", path, key, section));
        }
        return text;
    };
    // An optional entry turns off only its own feature; the log names it and never shows the value.
    const auto optional = [&](const char* section, const char* key, auto parse) {
        // The result has the type that the parser gives: a text for most entries, a number for the
        // rekey constant.
        const auto value = parse(file.Read(section, key).value_or(""));
        if (!value) {
            LogSystem::Warn("{0}: {1} in [{2}] is missing or malformed, so its feature is off", path, key, section);
        }
        return value;
    };
    // Text entries that are valid as they stand.
    const auto text = [](bool (*valid)(std::string_view)) {
        // Turns a yes-or-no check into a parser that gives the text back unchanged, as the
        // optional reader expects.
        return [valid](std::string value) { return valid(value) ? std::optional(std::move(value)) : std::nullopt; };
    };
    // The fields are filled in the order written, so the first bad required entry is the one
    // reported. The prefix table is checked as hexadecimal before it is decoded, while the socket
    // texts stay in hexadecimal. An absent rekey constant stays an empty optional and not 0, which
    // would be a valid value.
    return {
        .socketCipher = read("Socket", "CipherKey", IsHexadecimal),
        .socketPreamble = read("Socket", "Preamble", IsHexadecimal),
        .socketRekey = optional("Socket", "RekeyConstant", ParseRekey),
        .logToken = read("Log", "TokenKey"),
        .logBody = read("Log", "BodyKey"),
        .scramblerDefault = read("Scrambler", "DefaultKey", IsScramblerKey),
        .scramblerKeyKey = read("Scrambler", "KeyKey", IsScramblerKey),
        .bundlePrefixTable = FromHex(read("Scrambler", "PrefixTable", IsPrefixTable)),
        .accountAppKey = optional("Account", "AppKey", text(IsAppKey)).value_or(""),
        .accountGameId = optional("Account", "GameId", text(IsDecimal)).value_or(""),
        .accountHistoryKey = optional("Account", "HistoryKey", text(IsHistoryKey)).value_or(""),
        .hallAppid = optional("Hall", "AppId", text(IsHallAppid)).value_or(""),
        .hallAppkey = optional("Hall", "AppKey", text(IsHallAppkey)).value_or(""),
        .hallSignkey = optional("Hall", "SignKey", text(IsHallSignkey)).value_or(""),
        .hallReportKey = optional("Hall", "ReportKey", text(IsHallReportKey)).value_or(""),
        .developerPassword = optional("Login", "DeveloperPassword", text(IsDeveloperPassword)).value_or(""),
        .accountWord = optional("Login", "AccountWord", text(IsPresent)).value_or(""),
    };
}

} // namespace Nimbus
