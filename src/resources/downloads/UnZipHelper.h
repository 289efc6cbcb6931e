#pragma once

#include "base/Delegate.h"
#include "resources/downloads/TransferResult.h"

#include <string>

/// Unpacks archives, each on its own thread. A file is replaced whole or not at all. Main thread only.
namespace Nimbus::UnZipHelper {

using Report = Delegate<void(TransferResult result, std::uint32_t process, std::string message)>;

/// Ignored while that archive is being unpacked. `action` is called each frame and once with the result.
void UnZipFiles(std::string zipFile, std::string toDir, bool bCover, Report action);
bool IsZip(const std::string& path);

} // namespace Nimbus::UnZipHelper
