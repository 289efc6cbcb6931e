#include "base/Text.h"
#include "login/sdk/hall/messages/HallMessages.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

using namespace Nimbus;

namespace {

/// A message that the client writes reads back as the same texts, whatever they hold.
void CheckWritten(const std::string& key, const std::string& value) {
    const std::string text = HallMessageText({{key, value}, {"cmd", value}});
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (!parsed.is_object() || !parsed.contains(key) || parsed[key] != value) {
        std::abort();
    }
    if (HallCommand(text) != value) {
        std::abort();
    }
}

} // namespace

/// The whole input is a message from the hall, which either reads or is dropped. Cut at its first NUL, it also
/// gives a key and a value that the client's own message must carry through unchanged.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::string> command = HallCommand(text);
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (command.has_value() == parsed.is_discarded()) {
        std::abort();
    }
    if (command && parsed.is_object() && parsed.contains("cmd") && parsed["cmd"].is_string() &&
        *command != parsed["cmd"].get<std::string>()) {
        std::abort();
    }
    const std::string valid = ToValidUtf8(text);
    const std::size_t cut = valid.find('\0');
    const std::string key = valid.substr(0, cut);
    if (key != "cmd") {
        CheckWritten(key, cut == std::string::npos ? std::string() : valid.substr(cut + 1));
    }
    return 0;
}
