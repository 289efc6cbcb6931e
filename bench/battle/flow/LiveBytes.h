#pragma once

#include <cstdint>

namespace Nimbus::Bench {

/// Bytes that this thread took with `new` and has not given back, whatever allocator lies below.
std::int64_t LiveBytes();

} // namespace Nimbus::Bench
