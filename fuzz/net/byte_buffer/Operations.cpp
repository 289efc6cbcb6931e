/*
 * Plays a run of calls, chosen by the input, on two buffers, one standing alone and one belonging
 * to a packet. Each turn picks a buffer and lets Operate make one call on it; a std::exception
 * ends only that call. The buffers last for the whole input, so later calls meet the indexes and
 * marks that earlier ones left.
 */
#include "net/transport/ByteBuffer.h"
#include "net/transport/NetPacket.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <functional>

using namespace Nimbus;

namespace {

constexpr int LargestCapacity = 1 << 20;

using Input = FuzzedDataProvider;

/// Mostly near the buffer's size, sometimes anything.
int Index(Input& input) {
    // The short branch gives -128 to 127, so negative indexes come up in both.
    return input.ConsumeBool() ? input.ConsumeIntegral<int>() : input.ConsumeIntegral<std::int8_t>();
}

void Operate(ByteBuffer& buffer, Input& input) {
    // The arguments are drawn before the call is chosen, whether or not it uses them.
    const int first = Index(input);
    const int second = Index(input);
    std::string bytes = input.ConsumeRandomLengthString(64);
    const std::function<void()> operations[] = {
        [&] { buffer.writeByte(static_cast<std::uint8_t>(first)); },
        [&] { buffer.WriteLong(first); },
        [&] { buffer.writeString(bytes); },
        [&] { buffer.writeBytes(bytes, first, second); },
        [&] { buffer.write(&buffer); },
        [&] { buffer.readByte(); },
        [&] { buffer.readShort(); },
        [&] { buffer.readDouble(); },
        [&] { buffer.readString(); },
        [&] { buffer.readBytes(first, second); },
        [&] { buffer.readBytes(first); },
        [&] { buffer.readBytes(); },
        [&] { buffer.ReadBytes(bytes, first, second); },
        [&] { buffer.SetReaderIndex(first); },
        [&] { buffer.MarkReaderIndex(); },
        [&] { buffer.ResetReaderIndex(); },
        [&] { buffer.MarkWriterIndex(); },
        [&] { buffer.ResetWriterIndex(); },
        [&] { buffer.DiscardReadBytes(); },
        [&] { buffer.ReadableBytes(); },
        [&] { buffer.ToArray(); },
        [&] { buffer.Dispose(); },
    };
    // The remainder keeps the choice inside the table: with 22 entries, byte 25 picks entry 3,
    // counted from zero, which is writeBytes.
    operations[input.ConsumeIntegral<std::uint8_t>() % std::size(operations)]();
}

} // namespace

/// Any sequence of calls that a script can make ends in results or exceptions, and leaves the payload's size alone.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input input(data, size);
    NetPacket packet({}, input.ConsumeRandomLengthString(256));
    const std::size_t payloadSize = packet.Message().size();
    ByteBuffer written(input.ConsumeIntegral<std::uint8_t>());
    // This ends because ConsumeBool takes a byte each turn.
    while (input.remaining_bytes() > 0) {
        ByteBuffer& buffer = input.ConsumeBool() ? written : packet.Bytes();
        try {
            Operate(buffer, input);
            // Growth past the limit ends the run for both buffers; the payload check below still
            // follows.
            if (buffer.GetCapacity() > LargestCapacity) {
                break;
            }
        } catch (const std::exception&) {
            // A script would catch it too.
        }
    }
    if (packet.Message().size() != payloadSize) {
        std::abort();
    }
    return 0;
}
