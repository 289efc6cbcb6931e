#pragma once

#include "net/NetworkPorts.h"
#include "net/transport/TcpPeer.h"

namespace google::protobuf {
class Message;
}

namespace Nimbus {

struct NetworkSettings {
    /// 16 and 4 hexadecimal digits.
    std::string cipherKey;
    std::string preamble;
    PostToMainThread postToMainThread;
};

/// Owns the three sockets, from their first use on. Main thread only. A failed send shows as the socket's "close".
class NetworkHelper {
public:
    using Message = google::protobuf::Message;
    using ErrorHandler = Delegate<void(int, std::string)>;

    /// For scripts; the polling does not use it.
    static constexpr float NET_TIME_INTERVAL = 40;

    static TcpPeer1& GameSocket();
    static TcpPeer& UpdateSocket();
    static TcpPeer& LoginSocket();
    static NetworkPorts& Ports();

    /// Turns the cipher on. For a bad setting it logs and gives false, and every connect then fails.
    static bool Init(const NetworkSettings& settings);
    /// Drops the sockets with their handlers, the ports and the `GameClient`; for the end of a run.
    static void Shutdown();
    static void Tick();

    static bool IsConnect(const NetService& socket) { return socket.IsRunning(); }
    /// Only these two handlers hear the outcome, once; those of an earlier call are forgotten.
    static void ConnectServer(NetService& socket, const std::string& address, int port, Action onConnect = {},
                              ErrorHandler onError = {});
    static void ReconnectServer(TcpNetService& socket, Action onConnect = {}, ErrorHandler onError = {});
    static void DisconnectServer(NetService& socket, bool /*unused*/ = false) { socket.StopService(); }
    static void RegistCloseHandle(NetService& socket, Action onClose);

    /// Raw bodies go out as they are, with no sub-command. `info` is for the log, and must hold no secret.
    static void Send(TcpPeer& socket, int command, const ByteBuffer& body, const InterruptCallback& interrupt,
                     std::string_view info);
    static void SendToLogin(int command, const ByteBuffer& body, std::string_view info);
    static void SendToUpdate(int command, const ByteBuffer& body, std::string_view info);
    static void SendToGame(int command, const ByteBuffer& body, std::string_view info);

    static void Send(TcpPeer1& socket, std::uint16_t command, std::uint16_t sub, const Message* message,
                     const InterruptCallback& interrupt);
    static void SendToGame(std::uint16_t command, std::uint16_t sub, const Message* message = nullptr);
    static void SendReconnectMsg();

    static void MapHandle(TcpPeer& socket, std::uint16_t command, PacketHandler handler) {
        socket.MapHandle(command, std::move(handler));
    }

    template <class T>
    static void MapHandlerPacket(TcpPeer& socket, std::uint16_t command) {
        socket.MapHandlerPacket<T>(command);
    }

    template <class T>
    static void MapHandlerPacket(TcpPeer1& socket, std::uint16_t main, std::uint16_t sub) {
        socket.MapHandlerPacket<T>(main, sub);
    }

    /// Decodes what follows the sub-command. Malformed bytes throw, and the dispatcher logs that.
    static void Deserialize(NetPacket& packet, Message& message);

    template <class T>
    static T Deserialize(NetPacket& packet) {
        T message;
        Deserialize(packet, message);
        return message;
    }

    /// Written only while the detail log is on.
    static void LogSendMessage(std::string_view socketName, int command, int sub, std::string_view data);
    static void LogRecMessage(std::string_view socketName, int command, int sub, std::string_view data);
    static void WriteLog(const Value& value);
    /// Appends to `builder`, if there is one, and gives its whole text.
    static std::string JsonSerializeExtensibleObj(const Message* message, std::string* builder = nullptr,
                                                  int depth = 0);
};

} // namespace Nimbus
