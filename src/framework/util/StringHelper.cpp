#include "framework/util/StringHelper.h"

#include "base/Text.h"
#include "base/crypto/Crypto.h"

#include <stdexcept>

namespace Nimbus::StringHelper {

namespace {

template <class View>
View Slice(View whole, int index, int count) {
    if (index < 0 || count < 0 || std::int64_t{index} + count > std::ssize(whole)) {
        throw std::out_of_range(Nimbus::Format("{0} from {1} on do not fit in {2}", count, index, whole.size()));
    }
    return whole.substr(index, count);
}

} // namespace

std::string FormatValues(std::string_view format, ValueSpan arguments, std::string_view separator) {
    try {
        return Nimbus::FormatValues(format, arguments);
    } catch (const std::exception&) {
        std::vector<std::string> texts;
        for (const Value& argument : arguments) {
            texts.push_back(argument.ToString());
        }
        return Nimbus::Format("{0}{1}[{2}]", format, separator, Join(texts, ", "));
    }
}

std::string GetMD5Name(std::string_view name) {
    const std::string digest = Md5(name);
    std::uint32_t number = 0;
    for (std::size_t i = sizeof number; i-- > 0;) {
        number = number << 8 | static_cast<std::uint8_t>(digest[i]);
    }
    return std::to_string(number);
}

std::string StringToBytes(std::string_view text) {
    return ToValidUtf8(text);
}

std::string StringToBytes(std::string_view text, int index, int count) {
    return ToUtf8(Slice<std::u16string_view>(ToUtf16(text), index, count));
}

std::string BytesToString(std::string_view bytes) {
    return ToValidUtf8(bytes);
}

std::string BytesToString(std::string_view bytes, int index, int count) {
    return ToValidUtf8(Slice(bytes, index, count));
}

std::string ToBase64String(std::string_view bytes, bool breakLines) {
    constexpr std::size_t BytesPerLine = 76 / 4 * 3;
    std::string text;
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
        if (byte < ' ' || byte > '~' || Reserved.find(c) != std::string_view::npos) {
            escaped += Nimbus::Format("%{0:X2}", byte);
        } else {
            escaped += c;
        }
    }
    return escaped;
}

} // namespace Nimbus::StringHelper
