#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Nimbus {

struct ArchiveEntry {
    std::string name;
    std::string bytes;
    /// Marked as a link to `bytes`, as unzip tools would make it.
    bool link = false;
};

/// A zip archive with these entries, stored or deflated.
void MakeArchive(const std::string& path, const std::vector<ArchiveEntry>& entries, bool deflate = false);

/// A file of `size` bytes, ending in `tail`, that takes room only for its tail: zeros are not stored.
void MakeSparseFile(const std::string& path, std::int64_t size, std::string_view tail = {});
/// The last `bytes` of a file.
std::string ReadTail(const std::string& path, std::size_t bytes);

/// While it lives, no file of this process may grow beyond `bytes`: a write past that fails as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit();

private:
    rlimit m_before{};
    void (*m_handler)(int) = nullptr;
};

} // namespace Nimbus
