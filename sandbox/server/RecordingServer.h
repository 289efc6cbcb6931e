#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace Nimbus::Sandbox {

class BattleServer;

/// Serves the recordings of a battle server over HTTP, on the loopback address, for as long as it lives.
class RecordingServer {
public:
    /// Port 0 is any free one. Throws if it cannot listen.
    explicit RecordingServer(const BattleServer& battles, std::uint16_t port = 0);
    ~RecordingServer();

    int Port() const { return m_port; }
    std::string Url(const std::string& name) const;

private:
    std::unique_ptr<httplib::Server> m_server;
    int m_port = 0;
    std::jthread m_thread;
};

} // namespace Nimbus::Sandbox
