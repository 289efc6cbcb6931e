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
    const char* const last = text.data() + text.size();
    T number{};
    const auto [end, error] = std::from_chars(text.data(), last, number);
    if (error == std::errc::result_out_of_range && end == last) {
        // Out of range either way: too large fails, too small is the nearest value of `T`, a zero or a subnormal.
        long double wide = 0;
        const auto [wideEnd, wideError] = std::from_chars(text.data(), last, wide);
        const bool tiny = wideError == std::errc() && wideEnd == last && std::fabs(wide) < 1;
        return tiny ? std::optional(static_cast<T>(wide)) : std::nullopt;
    }
    if (error != std::errc() || end != last || !std::isfinite(number)) {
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
