#pragma once

#include "base/Value.h"

#include <array>
#include <string>
#include <string_view>

namespace Nimbus {

/// Fills "{index[,width][:form]}" items; "{{" and "}}" are literal braces. The forms are digit patterns ("00",
/// "0.##"), "F2", "N0", "D3" and "X2". Throws `std::invalid_argument` for a bad item, so outside text must always be
/// an argument and never the pattern.
std::string FormatValues(std::string_view pattern, ValueSpan arguments);

/// A type with `ToString` prints as that, an enumeration as its number, a `char` as itself.
template <class T>
Value FormatArgument(const T& argument) {
    if constexpr (std::is_same_v<T, char>) {
        return std::string(1, argument);
    } else if constexpr (std::is_convertible_v<const T&, Value> || std::is_enum_v<T>) {
        return Value::From(argument);
    } else if constexpr (requires { argument.native(); }) {
        return argument.native();
    } else {
        return argument.ToString();
    }
}

template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    const std::array<Value, sizeof...(Args)> values{FormatArgument(arguments)...};
    return FormatValues(pattern, values);
}

} // namespace Nimbus
