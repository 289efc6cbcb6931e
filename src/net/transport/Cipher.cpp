/*
 * Enciphers socket bytes in place by XORing them with two key tables and a running position. The
 * key fills the tables, and `Transform` picks the entries by position, separately for sending and
 * receiving. XOR undoes itself, so the same step deciphers, provided that both ends have equal
 * tables and are at the same position. A byte skipped or counted twice therefore garbles what
 * follows.
 */
#include "net/transport/Cipher.h"

#include "base/Format.h"
#include "base/Text.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace Nimbus {

namespace {

constexpr std::size_t PreambleSize = 2;

// Tests the length and the digits before decoding, so the result has exactly `size` bytes and fits
// the key array in `Parse`. The error names the setting but leaves out its text.
std::string ParseSetting(std::string_view name, std::string_view digits, std::size_t size) {
    if (digits.size() != 2 * size || digits.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos) {
        throw std::invalid_argument(Format("the socket {0} must be {1} hexadecimal digits", name, 2 * size));
    }
    return FromHex(digits);
}

// Each entry follows from the one before, modulo 256, and the first is `x` itself. With a = 2, b =
// 1, c = 3 and x = 5 the table starts 5, 58, 133.
void FillTable(std::span<std::uint8_t> table, unsigned a, unsigned b, unsigned c, std::uint8_t x) {
    for (std::uint8_t& entry : table) {
        entry = x;
        x = static_cast<std::uint8_t>((a * x + b) * x + c);
    }
}

/// XORs each byte with its own table entry and with `mask`, sixteen at a time while there are as many.
void XorRun(char* bytes, const std::uint8_t* table, std::uint8_t mask, std::size_t count) {
    using Block [[gnu::vector_size(16)]] = std::uint8_t;
    std::size_t i = 0;
#pragma GCC unroll 4
    // The division rounds down to whole blocks: 37 bytes make two blocks of 16, and the loop below
    // does the last 5.
    for (; i < count / sizeof(Block) * sizeof(Block); i += sizeof(Block)) {
        Block block;
        Block keys;
        // `memcpy` is used because neither the bytes nor the table offset need be aligned for a
        // vector.
        std::memcpy(&block, bytes + i, sizeof block);
        std::memcpy(&keys, table + i, sizeof keys);
        block ^= keys ^ mask;
        std::memcpy(bytes + i, &block, sizeof block);
    }
    for (; i < count; ++i) {
        bytes[i] = static_cast<char>(bytes[i] ^ table[i] ^ mask);
    }
}

} // namespace

CipherSettings CipherSettings::Parse(std::string_view key, std::string_view preamble) {
    CipherSettings settings;
    std::ranges::copy(ParseSetting("cipher key", key, settings.key.size()), settings.key.begin());
    settings.preamble = ParseSetting("preamble", preamble, PreambleSize);
    return settings;
}

CEncryptCode::CEncryptCode(const CipherKey& key) {
    FillTable(first, key[0], key[1], key[2], key[3]);
    FillTable(second, key[4], key[5], key[6], key[7]);
}

void CEncryptClient::Direction::Transform(std::span<char> bytes, int length, bool advance) {
    if (length < 0 || std::cmp_greater(length, bytes.size())) {
        throw std::out_of_range(Format("cannot encipher {0} of {1} bytes", length, bytes.size()));
    }
    // Works on a copy of the position, so that with `advance` false the next call starts from the
    // same place.
    std::uint16_t next = position;
    for (std::span<char> rest = bytes.first(length); !rest.empty();) {
        // The second table's entry stays the same until the first table wraps.
        const std::size_t offset = next % CEncryptCode::TableSize;
        const std::size_t count = std::min(rest.size(), CEncryptCode::TableSize - offset);
        XorRun(rest.data(), &tables.first[offset], tables.second[next / CEncryptCode::TableSize], count);
        // The position has 16 bits and returns to 0 after 65536 bytes, where the key sequence
        // repeats.
        next = static_cast<std::uint16_t>(next + count);
        rest = rest.subspan(count);
    }
    if (advance) {
        position = next;
    }
}

// Only the first `length` bytes change, but the span returned is the whole of `bytes`.
std::span<char> CEncryptClient::SendEncrypt(std::span<char> bytes, int length, bool bMove) {
    m_send.Transform(bytes, length, bMove);
    return bytes;
}

std::span<char> CEncryptClient::RecEncrypt(std::span<char> bytes, int length, bool bMove) {
    m_receive.Transform(bytes, length, bMove);
    return bytes;
}

// XORs the bytes of `code`, lowest first, into the first table of `m_send`, and those of its
// square into the second. A code of 0x01020304 gives entries 0 to 3 the bytes 04, 03, 02, 01. The
// position is kept, and a second call with the same code would undo the first.
void CEncryptClient::ChangeCode(std::uint32_t code) {
    const std::uint32_t square = code * code;
    for (std::size_t i = 0; i < CEncryptCode::TableSize; ++i) {
        const std::size_t shift = 8 * (i % sizeof code);
        m_send.tables.first[i] ^= static_cast<std::uint8_t>(code >> shift);
        m_send.tables.second[i] ^= static_cast<std::uint8_t>(square >> shift);
    }
}

// The arithmetic wraps at 32 bits. The multiplier is odd, so with the other two arguments equal,
// different accounts give different codes. If `idAccount` equals `constant` the product is 0, and
// an `authorize` of 1 gives 128.
std::uint32_t GameCipherCode(std::uint32_t idAccount, std::uint32_t authorize, std::uint32_t constant) {
    constexpr std::uint32_t Multiplier = 0x9e3779b1;
    const std::uint32_t mixed = (idAccount ^ constant) * Multiplier;
    return mixed + std::rotl(authorize, 7);
}

} // namespace Nimbus
