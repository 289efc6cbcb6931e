/*
 * Judges phone numbers, mail addresses and passwords by their form alone, without asking a server.
 * Phone and mail texts are first turned from UTF-8 into code points, so that a character of
 * several bytes counts once and HarfBuzz can give its Unicode category. Passwords are tested byte
 * by byte, as only ASCII is accepted there.
 */
#include "account/MartenPlatformTools.h"

#include "base/Text.h"

#include <hb.h>

#include <algorithm>
#include <array>

namespace Nimbus {

namespace {

hb_unicode_general_category_t CategoryOf(char32_t point) {
    return hb_unicode_general_category(hb_unicode_funcs_get_default(), point);
}

// True for decimal digits of any script, such as Arabic-Indic ones, but not for superscripts or
// fractions.
bool IsDigit(char32_t point) {
    return CategoryOf(point) == HB_UNICODE_GENERAL_CATEGORY_DECIMAL_NUMBER;
}

/// A letter of any case or kind, a decimal digit or a connector such as "_", or "-" or ".". Letter numbers and
/// combining marks are none of these.
bool IsMailCharacter(char32_t point) {
    switch (CategoryOf(point)) {
    case HB_UNICODE_GENERAL_CATEGORY_UPPERCASE_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_LOWERCASE_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_TITLECASE_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_MODIFIER_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_OTHER_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_DECIMAL_NUMBER:
    case HB_UNICODE_GENERAL_CATEGORY_CONNECT_PUNCTUATION:
        return true;
    default:
        return point == '-' || point == '.';
    }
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
// Counted in code points: 3 + 8 or 4 + 7.
constexpr std::size_t PhoneLength = 11;

bool AllDigits(std::u32string_view points) {
    return std::ranges::all_of(points, IsDigit);
}

bool StartsWithAny(std::u32string_view points, auto prefixes) {
    return std::ranges::any_of(prefixes, [points](std::string_view prefix) {
        // The length is tested first, so both substr calls stay in range. "13812345678" matches
        // "138" and leaves the eight digits "12345678". The prefix itself must be in ASCII digits.
        return points.size() == PhoneLength && std::ranges::equal(points.substr(0, prefix.size()), prefix) &&
               AllDigits(points.substr(prefix.size()));
    });
}

} // namespace

bool MartenPlatformTools::IsPhone(std::string_view text) {
    const std::u32string points = ToUtf32(text);
    // "170" is not among the three-digit blocks, so "17051234567" passes through "1705" while
    // "17011234567" fails.
    return StartsWithAny(points, PhonePrefixes) || StartsWithAny(points, LongPhonePrefixes);
}

bool MartenPlatformTools::IsMail(std::string_view text) {
    const std::u32string points = ToUtf32(text);
    // Splits at the first "@"; a second one lands in the domain, where no character test accepts
    // it.
    const std::size_t at = points.find(U'@');
    if (at == 0 || at == std::u32string::npos) {
        return false;
    }
    const std::u32string_view local = std::u32string_view(points).substr(0, at);
    const std::u32string_view domain = std::u32string_view(points).substr(at + 1);
    // The last dot starts the final part, which only ASCII letters and digits may follow.
    const std::size_t dot = domain.rfind(U'.');
    // Refuses "a@.com", "a@com" and "a@b.", and also an empty domain, which has no dot.
    if (dot == 0 || dot == std::u32string_view::npos || dot + 1 == domain.size()) {
        return false;
    }
    return std::ranges::all_of(local, IsMailCharacter) && std::ranges::all_of(domain.substr(0, dot), IsMailCharacter) &&
           std::ranges::all_of(domain.substr(dot + 1), IsAsciiAlphanumeric);
}

bool MartenPlatformTools::IsHideMailAlert(std::string_view text) {
    // Looks for the sign alone, so an unfinished "a@" is enough.
    return text.find('@') != std::string_view::npos;
}

bool MartenPlatformTools::IsPw(std::string_view text) {
    constexpr std::size_t Shortest = 6;
    constexpr std::size_t Longest = 16;
    // The size is in bytes, which equals the number of characters for any text that passes, as
    // each must be ASCII. "abc123" just reaches the minimum. The cast keeps bytes from 128 up
    // positive and so outside the accepted ranges.
    return text.size() >= Shortest && text.size() <= Longest &&
           std::ranges::all_of(text, [](char c) { return IsAsciiAlphanumeric(static_cast<unsigned char>(c)); });
}

} // namespace Nimbus
