/*
 * Edits and converts UTF-8 text held in plain byte strings. Case changes, splitting and joining
 * look at single bytes and leave bytes outside ASCII as they are. The conversions to UTF-16 and
 * UTF-32 first repair their input with ToValidUtf8, because the unchecked decoders after it do not
 * test what they read. The way back from UTF-16 pairs up surrogates and hands the code points to
 * the UTF-32 overload, which replaces what is left invalid.
 */
#include "base/Text.h"

#include <utf8.h>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <stdexcept>

namespace Nimbus {

namespace {

constexpr char32_t Replacement = 0xFFFD;

char LowerLetter(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char UpperLetter(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), LowerLetter);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), UpperLetter);
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, LowerLetter, LowerLetter);
}

std::vector<std::string_view> Split(std::string_view text, char separator, EmptyParts empty) {
    std::vector<std::string_view> parts;
    // Running while start equals the size yields the part after a trailing separator: "a," gives
    // "a", then start is 2 and the last part is empty. The end is capped at the size, so the final
    // step moves start past it and ends the loop.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start || empty == EmptyParts::Keep) {
            parts.push_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return parts;
}

std::string Join(std::span<const std::string> parts, std::string_view separator) {
    std::string result;
    for (const std::string& part : parts) {
        // The address marks the first part, not its content, so an empty first part is still
        // followed by a separator.
        if (&part != parts.data()) {
            result += separator;
        }
        result += part;
    }
    return result;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // Each match is cut off the front of the text, so inserted text is never searched again: "aaa"
    // with "aa" replaced by "b" gives "ba". An empty search text would match at 0 forever, hence
    // the test.
    for (std::size_t at = text.find(from); !from.empty() && at != text.npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    return text.starts_with(Utf8ByteOrderMark) ? text.substr(Utf8ByteOrderMark.size()) : text;
}

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view Digits = "0123456789abcdef";
    std::string result;
    // A signed byte above 0x7F would shift to a negative index; unsigned, 0xE9 gives 14 and 9, so
    // "e9".
    for (const unsigned char byte : bytes) {
        result += Digits[byte >> 4];
        result += Digits[byte & 15];
    }
    return result;
}

std::string FromHex(std::string_view digits) {
    if (digits.size() % 2 != 0) {
        throw std::invalid_argument("an odd number of hexadecimal digits");
    }
    std::string bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        const char* pair = digits.data() + i;
        unsigned char byte = 0;
        // Parsing stops at the first character that is no digit, so the end pointer shows whether
        // both were used. The position reported is the start of the pair.
        if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2) {
            throw std::invalid_argument("not a hexadecimal digit at position " + std::to_string(i));
        }
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

std::string ToValidUtf8(std::string_view text) {
    std::string result;
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(result));
    return result;
}

std::string LogHead(std::string_view text, std::size_t shownBytes) {
    if (text.size() <= shownBytes) {
        return ToValidUtf8(text);
    }
    std::size_t end = shownBytes;
    // A byte of the form 10xxxxxx continues a character, so the cut moves back to where that
    // character starts. For "aé", 3 bytes, and a limit of 2, the cut falls inside "é" and moves to
    // 1. Reading text[end] is in range because the text is longer than the limit.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        --end;
    }
    return ToValidUtf8(text.substr(0, end)) + "… (" + std::to_string(text.size()) + " bytes)";
}

std::u16string ToUtf16(std::string_view text) {
    const std::string valid = ToValidUtf8(text);
    std::u16string result;
    utf8::unchecked::utf8to16(valid.begin(), valid.end(), std::back_inserter(result));
    return result;
}

std::u32string ToUtf32(std::string_view text) {
    const std::string valid = ToValidUtf8(text);
    std::u32string result;
    utf8::unchecked::utf8to32(valid.begin(), valid.end(), std::back_inserter(result));
    return result;
}

std::string ToUtf8(std::u16string_view text) {
    std::u32string points;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t point = text[i];
        // A high and a low surrogate join into one point: D83D and DE00 give 0x10000 + 0xF400 +
        // 0x200 = 0x1F600. A lone one goes on unchanged and becomes U+FFFD in the overload below.
        if ((point & 0xFC00) == 0xD800 && i + 1 < text.size() && (text[i + 1] & 0xFC00) == 0xDC00) {
            point = 0x10000 + ((point & 0x3FF) << 10) + (text[++i] & 0x3FF);
        }
        points += point;
    }
    return ToUtf8(points);
}

std::string ToUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t point : text) {
        const bool valid = point <= 0x10FFFF && (point < 0xD800 || point > 0xDFFF);
        utf8::unchecked::append(valid ? point : Replacement, std::back_inserter(result));
    }
    return result;
}

std::size_t Utf16Length(std::string_view text) {
    return ToUtf16(text).size();
}

std::string Utf16Substring(std::string_view text, std::size_t start, std::size_t count) {
    const std::u16string units = ToUtf16(text);
    // substr throws for a start beyond the end, so start is capped, while it shortens count by
    // itself. A range that cuts a surrogate pair yields U+FFFD for the half.
    return ToUtf8(std::u16string_view(units).substr(std::min(start, units.size()), count));
}

} // namespace Nimbus
