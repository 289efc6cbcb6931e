#pragma once

#include "platform/web/Http.h"
#include "resources/downloads/DownLoadHelper.h"
#include "resources/downloads/NBCRC.h"

#include <atomic>
#include <mutex>
#include <thread>

namespace Nimbus {

/// The thread of one transfer. It starts at once; its destruction cancels and joins it.
class DownloadWorker {
public:
    DownloadWorker(DownLoadNode node, DownLoadHelper::ThreadAction threadAction);
    ~DownloadWorker() { m_cancelled = true; }

    DownLoadNode Snapshot() const;
    /// Whether it has got anywhere since the last call.
    bool TakeHeartbeat() { return m_loading.exchange(false); }
    /// Reads of the body begun, and those of them that returned data.
    int ReadCount() const { return m_reads; }
    int DataReadCount() const { return m_dataReads; }

private:
    void Run();
    void Download();
    void AskLength();
    std::int64_t Receive(std::int64_t offset);
    HttpResult Fetch(std::string range, HttpReceiver receiver);
    void CountReceived(std::int64_t position, std::size_t bytes);
    /// Tells the watchdog that the transfer lives, and ends it when cancelled.
    void Beat();
    void Publish();

    /// The worker's own; others read the published copy.
    DownLoadNode m_node;
    DownLoadNode m_published;
    mutable std::mutex m_lock;
    DownLoadHelper::ThreadAction m_threadAction;
    std::chrono::steady_clock::time_point m_intervalStart = std::chrono::steady_clock::now();
    std::uint32_t m_intervalBytes = 0;
    /// Of the bytes in the target file, kept up as they are written.
    std::uint32_t m_crc = NBCRC::OfNothing;
    std::atomic<bool> m_loading = false;
    std::atomic<bool> m_cancelled = false;
    std::atomic<int> m_reads = 0;
    std::atomic<int> m_dataReads = 0;
    std::jthread m_thread;
};

} // namespace Nimbus
