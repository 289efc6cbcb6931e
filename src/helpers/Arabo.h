#pragma once

#include <string_view>

namespace Nimbus::Arabo {

/// Whether the text holds anything but digits, cased letters, symbols and punctuation. A blank counts too.
bool CheckLanMatch(std::string_view value);

} // namespace Nimbus::Arabo
