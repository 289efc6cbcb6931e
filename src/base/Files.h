#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace Nimbus {

// Paths and file contents are plain byte strings. A failure throws `std::system_error`, which names the file.

bool FileExists(const std::string& path);
std::string ReadFile(const std::string& path);
/// Nothing when the file is missing or cannot be read.
std::optional<std::string> TryReadFile(const std::string& path);

/// Replaces the file whole or not at all, and creates its folder.
void WriteFile(const std::string& path, std::string_view bytes);
/// Creates the file and its folder if need be.
void AppendFile(const std::string& path, std::string_view bytes);

/// Whether a name from outside stays inside the folder it is put under: it is not empty or absolute, and has no ".."
/// part, backslash or NUL.
bool StaysInsideFolder(std::string_view name);

/// A new empty folder in the system's temporary folder, named `prefix` and six random characters.
std::string MakeTemporaryFolder(std::string_view prefix);

/// Writes beside the target under a fixed name, and renames in `Commit`. Without that the target stays as it was.
class FileReplacer {
public:
    /// `Disk` also survives a power cut, and waits for the disk to say so. `Process` survives a kill.
    enum class Durability { Process, Disk };
    /// `OwnerOnly` is for credentials: no other user may read the file, whatever the umask.
    enum class Access { Shared, OwnerOnly };

    explicit FileReplacer(std::string path, Access access = Access::Shared);
    FileReplacer(const FileReplacer&) = delete;
    FileReplacer& operator=(const FileReplacer&) = delete;
    ~FileReplacer();

    void Write(std::string_view bytes);
    void Commit(Durability durability = Durability::Disk);

private:
    void Check(bool succeeded) const;

    std::string m_path;
    std::string m_temporaryPath;
    int m_descriptor = -1;
    bool m_committed = false;
};

} // namespace Nimbus
