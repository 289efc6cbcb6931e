#include "sandbox/server/Connection.h"

#include "base/Format.h"
#include "net/transport/BigEndian.h"
#include "net/transport/NetService.h"

#include <sys/socket.h>

#include <stdexcept>

namespace Nimbus::Sandbox {

namespace {

constexpr std::size_t MaxWholeSize = NetService::MAX_SERVER_PACKET_WHOLE_SIZE;

std::string Frame(std::uint16_t command, std::string_view payload) {
    if (payload.size() > PacketHead::MaxTotalLength - PacketHead::Size) {
        throw std::length_error(Format("packet {0} is too large: {1} bytes", command, payload.size()));
    }
    return PacketHead(false, static_cast<int>(payload.size()), command).Bytes().append(payload);
}

/// `packet` is larger than one piece, so there is a first and a last.
std::string InPieces(std::string_view packet) {
    constexpr std::size_t PieceSize = MaxWholeSize - PacketHead::Size;
    std::string pieces;
    for (; packet.size() > PieceSize; packet.remove_prefix(PieceSize)) {
        pieces += Frame(PacketHead::PieceCommand, packet.substr(0, PieceSize));
    }
    return pieces + Frame(PacketHead::LastPieceCommand, packet);
}

} // namespace

Connection::Connection(int socket, CipherSettings cipher)
    : m_socket(socket, "accept"), m_expectedPreamble(std::move(cipher.preamble)), m_cipher(cipher.key) {}

bool Connection::ReadExactly(std::span<char> bytes) {
    while (!bytes.empty()) {
        const ssize_t count = recv(m_socket.Get(), bytes.data(), bytes.size(), 0);
        if (count > 0) {
            bytes = bytes.subspan(count);
        } else if (count == 0 || errno != EINTR) {
            return false;
        }
    }
    return true;
}

bool Connection::ReadDeciphered(std::span<char> bytes) {
    if (!ReadExactly(bytes)) {
        return false;
    }
    m_cipher.SendEncrypt(bytes, static_cast<int>(bytes.size()));
    return true;
}

std::shared_ptr<NetPacket> Connection::Read() {
    // Only the first call finds a preamble to expect.
    std::string preamble(m_expectedPreamble.size(), '\0');
    if (!ReadExactly(preamble)) {
        return nullptr;
    }
    if (preamble != std::exchange(m_expectedPreamble, {})) {
        throw std::runtime_error("wrong preamble");
    }

    // Never a byte beyond this packet: the next may be under new tables.
    std::string headBytes(PacketHead::Size, '\0');
    if (!ReadDeciphered(headBytes)) {
        return nullptr;
    }
    const PacketHead head = PacketHead::Read(headBytes);
    if (head.Length() < 0 || head.Length() > NetService::MAX_CLIENT_PACKET_SIZE) {
        throw std::runtime_error(Format("a head with the length {0}; do the keys differ?", head.TotalLength()));
    }
    std::string payload(head.Length(), '\0');
    return ReadDeciphered(payload) ? std::make_shared<NetPacket>(head, std::move(payload)) : nullptr;
}

bool Connection::Send(std::uint16_t command, std::string_view payload) {
    std::string bytes = Frame(command, payload);
    if (bytes.size() > MaxWholeSize) {
        bytes = InPieces(bytes);
    }
    const std::scoped_lock lock(m_sendMutex);
    m_cipher.RecEncrypt(bytes, static_cast<int>(bytes.size()));
    return SendAll(m_socket, bytes) == 0;
}

bool Connection::Send(std::uint16_t command, std::uint16_t sub, std::string_view body) {
    return Send(command, ToBigEndian(sub).append(body));
}

void Connection::Close() {
    shutdown(m_socket.Get(), SHUT_RDWR);
}

} // namespace Nimbus::Sandbox
