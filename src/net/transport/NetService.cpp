/*
 * Drives one connection in steps: `Tick` lets the derived class read bytes into the packet reader,
 * then cuts whole packets from it and raises a signal for each. Sending goes the other way, from a
 * command and payload through a size check and a `NetPacket` to the derived `SendData`. A stop
 * clears the reader and destroys the socket but keeps the cipher and the preamble for the next
 * start. Failures that lose data pass through `LogLoss`, which feeds both the loss delegate and
 * the ordinary log.
 */
#include "net/transport/NetService.h"

#include "base/Format.h"
#include "net/transport/Socket.h"

#include <stdexcept>
#include <utility>

namespace Nimbus {

namespace {

constexpr int PacketsPerTick = 64;

} // namespace

NetService::NetService()
    : m_signals(std::make_shared<SocketSignalSet>()),
      m_reader(NET_DATA_BUFFER_SIZE, [this](std::string_view format, ValueSpan arguments) {
          // A malformed frame loses data, so it reaches the client's log, not only the transport's.
          LogLoss(std::string(format), {arguments.begin(), arguments.end()});
      }) {}

NetService::~NetService() = default;

bool NetService::IsRunning() const {
    return ServiceState == ENetServiceState::Running && m_socket && m_socket->IsConnected();
}

bool NetService::StartService(const std::string& /*address*/, int /*port*/) {
    if (IsRunning()) {
        signals().error().Dispatch(NetErrorType::Runing, "this.ServiceState != ENetServiceState.Running");
        return false;
    }
    // Naming the class bypasses an override of `StopService`, so a start only drops the old socket
    // and the unread bytes.
    NetService::StopService();
    ServiceState = ENetServiceState::Running;
    return true;
}

bool NetService::StopService() {
    ServiceState = ENetServiceState::Stop;
    m_reader.Clear();
    m_socket.reset();
    return true;
}

bool NetService::SendPacket(int command, std::string_view payload, const InterruptCallback& interrupt) {
    if (!std::in_range<std::uint16_t>(command) || std::ssize(payload) > MAX_CLIENT_PACKET_SIZE) {
        LogLoss("[ERROR]: SendPacket() refuses cmd: {0}, size: {1}", {command, payload.size()});
        return false;
    }
    const NetPacket packet(PacketHead(false, static_cast<int>(payload.size()), command), std::string(payload));
    return SendData(&packet, interrupt);
}

void NetService::Tick() {
    if (!IsRunning()) {
        return;
    }
    ReceiveData();
    // The whole batch is cut before the first handler runs, so a handler that stops the service
    // does not recall the packets after it.
    for (const auto& packet : m_reader.ReadPackets(PacketsPerTick)) {
        Dispatch(packet);
    }
}

void NetService::ReadPacketsFromNetData(std::string_view data) {
    while (data.size() >= PacketHead::Size) {
        const PacketHead head = PacketHead::Read(data);
        if (head.Length() < 0) {
            LogLoss("[ERROR] invalid packet head in recorded data, cmd:{0}, total length:{1}",
                    {head.Command(), head.TotalLength()});
            return;
        }
        if (head.TotalLength() > std::ssize(data)) {
            return;
        }
        Dispatch(std::make_shared<NetPacket>(head, std::string(data.substr(PacketHead::Size, head.Length()))));
        // The total length is at least 4 here, so every turn makes progress.
        data.remove_prefix(head.TotalLength());
    }
}

void NetService::Dispatch(const std::shared_ptr<NetPacket>& packet) {
    // One failing handler must not cost the rest of the batch its dispatch.
    try {
        signals().socketData().Dispatch(packet);
    } catch (const std::exception& error) {
        const PacketHead& head = packet->Head;
        LogLoss("[ERROR] the handler of {0}_{1} failed: {2}", {head.Command(), head.SCommand, error.what()});
    }
}

void NetService::SetCipherSettings(const CipherSettings& settings) {
    m_cipher.emplace(settings.key);
    m_preamble = settings.preamble;
}

CEncryptClient& NetService::EncryptClient() {
    if (!m_cipher) {
        throw std::logic_error("the socket has no cipher key");
    }
    return *m_cipher;
}

void NetService::ChangeEncryptCode(std::uint32_t code) {
    if (m_bEncrypt) {
        EncryptClient().ChangeCode(code);
    }
}

void NetService::Log(std::string format, ValueList arguments) {
    OnLog.Dispatch(std::move(format), std::move(arguments));
}

void NetService::LogLoss(std::string format, ValueList arguments) {
    // The text is formatted first, since the next line moves the pattern and the arguments away.
    OnPacketLost(FormatValues(format, arguments));
    Log(std::move(format), std::move(arguments));
}

} // namespace Nimbus
