#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Nimbus {

inline constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

constexpr bool IsAsciiSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

constexpr bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Without the ASCII white space at both ends.
constexpr std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsAsciiSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsAsciiSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

/// Case is changed and compared for ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

enum class EmptyParts { Keep, Skip };

/// The parts point into `text`. An empty text has one empty part.
std::vector<std::string_view> Split(std::string_view text, char separator, EmptyParts empty = EmptyParts::Keep);
std::string Join(std::span<const std::string> parts, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string_view WithoutByteOrderMark(std::string_view text);

/// Two lower-case digits for each byte.
std::string ToHex(std::string_view bytes);
/// Throws `std::invalid_argument`, without quoting the text: it may be a key.
std::string FromHex(std::string_view digits);

/// In all of these, what is not valid UTF-8 or UTF-16 becomes U+FFFD.
std::string ToValidUtf8(std::string_view text);
std::u16string ToUtf16(std::string_view text);
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u16string_view text);
std::string ToUtf8(std::u32string_view text);
/// The start of an outside text of any length, for a log line: at most `shownBytes`, cut between characters, and the
/// whole size when that is not all of it.
std::string LogHead(std::string_view text, std::size_t shownBytes);

/// For lengths and positions that are defined in UTF-16 units. The range is cut to fit the text.
std::size_t Utf16Length(std::string_view text);
std::string Utf16Substring(std::string_view text, std::size_t start, std::size_t count = std::string::npos);

/// Lets a hash map with `std::string` keys be searched by `string_view`; pair it with `std::equal_to<>`.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

} // namespace Nimbus
