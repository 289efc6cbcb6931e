#pragma once

#include <cstdint>

namespace Nimbus {

/// How a download or an unpacking stands.
enum class TransferResult : std::uint8_t { SUCCESS, FAILE, PROCESS, NOTMEMORY };

} // namespace Nimbus
