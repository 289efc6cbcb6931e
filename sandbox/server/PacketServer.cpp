/*
 * Listens on a loopback TCP port and hands each packet to the handler registered for it. Start
 * runs one acceptor thread, which gives each client a thread of its own to read and dispatch its
 * packets. A mutex shared by those threads lets one handler run at a time. The handler maps are
 * filled without that mutex, so registration has to be over before Start. Destruction stops the
 * acceptor, which closes the connections and waits for their threads.
 */
#include "sandbox/server/PacketServer.h"

#include "config/Keys.h"
#include "framework/log/front/LogSystem.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include <system_error>

namespace Nimbus::Sandbox {

const SocketKeys& SampleSocketKeys() {
    // Read once, on first use; the language makes this initialisation safe between threads.
    static const SocketKeys keys = [] {
        const Keys read = Keys::Read(NIMBUS_SAMPLE_CONTENT);
        return SocketKeys{read.socketCipher, read.socketPreamble};
    }();
    return keys;
}

PacketServer::PacketServer(std::string name, std::uint16_t port)
    : m_name(std::move(name)), m_listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0), "socket") {
    const int reuse = 1;
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // The reuse option must come before bind to have effect: it lets a restarted server take its
    // port while old connections linger. The last call writes the bound address back, so port 0
    // becomes the port that the system chose.
    if (setsockopt(m_listener.Get(), SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse) != 0 ||
        bind(m_listener.Get(), generic, size) != 0 || listen(m_listener.Get(), SOMAXCONN) != 0 ||
        getsockname(m_listener.Get(), generic, &size) != 0) {
        // Saved first, since formatting the text may change errno.
        const int error = errno;
        throw std::system_error(error, std::generic_category(), Format("{0} cannot listen on port {1}", m_name, port));
    }
    m_port = ntohs(address.sin_port);
}

PacketServer::~PacketServer() {
    // This ends the wait in `accept`; the acceptor then ends its clients.
    m_stopping = true;
    // Wakes an acceptor that gave up after an error and waits on the flag. The acceptor is the
    // last member, so it is joined before the handlers and their mutex go.
    m_stopping.notify_all();
    shutdown(m_listener.Get(), SHUT_RDWR);
}

void PacketServer::Start() {
    if (!m_acceptor.joinable()) {
        m_acceptor = std::jthread([this] { AcceptAll(); });
    }
}

void PacketServer::AcceptAll() {
    const CipherSettings cipher = CipherSettings::Parse(SampleSocketKeys().cipher, SampleSocketKeys().preamble);
    // A list, because each thread keeps a reference to its Client, which must not move when others
    // come or go.
    std::list<Client> clients;
    while (!m_stopping) {
        const int socket = accept4(m_listener.Get(), nullptr, nullptr, SOCK_CLOEXEC);
        if (socket >= 0) {
            // Removal joins the client's thread, which is about to end once the flag is set.
            clients.remove_if([](const Client& client) { return client.finished.load(); });
            Client& client = clients.emplace_back();
            client.connection = std::make_shared<Connection>(socket, cipher);
            client.thread = std::jthread([this, &client] { Serve(client); });
        } else if (const int error = errno; error != EINTR && error != ECONNABORTED && !m_stopping) {
            LogSystem::Error("{0} accepts no more clients: {1}", m_name, std::generic_category().message(error));
            // Sleeps until the destructor sets the flag, rather than failing in a tight loop. An
            // interrupted or aborted accept is simply tried again.
            m_stopping.wait(false);
        }
    }
    for (Client& client : clients) {
        client.connection->Close();
    }
}

void PacketServer::Serve(Client& client) {
    try {
        while (const auto packet = client.connection->Read()) {
            Dispatch(*client.connection, *packet);
        }
    } catch (const std::exception& error) {
        LogSystem::Error("{0} drops a client: {1}", m_name, error.what());
    }
    client.connection->Close();
    // Set last, for the acceptor may remove this client from then on.
    client.finished = true;
}

void PacketServer::Dispatch(Connection& connection, NetPacket& packet) {
    const std::scoped_lock lock(m_handlerMutex);
    PacketHead& head = packet.Head;
    if (const auto found = m_byCommand.find(head.Command()); found != m_byCommand.end()) {
        found->second(connection, packet);
        return;
    }
    // Reading moves the buffer on, so a handler for the pair finds the bytes after the
    // sub-command.
    head.SCommand = packet.Bytes().readUShort();
    if (const auto found = m_byPair.find({head.Command(), head.SCommand}); found != m_byPair.end()) {
        found->second(connection, packet);
        return;
    }
    // Only the command: in a raw body, what stands where the sub-command would be may be a secret.
    LogSystem::Info("{0} has no answer to command {1} of {2} bytes", m_name, head.Command(), head.Length());
}

} // namespace Nimbus::Sandbox
