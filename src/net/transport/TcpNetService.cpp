/*
 * Runs a packet connection over TCP, enciphered if asked. A start resolves the host, opens a
 * `Socket` and returns; the socket's thread only posts an action, in which `CompleteConnect`
 * finishes the connect and raises "connect". A new start or a stop raises `m_attempt`, by which a
 * late completion is known to be stale. From then on `ReceiveData` reads, deciphers and appends to
 * the reader, while `SendData` enciphers head and payload as one block and writes it. A connection
 * lost on either path ends in `Lose`, which drops the socket before it raises "close".
 */
#include "net/transport/TcpNetService.h"

#include "base/Text.h"
#include "net/transport/Socket.h"

#include <system_error>

namespace Nimbus {

namespace {

std::string ErrorText(int error) {
    return std::generic_category().message(error);
}

} // namespace

TcpNetService::~TcpNetService() {
    // Listeners may be gone by now, so this stop writes no line.
    NetService::StopService();
}

bool TcpNetService::StartService(const std::string& address, int port) {
    m_ip = address;
    m_port = port;
    if (!NetService::StartService(address, port)) {
        return false;
    }
    ++m_attempt;
    m_peerEnded = false;
    m_lastSeenWhole = Clock::Steady();
    if (!m_post) {
        return FailStart("the socket has no queue to the main thread");
    }
    // Checked now, so that `EncryptClient` does not throw later in the posted completion.
    if (m_bEncrypt && !HasCipherSettings()) {
        return FailStart("the socket has no cipher key");
    }
    // The cast in `BeginConnect` would otherwise turn 65616 into port 80.
    if (!std::in_range<std::uint16_t>(port)) {
        return FailStart("invalid port " + std::to_string(port));
    }
    return BeginConnect();
}

bool TcpNetService::BeginConnect() {
    const auto remote = EndPoint::Resolve(m_ip, static_cast<std::uint16_t>(m_port));
    if (!remote) {
        // The address comes from the login server, and may be any length.
        constexpr std::size_t ShownBytes = 64;
        Log("[ERROR] 连接地址{0}", {LogHead(m_ip, ShownBytes)});
        signals().error().Dispatch(NetErrorType::DNS, m_ip);
        return false;
    }
    Log("[INFO]: ConnectAsync IP:{0} Port:{1} AddressFamily:{2}", {remote->Address(), m_port, remote->FamilyName()});
    const Action complete(this, [this, attempt = m_attempt] { CompleteConnect(attempt); });
    try {
        m_socket = std::make_unique<Socket>(*remote, SOCKET_SEND_BUFFER_SIZE, SOCKET_RECV_BUFFER_SIZE,
                                            [post = m_post, complete] { post(complete); });
    } catch (const std::system_error& error) {
        return FailStart(error.what());
    }
    Log("Socket: {0} StartService", {m_name});
    return true;
}

bool TcpNetService::FailStart(std::string text) {
    // Stopped first, so an error listener finds the service idle and may start it again.
    StopService();
    signals().error().Dispatch(NetErrorType::Other, std::move(text) + " ");
    return false;
}

void TcpNetService::CompleteConnect(std::uint64_t attempt) {
    // Start number 5 followed by a stop leaves 6, so the completion that carries 5 does nothing.
    if (attempt != m_attempt || !m_socket) {
        return;
    }
    if (const int error = m_socket->FinishConnect()) {
        StopService();
        const SocketError known = SocketError::FromErrno(error);
        signals().error().Dispatch(known.code, std::string(known.name));
        return;
    }
    OnConnectSucess();
    // A "close" listener may have started afresh.
    if (attempt == m_attempt) {
        signals().connect().Dispatch();
    }
}

void TcpNetService::OnConnectSucess() {
    if (!m_bEncrypt) {
        return;
    }
    if (!IsRunning()) {
        signals().close().Dispatch();
        Log("[ERROR]: SendData() is called while net service is not running. Packet cmd = Encrypt");
        return;
    }
    // Both streams restart at position 0 for each connection. The preamble goes out unenciphered
    // and so does not move the send position.
    EncryptClient().Init();
    if (const int error = Write(Preamble())) {
        Log("[ERROR]: Socket error when calling Send() with exception. {0}", {ErrorText(error)});
    }
}

bool TcpNetService::StopService() {
    Log("Socket: {0} StopService", {m_name});
    ++m_attempt;
    return NetService::StopService();
}

void TcpNetService::ReceiveData() {
    if (!IsRunning()) {
        Log("[ERROR]: ReceiveData() is called while net service is not running. ");
        return;
    }
    if (m_peerEnded) {
        CloseAtEnd();
        return;
    }
    // Reads only when a full buffer would fit, because bytes once taken and deciphered cannot be
    // put back and `Append` throws without room.
    if (Reader().Room() < m_readBuffer.size()) {
        return;
    }
    std::span<char> bytes = m_readBuffer;
    if (const int error = m_socket->Receive(bytes, m_peerEnded)) {
        Log("[ERROR] {0} Error code: {1}.", {ErrorText(error), SocketError::FromErrno(error).code});
        Lose();
        return;
    }
    if (m_peerEnded) {
        CloseAtEnd();
        return;
    }
    if (!bytes.empty()) {
        if (m_bEncrypt) {
            EncryptClient().RecEncrypt(bytes, static_cast<int>(bytes.size()));
        }
        Reader().Append({bytes.data(), bytes.size()});
    }
    CloseIfStalled();
}

void TcpNetService::CloseAtEnd() {
    // Whole packets are handed out before the close: with 100 waiting, two ticks dispatch 64 and
    // 36, and the third closes.
    if (Reader().IsNextWhole()) {
        return;
    }
    LogLoss("[ERROR]: Socket: {0} closed by the server, {1} bytes of a packet unread",
            {m_name, Reader().Unread().size()});
    Lose();
}

void TcpNetService::CloseIfStalled() {
    const std::string_view unread = Reader().Unread();
    const Clock::Duration now = Clock::Steady();
    // The clock restarts when nothing is pending or the next packet is complete, so it measures
    // how long one packet has been unfinished.
    if (unread.empty() || Reader().IsNextWhole()) {
        m_lastSeenWhole = now;
        return;
    }
    // The wait is for the whole packet: a server that sends a byte now and then must not hold it open.
    if (now - m_lastSeenWhole < StallTimeout) {
        return;
    }
    if (unread.size() < PacketHead::Size) {
        LogLoss("[ERROR]: Socket: {0} closed: a head was not whole after {1} s, at {2} bytes",
                {m_name, StallTimeout.count(), unread.size()});
    } else {
        const PacketHead head = PacketHead::Read(unread);
        LogLoss("[ERROR]: Socket: {0} closed: cmd: {1}, total length: {2} was not whole after {3} s, at {4} bytes",
                {m_name, head.Command(), head.TotalLength(), StallTimeout.count(), unread.size()});
    }
    Lose();
}

void TcpNetService::Lose() {
    // Dropped before the signal, so a listener sees `IsRunning` false and can start afresh.
    m_socket.reset();
    signals().close().Dispatch();
}

bool TcpNetService::SendData(const NetPacket* packet, const InterruptCallback& interrupt) {
    const int command = packet ? packet->Head.Command() : 0;
    if (!IsRunning()) {
        signals().close().Dispatch();
        Log("[ERROR]: SendData() is called while net service is not running. Packet cmd = {0} ", {command});
        interrupt(m_name);
        return false;
    }
    // A mismatch would make the receiver cut the stream at the wrong place. A head left at 0 has
    // length -4 and is refused here too.
    if (!packet || packet->Head.Length() != std::ssize(packet->Message())) {
        Log("[ERROR]: SendData() is called with invalid packet. ");
        return false;
    }

    std::string block = packet->Head.Bytes() + packet->Message();
    if (m_bEncrypt) {
        // `block` is a copy, so the packet itself stays plain. The send position moves even if the
        // write fails, but then the socket is dropped and the next connect resets the cipher.
        EncryptClient().SendEncrypt(block, static_cast<int>(block.size()));
    }
    if (const int error = Write(block)) {
        Log("[ERROR]: Socket error when calling Send() with exception. {0}", {ErrorText(error)});
        interrupt(m_name);
        return false;
    }
    Log("send encrypt:{0}, Socket: {1}, cmd: {2}, len: {3}", {m_bEncrypt, m_name, command, block.size()});
    return true;
}

int TcpNetService::Write(std::string_view bytes) {
    const int error = m_socket->Send(bytes);
    if (error != 0) {
        Lose();
    }
    return error;
}

} // namespace Nimbus
