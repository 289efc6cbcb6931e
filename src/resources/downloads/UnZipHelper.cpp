#include "resources/downloads/UnZipHelper.h"

#include "base/Files.h"
#include "base/ScopeExit.h"
#include "framework/log/Log.h"
#include "framework/routines/CoroutineManager.h"
#include "platform/core/Engine.h"
#include "resources/downloads/MemoryState.h"

#include <zip.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>

namespace Nimbus::UnZipHelper {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t BlockSize = 256 * 1024;

struct UnZipNode {
    TransferResult resultCode = TransferResult::PROCESS;
    std::uint32_t process = 0;
    std::string message;
};

/// Starts at once; its destruction cancels and joins the thread.
class Unpacker {
public:
    Unpacker(std::string zipFile, std::string toDir, bool cover)
        : m_zipFile(std::move(zipFile)), m_toDir(std::move(toDir)), m_cover(cover), m_thread([this] { Run(); }) {}
    ~Unpacker() { m_cancelled = true; }

    UnZipNode Snapshot() const {
        const std::lock_guard lock(m_lock);
        return m_node;
    }

private:
    void Publish(TransferResult result, std::string message) {
        const double share = m_total == 0 ? 0 : static_cast<double>(m_written) / static_cast<double>(m_total);
        const double percent = result == TransferResult::SUCCESS ? 100 : std::min(share, 1.0) * 100;
        const std::lock_guard lock(m_lock);
        m_node = {result, static_cast<std::uint32_t>(percent), std::move(message)};
    }

    void Run() {
        try {
            Unpack();
        } catch (const std::exception& error) {
            Publish(TransferResult::FAILE, fs::path(m_zipFile).filename().string() + error.what());
        }
    }

    void Unpack() {
        fs::create_directories(m_toDir);
        const std::unique_ptr<zip_t, void (*)(zip_t*)> archive(zip_open(m_zipFile.c_str(), ZIP_RDONLY, nullptr),
                                                               zip_discard);
        if (!archive || !IsZip(m_zipFile)) {
            throw std::runtime_error("解压包格式不对");
        }
        std::vector<zip_stat_t> entries(static_cast<std::size_t>(zip_get_num_entries(archive.get(), 0)));
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (zip_stat_index(archive.get(), i, ZIP_FL_ENC_RAW, &entries[i]) != 0) {
                throw std::runtime_error(zip_strerror(archive.get()));
            }
            m_total += entries[i].size;
        }
        if (!MemoryState::Instance()->JudgeMemoryState(static_cast<std::int64_t>(m_total))) {
            Publish(TransferResult::NOTMEMORY, "memory out");
            return;
        }
        for (const zip_stat_t& entry : entries) {
            const std::string target = m_toDir + "/" + entry.name;
            if (!StaysInsideFolder(entry.name)) {
                Log::Write(LogLevel::ERROR, "{0}: the entry {1} leaves its folder", m_zipFile, std::string(entry.name));
            } else if (target.ends_with('/')) {
                fs::create_directories(target);
            } else if (m_cover || !FileExists(target)) {
                Extract(*archive, entry, target);
            } else {
                m_written += entry.size;
                Publish(TransferResult::PROCESS, target);
            }
        }
        Publish(TransferResult::SUCCESS, m_zipFile);
    }

    void Extract(zip_t& archive, const zip_stat_t& entry, const std::string& target) {
        const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> source(zip_fopen_index(&archive, entry.index, 0),
                                                                       zip_fclose);
        if (!source) {
            throw std::runtime_error(zip_strerror(&archive));
        }
        FileReplacer file(target);
        while (const zip_int64_t count = zip_fread(source.get(), m_block.data(), m_block.size())) {
            if (count < 0 || m_cancelled) {
                throw std::runtime_error(count < 0 ? zip_file_strerror(source.get()) : "Cancelled");
            }
            file.Write({m_block.data(), static_cast<std::size_t>(count)});
            m_written += static_cast<std::uint64_t>(count);
            Publish(TransferResult::PROCESS, target);
        }
        file.Commit(FileReplacer::Durability::Process);
    }

    const std::string m_zipFile;
    const std::string m_toDir;
    const bool m_cover;
    std::string m_block = std::string(BlockSize, '\0');
    std::uint64_t m_total = 0;
    std::uint64_t m_written = 0;
    mutable std::mutex m_lock;
    UnZipNode m_node;
    std::atomic<bool> m_cancelled = false;
    std::jthread m_thread;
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
