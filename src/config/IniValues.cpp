/*
 * Converts between the text of an INI value and the C++ types that settings use. Both templates
 * pick their branch by type at compile time, and reading gives no value for text that does not
 * fit, which leaves the fallback to the caller. The templates are defined here and not in the
 * header, so they exist for the types instantiated at the end and no others.
 */
#include "config/IniDocument.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "base/Value.h"

#include <cmath>
#include <ctime>

namespace Nimbus {

namespace {

/// Also with group separators, an exponent, or a minus written as brackets or at the end.
template <class T>
std::optional<T> ReadNumber(std::string_view text) {
    // Commas go wherever they stand: "1,234" becomes "1234", and so does "12,34".
    std::string plain = ReplaceAll(text, ",", "");
    // "(5)" and "5-" both become "-5".
    if (plain.starts_with('(') && plain.ends_with(')')) {
        plain = "-" + plain.substr(1, plain.size() - 2);
    } else if (plain.ends_with('-') || plain.ends_with('+')) {
        plain = plain.back() + plain.substr(0, plain.size() - 1);
    }
    // Lets an integer be written as "1e3" or "5.0", by way of a double that is turned back into
    // plain digits. From 2^53 on a double no longer holds every whole number, so larger ones keep
    // their own digits, and so does "1.5".
    if constexpr (std::is_integral_v<T>) {
        const std::optional<double> number = ParseNumber<double>(plain);
        if (number && *number == std::trunc(*number) && std::abs(*number) < 0x1p53) {
            plain = std::to_string(static_cast<std::int64_t>(*number));
        }
    }
    return ParseNumber<T>(plain);
}

std::optional<IniBytes> ReadBytes(std::string_view text) {
    // An empty text passes and gives an empty array, which is a value and not a failure.
    if (text.size() % 2 != 0 || text.find_first_not_of("0123456789abcdefABCDEF") != text.npos) {
        return std::nullopt;
    }
    const std::string bytes = FromHex(text);
    return IniBytes(bytes.begin(), bytes.end());
}

std::optional<Clock::LocalTime> ReadTime(const std::string& text) {
    using namespace std::chrono;
    for (const char* form : {"%m/%d/%Y %T", "%m/%d/%Y", "%Y-%m-%d %T", "%Y-%m-%dT%T", "%Y-%m-%d"}) {
        std::tm parts{};
        // The whole text must be used up, so a date with a time does not pass as a bare date. With
        // slashes the month comes first: "03/04/2024" is the 4th of March.
        if (strptime(text.c_str(), form, &parts) != text.c_str() + text.size()) {
            continue;
        }
        // strptime accepts a day up to 31 in any month; this check turns away "02/30/2024".
        if (const year_month_day date = year(parts.tm_year + 1900) / (parts.tm_mon + 1) / parts.tm_mday; date.ok()) {
            return local_days(date) + hours(parts.tm_hour) + minutes(parts.tm_min) + seconds(parts.tm_sec);
        }
    }
    return std::nullopt;
}

} // namespace

template <class T>
std::optional<T> FromIniText(std::string_view text) {
    if constexpr (std::is_same_v<T, std::string>) {
        return std::string(text);
    } else if constexpr (std::is_same_v<T, bool>) {
        const bool on = EqualsIgnoreCase(text, "True");
        // Other words, such as "1" or "yes", give no value instead of false.
        return on || EqualsIgnoreCase(text, "False") ? std::optional(on) : std::nullopt;
    } else if constexpr (std::is_same_v<T, IniBytes>) {
        return ReadBytes(text);
    } else if constexpr (std::is_same_v<T, Clock::LocalTime>) {
        return ReadTime(std::string(text));
    } else {
        return ReadNumber<T>(text);
    }
}

template <class T>
std::string ToIniText(const T& value) {
    if constexpr (std::is_same_v<T, IniBytes>) {
        return ToHex(std::string(value.begin(), value.end()));
    } else if constexpr (std::is_same_v<T, Clock::LocalTime>) {
        // The first form that ReadTime tries, so a written time can be read again.
        return Clock::FormatTime(value, "MM/dd/yyyy HH:mm:ss");
    } else {
        return Value(value).ToString();
    }
}

// A type that is not listed below compiles in its callers but fails to link.
#define NIMBUS_INI_TYPE(T)                                                                                             \
    template std::optional<T> FromIniText<T>(std::string_view);                                                        \
    template std::string ToIniText<T>(const T&)

NIMBUS_INI_TYPE(std::string);
NIMBUS_INI_TYPE(bool);
NIMBUS_INI_TYPE(int);
NIMBUS_INI_TYPE(std::int64_t);
NIMBUS_INI_TYPE(double);
NIMBUS_INI_TYPE(IniBytes);
NIMBUS_INI_TYPE(Clock::LocalTime);

} // namespace Nimbus
