#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Nimbus::Sandbox {

/// A stand-in for the desktop game hall's local WebSocket server, on the loopback address: it takes connections on
/// "/websocket/<openid>", pushes commands to them and keeps what it hears. Any thread.
class HallServer {
public:
    /// On a free port. Throws if it cannot listen.
    HallServer();
    HallServer(const HallServer&) = delete;
    HallServer& operator=(const HallServer&) = delete;
    ~HallServer();

    int Port() const;
    /// One text frame to every open connection.
    void Push(const std::string& text);
    /// Closes every connection with the given reason.
    void CloseAll(const std::string& reason);
    /// Ends every connection's TCP stream with no closing handshake, as a hall that dies does.
    void DropAll();
    /// Connections accepted from now on are never read, so their closing frames get no answer, as a hall that hangs.
    void HangNewConnections();
    /// The paths that were asked for, and the texts heard, in order; a binary frame is marked "(binary) ".
    std::vector<std::string> Paths() const;
    std::vector<std::string> Heard() const;
    /// The codes of the closing frames that clients sent, in order.
    std::vector<int> CloseCodes() const;
    int OpenConnections() const;

private:
    struct Hall;

    std::unique_ptr<Hall> m_hall;
};

} // namespace Nimbus::Sandbox
