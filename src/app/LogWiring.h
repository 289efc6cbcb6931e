#pragma once

#include <memory>

namespace Nimbus {

/// Wires the log control of the "Log" object to the ports of the bridge, the sockets and the script operations. Lives
/// as long as `ClientWiring`.
class LogWiring {
public:
    LogWiring();
    LogWiring(const LogWiring&) = delete;
    LogWiring& operator=(const LogWiring&) = delete;
    ~LogWiring();

    /// Echoes the client's log until the control registers, and hands the sockets their log once they may be made.
    static void Start();

private:
    struct Wired;

    std::unique_ptr<Wired> m_wired;
};

} // namespace Nimbus
