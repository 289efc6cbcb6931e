/*
 * Serves recordings by name from a battle server, with an HTTP server listening on its own thread.
 */
#include "sandbox/server/RecordingServer.h"

#include "sandbox/server/BattleServer.h"

#include <httplib.h>

namespace Nimbus::Sandbox {

namespace {

constexpr char Loopback[] = "127.0.0.1";
constexpr int NotFound = 404;

} // namespace

RecordingServer::RecordingServer(const BattleServer& battles, std::uint16_t port)
    : m_server(std::make_unique<httplib::Server>()), m_port(port) {
    // The battle server is held by reference and must outlive this object. The name is all that
    // follows the prefix, slashes included.
    m_server->Get("/recordings/(.+)", [&battles](const httplib::Request& request, httplib::Response& response) {
        if (const auto recording = battles.Recording(request.matches[1])) {
            response.set_content(*recording, "application/octet-stream");
        } else {
            response.status = NotFound;
        }
    });
    if (port == 0) {
        m_port = m_server->bind_to_any_port(Loopback);
    }
    // For port 0 the bind above has already run and a negative port means failure; otherwise the
    // bind happens here. Both come before the thread starts, so a failure reaches the caller.
    if (port == 0 ? m_port < 0 : !m_server->bind_to_port(Loopback, port)) {
        throw std::runtime_error("recordings: cannot listen on port " + std::to_string(port));
    }
    m_thread = std::jthread([this] { m_server->listen_after_bind(); });
    // A stop is lost on a server that is not yet running.
    while (!m_server->is_running()) {
        std::this_thread::yield();
    }
}

RecordingServer::~RecordingServer() {
    // This ends the listening, and the thread, declared after the server, is joined before the
    // server is freed.
    m_server->stop();
}

std::string RecordingServer::Url(const std::string& name) const {
    return std::string("http://") + Loopback + ":" + std::to_string(m_port) + "/recordings/" + name;
}

} // namespace Nimbus::Sandbox
