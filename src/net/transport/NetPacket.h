#pragma once

#include "base/Value.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Nimbus {

class ByteBuffer;

/// The four bytes before each payload: a flag, 15 bits of total length and 16 bits of command.
struct PacketHead {
    static constexpr int Size = 4;
    static constexpr int MaxTotalLength = 0x7FFF;
    /// The commands of the pieces of a split packet.
    static constexpr std::uint16_t PieceCommand = 1;
    static constexpr std::uint16_t LastPieceCommand = 2;

    std::uint32_t head = 0;
    /// 0 until the game socket has read it from the payload.
    std::uint16_t SCommand = 0;

    PacketHead() = default;
    /// `length` is that of the payload. The word stays 0 if it or the command does not fit.
    PacketHead(bool flag, int length, int command);
    /// From the first four of `bytes`; throws `std::out_of_range` if there are fewer.
    static PacketHead Read(std::string_view bytes);

    std::uint16_t Command() const { return static_cast<std::uint16_t>(head); }
    int TotalLength() const { return static_cast<int>(head >> 16) & MaxTotalLength; }
    /// The size of the payload; negative in a malformed head.
    int Length() const { return TotalLength() - Size; }
    std::string Bytes() const;
};

/// A head and its payload. The transport and whoever keeps it past dispatch share it.
class NetPacket final : public Shared {
public:
    PacketHead Head;
    /// For callers; the transport never reads it.
    Value ClientParm;

    NetPacket(PacketHead head, std::string message);
    NetPacket(const NetPacket&) = delete;
    NetPacket& operator=(const NetPacket&) = delete;
    ~NetPacket() override;

    const std::string& Message() const { return *m_message; }
    /// A reader over the payload, always the same one. Dispatch disposes it when the handler returns.
    ByteBuffer& Bytes();

private:
    std::shared_ptr<std::string> m_message;
    std::shared_ptr<ByteBuffer> m_bytes;
};

} // namespace Nimbus
