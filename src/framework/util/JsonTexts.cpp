/*
 * Flattens the top level of a JSON object into an ordered map from member names to texts, which
 * MemberText then looks up. Nested objects and arrays are not opened: each stays one member whose
 * text is its JSON.
 */
#include "framework/util/JsonTexts.h"

#include "base/BoundedJson.h"

#include <nlohmann/json.hpp>

namespace Nimbus {

namespace {

/// The escapes of a JSON string's special characters, as the reply readers give them back.
std::string Escaped(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '\\':
            escaped += "\\\\";
            break;
        case '"':
            escaped += "\\\"";
            break;
        case '\n':
            escaped += "\\n";
            break;
        case '\r':
            escaped += "\\r";
            break;
        case '\t':
            escaped += "\\t";
            break;
        case '\b':
            escaped += "\\b";
            break;
        case '\f':
            escaped += "\\f";
            break;
        // Other bytes pass unchanged, including those of multi-byte UTF-8 characters.
        default:
            escaped += c;
        }
    }
    return escaped;
}

} // namespace

std::optional<OrderedMap<std::string, std::string>> ReadJsonTexts(std::string_view text) {
    const nlohmann::ordered_json parsed = ParseBoundedOrderedJson(text);
    if (!parsed.is_object()) {
        return std::nullopt;
    }
    OrderedMap<std::string, std::string> members;
    for (const auto& [name, value] : parsed.items()) {
        // The indent of -1 writes compact JSON on one line, so {"a": {"b": 1}} gives "a" the text
        // {"b":1}. The `replace` handler puts a replacement character where a nested string holds
        // invalid UTF-8; the default handler would throw.
        members[name] = value.is_string() ? Escaped(value.get<std::string>())
                                          : value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    return members;
}

std::string MemberText(const OrderedMap<std::string, std::string>& members, const std::string& name) {
    const std::string* found = members.Find(name);
    // A missing member and one holding an empty string look the same here; callers who must tell
    // them apart need Find.
    return found ? *found : std::string();
}

} // namespace Nimbus
