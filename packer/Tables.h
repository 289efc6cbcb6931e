#pragma once

#include "packer/FileSet.h"

namespace Nimbus::Packer {

/// The packaged client reads its tables in the binary form, from "resource/" followed by the path that the table
/// index gives. Adds those of the text tables under "config/", the mount table included. Content without a table
/// index adds nothing.
void AddBinaryTables(const FileSet& content, FileSet& package);

} // namespace Nimbus::Packer
