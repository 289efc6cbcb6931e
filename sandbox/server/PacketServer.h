#pragma once

#include "net/transport/ByteBuffer.h"
#include "sandbox/server/Connection.h"

#include <atomic>
#include <list>
#include <map>

namespace Nimbus::Sandbox {

/// The socket keys of the sample content, in hexadecimal, read from its keys.ini as the client reads them.
struct SocketKeys {
    std::string cipher;
    std::string preamble;
};
const SocketKeys& SampleSocketKeys();

/// A stand-in for the login, update or game server, on the loopback address. Add the handlers, then call `Start`.
/// Handlers run on the server's threads, one at a time.
class PacketServer {
public:
    using Handler = std::function<void(Connection&, NetPacket&)>;

    /// Port 0 is any free one. Throws `std::system_error` if it cannot listen.
    explicit PacketServer(std::string name, std::uint16_t port = 0);
    ~PacketServer();

    /// As in the client, a handler for the whole command comes first and finds the sub-command unread.
    void On(std::uint16_t command, Handler handler) { m_byCommand[command] = std::move(handler); }
    void On(std::uint16_t command, std::uint16_t sub, Handler handler) {
        m_byPair[{command, sub}] = std::move(handler);
    }
    void Start();

    const std::string& Name() const { return m_name; }
    int Port() const { return m_port; }

private:
    struct Client {
        std::shared_ptr<Connection> connection;
        std::atomic<bool> finished = false;
        std::jthread thread;
    };

    void AcceptAll();
    void Serve(Client& client);
    void Dispatch(Connection& connection, NetPacket& packet);

    std::string m_name;
    OwnedDescriptor m_listener;
    int m_port = 0;
    std::map<std::uint16_t, Handler> m_byCommand;
    std::map<std::pair<std::uint16_t, std::uint16_t>, Handler> m_byPair;
    std::mutex m_handlerMutex;
    std::atomic<bool> m_stopping = false;
    std::jthread m_acceptor;
};

} // namespace Nimbus::Sandbox
