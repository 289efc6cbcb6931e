#include "tests/resources/downloads/Archives.h"

#include <zip.h>

#include <stdexcept>
#include <sys/stat.h>

namespace Nimbus {

namespace {

constexpr int ModeShift = 16;

} // namespace

void MakeArchive(const std::string& path, const std::vector<ArchiveEntry>& entries, bool deflate) {
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    if (!zip) {
        throw std::runtime_error("cannot make " + path);
    }
    for (const ArchiveEntry& entry : entries) {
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

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &m_before);
    // Without this the process would end instead of the write failing.
    m_handler = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limited{bytes, m_before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limited);
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &m_before);
    std::signal(SIGXFSZ, m_handler);
}

} // namespace Nimbus
