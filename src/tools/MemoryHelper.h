#pragma once

/// Frees memory on a developer's request. Main thread only.
namespace Nimbus::MemoryHelper {

/// Unloads every asset that nothing refers to, on the main routine host, and then waits two frames.
void ClearMemory();

} // namespace Nimbus::MemoryHelper
