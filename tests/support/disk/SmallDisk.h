#pragma once

#include "tests/support/Paths.h"

#include <string>

namespace Nimbus {

/// A disk of a few kilobytes in memory, mounted on a new folder, which a test fills to play a full disk and empties
/// again. Mounting needs root: `Mounted` says whether it worked, and a test without it is skipped.
class SmallDisk {
public:
    explicit SmallDisk(int kilobytes = 64);
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk();

    bool Mounted() const { return m_mounted; }
    const std::string& Path() const { return m_folder.Path(); }
    std::string operator/(std::string_view relative) const { return m_folder / relative; }

    /// Takes up every byte that is left, in a file of its own.
    void Fill() const;
    /// Frees what `Fill` took.
    void MakeRoom() const;

private:
    TempFolder m_folder;
    bool m_mounted = false;
};

} // namespace Nimbus
