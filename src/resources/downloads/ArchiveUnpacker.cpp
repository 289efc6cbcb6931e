/*
 * Lists a zip archive's entries on construction and later streams them into files below a folder.
 * `Unpack` walks that list, refuses names that lead elsewhere, makes the folders and leaves the
 * contents to `Extract`. `Extract` records the paths it has finished, and `MakeDurable` syncs
 * those, so it belongs after `Unpack`. Both unpacking methods add to `m_done`, which the progress
 * callback receives.
 */
#include "resources/downloads/ArchiveUnpacker.h"

#include "base/Files.h"
#include "framework/log/Log.h"
#include "resources/downloads/UnZipHelper.h"

#include <zip.h>

#include <filesystem>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace Nimbus {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t BlockSize = 256 * 1024;
// Zip entries made on Unix keep the file mode in the upper 16 bits of their external attributes.
constexpr int ModeShift = 16;

/// The reader converts entry times through the C library's time zone, whose own lock the thread checker cannot see.
std::mutex readingTimes;

/// Makes each folder of `relative` below `root`. False when one on the way is a link or not a folder.
bool MakeFoldersInside(const fs::path& root, const fs::path& relative) {
    fs::path folder = root;
    for (const fs::path& part : relative) {
        if (part.empty() || part == ".") {
            continue;
        }
        folder /= part;
        // `symlink_status` describes the link itself; `status` would follow it and report the
        // folder it points to.
        const fs::file_status status = fs::symlink_status(folder);
        if (!fs::exists(status)) {
            // Whatever lies below a folder made here is new too, so a refusal can come only before
            // the first creation. For "a/./b" the folders are a and a/b.
            fs::create_directory(folder);
        } else if (fs::is_symlink(status) || !fs::is_directory(status)) {
            return false;
        }
    }
    return true;
}

void SyncToDisk(const std::string& path, int flags) {
    const int descriptor = open(path.c_str(), flags | O_CLOEXEC);
    const bool synced = descriptor >= 0 && fsync(descriptor) == 0;
    // Saved at once, because `close` may overwrite it.
    const int error = errno;
    if (descriptor >= 0) {
        close(descriptor);
    }
    if (!synced) {
        throw std::system_error(error, std::generic_category(), path);
    }
}

} // namespace

struct ArchiveUnpacker::Archive {
    struct Entry {
        zip_uint64_t index = 0;
        std::string name;
        std::uint64_t size = 0;
        bool link = false;
    };

    // `zip_discard` closes the archive without writing anything back.
    std::unique_ptr<zip_t, void (*)(zip_t*)> zip{nullptr, zip_discard};
    std::vector<Entry> entries;
    // One buffer serves all entries in turn, so two extractions from the same archive must not
    // overlap.
    std::string block = std::string(BlockSize, '\0');
};

ArchiveUnpacker::ArchiveUnpacker(const std::string& zipFile) : m_zipFile(zipFile), m_archive(new Archive) {
    if (!UnZipHelper::IsZip(zipFile)) {
        throw NotAnArchive("解压包格式不对");
    }
    // Held to the end of the constructor, since opening the archive and reading its entries both
    // convert times.
    const std::lock_guard lock(readingTimes);
    int error = 0;
    m_archive->zip.reset(zip_open(zipFile.c_str(), ZIP_RDONLY, &error));
    if (!m_archive->zip) {
        zip_error_t reason;
        zip_error_init_with_code(&reason, error);
        // Copied into a string first, because `zip_error_fini` may free the text.
        const std::string text = zip_error_strerror(&reason);
        zip_error_fini(&reason);
        throw std::runtime_error(text);
    }
    zip_t* zip = m_archive->zip.get();
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        zip_stat_t stat;
        zip_stat_init(&stat);
        // Names are taken as the bytes stored in the archive, without conversion. The `valid` bits
        // tell which fields were filled in.
        if (zip_stat_index(zip, index, ZIP_FL_ENC_RAW, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) ||
            !(stat.valid & ZIP_STAT_SIZE)) {
            throw std::runtime_error(zip_strerror(zip));
        }
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        // The mode counts only if the entry comes from Unix. Attributes of 0xA1FF0000 shift down
        // to 0xA1FF, octal 120777, which is a link. Unreadable attributes count as no link.
        const bool link = zip_file_get_external_attributes(zip, index, 0, &system, &attributes) == 0 &&
                          system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> ModeShift);
        m_archive->entries.push_back({index, stat.name, stat.size, link});
        m_total += stat.size;
    }
}

