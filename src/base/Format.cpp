/*
 * Expands patterns with numbered items into text. `FormatValuesWithin` copies literal text and
 * hands what is between braces to `PrintItem`, which splits it into index, width and form, and
 * pads the result. `PrintNumber` turns a form into a `Digits` layout or prints hexadecimal, and
 * `PrintDigits` lays out the decimal digits that `ScaledDigits` has rounded. Malformed items end
 * in `Reject`.
 */
#include "base/Format.h"

#include "base/BoundedFormat.h"
#include "base/Numbers.h"
#include "base/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Nimbus {

namespace {

// The layout of a decimal number. Whole digits are filled with zeros up to `leastWhole`; the
// fraction is rounded to `mostFraction` digits and then loses trailing zeros down to
// `leastFraction`.
struct Digits {
    std::size_t leastWhole = 1;
    std::size_t leastFraction = 0;
    std::size_t mostFraction = 0;
    bool grouped = false;
};

[[noreturn]] void Reject(std::string_view text) {
    throw std::invalid_argument(fmt::format("bad format item in \"{}\"", text));
}

// "1299" becomes "1300". With nothing but nines, or no digits at all, `last` is `npos` and `last +
// 1` wraps to 0, so "99" turns into "00" and then "100".
void AddOneToLastDigit(std::string& digits) {
    const std::size_t last = digits.find_last_not_of('9');
    std::fill(digits.begin() + static_cast<std::ptrdiff_t>(last + 1), digits.end(), '0');
    if (last == digits.npos) {
        digits.insert(0, 1, '1');
    } else {
        ++digits[last];
    }
}

/// The magnitude times 10^decimals. It rounds the digits that the number prints as, halves away from zero, so that
/// 2.675 gives 2.68 although its binary form is a little less.
std::string ScaledDigits(const Value& number, std::size_t decimals) {
    if (number.IsInteger()) {
        const std::string text = number.ToString();
        return text.substr(text[0] == '-' ? 1 : 0) + std::string(decimals, '0');
    }
    // With the digit before the point this makes 7 or 15 significant digits, as many as
    // `NumberToText` prints.
    const int precision = number.GetKind() == Value::Kind::Single ? 6 : 14;
    const std::string text = fmt::format("{:.{}e}", std::abs(number.AsDouble()), precision);
    const std::size_t mark = text.find('e');
    // How many digits stay, with one more kept below to round by. 2.675 with two decimals has
    // exponent 0, so 3 stay: "2675" ends in 5, and "267" becomes "268".
    const int kept = *ParseNumber<int>(text.substr(mark + 1)) + 1 + static_cast<int>(decimals);
    // Below zero, even the first digit lies under the rounding digit, so the number rounds to
    // zero. At exactly zero it may still round up: 0.5 without decimals gives "1".
    if (kept < 0) {
        return {};
    }
    std::string digits = text[0] + text.substr(2, mark - 2);
    digits.resize(kept + 1, '0');
    const bool roundsUp = digits.back() >= '5';
    digits.pop_back();
    if (roundsUp) {
        AddOneToLastDigit(digits);
    }
    return digits;
}

std::string PrintDigits(const Value& number, const Digits& form) {
    std::string digits = ScaledDigits(number, form.mostFraction);
    // Zero is left with no digits, so a negative number that rounds to zero prints without a
    // minus.
    digits.erase(0, digits.find_first_not_of('0'));
    const bool negative = !digits.empty() && number.AsDouble() < 0;
    const std::size_t least = form.leastWhole + form.mostFraction;
    // Guarantees enough digits for the split below: 0.05 as "0.00" arrives as "5" and becomes
    // "005", then "0" and "05".
    digits.insert(0, least - std::min(least, digits.size()), '0');

    std::string whole = digits.substr(0, digits.size() - form.mostFraction);
    std::string fraction = digits.substr(whole.size());
    // For a fraction of zeros only, `npos + 1` wraps to 0 and `leastFraction` alone decides.
    fraction.resize(std::max(form.leastFraction, fraction.find_last_not_of('0') + 1));
    // Goes from right to left, so that the places still to come do not shift: "1234567",
    // "1234,567", "1,234,567".
    for (std::size_t at = whole.size(); form.grouped && at > 3; at -= 3) {
        whole.insert(at - 3, 1, ',');
    }
    return (negative ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction);
}

std::string PrintNumber(const Value& number, std::string_view form) {
    if (form.find_first_not_of("0#.,") == form.npos) {
        const std::string_view whole = form.substr(0, form.find('.'));
        const std::string_view fraction = form.substr(std::min(form.size(), whole.size() + 1));
        const auto zeros = static_cast<std::size_t>(std::ranges::count(whole, '0'));
        // "#,##0.0#" gives one whole digit at least, one to two decimals and grouping. Without a
        // '0' in the fraction, `rfind` plus 1 wraps to 0.
        return PrintDigits(number, {zeros, fraction.rfind('0') + 1, fraction.size(), whole.find(',') != whole.npos});
    }
    const std::optional<std::uint8_t> count = ParseNumber<std::uint8_t>(form.substr(1));
    const std::string letter = ToUpper(form.substr(0, 1));
    if (!count && form.size() > 1) {
        Reject(form);
    }
    if (letter == "F" || letter == "N") {
        return PrintDigits(number, {1, count.value_or(2), count.value_or(2), letter == "N"});
    }
    if (letter == "D" && number.IsInteger()) {
        // At least one digit, so that "D0" still prints a zero.
        return PrintDigits(number, {std::max<std::size_t>(count.value_or(1), 1)});
    }
    if (letter == "X" && number.IsInteger()) {
        const std::string hex =
            fmt::format("{:0>{}x}", static_cast<std::uint64_t>(number.AsInteger()), +count.value_or(1));
        return form[0] == 'X' ? ToUpper(hex) : hex;
    }
    Reject(form);
}

// "0,-8:F2" means argument 0, width -8 and form "F2". A negative width puts the padding after the
// text.
std::string PrintItem(std::string_view item, ValueSpan arguments, std::string_view pattern) {
    const std::string_view head = item.substr(0, item.find(':'));
    const std::string_view form = item.substr(std::min(item.size(), head.size() + 1));
    const std::size_t comma = head.find(',');
    const auto index = ParseNumber<std::size_t>(head.substr(0, comma));
    const auto width = comma == head.npos ? std::int16_t(0) : ParseNumber<std::int16_t>(head.substr(comma + 1));
    if (!index || *index >= arguments.size() || !width) {
        Reject(pattern);
    }
    const Value& argument = arguments[*index];
    // Texts, infinities and NaN ignore the form, even a malformed one.
    const bool shaped = !form.empty() && argument.IsNumber() && std::isfinite(argument.AsDouble());
    const std::string text = shaped ? PrintNumber(argument, form) : argument.ToString();
    if (*width == 0) {
        return text;
    }
    const auto wanted = static_cast<std::size_t>(std::abs(*width));
    const std::string padding(wanted - std::min(wanted, Utf16Length(text)), ' ');
    return *width > 0 ? padding + text : text + padding;
}

// Checked before each item, since one item may add as much as a whole argument.
void CheckLength(const std::string& result, std::size_t limit) {
    if (result.size() > limit) {
        throw std::length_error(fmt::format("a formatted text passes {} bytes", limit));
    }
}

} // namespace

std::string FormatValues(std::string_view pattern, ValueSpan arguments) {
    return FormatValuesWithin(pattern, arguments, std::string::npos);
}

std::string FormatValuesWithin(std::string_view pattern, ValueSpan arguments, std::size_t limit) {
    std::string result;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        CheckLength(result, limit);
        const char c = pattern[i];
        if (c != '{' && c != '}') {
            result += c;
        } else if (i + 1 < pattern.size() && pattern[i + 1] == c) {
            // A doubled brace is tested before an item, so "{{0}}" prints "{0}" and reads no
            // argument.
            result += pattern[++i];
        } else {
            const std::size_t end = pattern.find('}', i);
            if (c == '}' || end == pattern.npos) {
                Reject(pattern);
            }
            result += PrintItem(pattern.substr(i + 1, end - i - 1), arguments, pattern);
            i = end;
        }
    }
    // The check in the loop runs before each addition, so the last one is checked here.
    CheckLength(result, limit);
    return result;
}

} // namespace Nimbus
