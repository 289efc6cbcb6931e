#pragma once

#include "platform/core/Routine.h"

#include <cstdint>
#include <string>

/// Frees memory and stored content on a developer's request. Main thread only.
namespace Nimbus::MemoryHelper {

/// Empties the engine's cache of downloaded asset bundles, its cache folder; the folder itself and the log files in
/// it stay.
void ClearCache();
/// Deletes the persistent data folder with everything in it. An empty or root folder, or one that is a link, is
/// refused and logged; links inside are removed, not followed.
void ClearPrivateContent();
void ClearPrivateContent(const std::string& folder);
/// Starts `ClearMemoryIE` on the main routine host.
void ClearMemory();
/// Unloads every asset that nothing refers to, and then waits two frames.
Routine ClearMemoryIE();
/// Collection is left to the engine.
void GC();
/// The size with two decimals and its unit: "500.00B", "1.00KB", "1024.00MB".
std::string CalcSize(std::int64_t bytes);

} // namespace Nimbus::MemoryHelper
