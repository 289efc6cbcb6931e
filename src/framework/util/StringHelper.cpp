/*
 * Formats, converts, encodes and unescapes text. The overloads with an index and a count check
 * their range in Slice and then do the same work as the whole-text forms, so a bad range throws
 * before any conversion of the part. Formatting falls back to a plain listing of its arguments
 * when the pattern fails, and RegexUnescape collects UTF-16 units before it turns them into UTF-8.
 */
#include "framework/util/StringHelper.h"

#include "base/BoundedFormat.h"
#include "base/Escapes.h"
#include "base/Text.h"
#include "base/crypto/Crypto.h"

#include <cctype>
#include <optional>
#include <stdexcept>

namespace Nimbus::StringHelper {

namespace {

template <class View>
View Slice(View whole, int index, int count) {
    // The sum is taken in 64 bits, so a large index plus a large count cannot overflow int and
    // slip past the check. An empty part at the very end is allowed.
    if (index < 0 || count < 0 || std::int64_t{index} + count > std::ssize(whole)) {
        throw std::out_of_range(Nimbus::Format("{0} from {1} on do not fit in {2}", count, index, whole.size()));
    }
    return whole.substr(index, count);
}

/// The value of `count` hexadecimal digits at `at`, if they are all there.
std::optional<char32_t> HexAt(std::string_view text, std::size_t at, std::size_t count) {
    if (at + count > text.size()) {
        return std::nullopt;
    }
    char32_t value = 0;
    for (const char c : text.substr(at, count)) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) {
            return std::nullopt;
        }
        // Setting bit 0x20 makes a letter lowercase, so 'F' becomes 'f' and gives 5 + 10 = 15.
        const int digit = IsAsciiDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10;
        value = value * 16 + static_cast<char32_t>(digit);
    }
    return value;
}

} // namespace

std::string FormatValues(std::string_view format, ValueSpan arguments, std::string_view separator, std::size_t limit) {
    try {
        return FormatValuesWithin(format, arguments, limit);
    } catch (const std::length_error&) {
        // Must come before the general handler, which would otherwise take a passed limit for a
        // pattern that does not fit.
        throw;
    } catch (const std::exception&) {
        std::vector<std::string> texts;
        for (const Value& argument : arguments) {
            texts.push_back(argument.ToString());
        }
        // The failed pattern goes in as an argument, not as the format, so its braces are not
        // parsed again. With the argument texts a and b, "bad {" becomes "bad { [a, b]".
        const ValueList parts{std::string(format), std::string(separator), Join(texts, ", ")};
        return FormatValuesWithin("{0}{1}[{2}]", parts, limit);
    }
}

std::string GetMD5Name(std::string_view name) {
    const std::string digest = Md5(name);
    std::uint32_t number = 0;
    for (std::size_t i = sizeof number; i-- > 0;) {
        // Runs from the fourth byte down to the first, so the first ends up lowest: 01 02 00 00
        // gives 2 * 256 + 1 = 513. The cast keeps bytes above 127 from being sign-extended.
        number = number << 8 | static_cast<std::uint8_t>(digest[i]);
    }
    return std::to_string(number);
}

std::string StringToBytes(std::string_view text) {
    return ToValidUtf8(text);
}

std::string StringToBytes(std::string_view text, int index, int count) {
    // The view points into the temporary from ToUtf16, which lives until this full expression
    // ends. Storing the slice in a variable first would leave it dangling.
    return ToUtf8(Slice<std::u16string_view>(ToUtf16(text), index, count));
}

std::string BytesToString(std::string_view bytes) {
    return ToValidUtf8(bytes);
}

std::string BytesToString(std::string_view bytes, int index, int count) {
    return ToValidUtf8(Slice(bytes, index, count));
}

std::string ToBase64String(std::string_view bytes, bool breakLines) {
    // 57 bytes make 76 characters. A multiple of 3 keeps padding out of every line but the last.
    constexpr std::size_t BytesPerLine = 76 / 4 * 3;
    std::string text;
    // The strict comparison leaves the last line to the return below, without a line break after
    // it: 100 bytes give 76 characters, a break and 60 characters, and exactly 57 give a single
    // line.
    for (; breakLines && bytes.size() > BytesPerLine; bytes.remove_prefix(BytesPerLine)) {
        text += ToBase64(bytes.substr(0, BytesPerLine)) + "\r\n";
    }
    return text + ToBase64(bytes);
}

std::string ToBase64String(std::string_view bytes, int index, int count, bool breakLines) {
    return ToBase64String(Slice(bytes, index, count), breakLines);
}

std::string FromBase64String(std::string_view s) {
    return FromBase64(s);
}

std::string ToBase64hmac(std::string_view strText, std::string_view strKey) {
    return ToBase64(HmacSha1(strKey, strText));
}

std::string EscapeURL(std::string_view s) {
    constexpr std::string_view Reserved = "*@&;:<>=?\"'/\\!#%+$,{}|^[]`";
    std::string escaped;
    for (const char c : s) {
        const auto byte = static_cast<std::uint8_t>(c);
        // Works byte by byte, so "é" in UTF-8 becomes "%C3%A9". The percent sign is reserved too,
        // so text that is already escaped is escaped again: "%20" becomes "%2520".
        if (byte < ' ' || byte > '~' || Reserved.find(c) != std::string_view::npos) {
            escaped += Nimbus::Format("%{0:X2}", byte);
        } else {
            escaped += c;
        }
    }
    return escaped;
}

std::string RegexUnescape(std::string_view text) {
    std::string plain;
    // Runs of "\\u" escapes are UTF-16, so a surrogate pair is read as one.
    std::u16string units;
    const auto flush = [&] {
        plain += ToUtf8(units);
        units.clear();
    };
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] != '\\' || at + 1 == text.size()) {
            // Pending units come earlier in the text, so they must be written before this
            // character to keep the order.
            flush();
            plain += text[at++];
            continue;
        }
        const char letter = text[at + 1];
        const std::size_t digits = letter == 'u' ? 4 : letter == 'x' ? 2 : 0;
        if (digits != 0) {
            const std::optional<char32_t> value = HexAt(text, at + 2, digits);
            if (!value) {
                flush();
                plain += text.substr(at, 2);
                at += 2;
                continue;
            }
            units += static_cast<char16_t>(*value);
            at += 2 + digits;
            continue;
        }
        flush();
        plain += ControlEscape(letter, EscapeDialect::Regex).value_or(letter);
        at += 2;
    }
    flush();
    return plain;
}

} // namespace Nimbus::StringHelper
