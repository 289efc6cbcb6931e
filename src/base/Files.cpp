/*
 * Reads, replaces and appends to whole files through system calls, and turns a failed read or
 * write into an exception with the error code, the action and the path. A replacement goes through
 * `FileReplacer`: its constructor opens a temporary file beside the target, `Write` fills it and
 * `Commit` renames it over the target. The destructor removes the temporary file if `Commit` did
 * not finish. Appending works on the target itself.
 */
#include "base/Files.h"

#include "base/ScopeExit.h"
#include "base/Text.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace Nimbus {

namespace {

// The system calls take C strings, which end at the first NUL: "a\0b" would silently open "a".
bool HasNul(std::string_view path) {
    return path.find('\0') != path.npos;
}

[[noreturn]] void Fail(int code, const char* verb, const std::string& path) {
    throw std::system_error(code, std::generic_category(), std::string("cannot ") + verb + " " + path);
}

/// Makes the folders above `path`. One that cannot be made is the reason, which the open after would hide behind
/// "No such file or directory".
void MakeParentFolders(const char* verb, const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    if (error) {
        Fail(error.value(), verb, path);
    }
}

} // namespace

bool FileExists(const std::string& path) {
    std::error_code error;
    return !HasNul(path) && std::filesystem::is_regular_file(path, error);
}

std::string ReadFile(const std::string& path) {
    if (HasNul(path)) {
        Fail(EINVAL, "read", path);
    }
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        Fail(errno, "read", path);
    }
    const ScopeExit closer([descriptor] { close(descriptor); });

    // The size is only a first guess: some system files report none.
    struct stat status{};
    const bool sized = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
    // One byte more than the size lets the end show without growing: 10 bytes get room for 11, and
    // the second read, with one byte free, returns 0.
    std::string bytes(sized ? status.st_size + 1 : 1, '\0');
    std::size_t filled = 0;
    while (const ssize_t count = read(descriptor, bytes.data() + filled, bytes.size() - filled)) {
        if (count < 0 && errno != EINTR) {
            Fail(errno, "read", path);
        }
        // An interrupted read returns -1, counts as nothing and is tried again.
        filled += std::max<ssize_t>(count, 0);
        // The buffer must never be full at the next read, since a read of zero bytes returns 0 and
        // would pass for the end of the file.
        if (filled == bytes.size()) {
            bytes.resize(std::max<std::size_t>(filled * 2, BUFSIZ));
        }
    }
    bytes.resize(filled);
    return bytes;
}

std::optional<std::string> TryReadFile(const std::string& path) {
    try {
        return ReadFile(path);
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

void WriteFile(const std::string& path, std::string_view bytes) {
    FileReplacer file(path);
    file.Write(bytes);
    file.Commit();
}

void AppendFile(const std::string& path, std::string_view bytes) {
    if (HasNul(path)) {
        Fail(EINVAL, "append to", path);
    }
    MakeParentFolders("append to", path);
    std::FILE* file = std::fopen(path.c_str(), "abe");
    if (!file) {
        Fail(errno, "append to", path);
    }
    // `fwrite` returns 0 for an empty item, so empty input has to count as written without a call.
    const bool written = bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1;
    // `fclose` comes first in the condition so that the file is closed even after a failed write.
    // It also flushes the buffer, so a full disk may show only here.
    if (std::fclose(file) != 0 || !written) {
        Fail(errno, "append to", path);
    }
}

bool StaysInsideFolder(std::string_view name) {
    if (name.empty() || name[0] == '/' || HasNul(name) || name.find('\\') != name.npos) {
        return false;
    }
    // Only a whole part counts: "a/../b" is refused, "a..b" is not.
    return std::ranges::count(Split(name, '/'), "..") == 0;
}

// `m_temporaryPath` is built from `m_path`, so `m_path` must stay declared before it.
FileReplacer::FileReplacer(std::string path, Access access)
    : m_path(std::move(path)), m_temporaryPath(m_path + ".writing") {
    if (HasNul(m_path)) {
        Fail(EINVAL, "write", m_path);
    }
    MakeParentFolders("write", m_path);
    constexpr mode_t SharedMode = 0666;
    constexpr mode_t OwnerMode = 0600;
    const mode_t mode = access == Access::OwnerOnly ? OwnerMode : SharedMode;
    m_descriptor = open(m_temporaryPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, mode);
    Check(m_descriptor >= 0);
    // A file left over from an earlier write keeps its mode through O_CREAT.
    if (access == Access::OwnerOnly) {
        Check(fchmod(m_descriptor, OwnerMode) == 0);
    }
}

FileReplacer::~FileReplacer() {
    if (m_descriptor >= 0) {
        close(m_descriptor);
    }
    if (!m_committed) {
        unlink(m_temporaryPath.c_str());
    }
}

void FileReplacer::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        // `write` may take fewer bytes than asked; the loop drops those taken and goes on with the
        // rest.
        const ssize_t count = write(m_descriptor, bytes.data(), bytes.size());
        Check(count >= 0 || errno == EINTR);
        bytes.remove_prefix(std::max<ssize_t>(count, 0));
    }
}

// The order matters: the bytes reach the disk before the rename puts them under the target's name.
// The descriptor is set to -1 even if `close` fails, so that the destructor cannot close a number
// that another open may have got since.
void FileReplacer::Commit(Durability durability) {
    Check(durability == Durability::Process || fdatasync(m_descriptor) == 0);
    Check(close(std::exchange(m_descriptor, -1)) == 0);
    Check(rename(m_temporaryPath.c_str(), m_path.c_str()) == 0);
    m_committed = true;
}

// Reads `errno`, so nothing that may change it can come between the system call and this check.
void FileReplacer::Check(bool succeeded) const {
    if (!succeeded) {
        Fail(errno, "write", m_path);
    }
}

std::string MakeTemporaryFolder(std::string_view prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) {
        throw std::system_error(errno, std::generic_category(), pattern);
    }
    return pattern;
}

} // namespace Nimbus
