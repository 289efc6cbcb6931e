#include "tests/support/http/HttpServer.h"

namespace Nimbus {

HttpServer::~HttpServer() {
    Stop();
}

void HttpServer::Stop() {
    if (m_thread.joinable()) {
        stop();
        m_thread.join();
    }
}

void HttpServer::Start() {
    m_port = bind_to_any_port("127.0.0.1");
    if (m_port < 0) {
        throw std::runtime_error("no free loopback port");
    }
    m_thread = std::thread([this] { listen_after_bind(); });
    // Stopping a server that has not begun to listen does nothing.
    while (!is_running()) {
        std::this_thread::yield();
    }
}

} // namespace Nimbus
