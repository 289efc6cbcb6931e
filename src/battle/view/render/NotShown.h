#pragma once

#include "framework/log/Log.h"

#include <cstdint>
#include <string_view>

namespace Vantor {

/// What a presentation that is not built yet would have shown, at debug level.
inline void NotShown(std::string_view what, std::uint32_t fighter, std::uint32_t value = 0) {
    Nimbus::Log::Write(Nimbus::LogLevel::DEBUG, "not shown yet: {0} of {1} ({2})", what, fighter, value);
}

} // namespace Vantor
