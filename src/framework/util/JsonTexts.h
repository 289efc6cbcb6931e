#pragma once

#include "base/OrderedMap.h"

#include <optional>
#include <string>
#include <string_view>

namespace Nimbus {

/// The members of a JSON object as texts, as the account services' replies are read: a string without its quotes
/// and with its escapes written back ("\\\"", "\\n" and the like), any other value as its JSON text, so that 0 and
/// "0" read alike. None when the text is not a JSON object.
std::optional<OrderedMap<std::string, std::string>> ReadJsonTexts(std::string_view text);

/// The member's text, or empty when it is missing.
std::string MemberText(const OrderedMap<std::string, std::string>& members, const std::string& name);

} // namespace Nimbus
