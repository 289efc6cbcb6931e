#include "account/MartenPlatformTools.h"

#include "base/Text.h"

#include <algorithm>
#include <array>
#include <clocale>
#include <cwctype>
#include <wctype.h>

namespace Nimbus {

namespace {

/// The zeros of the Unicode decimal-digit runs of the basic plane; each run has ten digits.
constexpr std::array<char32_t, 37> DigitZeros = {
    0x30,   0x660,  0x6F0,  0x7C0,  0x966,  0x9E6,  0xA66,  0xAE6,  0xB66,  0xBE6,  0xC66,  0xCE6,  0xD66,
    0xDE6,  0xE50,  0xED0,  0xF20,  0x1040, 0x1090, 0x17E0, 0x1810, 0x1946, 0x19D0, 0x1A80, 0x1A90, 0x1B50,
    0x1BB0, 0x1C40, 0x1C50, 0xA620, 0xA8D0, 0xA900, 0xA9D0, 0xA9F0, 0xAA50, 0xABF0, 0xFF10};

/// The connector punctuation besides "_".
constexpr std::array<char32_t, 9> Connectors = {0x203F, 0x2040, 0x2054, 0xFE33, 0xFE34, 0xFE4D, 0xFE4E, 0xFE4F, 0xFF3F};

bool IsDigit(char32_t point) {
    return std::ranges::any_of(DigitZeros, [point](char32_t zero) { return point >= zero && point < zero + 10; });
}

bool IsLetter(char32_t point) {
    // The C.UTF-8 locale classifies all of Unicode, whatever the process's own locale.
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return unicode != nullptr && iswalpha_l(static_cast<wint_t>(point), unicode) != 0;
}

/// A letter, digit or connector, or "-" or ".".
bool IsMailCharacter(char32_t point) {
    return point == '_' || point == '-' || point == '.' || IsDigit(point) || IsLetter(point) ||
           std::ranges::find(Connectors, point) != Connectors.end();
}

bool IsAsciiAlphanumeric(char32_t point) {
    return (point >= '0' && point <= '9') || (point >= 'a' && point <= 'z') || (point >= 'A' && point <= 'Z');
}

/// The three carriers' number blocks: three leading digits, then eight digits of any script.
constexpr std::array<std::string_view, 46> PhonePrefixes = {
    "134", "135", "136", "137", "138", "139", "147", "148", "150", "151", "152", "157", "158", "159", "165", "172",
    "178", "182", "183", "184", "187", "188", "198", "130", "131", "132", "145", "146", "155", "156", "171", "175",
    "176", "185", "186", "133", "149", "153", "173", "174", "177", "180", "181", "189", "191", "199"};
/// Four leading digits, then seven.
constexpr std::array<std::string_view, 2> LongPhonePrefixes = {"1705", "1709"};
constexpr std::size_t PhoneLength = 11;

bool AllDigits(std::u32string_view points) {
    return std::ranges::all_of(points, IsDigit);
}

bool StartsWithAny(std::u32string_view points, auto prefixes) {
    return std::ranges::any_of(prefixes, [points](std::string_view prefix) {
        return points.size() == PhoneLength && std::ranges::equal(points.substr(0, prefix.size()), prefix) &&
               AllDigits(points.substr(prefix.size()));
    });
}

} // namespace

bool MartenPlatformTools::IsPhone(std::string_view text) {
    const std::u32string points = ToUtf32(text);
    return StartsWithAny(points, PhonePrefixes) || StartsWithAny(points, LongPhonePrefixes);
}

bool MartenPlatformTools::IsMail(std::string_view text) {
    const std::u32string points = ToUtf32(text);
    const std::size_t at = points.find(U'@');
    if (at == 0 || at == std::u32string::npos) {
        return false;
    }
    const std::u32string_view local = std::u32string_view(points).substr(0, at);
    const std::u32string_view domain = std::u32string_view(points).substr(at + 1);
    // The last dot starts the final part, which only ASCII letters and digits may follow.
    const std::size_t dot = domain.rfind(U'.');
    if (dot == 0 || dot == std::u32string_view::npos || dot + 1 == domain.size()) {
        return false;
    }
    return std::ranges::all_of(local, IsMailCharacter) && std::ranges::all_of(domain.substr(0, dot), IsMailCharacter) &&
           std::ranges::all_of(domain.substr(dot + 1), IsAsciiAlphanumeric);
}

bool MartenPlatformTools::IsHideMailAlert(std::string_view text) {
    return text.find('@') != std::string_view::npos;
}

bool MartenPlatformTools::IsPw(std::string_view text) {
    constexpr std::size_t Shortest = 6;
    constexpr std::size_t Longest = 16;
    return text.size() >= Shortest && text.size() <= Longest &&
           std::ranges::all_of(text, [](char c) { return IsAsciiAlphanumeric(static_cast<unsigned char>(c)); });
}

} // namespace Nimbus
