#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Nimbus {

/// The non-empty lines, whether they end with CR LF or LF.
std::vector<std::string> SplitLines(std::string_view text);

} // namespace Nimbus
