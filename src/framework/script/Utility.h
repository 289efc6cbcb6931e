#pragma once

#include <string_view>

namespace Nimbus::Utility {

/// Whether the text could not be written in a script as a bare token.
bool needQuote(std::string_view text);

} // namespace Nimbus::Utility
