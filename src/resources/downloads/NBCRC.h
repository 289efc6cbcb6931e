#pragma once

#include <cstdint>
#include <string_view>

/// CRC-32/MPEG-2, which is not the CRC of zip files.
namespace Nimbus::NBCRC {

inline constexpr std::uint32_t OfNothing = 0xFFFFFFFF;

/// Pass the result for the bytes before these to go on from there.
std::uint32_t CRC32(std::string_view bytes, std::uint32_t crc = OfNothing);

} // namespace Nimbus::NBCRC
