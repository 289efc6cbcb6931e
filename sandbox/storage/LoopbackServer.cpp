#include "sandbox/storage/LoopbackServer.h"

#include <httplib.h>
#include <sys/socket.h>

namespace Nimbus::Sandbox {

namespace {

constexpr char Loopback[] = "127.0.0.1";

} // namespace

LoopbackServer::LoopbackServer() : m_server(std::make_unique<httplib::Server>()) {
    // The library's default shares the port with any other listener, so a second sandbox would start beside the
    // first and each would get half of the connections. Reusing the address alone lets a restart bind the port
    // while the last run's connections wait out their close.
    m_server->set_socket_options([](socket_t listener) {
        const int yes = 1;
        setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
}

LoopbackServer::~LoopbackServer() {
    Stop();
}

void LoopbackServer::Stop() {
    m_server->stop();
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

std::string LoopbackServer::Address() const {
    return std::string("http://") + Loopback + ":" + std::to_string(m_port);
}

void LoopbackServer::Listen(const std::string& name, int port) {
    m_port = port;
    if (port == 0) {
        m_port = m_server->bind_to_any_port(Loopback);
    }
    if (port == 0 ? m_port < 0 : !m_server->bind_to_port(Loopback, port)) {
        throw std::runtime_error(name + ": cannot listen on port " + std::to_string(port));
    }
    m_thread = std::jthread([this] { m_server->listen_after_bind(); });
    // A stop is lost on a server that is not yet running.
    while (!m_server->is_running()) {
        std::this_thread::yield();
    }
}

} // namespace Nimbus::Sandbox
