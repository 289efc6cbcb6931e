/*
 * Translates between the hall's texts and C++ values: arguments into an identity, a received
 * message into its command, and a map into a JSON object to send. The functions keep no state
 * between calls.
 */
#include "login/sdk/hall/messages/HallMessages.h"

#include "base/BoundedJson.h"
#include "base/Numbers.h"
#include "base/Text.h"

#include <nlohmann/json.hpp>

namespace Nimbus {

namespace {

// With the library's default handler, `dump` would throw on bytes that are not UTF-8; `replace`
// puts U+FFFD in their place.
std::string JsonString(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace

HallArguments ReadHallArguments(std::span<const std::string> arguments) {
    HallArguments hall;
    for (const std::string& argument : arguments) {
        const std::vector<std::string_view> pieces = Split(argument, '=');
        if (pieces.size() < 2) {
            continue;
        }
        const std::string name(pieces[0]);
        const std::string value(pieces[1]);
        hall.read.emplace_back(name, value);
        if (name == "id") {
            hall.openid = value;
        } else if (name == "key") {
            hall.openkey = value;
        } else if (name == "pfkey") {
            hall.pfkey = value;
        } else if (name == "port") {
            // A later "port" that is not a number also wipes out an earlier good one.
            hall.port = ParseNumber<std::int64_t>(value);
        }
    }
    return hall;
}

std::optional<std::string> HallCommand(std::string_view message) {
    const nlohmann::json parsed = ParseBoundedJson(message);
    if (parsed.is_discarded()) {
        return std::nullopt;
    }
    if (!parsed.is_object() || !parsed.contains("cmd")) {
        return std::string();
    }
    const nlohmann::json& member = parsed["cmd"];
    // A command that is not a string comes back as its JSON text: {"cmd":5} gives "5".
    return member.is_string() ? member.get<std::string>() : member.dump();
}

std::string HallMessageText(const OrderedMap<std::string, std::string>& message) {
    std::string text = "{";
    for (const auto& [key, value] : message) {
        // Only the opening brace is there before the first entry, so a size above 1 means that a
        // comma is due.
        text += (text.size() > 1 ? "," : "") + JsonString(key) + ":" + JsonString(value);
    }
    return text + "}";
}

} // namespace Nimbus
