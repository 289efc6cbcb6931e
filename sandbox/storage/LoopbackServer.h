#pragma once

#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace Nimbus::Sandbox {

/// An HTTP server on the loopback address that answers from its own threads for as long as it lives.
class LoopbackServer {
public:
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    virtual ~LoopbackServer();

    int Port() const { return m_port; }
    /// "http://127.0.0.1:port".
    std::string Address() const;

protected:
    LoopbackServer();
    /// Port 0 is any free one. Call it once the routes are added. Throws if it cannot listen.
    void Listen(const std::string& name, int port);
    /// Ends the listening and waits for the answers under way. A server whose routes use its own members calls it
    /// first in its destructor, or an answer could still read members already gone.
    void Stop();

    std::unique_ptr<httplib::Server> m_server;

private:
    int m_port = 0;
    std::jthread m_thread;
};

} // namespace Nimbus::Sandbox
