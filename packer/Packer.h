#pragma once

#include "packer/FileSet.h"

namespace Nimbus::Packer {

/// The package for some content, as docs/content.md describes it: what is under "assets" becomes bundles and
/// manifests, and all else stays as it is. The same content always gives the same bytes. Throws, naming the file.
FileSet Pack(const FileSet& content);

} // namespace Nimbus::Packer
