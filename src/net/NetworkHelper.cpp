/*
 * Sets up, connects, polls and shuts down three sockets, and gives the rest of the client one
 * place to send from. All functions share the `Network` singleton, which holds the sockets and the
 * ports. The ports come first, since logging goes through them; then `Init` prepares the sockets,
 * `ConnectServer` starts one, and `Tick` must keep running to poll them. Sends take one of two
 * paths: a raw body under a command alone, or a protobuf message under a command and sub-command.
 */
#include "net/NetworkHelper.h"

#include "net/GameClient.h"
#include "net/Protocol.h"
#include "net/messages/MessageText.h"
#include "net/messages/ProtoBufHelper.h"

namespace Nimbus {

namespace {

// The sockets are shared pointers because a script may hold one beyond the life of this struct.
struct Network : NBSingleton<Network> {
    NetworkPorts ports;
    std::shared_ptr<TcpPeer1> game = std::make_shared<TcpPeer1>("Game");
    std::shared_ptr<TcpPeer> update = std::make_shared<TcpPeer>("Update");
    std::shared_ptr<TcpPeer> login = std::make_shared<TcpPeer>("Login");

    /// In the order of polling.
    std::array<std::shared_ptr<TcpNetService>, 3> Sockets() const { return {update, login, game}; }
};

NetworkLog& LogPort() {
    return *NetworkHelper::Ports().log;
}

void ForwardTransportLine(std::string format, ValueList arguments) {
    LogPort().OnRemoteFileLog(format, arguments);
}

// Logs the command with sub-command 0, as a raw body has none. Only `info` reaches the log, not
// the body.
void SendRaw(TcpNetService& socket, int command, const ByteBuffer& body, const InterruptCallback& interrupt,
             std::string_view info) {
    NetworkHelper::LogSendMessage(socket.Name(), command, 0, info);
    socket.SendPacket(command, body.ToArray(), interrupt);
}

} // namespace

TcpPeer1& NetworkHelper::GameSocket() {
    return *Network::instance().game;
}

TcpPeer& NetworkHelper::UpdateSocket() {
    return *Network::instance().update;
}

TcpPeer& NetworkHelper::LoginSocket() {
    return *Network::instance().login;
}

NetworkPorts& NetworkHelper::Ports() {
    return Network::instance().ports;
}

bool NetworkHelper::Init(const NetworkSettings& settings) {
    // Stays empty when parsing throws. The loop below runs all the same, so the sockets get their
    // logging and main-thread hook even then.
    std::optional<CipherSettings> cipher;
    try {
        cipher = CipherSettings::Parse(settings.cipherKey, settings.preamble);
    } catch (const std::invalid_argument& error) {
        LogPort().Error(Format("NetworkHelper.Init: {0}", error.what()));
    }
    for (const auto& socket : Network::instance().Sockets()) {
        // Set with or without a cipher, so that a bad setting makes connects fail instead of
        // letting them go on unencrypted.
        socket->m_bEncrypt = true;
        if (cipher) {
            socket->SetCipherSettings(*cipher);
        }
        socket->OnPacketLost = [](std::string_view line) { LogPort().Error(line); };
        socket->SetPostToMainThread(settings.postToMainThread);
        // Removing first keeps a second `Init` from writing each transport line twice. This works
        // because the listener is a named function that can be found again.
        socket->OnLog.RemoveListener(&ForwardTransportLine);
        socket->OnLog.AddListener(&ForwardTransportLine);
    }
    return cipher.has_value();
}

void NetworkHelper::Shutdown() {
    // Scripts may still hold a socket.
    for (const auto& socket : Network::instance().Sockets()) {
        // Dropping our pointers would not stop a socket that a script still holds, so each is
        // stopped explicitly.
        socket->StopService();
    }
    // The client goes before the sockets and ports that its constructor used.
    GameClient::DestroyInstance();
    Network::DestroyInstance();
}

void NetworkHelper::Tick() {
    // The array holds its own references, so a socket outlives its tick even if something called
    // from there shuts the network down.
    for (const auto& socket : Network::instance().Sockets()) {
        socket->Tick();
    }
}

void NetworkHelper::ConnectServer(NetService& socket, const std::string& address, int port, Action onConnect,
                                  ErrorHandler onError) {
    // Stopped before the new handlers are added, so nothing that the stop raises can reach them.
    socket.StopService();
    SocketSignalSet& signals = socket.signals();
    // Clearing drops all listeners of these two signals, whoever added them. Those of "close" are
    // not cleared here.
    signals.connect().Clear();
    signals.error().Clear();
    if (onConnect) {
        signals.connect().AddOnce(std::move(onConnect));
    }
    if (onError) {
        signals.error().AddOnce(std::move(onError));
    }
    socket.StartService(address, port);
}

void NetworkHelper::ReconnectServer(TcpNetService& socket, Action onConnect, ErrorHandler onError) {
    // The address and port come from the socket itself, so it must have been given them by an
    // earlier connect.
    ConnectServer(socket, socket.IP(), socket.Port(), std::move(onConnect), std::move(onError));
}

void NetworkHelper::RegistCloseHandle(NetService& socket, Action onClose) {
    // Registering the same handler again replaces it, so it hears a close once. The removal has to
    // come before the move, which empties `onClose`.
    socket.signals().close().RemoveListener(onClose);
    socket.signals().close().AddListener(std::move(onClose));
}

void NetworkHelper::Send(TcpPeer& socket, int command, const ByteBuffer& body, const InterruptCallback& interrupt,
                         std::string_view info) {
    SendRaw(socket, command, body, interrupt, info);
}

void NetworkHelper::SendToLogin(int command, const ByteBuffer& body, std::string_view info) {
    LogPort().WriteDebugConsole(Format("NetworkHelper SendToLogin  info: {0}", info));
    SendRaw(LoginSocket(), command, body, {}, info);
}

void NetworkHelper::SendToUpdate(int command, const ByteBuffer& body, std::string_view info) {
    SendRaw(UpdateSocket(), command, body, {}, info);
}

void NetworkHelper::SendToGame(int command, const ByteBuffer& body, std::string_view info) {
    SendRaw(GameSocket(), command, body, {}, info);
}

void NetworkHelper::Send(TcpPeer1& socket, std::uint16_t command, std::uint16_t sub, const Message* message,
                         const InterruptCallback& interrupt) {
    // `LogSendMessage` checks the detail log too; asking here first avoids turning each message
    // into text for nothing.
    if (message && LogPort().IsRemoteDetailLog()) {
        LogSendMessage(GameSocket().Name(), command, sub, MessageText(message));
    } else {
        // Dozens a battle: for the developer who asks for them, not for every console.
        LogPort().Debug("发送消息:{0}_{1}", command, sub);
    }
    // Without a message the payload after the sub-command is empty, as in the login steps.
    socket.SendPacket1(command, sub, message ? ProtoBufHelper::Serialize(*message) : std::string(), interrupt);
}

void NetworkHelper::SendToGame(std::uint16_t command, std::uint16_t sub, const Message* message) {
    Send(GameSocket(), command, sub, message, {});
}

void NetworkHelper::SendReconnectMsg() {
    // Without the data of an earlier login there is nothing to present, so no packet goes out.
    const auto fields = Ports().reconnect->GetReconnectFields();
    if (!fields) {
        LogPort().Error("连接的游服数据不存在");
        return;
    }
    // The server expects the constants as they are.
    ByteBuffer body;
    // The body carries no field names: order and width are the whole format, and changing one
    // write shifts all that follow.
    body.writeUint(fields->accountId);
    body.writeUint(fields->authorization);
    body.writeByte(1);
    body.writeByte(2);
    body.writeString(fields->appName);
    body.writeInt(fields->codeVersion);
    body.writeInt(1);
    body.writeByte(0);
    // `info` is left empty, which keeps the account and its authorization out of the log.
    SendToGame(CommandOf(EL_Protocol::MSG_CONNECT_OFFLINE_), body, "");
}

void NetworkHelper::Deserialize(NetPacket& packet, Message& message) {
    ProtoBufHelper::Deserialize(packet.Bytes().readBytes(), message);
    // Reached only when decoding succeeded, so a malformed packet is not logged here.
    if (LogPort().IsRemoteDetailLog()) {
        LogRecMessage(GameSocket().Name(), packet.Head.Command(), packet.Head.SCommand, MessageText(&message));
    }
}

void NetworkHelper::LogSendMessage(std::string_view socketName, int command, int sub, std::string_view data) {
    if (LogPort().IsRemoteDetailLog()) {
        LogPort().WriteRemote(Format("<color=#A0522D>({0})>>>{1}_{2}</color>({3})", socketName, command, sub, data));
    }
}

void NetworkHelper::LogRecMessage(std::string_view socketName, int command, int sub, std::string_view data) {
    if (LogPort().IsRemoteDetailLog()) {
        LogPort().WriteRemote(Format("<color=#9400D3><<<({0}){1}_{2}</color>({3})", socketName, command, sub, data));
    }
}

void NetworkHelper::WriteLog(const Value& value) {
    // Goes to the log system directly, so it depends neither on the port nor on the detail log.
    LogSystem::Info("{0}", value);
}

std::string NetworkHelper::JsonSerializeExtensibleObj(const Message* message, std::string* builder, int depth) {
    std::string text = MessageText(message, depth);
    // With "a" in the builder and "b" as the text, the builder becomes "ab" and a copy of that is
    // returned. An empty text leaves the builder alone and gives an empty string.
    return builder && !text.empty() ? builder->append(text) : text;
}

} // namespace Nimbus
