#pragma once

#include "sandbox/storage/LoopbackServer.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace Nimbus::Sandbox {

/// A stand-in for the log host, on the loopback address: its whitelist lists no device, so the client keeps its logs
/// to itself unless a test sends them. Uploads are deciphered with the sandbox's log body key and kept. Any thread.
class LogServer final : public LoopbackServer {
public:
    static constexpr char WhitelistPath[] = "/interface/clientapi/getwhiteinfo.php";
    static constexpr char UploadPath[] = "/interface/clientapi/uploadlog.php";

    /// Port 0 is any free one. Throws if it cannot listen or the sandbox's keys cannot be read.
    explicit LogServer(int port = 0);

    /// How often the whitelist has been asked for.
    int WhitelistRequests() const { return m_whitelistRequests; }
    /// The records of each upload as the client sealed them, opened: the JSON text of the batch; an upload that does
    /// not open is kept as it came.
    std::vector<std::string> Uploads() const;

private:
    std::string Opened(const std::string& body) const;

    std::string m_bodyKey;
    std::atomic<int> m_whitelistRequests = 0;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_uploads;
};

} // namespace Nimbus::Sandbox
