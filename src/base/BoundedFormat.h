#pragma once

#include "base/Value.h"

#include <string>
#include <string_view>

namespace Nimbus {

/// `FormatValues` for patterns or arguments from outside, whose text may grow past all memory: throws
/// `std::length_error` once the text passes `limit` bytes, without making more of it.
std::string FormatValuesWithin(std::string_view pattern, ValueSpan arguments, std::size_t limit);

} // namespace Nimbus