ArchiveUnpacker::~ArchiveUnpacker() = default;

void ArchiveUnpacker::Unpack(const std::string& toDir, bool cover, const Progress& progress,
                             const std::atomic<bool>& cancelled) {
    const fs::path root(toDir);
    fs::create_directories(root);
    for (const Archive::Entry& entry : m_archive->entries) {
        const fs::path name(entry.name);
        const std::string target = toDir + "/" + entry.name;
        // The order matters: `MakeFoldersInside` creates folders, so it must run last, once the
        // name and the link flag have passed.
        if (!StaysInsideFolder(entry.name) || entry.link || !MakeFoldersInside(root, name.parent_path())) {
            Log::Write(LogLevel::ERROR, "{0}: the entry {1} leaves its folder", m_zipFile, entry.name);
            // Skipped bytes count as done, so that the count can still reach `TotalSize`.
            m_done += entry.size;
        } else if (!name.has_filename()) {
            // A folder entry: its folders are made above.
        } else if (cover || !fs::exists(fs::symlink_status(target))) {
            Extract(entry.index, target, progress, cancelled);
        } else {
            m_done += entry.size;
            progress(target, m_done);
        }
    }
}

void ArchiveUnpacker::Extract(std::uint64_t index, const std::string& target, const Progress& progress,
                              const std::atomic<bool>& cancelled) {
    zip_t* zip = m_archive->zip.get();
    // The lock covers only the opening, as it ends with the lambda. Reading goes on without it, so
    // other archives can be opened meanwhile.
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> source(
        [&] {
            const std::lock_guard lock(readingTimes);
            return zip_fopen_index(zip, index, 0);
        }(),
        zip_fclose);
    if (!source) {
        throw std::runtime_error(zip_strerror(zip));
    }
    std::string& block = m_archive->block;
    FileReplacer file(target);
    // `zip_fread` gives 0 at the end, which stops the loop, and -1 on an error, which enters it
    // and throws. An empty entry skips the loop and still becomes an empty file.
    while (const zip_int64_t count = zip_fread(source.get(), block.data(), block.size())) {
        if (count < 0) {
            throw std::runtime_error(zip_file_strerror(source.get()));
        }
        // Tested once for each block, so a cancel waits for at most 256 KiB of reading. The throw
        // passes by `Commit`, which leaves the target as it was.
        if (cancelled) {
            throw std::runtime_error("Cancelled");
        }
        file.Write({block.data(), static_cast<std::size_t>(count)});
        m_done += static_cast<std::uint64_t>(count);
        progress(target, m_done);
    }
    // One wait for the disk at the end costs less than one for each entry.
    file.Commit(FileReplacer::Durability::Process);
    // Recorded after the commit, so `MakeDurable` meets finished files only.
    m_written.push_back(target);
}

void ArchiveUnpacker::MakeDurable() const {
    // A file's sync does not cover its name in the folder, so the folders follow. The set holds
    // each folder once: three files in two folders take five syncs.
    std::set<std::string> folders;
    for (const std::string& file : m_written) {
        SyncToDisk(file, O_RDONLY);
        folders.insert(fs::path(file).parent_path().string());
    }
    for (const std::string& folder : folders) {
        SyncToDisk(folder, O_RDONLY | O_DIRECTORY);
    }
}

} // namespace Nimbus
