#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Nimbus {

/// Reads a zip archive and writes its entries below a folder, in archive order, each file replaced whole or not at all.
/// An entry that would lead outside the folder (an absolute name, a ".." part, a link, or a folder on the way that is
/// a link) is logged and skipped; its folders are tested before any is made. One thread at a time.
class ArchiveUnpacker {
public:
    /// The latest target and the bytes written or kept so far.
    using Progress = std::function<void(const std::string& target, std::uint64_t done)>;

    /// Throws `NotAnArchive` when the file does not start as a zip archive.
    explicit ArchiveUnpacker(const std::string& zipFile);
    ~ArchiveUnpacker();

    /// The sum of the entries' uncompressed lengths.
    std::uint64_t TotalSize() const { return m_total; }
    /// A damaged entry, a failed write or a cancel throws; files already written stay.
    void Unpack(const std::string& toDir, bool cover, const Progress& progress, const std::atomic<bool>& cancelled);
    /// Waits until the files written and their folders' entries are on the disk; throws if they cannot be.
    void MakeDurable() const;

private:
    struct Archive;

    void Extract(std::uint64_t index, const std::string& target, const Progress& progress,
                 const std::atomic<bool>& cancelled);

    std::string m_zipFile;
    std::unique_ptr<Archive> m_archive;
    std::uint64_t m_total = 0;
    std::uint64_t m_done = 0;
    std::vector<std::string> m_written;
};

struct NotAnArchive : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace Nimbus
