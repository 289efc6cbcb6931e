#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace Nimbus {

/// How deep the JSON that this client reads from servers and platform callbacks may nest; theirs nest a few levels.
inline constexpr int MaxJsonDepth = 32;

/// `text` parsed, or a discarded value when it is not JSON or has more than `MaxJsonDepth` objects and arrays inside
/// one another: writing a member nested far deeper back out as text would overrun the stack.
nlohmann::json ParseBoundedJson(std::string_view text);
nlohmann::ordered_json ParseBoundedOrderedJson(std::string_view text);

} // namespace Nimbus
