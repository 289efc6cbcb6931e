#pragma once

#include "net/transport/NetPacket.h"

#include <functional>
#include <optional>
#include <vector>

namespace Nimbus {

/// Cuts a plain byte stream into packets and puts split packets together again. What is malformed is reported and
/// skipped. Each connection owns one.
class PacketReader {
public:
    using Report = std::function<void(std::string_view format, ValueSpan arguments)>;

    PacketReader(std::size_t capacity, Report report);

    std::size_t Room() const { return m_capacity - m_bytes.size(); }
    /// The bytes not yet cut into packets.
    std::string_view Unread() const { return m_bytes; }
    /// Whether the next packet, or a malformed head, can be read without another byte.
    bool IsNextWhole() const;
    /// Throws `std::length_error` if there is no room.
    void Append(std::string_view bytes);
    /// At most `limit` whole packets, or ten if that is not positive. The rest waits for the next call.
    std::vector<std::shared_ptr<NetPacket>> ReadPackets(int limit);
    /// Forgets the unread bytes and a half-received split packet.
    void Clear();

private:
    /// Gives the packet that the piece completes, if any.
    std::shared_ptr<NetPacket> MergePiece(std::uint16_t command, std::string_view piece);
    void BeginSplit(std::string_view piece);
    void DropSplit(std::string_view format, ValueList arguments);

    std::size_t m_capacity;
    Report m_report;
    std::string m_bytes;
    std::optional<PacketHead> m_splitHead;
    std::string m_splitPayload;
};

} // namespace Nimbus
