/*
 * Mounts a small tmpfs on a temporary folder and fills it with one file until no byte is left, so
 * that writes fail as on a full disk.
 */
#include "tests/support/disk/SmallDisk.h"

#include "base/Format.h"

#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <sys/mount.h>
#include <unistd.h>

namespace Nimbus {

namespace {

constexpr char Filler[] = "/filler";

} // namespace

SmallDisk::SmallDisk(int kilobytes) {
    const std::string options = Format("size={0}k,mode=0755", kilobytes);
    m_mounted = mount("tmpfs", m_folder.Path().c_str(), "tmpfs", 0, options.c_str()) == 0;
}

SmallDisk::~SmallDisk() {
    if (m_mounted) {
        // Detaching works even while a file on the disk is still open. It happens before the
        // member folder is destroyed, which then deletes an ordinary directory.
        umount2(m_folder.Path().c_str(), MNT_DETACH);
    }
}

void SmallDisk::Fill() const {
    const std::string path = m_folder.Path() + Filler;
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (file < 0) {
        throw std::runtime_error("the filler does not open");
    }
    // Large pieces first, then single bytes into the last page.
    const std::string block(4096, '\0');
    for (const std::size_t size : {block.size(), std::size_t{1}}) {
        while (write(file, block.data(), size) > 0) {}
    }
    // Kept before close, which may change errno. A write that stopped for another reason than a
    // full disk must not pass as one.
    const int error = errno;
    close(file);
    if (error != ENOSPC) {
        throw std::runtime_error("the filler stopped before the disk was full");
    }
}

void SmallDisk::MakeRoom() const {
    unlink((m_folder.Path() + Filler).c_str());
}

} // namespace Nimbus
