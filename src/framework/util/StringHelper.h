#pragma once

#include "base/Format.h"

namespace Nimbus::StringHelper {

// The members that read the string table are in "helpers/StringTable.h".

/// A pattern that does not fit comes back with `separator` and the arguments after it. Throws `std::length_error`
/// only where the text would pass `limit` bytes.
std::string FormatValues(std::string_view format, ValueSpan arguments, std::string_view separator = " ",
                         std::size_t limit = std::string::npos);

template <class... Args>
std::string Format(std::string_view format, const Args&... arguments) {
    const std::array<Value, sizeof...(Args)> values{FormatArgument(arguments)...};
    return StringHelper::FormatValues(format, values);
}

/// The first four bytes of the digest, as a little-endian number.
std::string GetMD5Name(std::string_view name);

/// In these, `index` and `count` select a part, and throw `std::out_of_range` if that is not all there. For a text
/// they count UTF-16 units.
std::string StringToBytes(std::string_view text);
std::string StringToBytes(std::string_view text, int index, int count);
std::string BytesToString(std::string_view bytes);
std::string BytesToString(std::string_view bytes, int index, int count);
std::string ToBase64String(std::string_view bytes, bool breakLines = false);
std::string ToBase64String(std::string_view bytes, int index, int count, bool breakLines = false);
/// Throws `std::invalid_argument`.
std::string FromBase64String(std::string_view s);
std::string ToBase64hmac(std::string_view strText, std::string_view strKey);

/// Blanks stay as they are.
std::string EscapeURL(std::string_view s);

/// Undoes a regular expression's escapes: "\\u" with four hexadecimal digits (surrogate pairs joined), "\\x" with
/// two, the letters of control characters ("\\n", "\\t" and the like), and a backslash before anything else gives
/// that character. An escape cut short stays as it is.
std::string RegexUnescape(std::string_view text);

} // namespace Nimbus::StringHelper
