#pragma once

#include <map>
#include <string>

namespace Nimbus::Packer {

/// The bytes of files by their relative paths.
using FileSet = std::map<std::string, std::string>;

/// Adds all files below a folder, hidden ones aside. Throws for a path that the set has already.
void ReadFolder(const std::string& folder, FileSet& files);
/// Writes what has changed, and removes what an earlier call wrote there and this one does not. Other files stay.
void WriteFolder(const std::string& folder, const FileSet& files);

} // namespace Nimbus::Packer
