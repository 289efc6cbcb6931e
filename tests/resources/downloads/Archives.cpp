/*
 * Builds zip archives and sparse files for tests, reads back the end of a file, and caps how large
 * files may grow. The functions share no state, but the cap holds for the whole process until its
 * object is destroyed.
 */
#include "tests/resources/downloads/Archives.h"

#include <zip.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <sys/stat.h>

namespace Nimbus {

namespace {

// Unix mode bits sit in the upper 16 of a zip entry's 32 bits of external attributes.
constexpr int ModeShift = 16;

} // namespace

void MakeArchive(const std::string& path, const std::vector<ArchiveEntry>& entries, bool deflate) {
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    if (!zip) {
        throw std::runtime_error("cannot make " + path);
    }
    for (const ArchiveEntry& entry : entries) {
        // The last argument, 0, leaves the bytes with the caller, so `entries` must stay alive
        // until zip_close reads them. zip_file_add takes the source over only when it succeeds,
        // hence the frees after a failure and for folders, which do not use it.
        zip_source_t* source = zip_source_buffer(zip, entry.bytes.data(), entry.bytes.size(), 0);
        const bool folder = entry.name.ends_with('/');
        const zip_int64_t added = folder ? zip_dir_add(zip, entry.name.substr(0, entry.name.size() - 1).c_str(), 0)
                                         : zip_file_add(zip, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (added < 0) {
            zip_source_free(source);
            throw std::runtime_error("cannot add " + entry.name);
        }
        if (folder) {
            zip_source_free(source);
        }
        const auto index = static_cast<zip_uint64_t>(added);
        zip_set_file_compression(zip, index, deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
        if (entry.link) {
            zip_file_set_external_attributes(zip, index, 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777U) << ModeShift);
        }
    }
    if (zip_close(zip) != 0) {
        throw std::runtime_error("cannot write " + path);
    }
}

void MakeSparseFile(const std::string& path, std::int64_t size, std::string_view tail) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc).close();
    // Growing the file leaves a hole of zeros, and the tail is appended after it: a size of 100
    // with a tail of 22 bytes is first grown to 78.
    std::filesystem::resize_file(path, static_cast<std::uintmax_t>(size) - tail.size());
    std::ofstream(path, std::ios::binary | std::ios::app).write(tail.data(), std::ssize(tail));
}

std::string ReadTail(const std::string& path, std::size_t bytes) {
    std::ifstream file(path, std::ios::binary);
    file.seekg(-static_cast<std::streamoff>(bytes), std::ios::end);
    std::string tail(bytes, '\0');
    file.read(tail.data(), std::ssize(tail));
    tail.resize(static_cast<std::size_t>(file.gcount()));
    return tail;
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &m_before);
    // Without this the process would end instead of the write failing.
    m_handler = std::signal(SIGXFSZ, SIG_IGN);
    // The hard limit is kept as it was, since an ordinary process could not raise it again and the
    // destructor has to restore the soft one.
    const rlimit limited{bytes, m_before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limited);
}

FileSizeLimit::~FileSizeLimit() {
    // The limit goes first: with the old handler back while it still held, a write past it could
    // end the process.
    setrlimit(RLIMIT_FSIZE, &m_before);
    std::signal(SIGXFSZ, m_handler);
}

} // namespace Nimbus
