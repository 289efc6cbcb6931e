/*
 * Downloads one file on its own thread: it asks for the length, keeps what an earlier attempt
 * left, receives the rest and checks the whole. Only that thread touches `m_node`; `Publish`
 * copies it under the lock for `Snapshot` to read. Failures travel as exceptions up to `Run`,
 * which turns them into a result. The heartbeat, cancel flag and read counters are atomics, shared
 * with the owner without the lock.
 */
#include "resources/downloads/DownloadWorker.h"

#include "base/Files.h"
#include "base/Format.h"
#include "framework/log/Log.h"
#include "resources/downloads/MemoryState.h"
#include "resources/downloads/NBCRC.h"

#include <filesystem>
#include <fstream>
#include <utility>

namespace Nimbus {

namespace {

namespace fs = std::filesystem;

constexpr std::chrono::seconds SilenceTimeout{30};
// Also sets how often `onBlock` runs, and so how soon a long check notices that it was cancelled.
constexpr std::size_t CheckBlockSize = 256 * 1024;

std::uint32_t CrcOfFile(const std::string& path, const std::function<void()>& onBlock) {
    std::ifstream file(path, std::ios::binary);
    std::string block(CheckBlockSize, '\0');
    std::uint32_t crc = NBCRC::OfNothing;
    // Tests the count rather than the stream, since the last, short read sets the fail state yet
    // still holds data: 600 KiB come as 256, 256 and 88. A file that can't be opened gives
    // `OfNothing`.
    while (file.read(block.data(), std::ssize(block)).gcount() > 0) {
        crc = NBCRC::CRC32({block.data(), static_cast<std::size_t>(file.gcount())}, crc);
        if (onBlock) {
            onBlock();
        }
    }
    return crc;
}

/// The final check, given a way to learn the checksum of the file when it is needed.
bool Judge(const std::string& filePath, std::uint32_t nCrc, const std::function<std::uint32_t()>& crcOfFile,
           std::int64_t currentSize, std::int64_t totalSize) {
    if (!FileExists(filePath)) {
        Log::Write(LogLevel::ERROR, "无文件引起的Crc错误");
        return false;
    }
    // With a checksum the lengths aren't compared at all; without one they are the only test.
    if (nCrc != 0) {
        const std::uint32_t actual = crcOfFile();
        if (actual == nCrc) {
            return true;
        }
        Log::Write(LogLevel::ERROR, "文件Crc不同引起的Crc错误当前Crc为：{0} 服务器文件Crc {1}", actual, nCrc);
    } else if (currentSize == totalSize) {
        return true;
    } else {
        Log::Write(LogLevel::ERROR, "文件字节流长度不同引起的Crc错误");
    }
    // A bad file must go, or the next attempt would resume from its bytes. If it can't be removed,
    // this throws.
    fs::remove(filePath);
    return false;
}

} // namespace

bool DownLoadHelper::CheckCrc(const std::string& filePath, std::uint32_t nCrc, std::int64_t currentSize,
                              std::int64_t totalSize, const std::function<void()>& onBlock) {
    return Judge(filePath, nCrc, [&] { return CrcOfFile(filePath, onBlock); }, currentSize, totalSize);
}

// The thread is the last member, so it starts when all it uses is built and is joined before any
// of that is destroyed.
DownloadWorker::DownloadWorker(DownLoadNode node, DownLoadHelper::ThreadAction threadAction)
    : m_node(node),
      m_published(std::move(node)),
      m_threadAction(std::move(threadAction)),
      m_thread([this] { Run(); }) {}

DownLoadNode DownloadWorker::Snapshot() const {
    const std::lock_guard lock(m_lock);
    return m_published;
}

void DownloadWorker::Publish() {
    const std::lock_guard lock(m_lock);
    m_published = m_node;
}

void DownloadWorker::Run() {
    try {
        Download();
    } catch (const std::exception& error) {
        m_node.message = std::string("cache") + error.what();
        m_node.resultCode = TransferResult::FAILE;
    }
    // The final result becomes visible only here, as the thread's last act, because the owner
    // drops the worker on seeing it.
    Publish();
}

void DownloadWorker::Download() {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole address is the
    // name.
    const std::string name = m_node.url.substr(m_node.url.rfind('/') + 1);
    if (!StaysInsideFolder(name) || name == ".") {
        throw std::invalid_argument("The address names no file: " + PrintableUrl(m_node.url));
    }
    fs::create_directories(m_node.toDir);
    m_node.filePath = m_node.toDir + (m_node.toDir.ends_with('/') ? "" : "/") + name;
    AskLength();

    // `file_size` throws if there is no file, hence the empty append ahead of it.
    AppendFile(m_node.filePath, "");
    auto position = static_cast<std::int64_t>(fs::file_size(m_node.filePath));
    // Kept bytes beyond the announced length can't be the start of this file, so it begins again
    // from nothing.
    if (m_threadAction || position > m_node.totalSize) {
        fs::resize_file(m_node.filePath, 0);
        position = 0;
    }
    const std::shared_ptr<MemoryState> storage = MemoryState::Instance();
    // Only the missing part has to fit: with 60 of 100 bytes kept, 40 are asked for.
    if (!storage->JudgeMemoryState(m_node.totalSize - position)) {
        Log::Write(LogLevel::ERROR, "{0} is not downloaded for want of room: it needs {1} more bytes, and {2} are free",
                   m_node.filePath, m_node.totalSize - position, storage->freeSize.load());
        m_node.message = "memory out";
        m_node.resultCode = TransferResult::NOTMEMORY;
        return;
    }
    // Only the bytes kept from an earlier attempt are read back; the rest are summed as they are written.
    if (m_node.crc != 0 && position > 0) {
        m_crc = CrcOfFile(m_node.filePath, [this] { Beat(); });
    }
    if (position < m_node.totalSize) {
        position = Receive(position);
    }
    const bool good = Judge(m_node.filePath, m_node.crc, [this] { return m_crc; }, position, m_node.totalSize);
    // The result is still PROCESS while the action runs, and an exception from it fails the
    // transfer. No heartbeat is given meanwhile, so the action's time counts towards the owner's
    // stall limit.
    if (good && m_threadAction) {
        m_threadAction(m_node);
    }
    m_node.message = good ? "download success" : "crc check error";
    m_node.resultCode = good ? TransferResult::SUCCESS : TransferResult::FAILE;
}

HttpResult DownloadWorker::Fetch(std::string range, HttpReceiver receiver) {
    HttpRequest request;
    request.url = m_node.url;
    request.range = std::move(range);
    request.silenceTimeout = SilenceTimeout;
    request.maxBytes = DownLoadHelper::MaxFileBytes;
    receiver.isCancelled = [this] { return m_cancelled.load(); };
    const HttpResult result = HttpFetch(request, receiver);
    // Stored before `RequireContent`, so the status is in the node even if that throws.
    m_node.httpStatus = result.head.status;
    RequireContent(result);
    return result;
}

void DownloadWorker::AskLength() {
    HttpReceiver headOnly;
    headOnly.onHead = [](const HttpHead&) { return false; };
    // With an unknown length, -1, any kept bytes are dropped and nothing is received; without a
    // checksum the check then fails, as 0 isn't -1.
    m_node.totalSize = Fetch("", headOnly).head.length.value_or(-1);
    Publish();
}

// Appends the rest of the file from `offset` and returns the length reached. `position`, `m_crc`
// and the file must always describe the same bytes.
std::int64_t DownloadWorker::Receive(std::int64_t offset) {
    std::int64_t position = offset;
    std::ofstream file;
    HttpReceiver receiver;
    receiver.onHead = [&](const HttpHead& head) {
        if (head.status != HttpStatus::Ok && head.status != HttpStatus::PartialContent) {
            return false;
        }
        const std::int64_t start = head.status == HttpStatus::Ok ? 0 : head.rangeStart.value_or(-1);
        // Asked to go on from 100, a partial answer from 100 is appended. A full answer starts at
        // 0, so the file, position and checksum are reset and it is taken from there. A partial
        // answer from 50 empties the file as well, then fails below.
        if (start != offset) {
            fs::resize_file(m_node.filePath, 0);
            position = 0;
            m_crc = NBCRC::OfNothing;
        }
        if (start != position) {
            throw std::runtime_error("The server sent another range: " + PrintableUrl(m_node.url));
        }
        file.open(m_node.filePath, std::ios::binary | std::ios::app);
        // The first read of the body is under way.
        ++m_reads;
        return true;
    };
    receiver.onData = [&](std::string_view bytes) {
        // Flushed for each piece so that a failed write shows before the bytes are counted and
        // summed.
        if (!file.write(bytes.data(), std::ssize(bytes)).flush()) {
            throw std::system_error(errno, std::generic_category(), m_node.filePath);
        }
        m_crc = NBCRC::CRC32(bytes, m_crc);
        position += std::ssize(bytes);
        CountReceived(position, bytes.size());
        return position <= m_node.totalSize;
    };
    const HttpResult result = Fetch(Format("{0}-{1}", offset, m_node.totalSize), receiver);
    // Throwing passes by `Judge`, which would delete the file; what has arrived stays for the next
    // attempt to resume.
    if (position < m_node.totalSize) {
        throw std::runtime_error(result.error.empty() ? "The file ended early" : result.error);
    }
    return position;
}

void DownloadWorker::Beat() {
    m_loading = true;
    if (m_cancelled) {
        throw std::runtime_error("Cancelled");
    }
}

// Each piece answers one read and, unless it was the last, begins another. After two of three
// pieces there are 3 reads and 2 with data; after the third both are 3.
void DownloadWorker::CountReceived(std::int64_t position, std::size_t bytes) {
    m_loading = true;
    ++m_dataReads;
    if (position < m_node.totalSize) {
        ++m_reads;
    }
    m_node.downLoadSize += static_cast<std::int64_t>(bytes);
    m_intervalBytes += static_cast<std::uint32_t>(bytes);
    const auto now = std::chrono::steady_clock::now();
    if (now - m_intervalStart > std::chrono::seconds(1)) {
        // `Receive` runs only when bytes are missing, so the total is above 0. 150 of 600 gives
        // 25. Pieces since the last refresh aren't in it, so a finished transfer may show less
        // than 100.
        m_node.process = static_cast<std::uint32_t>(std::min(position, m_node.totalSize) * 100 / m_node.totalSize);
        m_node.speed = std::exchange(m_intervalBytes, 0);
        m_intervalStart = now;
    }
    Publish();
}

} // namespace Nimbus
