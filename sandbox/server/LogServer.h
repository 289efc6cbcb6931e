#pragma once

#include "sandbox/storage/LoopbackServer.h"

#include <atomic>

namespace Nimbus::Sandbox {

/// A stand-in for the log host, on the loopback address: its whitelist lists no device, so the client keeps its logs
/// to itself. Any thread.
class LogServer final : public LoopbackServer {
public:
    static constexpr char WhitelistPath[] = "/interface/clientapi/getwhiteinfo.php";

    /// Port 0 is any free one. Throws if it cannot listen.
    explicit LogServer(int port = 0);

    /// How often the whitelist has been asked for.
    int WhitelistRequests() const { return m_whitelistRequests; }

private:
    std::atomic<int> m_whitelistRequests = 0;
};

} // namespace Nimbus::Sandbox
