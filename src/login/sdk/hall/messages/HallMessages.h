#pragma once

#include "base/OrderedMap.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Nimbus {

/// The hall identity that the desktop game hall puts on the command line, as "name=value" arguments.
struct HallArguments {
    std::string openid;
    std::string openkey;
    std::string pfkey;
    /// None when the last "port" was not a decimal number.
    std::optional<std::int64_t> port = 0;
    /// Every argument that had a value, as its name and value, in order.
    std::vector<std::pair<std::string, std::string>> read;
};

/// An argument is cut at every "=", and only the first two pieces count; one without "=" is skipped and a later
/// one of a name replaces an earlier one.
HallArguments ReadHallArguments(std::span<const std::string> arguments);

/// The text of a hall message's member "cmd", empty when it has none; none when the message is not JSON.
std::optional<std::string> HallCommand(std::string_view message);

/// A flat JSON object of the texts, in the map's order; text that is not UTF-8 is mended.
std::string HallMessageText(const OrderedMap<std::string, std::string>& message);

} // namespace Nimbus
