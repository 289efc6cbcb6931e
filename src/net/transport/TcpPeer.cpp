/*
 * Hands each packet that the socket's data signal raises to the handler mapped to its key. The
 * derived class makes the key in `ProcessPacket`, from the command alone or with a sub-command,
 * and `Deliver` then looks it up, logs and calls.
 */
#include "net/transport/TcpPeer.h"

#include "base/ScopeExit.h"
#include "net/transport/BigEndian.h"

namespace Nimbus {

namespace {

NetPacket& Required(const std::shared_ptr<NetPacket>& packet) {
    if (!packet) {
        throw std::invalid_argument("ProcessPacket needs a packet");
    }
    return *packet;
}

} // namespace

std::string PacketPeer::Key::ToString() const {
    return sub ? std::to_string(command) + "_" + std::to_string(*sub) : std::to_string(command);
}

PacketPeer::PacketPeer(std::string name) : TcpNetService(std::move(name)) {
    signals().socketData().AddListener({this, &PacketPeer::ProcessPacket});
}

void PacketPeer::Deliver(const Key& key, const std::shared_ptr<NetPacket>& packet, const char* logFormat) {
    const auto found = m_handlers.find(key);
    if (found == m_handlers.end()) {
        Log("recv socket:{0}, cmd: {1}, 未绑定", {Name(), key.ToString()});
        return;
    }
    Log(logFormat, {Name(), key.ToString()});
    // Empties the packet's buffer on the way out, also when the handler throws.
    const ScopeExit dispose([&bytes = packet->Bytes()] { bytes.Dispose(); });
    found->second(packet);
}

void TcpPeer::ProcessPacket(const std::shared_ptr<NetPacket>& packet) {
    Deliver({Required(packet).Head.Command()}, packet);
}

void TcpPeer1::ProcessPacket(const std::shared_ptr<NetPacket>& packet) {
    PacketHead& head = Required(packet).Head;
    // A handler for the whole command goes first. The sub-command must stay unread for it, as
    // reading moves the buffer on.
    if (IsMapped({head.Command()})) {
        Deliver({head.Command()}, packet, "recv socket:{0} cmd: {1}");
        return;
    }
    head.SCommand = packet->Bytes().readUShort();
    Deliver({head.Command(), head.SCommand}, packet);
}

bool TcpPeer1::SendPacket1(int main, std::uint16_t sub, std::string_view body, const InterruptCallback& interrupt) {
    // The sub-command goes ahead of the body, high byte first: 258 is sent as 1, 2.
    return SendPacket(main, ToBigEndian(sub).append(body), interrupt);
}

} // namespace Nimbus
