/*
 * Computes a CRC sixteen bytes at a time, with one table for each place in the stride, and takes
 * the remainder byte by byte. Both ways give the same checksum, so data may be split anywhere if
 * each result is passed on to the next call.
 */
#include "resources/downloads/NBCRC.h"

#include <array>

namespace Nimbus::NBCRC {

namespace {

constexpr std::uint32_t Polynomial = 0x04C11DB7;
constexpr std::size_t Stride = 16;

/// Table n is for a byte that n more bytes follow, so the bytes of a stride are looked up independently.
constexpr auto Tables = [] {
    std::array<std::array<std::uint32_t, 256>, Stride> tables{};
    for (std::uint32_t byte = 0; byte < 256; ++byte) {
        std::uint32_t crc = byte << 24;
        // `crc` isn't reset between tables: each goes eight zero bits further than the one before.
        // For byte 1, table 0 holds the polynomial itself.
        for (auto& table : tables) {
            for (int bit = 0; bit < 8; ++bit) {
                crc = (crc << 1) ^ (crc >> 31 ? Polynomial : 0);
            }
            table[byte] = crc;
        }
    }
    return tables;
}();

} // namespace

std::uint32_t CRC32(std::string_view bytes, std::uint32_t crc) {
    for (; bytes.size() >= Stride; bytes.remove_prefix(Stride)) {
        std::uint32_t next = 0;
#pragma GCC unroll 16
        for (std::size_t i = 0; i < Stride; ++i) {
            // The old checksum meets only the first four bytes, highest byte first; beyond them
            // the shift would wrap below 0.
            const std::uint32_t carried = i < sizeof crc ? crc >> (24 - 8 * i) : 0;
            next ^= Tables[Stride - 1 - i][static_cast<std::uint8_t>(carried ^ static_cast<std::uint8_t>(bytes[i]))];
        }
        crc = next;
    }
    for (const char byte : bytes) {
        crc = Tables[0][(crc >> 24) ^ static_cast<std::uint8_t>(byte)] ^ (crc << 8);
    }
    return crc;
}

} // namespace Nimbus::NBCRC
