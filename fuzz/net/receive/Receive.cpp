#include "base/Format.h"
#include "net/transport/Cipher.h"
#include "net/transport/PacketReader.h"

#include <cstdlib>
#include <random>

using namespace Nimbus;

namespace {

constexpr CipherKey Key{6, 7, 11, 5, 12, 9, 29, 200};

/// The packets and complaints that a stream gives when it arrives enciphered, in chunks of at most `largestChunk`.
std::pair<std::string, std::string> Receive(std::string stream, std::size_t largestChunk, int limit) {
    CEncryptClient(Key).SendEncrypt(stream, static_cast<int>(stream.size()));
    std::string packets;
    std::string complaints;
    PacketReader reader(stream.size(), [&](auto format, auto values) { complaints += FormatValues(format, values); });
    const auto take = [&] {
        const auto batch = reader.ReadPackets(limit);
        for (const auto& packet : batch) {
            if (packet->Head.Length() != std::ssize(packet->Message())) {
                std::abort();
            }
            packets += packet->Head.Bytes() + packet->Message();
        }
        return !batch.empty();
    };

    CEncryptClient cipher(Key);
    std::minstd_rand random(largestChunk);
    for (std::span<char> rest = stream; !rest.empty();) {
        const auto chunk = rest.first(std::min(rest.size(), 1 + random() % largestChunk));
        cipher.RecEncrypt(chunk, static_cast<int>(chunk.size()));
        reader.Append({chunk.data(), chunk.size()});
        rest = rest.subspan(chunk.size());
        take();
    }
    while (take()) {}
    return {packets, complaints};
}

} // namespace

/// How a stream is cut into reads and ticks must make no difference. The first two bytes choose the cuts.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size >= 2) {
        const std::string stream(data + 2, data + size);
        if (Receive(stream, 1 + data[0], data[1]) != Receive(stream, 1 << 20, 64)) {
            std::abort();
        }
    }
    return 0;
}
