/*
 * Packs the head of a packet into one big-endian word and back, and hands out a single reader over
 * the payload, made on first demand and linked to its packet until that packet dies.
 */
#include "net/transport/NetPacket.h"

#include "net/transport/BigEndian.h"
#include "net/transport/ByteBuffer.h"

#include <stdexcept>
#include <utility>

namespace Nimbus {

PacketHead::PacketHead(bool flag, int length, int command) {
    if (std::in_range<std::uint16_t>(command) && length >= 0 && length <= MaxTotalLength - Size) {
        // Command 5 with ten payload bytes gives 14 << 16 | 5, or 0x000E0005; the length limit
        // keeps bit 31 free for the flag.
        head = std::uint32_t{flag} << 31 | static_cast<std::uint32_t>((length + Size) << 16 | command);
    }
}

PacketHead PacketHead::Read(std::string_view bytes) {
    if (bytes.size() < Size) {
        throw std::out_of_range("a packet head has four bytes");
    }
    PacketHead result;
    result.head = FromBigEndian<std::uint32_t>(bytes.data());
    return result;
}

std::string PacketHead::Bytes() const {
    return ToBigEndian(head);
}

NetPacket::NetPacket(PacketHead head, std::string message)
    : Head(head), m_message(std::make_shared<std::string>(std::move(message))) {}

NetPacket::~NetPacket() {
    // A script may keep the buffer for longer.
    if (m_bytes) {
        // Otherwise the survivor would point at a destroyed packet.
        m_bytes->m_target = nullptr;
    }
}

ByteBuffer& NetPacket::Bytes() {
    if (!m_bytes) {
        m_bytes = std::make_shared<ByteBuffer>(m_message);
        m_bytes->m_target = this;
    }
    return *m_bytes;
}

} // namespace Nimbus
