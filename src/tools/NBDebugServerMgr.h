#pragma once

#include <string>

namespace Nimbus {

/// The developers' copy of the platform configuration under the persistent data folder, which debug mode reads in
/// place of the packaged one.
namespace NBDebugServerMgr {

std::string StoredPlatformConfigPath();
/// Deletes the stored copy, if there is one, so that the next start reads the packaged file.
void ClearPlatformConfig();

} // namespace NBDebugServerMgr
} // namespace Nimbus
