#include "net/transport/Cipher.h"
#include "bench/support/Compare.h"

#include <vector>

using namespace Nimbus;

namespace {

constexpr CipherKey Key{6, 7, 11, 5, 12, 9, 29, 200};

/// The same stream written as the plain loop over its bytes, built with the same flags: each byte is XORed with its
/// entry of the first table and with that of the second, one byte at a time.
class ByteLoop {
public:
    void Transform(std::span<char> bytes) {
        // Kept in a local: a member would have to be stored and read again after every byte written, since a char may
        // alias it, and the floor would wait on memory rather than do the work.
        std::uint16_t position = m_position;
        for (char& byte : bytes) {
            const std::size_t first = position % CEncryptCode::TableSize;
            const std::size_t second = position / CEncryptCode::TableSize;
            byte = static_cast<char>(byte ^ m_tables.first[first] ^ m_tables.second[second]);
            ++position;
        }
        m_position = position;
    }

private:
    CEncryptCode m_tables{Key};
    std::uint16_t m_position = 37;
};

} // namespace

int main() {
    constexpr std::size_t size = 4096;
    std::vector<char> bytes(size, 'x');
    CEncryptClient cipher(Key);
    // A live stream is seldom at the start of a table.
    cipher.RecEncrypt(bytes, 37);
    ByteLoop loop;

    const auto decipher = Bench::Repeat([&] {
        cipher.RecEncrypt(bytes, static_cast<int>(size));
        benchmark::ClobberMemory();
    });
    const auto floor = Bench::Repeat([&] {
        benchmark::DoNotOptimize(bytes.data());
        loop.Transform(bytes);
        benchmark::ClobberMemory();
    });
    // Sixteen bytes at a time, it should take at most a quarter of the loop's time.
    Bench::AtMost("net/cipher_over_byte_loop", Bench::Ratio(decipher, floor), 0.25);
}
