/*
 * Carries file trees between disk and memory. The writer leaves a list, ".packed", in its folder,
 * and the next call reads it to learn which files it may delete.
 */
#include "packer/FileSet.h"

#include "base/Files.h"
#include "base/Text.h"

#include <filesystem>

namespace Nimbus::Packer {

void ReadFolder(const std::string& folder, FileSet& files) {
    for (const std::filesystem::directory_entry& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder);
        // A dot at the start of any path part hides the file, so "a/.git/x" is skipped, and so is
        // the writer's own ".packed".
        const bool hidden = name.starts_with('.') || name.find("/.") != std::string::npos;
        if (entry.is_regular_file() && !hidden && !files.emplace(name, ReadFile(entry.path())).second) {
            throw std::invalid_argument(name + " is in two content folders");
        }
    }
}

void WriteFolder(const std::string& folder, const FileSet& files) {
    const std::string listPath = folder + "/.packed";
    const std::string earlier = TryReadFile(listPath).value_or("");
    // Stale files go first, as an old file "a" would stand in the way of a new "a/b".
    for (const std::string_view name : Split(earlier, '\n', EmptyParts::Skip)) {
        if (StaysInsideFolder(name) && !files.contains(std::string(name))) {
            std::filesystem::remove(std::filesystem::path(folder) / name);
        }
    }
    std::string list;
    for (const auto& [name, bytes] : files) {
        const std::string path = folder + "/" + name;
        // A missing file reads as no value, which differs even from empty bytes, so empty files
        // are created too.
        if (TryReadFile(path) != bytes) {
            FileReplacer file(path);
            file.Write(bytes);
            file.Commit(FileReplacer::Durability::Process);
        }
        list += name + "\n";
    }
    WriteFile(listPath, list);
}

} // namespace Nimbus::Packer
