#pragma once

#include "sandbox/storage/LoopbackServer.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

namespace Nimbus::Sandbox {

/// Serves the files of a folder by GET and HEAD, with byte ranges. For tests of resuming it can also ignore ranges and
/// cut an answer short.
class FileServer final : public LoopbackServer {
public:
    /// Port 0 is any free one. Throws if it cannot listen.
    explicit FileServer(std::string folder, int port = 0);
    ~FileServer() override { Stop(); }

    /// "http://127.0.0.1:port/name".
    std::string Url(const std::string& name) const { return Address() + "/" + name; }
    /// Answers range requests with the whole file, as some servers do.
    void IgnoreRanges(bool ignore) { m_ignoreRanges = ignore; }
    /// Each answer ends its connection after this many bytes of its body, until this is given -1.
    void CutAfter(std::int64_t bytes) { m_cutAfter = bytes; }
    /// The "Range" header of each request so far, empty where there was none.
    std::vector<std::string> Ranges() const;

private:
    struct Span {
        std::int64_t first = 0;
        std::int64_t length = 0;
    };

    const std::string m_folder;
    std::atomic<bool> m_ignoreRanges = false;
    std::atomic<std::int64_t> m_cutAfter = -1;
    mutable std::mutex m_lock;
    std::vector<std::string> m_ranges;
};

} // namespace Nimbus::Sandbox
