#include "sandbox/storage/LoopbackServer.h"

#include <httplib.h>

namespace Nimbus::Sandbox {

namespace {

constexpr char Loopback[] = "127.0.0.1";

} // namespace

LoopbackServer::LoopbackServer() : m_server(std::make_unique<httplib::Server>()) {}

LoopbackServer::~LoopbackServer() {
    m_server->stop();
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
