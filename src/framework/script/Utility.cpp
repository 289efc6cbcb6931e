/*
 * Decides whether a text can stand unquoted in a script, by looking for characters that end a word
 * and for periods outside a number.
 */
#include "framework/script/Utility.h"

#include "base/Text.h"
#include "framework/script/DslToken.h"

#include <algorithm>

namespace Nimbus::Utility {

namespace {

// The zero of each run of ten decimal digits in Unicode's basic plane.
constexpr char16_t DigitZeros[] = {0x0030, 0x0660, 0x06F0, 0x07C0, 0x0966, 0x09E6, 0x0A66, 0x0AE6, 0x0B66, 0x0BE6,
                                   0x0C66, 0x0CE6, 0x0D66, 0x0DE6, 0x0E50, 0x0ED0, 0x0F20, 0x1040, 0x1090, 0x17E0,
                                   0x1810, 0x1946, 0x19D0, 0x1A80, 0x1A90, 0x1B50, 0x1BB0, 0x1C40, 0x1C50, 0xA620,
                                   0xA8D0, 0xA900, 0xA9D0, 0xA9F0, 0xAA50, 0xABF0, 0xFF10};

bool IsDigitOrPeriod(char16_t c) {
    return c == u'.' || std::ranges::any_of(DigitZeros, [c](char16_t zero) { return c >= zero && c <= zero + 9; });
}

} // namespace

bool needQuote(std::string_view text) {
    if (text.empty() || std::ranges::any_of(text, [](char c) { return c == '\\' || DslToken::EndsWord(c); })) {
        return true;
    }
    // A period is allowed only among digits and other periods: "1.5" stays bare, "a.b" needs
    // quotes. The text is widened first because a digit outside ASCII would span several chars.
    return text.find('.') != std::string_view::npos && !std::ranges::all_of(ToUtf16(text), IsDigitOrPeriod);
}

} // namespace Nimbus::Utility
