#pragma once

#include "packer/FileSet.h"

#include <cstdint>

namespace Nimbus::Packer {

/// An archive of what changed between two packages, as the update installs it.
struct Patch {
    /// "<name>_<version>_<KiB>.zip".
    std::string fileName;
    std::string bytes;
    /// CRC-32/MPEG-2 of the bytes, which the update server sends with the name.
    std::uint32_t crc = 0;
};

/// The installed files ("resource/...") of `newer` that `older` lacks or holds otherwise. A file that is gone stays
/// on the device; the manifests no longer list it. The same packages always give the same bytes.
Patch MakePatch(const FileSet& older, const FileSet& newer, const std::string& name, int version);

/// Adds the patch to `folder` and to its "patches.json", in place of one for the same version.
void WritePatch(const std::string& folder, const Patch& patch, int version);

} // namespace Nimbus::Packer
