#include "resources/downloads/UnZipHelper.h"

#include "base/ScopeExit.h"
#include "framework/log/Log.h"
#include "framework/routines/CoroutineManager.h"
#include "platform/core/Engine.h"
#include "resources/downloads/ArchiveUnpacker.h"
#include "resources/downloads/MemoryState.h"
#include "resources/downloads/WatchedThread.h"

#include <filesystem>
#include <fstream>
#include <set>

namespace Nimbus::UnZipHelper {

namespace {

namespace fs = std::filesystem;

struct UnZipNode {
    TransferResult resultCode = TransferResult::PROCESS;
    std::uint32_t process = 0;
    std::string message;
};

/// Starts at once; its destruction cancels and joins the thread.
class Unpacker {
public:
    Unpacker(std::string zipFile, std::string toDir, bool cover)
        : m_zipFile(std::move(zipFile)),
          m_toDir(std::move(toDir)),
          m_cover(cover),
          m_thread([this](WatchedThread<UnZipNode>& thread) { Run(thread); }) {}

    UnZipNode Snapshot() const { return m_thread.Snapshot(); }

private:
    void Publish(WatchedThread<UnZipNode>& thread, TransferResult result, std::string message,
                 std::uint64_t written = 0) {
        const double share = m_total == 0 ? 0 : static_cast<double>(written) / static_cast<double>(m_total);
        const double percent = result == TransferResult::SUCCESS ? 100 : std::min(share, 1.0) * 100;
        thread.Update(
            [&](UnZipNode& node) { node = {result, static_cast<std::uint32_t>(percent), std::move(message)}; });
    }

    void Run(WatchedThread<UnZipNode>& thread) {
        try {
            UnzipThread(thread);
        } catch (const std::exception& error) {
            Publish(thread, TransferResult::FAILE, fs::path(m_zipFile).filename().string() + error.what());
        }
    }

    void UnzipThread(WatchedThread<UnZipNode>& thread) {
        fs::create_directories(m_toDir);
        ArchiveUnpacker archive(m_zipFile);
        m_total = archive.TotalSize();
        if (!MemoryState::Instance()->JudgeMemoryState(static_cast<std::int64_t>(m_total))) {
            Publish(thread, TransferResult::NOTMEMORY, "memory out");
            return;
        }
        archive.Unpack(
            m_toDir, m_cover,
            [&](const std::string& target, std::uint64_t written) {
                Publish(thread, TransferResult::PROCESS, target, written);
            },
            thread.Cancelled());
        // The caller saves the new version next, which must not survive a power cut that the entries do not.
        archive.MakeDurable();
        Publish(thread, TransferResult::SUCCESS, m_zipFile);
    }

    const std::string m_zipFile;
    const std::string m_toDir;
    const bool m_cover;
    std::uint64_t m_total = 0;
    WatchedThread<UnZipNode> m_thread;
};

struct Jobs final : System {
    std::set<std::string> m_unzipDic;
};

Routine CheckCallAction(std::string zipFile, std::string toDir, bool cover, Report action) {
    if (!Engine::Get<Jobs>().m_unzipDic.insert(zipFile).second) {
        co_return;
    }
    const ScopeExit forget([&zipFile] {
        if (Jobs* jobs = Engine::Find<Jobs>()) {
            jobs->m_unzipDic.erase(zipFile);
        }
    });
    const Unpacker unpacker(zipFile, toDir, cover);
    UnZipNode node = unpacker.Snapshot();
    while (node.resultCode == TransferResult::PROCESS) {
        action(node.resultCode, node.process, node.message);
        co_await NextFrame();
        node = unpacker.Snapshot();
    }
    co_await NextFrame();
    action(node.resultCode, node.process, node.message);
}

} // namespace

void UnZipFiles(std::string zipFile, std::string toDir, bool bCover, Report action) {
    CoroutineManager::StartCoroutine(CheckCallAction(std::move(zipFile), std::move(toDir), bCover, std::move(action)));
}

bool IsZip(const std::string& path) {
    char start[4] = {};
    std::ifstream(path, std::ios::binary).read(start, sizeof start);
    return std::string_view(start, sizeof start) == "PK\x03\x04";
}

} // namespace Nimbus::UnZipHelper
