#include "base/Numbers.h"

#include "base/Text.h"

#include <fmt/format.h>

#include <cmath>

namespace Nimbus {

namespace {

std::string WithDigits(double number, int digits) {
    if (std::isnan(number)) {
        return "NaN";
    }
    if (std::isinf(number)) {
        return number > 0 ? "Infinity" : "-Infinity";
    }
    return number == 0 ? "0" : fmt::format("{:.{}G}", number, digits);
}

} // namespace

std::string_view BareNumber(std::string_view text) {
    text = Trim(text);
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') {
        text.remove_prefix(1);
    }
    return text;
}

template <std::floating_point T>
std::optional<T> ParseNumber(std::string_view text) {
    text = BareNumber(text);
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

template std::optional<float> ParseNumber<float>(std::string_view);
template std::optional<double> ParseNumber<double>(std::string_view);

std::string NumberToText(float number) {
    return WithDigits(number, 7);
}

std::string NumberToText(double number) {
    return WithDigits(number, 15);
}

double RoundHalfEven(double number) {
    // Nothing in the client leaves the default rounding mode, which is this one.
    return std::nearbyint(number);
}

} // namespace Nimbus
