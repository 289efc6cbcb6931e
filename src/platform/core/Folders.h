#pragma once

#include <string>
#include <string_view>

/// Where the client's files are. None of the paths ends in "/". Any thread may ask.
namespace Nimbus::Folders {

/// The program's own folder.
std::string Installation();
/// The shipped, read-only files; "package" in the installation unless set.
std::string Package();
/// "nimbus" in the XDG data folder unless set.
std::string Writable();
/// "nimbus" in the XDG cache folder unless set.
std::string Cache();

/// An empty path brings the default back.
void SetInstallation(std::string_view path);
void SetPackage(std::string_view path);
void SetWritable(std::string_view path);
void SetCache(std::string_view path);

bool IsFileAddress(std::string_view address);
/// The plain path of a "file://" address (in any case) or of a path inside the package, "<installation>!assets/...".
/// Any other path comes back as it is.
std::string ToFilePath(std::string_view address);

} // namespace Nimbus::Folders
