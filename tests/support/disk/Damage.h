#pragma once

#include "platform/core/Unsaved.h"

#include <array>
#include <string>

namespace Nimbus {

/// A way for a file to be there and still not be read.
struct UnreadableFile {
    const char* name;
    void (*make)(const std::string& path);

    /// Root reads a file of any mode, so that way is tried only by another user; a skipped way says so.
    bool Applies() const;
};

/// A folder in the file's place, and a file that nobody may read.
const std::array<UnreadableFile, 2>& UnreadableFiles();

/// Counts how often the player is told that the disk is full, while it is wired.
struct CountedDiskFullNotice final : DiskFullNotice {
    bool Show() override {
        ++shown;
        return true;
    }

    int shown = 0;
    Wiring wiring{*this};
};

} // namespace Nimbus
