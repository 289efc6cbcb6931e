/*
 * Converts numbers to and from big-endian bytes on a machine of either byte order.
 */
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <string>

namespace Nimbus {

// The 16-bit number 1005 is 0x03ED and gives the bytes 03 ED.
template <class Number>
std::string ToBigEndian(Number number) {
    auto bytes = std::bit_cast<std::array<char, sizeof(Number)>>(number);
    if constexpr (std::endian::native == std::endian::little) {
        std::reverse(bytes.begin(), bytes.end());
    }
    return {bytes.data(), bytes.size()};
}

/// Reads `sizeof(Number)` bytes.
template <class Number>
Number FromBigEndian(const char* source) {
    std::array<char, sizeof(Number)> bytes;
    // Copying first means that `source` needs no alignment; it must have all the bytes, as nothing
    // here checks.
    std::copy_n(source, bytes.size(), bytes.begin());
    if constexpr (std::endian::native == std::endian::little) {
        std::reverse(bytes.begin(), bytes.end());
    }
    return std::bit_cast<Number>(bytes);
}

} // namespace Nimbus
