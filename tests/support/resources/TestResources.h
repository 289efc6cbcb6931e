#pragma once

#include "resources/loading/ResourceMgr.h"
#include "tests/support/content/TestContent.h"

namespace Nimbus {

/// Does for a test what the boot does: a routine host, a log that reaches the console, a bundle queue that is updated
/// each frame, and the manifests in the package folder read into their managers. Call it once the package is filled,
/// by `InstallAssets` or by `Folders::SetPackage(BuildPath("sandbox/package"))`.
void StartResources();

} // namespace Nimbus
