/*
 * Offers two ways to make a path exist and yet fail to be read as a file.
 */
#include "tests/support/disk/Damage.h"

#include "base/Files.h"

#include <cstdio>
#include <filesystem>
#include <unistd.h>

namespace Nimbus {

bool UnreadableFile::Applies() const {
    // The way is recognised by its function, not its name. The effective user counts, since that
    // is what the system checks on opening.
    if (make == UnreadableFiles()[1].make && geteuid() == 0) {
        std::printf("skipped: root reads a file of any mode, so \"%s\" is tried only by another user\n", name);
        return false;
    }
    return true;
}

const std::array<UnreadableFile, 2>& UnreadableFiles() {
    static const std::array<UnreadableFile, 2> ways{{
        {"a folder", [](const std::string& path) { std::filesystem::create_directories(path + "/inner"); }},
        {"a file nobody may read",
         [](const std::string& path) {
             // The content has to be written first, as the next call also takes away the right to
             // write.
             WriteFile(path, "[kept]\n");
             std::filesystem::permissions(path, std::filesystem::perms::none);
         }},
    }};
    return ways;
}

} // namespace Nimbus
