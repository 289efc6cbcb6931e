#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Nimbus {

/// The generator of each of the two tables: a, b, c and the start value.
using CipherKey = std::array<std::uint8_t, 8>;

/// What client and server agree on beforehand. Never to be logged.
struct CipherSettings {
    CipherKey key{};
    /// Two bytes that open each connection in the clear, from client to server only.
    std::string preamble;

    /// From 16 and 4 hexadecimal digits. Throws `std::invalid_argument`, which names the setting but not its value.
    static CipherSettings Parse(std::string_view key, std::string_view preamble);
};

/// The key tables of one direction.
struct CEncryptCode {
    static constexpr std::size_t TableSize = 256;

    std::array<std::uint8_t, TableSize> first;
    std::array<std::uint8_t, TableSize> second;

    explicit CEncryptCode(const CipherKey& key);
};

/// The stream cipher of one connection. It is weak, but it is what the server speaks. The same call enciphers and
/// deciphers; a `length` outside `bytes` throws `std::out_of_range` before anything changes.
class CEncryptClient {
public:
    explicit CEncryptClient(const CipherKey& key) : m_key(key), m_send(key), m_receive(key) {}

    /// Back to the first tables and to the start of both streams.
    void Init() { *this = CEncryptClient(m_key); }

    /// Without `bMove` the call only looks ahead.
    std::span<char> SendEncrypt(std::span<char> bytes, int length, bool bMove = true);
    std::span<char> RecEncrypt(std::span<char> bytes, int length, bool bMove = true);

    /// Mixes `code` into the send tables, on top of earlier codes. The positions stay.
    void ChangeCode(std::uint32_t code);

private:
    struct Direction {
        CEncryptCode tables;
        /// The low byte is the position in the first table, the high byte that in the second.
        std::uint16_t position = 0;

        explicit Direction(const CipherKey& key) : tables(key) {}
        void Transform(std::span<char> bytes, int length, bool advance);
    };

    CipherKey m_key;
    Direction m_send;
    Direction m_receive;
};

/// The code that both ends mix into the game socket's cipher once the login server has let the account in. All in
/// wrapping unsigned 32-bit arithmetic, so that the server computes the same.
std::uint32_t GameCipherCode(std::uint32_t idAccount, std::uint32_t authorize, std::uint32_t constant);

} // namespace Nimbus
