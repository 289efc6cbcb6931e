#pragma once

#include <string>

namespace Nimbus {

/// The device's properties for a log, and the quality level that suits the device. Main thread only.
class MachineInfo {
public:
    /// "name: value" a line for every property but the unique identifier; a property that cannot be read shows
    /// why.
    static std::string DumpSystemInfo();
    /// Sets the engine's quality level from the shader level and the graphics memory, and logs both.
    static void AutoChooseQualityLevel();
    /// From the shader level and the graphics memory in megabytes.
    static int QualityLevelFor(long long shaderLevel, long long memoryMegabytes);
};

} // namespace Nimbus
