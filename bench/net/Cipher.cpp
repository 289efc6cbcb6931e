#include "net/transport/Cipher.h"
#include "bench/support/Compare.h"

#include <cstring>
#include <vector>

using namespace Nimbus;

int main() {
    constexpr std::size_t size = 4096;
    std::vector<char> bytes(size, 'x');
    std::vector<char> copy(size);
    CEncryptClient cipher({6, 7, 11, 5, 12, 9, 29, 200});
    // A live stream is seldom at the start of a table.
    cipher.RecEncrypt(bytes, 37);

    const auto decipher = Bench::Repeat([&] {
        cipher.RecEncrypt(bytes, static_cast<int>(size));
        benchmark::ClobberMemory();
    });
    const auto copyBytes = Bench::Repeat([&] {
        benchmark::DoNotOptimize(std::memcpy(copy.data(), bytes.data(), bytes.size()));
        benchmark::ClobberMemory();
    });
    Bench::AtMost("net/cipher_over_memcpy", Bench::Ratio(decipher, copyBytes), 8);
}
