/*
 * Collects plain bytes in one buffer and cuts them into packets by the total length in each head.
 * `Append` adds at the end, while `ReadPackets` takes whole packets from the front and leaves an
 * incomplete one for the next call. Packets with a piece command go to `MergePiece`, which holds
 * one split packet at a time: the first piece starts with the real head, later ones add payload,
 * and the last must complete it exactly. A split survives between calls until it is completed,
 * dropped or cleared.
 */
#include "net/transport/PacketReader.h"

#include <stdexcept>
#include <utility>

namespace Nimbus {

namespace {

constexpr int DefaultLimit = 10;
constexpr std::string_view WrongPieceSize =
    "[ERROR] mergeSplitPackets error, cmd:{0}, real size:{1}, recv size:{2}, comming size:{3}";

} // namespace

PacketReader::PacketReader(std::size_t capacity, Report report) : m_capacity(capacity), m_report(std::move(report)) {
    m_bytes.reserve(capacity);
}

void PacketReader::Append(std::string_view bytes) {
    if (bytes.size() > Room()) {
        throw std::length_error("the receive accumulator is full");
    }
    m_bytes += bytes;
}

void PacketReader::Clear() {
    m_bytes.clear();
    m_splitHead.reset();
}

bool PacketReader::IsNextWhole() const {
    if (m_bytes.size() < PacketHead::Size) {
        return false;
    }
    const PacketHead head = PacketHead::Read(m_bytes);
    // A malformed head counts as whole, since `ReadPackets` can skip it without more bytes.
    return head.Length() < 0 || head.TotalLength() <= std::ssize(m_bytes);
}

std::vector<std::shared_ptr<NetPacket>> PacketReader::ReadPackets(int limit) {
    std::vector<std::shared_ptr<NetPacket>> packets;
    std::size_t position = 0;
    // A report may end in `Clear`, so the size is read afresh on every turn.
    while (std::ssize(packets) < (limit > 0 ? limit : DefaultLimit) && position + PacketHead::Size <= m_bytes.size()) {
        const std::string_view rest = std::string_view(m_bytes).substr(position);
        const PacketHead head = PacketHead::Read(rest);
        if (head.Length() < 0) {
            // A total length of 2 gives a payload of -2, which does not tell where the packet
            // ends, so only the head is skipped.
            position += PacketHead::Size;
            m_report("[ERROR] invalid packet head, cmd:{0}, total length:{1}",
                     ValueList{head.Command(), head.TotalLength()});
            continue;
        }
        if (head.TotalLength() > std::ssize(rest)) {
            break;
        }
        // Moved on before the merge, so a dropped piece is consumed as well.
        position += head.TotalLength();
        const std::string_view payload = rest.substr(PacketHead::Size, head.Length());
        if (head.Command() != PacketHead::PieceCommand && head.Command() != PacketHead::LastPieceCommand) {
            packets.push_back(std::make_shared<NetPacket>(head, std::string(payload)));
        } else if (auto whole = MergePiece(head.Command(), payload)) {
            packets.push_back(std::move(whole));
        }
    }
    m_bytes.erase(0, position);
    return packets;
}

std::shared_ptr<NetPacket> PacketReader::MergePiece(std::uint16_t command, std::string_view piece) {
    const bool isLast = command == PacketHead::LastPieceCommand;
    if (!m_splitHead) {
        if (isLast) {
            DropSplit("[ERROR] mergeSplitPackets error, last piece without a first, comming size:{0}", {piece.size()});
        } else {
            BeginSplit(piece);
        }
        return nullptr;
    }

    // Only the last piece may fill the packet, and it must.
    const std::size_t missing = m_splitHead->Length() - m_splitPayload.size();
    // With 100 bytes promised and 60 held, 40 are missing: a last piece must have exactly 40, an
    // earlier one at most 39.
    if (isLast ? piece.size() != missing : piece.size() >= missing) {
        DropSplit(WrongPieceSize, {m_splitHead->Command(), m_splitHead->Length(), m_splitPayload.size(), piece.size()});
        return nullptr;
    }
    m_splitPayload += piece;
    if (!isLast) {
        return nullptr;
    }
    return std::make_shared<NetPacket>(*std::exchange(m_splitHead, std::nullopt), std::move(m_splitPayload));
}

void PacketReader::BeginSplit(std::string_view piece) {
    if (piece.size() < PacketHead::Size) {
        DropSplit("[ERROR] mergeSplitPackets error, first piece without a head, comming size:{0}", {piece.size()});
        return;
    }
    const PacketHead head = PacketHead::Read(piece);
    piece.remove_prefix(PacketHead::Size);
    // A negative length is caught here too, because the size of the piece is at least 0.
    if (std::ssize(piece) > head.Length()) {
        DropSplit(WrongPieceSize, {head.Command(), head.Length(), 0, piece.size()});
        return;
    }
    m_splitHead = head;
    m_splitPayload.reserve(head.Length());
    m_splitPayload = piece;
}

void PacketReader::DropSplit(std::string_view format, ValueList arguments) {
    // The payload may stay behind, as `BeginSplit` overwrites it.
    m_splitHead.reset();
    m_report(format, arguments);
}

} // namespace Nimbus
