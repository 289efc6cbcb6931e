#pragma once

#include "framework/signals/SignalSet.h"
#include "net/transport/Cipher.h"
#include "net/transport/PacketReader.h"

#include <optional>

namespace Nimbus {

class Socket;

enum class ENetServiceState { Stop, Running };

/// Codes of the "error" signal, beside those of `SocketError`.
struct NetErrorType {
    static constexpr int DNS = 101;
    static constexpr int Runing = 102;
    static constexpr int Other = 103;
};

class SocketSignalSet final : public SignalSet {
public:
    Signal<std::shared_ptr<NetPacket>>& socketData() { return getSignal<std::shared_ptr<NetPacket>>("socketData"); }
    Signal<>& connect() { return getSignal("connect"); }
    /// Raised by a send that fails and by a connection that the reading finds lost.
    Signal<>& close() { return getSignal("close"); }
    Signal<int, std::string>& error() { return getSignal<int, std::string>("error"); }
};

/// Hears the name of the socket on which a send failed.
using InterruptCallback = Delegate<void(std::string)>;

/// A connection that sends packets and raises "socketData" for each one it reads. Main thread only.
class NetService : public Shared {
public:
    static constexpr int MAX_CLIENT_PACKET_SIZE = 6144;
    /// For scripts; nothing enforces it.
    static constexpr int MAX_SERVER_PACKET_WHOLE_SIZE = 10240;
    static constexpr int NET_DATA_BUFFER_SIZE = 65536;
    static constexpr int NET_RECV_BUFFER_SIZE = 4096;
    static constexpr int SOCKET_SEND_BUFFER_SIZE = 262144;
    static constexpr int SOCKET_RECV_BUFFER_SIZE = 262144;

    /// Gets every line of the transport as a pattern and its arguments.
    Signal<std::string, ValueList> OnLog;
    /// Also gets the lines about a refused packet, a failed handler or a lost connection, which must show while nobody
    /// keeps the rest.
    Delegate<void(std::string_view)> OnPacketLost;
    ENetServiceState ServiceState = ENetServiceState::Stop;
    bool m_bEncrypt = false;

    NetService();
    ~NetService() override;

    /// False until the main thread has completed the connect, and after a failed send.
    virtual bool IsRunning() const;
    virtual void ReceiveData() = 0;
    virtual bool SendData(const NetPacket* packet, const InterruptCallback& interrupt) = 0;
    /// False, with nothing sent, for a command beyond 16 bits or a payload above `MAX_CLIENT_PACKET_SIZE`.
    virtual bool SendPacket(int command, std::string_view payload, const InterruptCallback& interrupt = {});
    virtual void OnConnectSucess() = 0;
    virtual bool StartService(const std::string& address, int port);
    virtual bool StopService();

    /// Reads once and dispatches at most 64 packets.
    void Tick();
    /// Dispatches a recording: whole plain packets, up to the first that is cut off. Pieces stay pieces.
    void ReadPacketsFromNetData(std::string_view data);

    /// Needed before an enciphered connection starts.
    void SetCipherSettings(const CipherSettings& settings);
    /// Throws `std::logic_error` while there are no settings.
    CEncryptClient& EncryptClient();
    /// Re-keys what is sent from now on.
    void ChangeEncryptCode(std::uint32_t code);

    SocketSignalSet& signals() const { return *m_signals; }
    void Log(std::string format, ValueList arguments = {});

protected:
    bool HasCipherSettings() const { return m_cipher.has_value(); }
    const std::string& Preamble() const { return m_preamble; }
    PacketReader& Reader() { return m_reader; }
    void LogLoss(std::string format, ValueList arguments);

    std::unique_ptr<Socket> m_socket;

private:
    void Dispatch(const std::shared_ptr<NetPacket>& packet);

    std::shared_ptr<SocketSignalSet> m_signals;
    PacketReader m_reader;
    std::optional<CEncryptClient> m_cipher;
    std::string m_preamble;
};

} // namespace Nimbus
