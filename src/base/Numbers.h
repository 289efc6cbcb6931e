#pragma once

#include <charconv>
#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace Nimbus {

/// The text without the white space around it and without one leading "+".
std::string_view BareNumber(std::string_view text);

/// Reads a whole text as a number, whatever the locale. Blanks around it and a sign are allowed; "12.0" is no
/// integer, and neither is a number outside the range of `T`.
template <std::integral T>
std::optional<T> ParseNumber(std::string_view text, int base = 10) {
    text = BareNumber(text);
    // `from_chars` refuses a sign for unsigned types, though "-0" is in their range.
    const bool negative = std::is_unsigned_v<T> && text.size() > 1 && text[0] == '-';
    if (negative) {
        text.remove_prefix(1);
    }
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
    if (error != std::errc() || end != text.data() + text.size() || (negative && number != 0)) {
        return std::nullopt;
    }
    return number;
}

/// As above, for a finite number with an optional fraction and exponent. One too small for `T` reads as 0.
template <std::floating_point T>
std::optional<T> ParseNumber(std::string_view text);

/// At most 7 significant digits, with an exponent for the very small and large: "0.1", "1E-05", "1.234568E+07".
std::string NumberToText(float number);
/// The same with 15 digits.
std::string NumberToText(double number);

double RoundHalfEven(double number);

/// Cuts off the fraction. Unlike a cast it is defined for every input: it saturates, and gives 0 for NaN.
template <std::integral T = int>
constexpr T Truncate(double number) {
    if (number >= static_cast<double>(std::numeric_limits<T>::max())) {
        return std::numeric_limits<T>::max();
    }
    if (number <= static_cast<double>(std::numeric_limits<T>::min())) {
        return std::numeric_limits<T>::min();
    }
    return number == number ? static_cast<T>(number) : 0;
}

/// The nearest integer; halves go to the even one.
template <std::integral T = int>
T RoundToInt(double number) {
    return Truncate<T>(RoundHalfEven(number));
}

} // namespace Nimbus
