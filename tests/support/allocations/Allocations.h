#pragma once

#include <cstddef>

namespace Nimbus {

/// How often this thread has called `operator new`. Linking this replaces the program's `new` and `delete`.
std::size_t AllocationCount();

} // namespace Nimbus
