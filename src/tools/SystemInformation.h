#pragma once

#include <cstdint>
#include <string>

namespace Nimbus {

enum class MobileGPUs : std::int32_t { Unknown = -1, PowerVR, Adreno, Tegra, Mali, Max };

/// What the device is and what its graphics can do. Main thread only.
class SystemInformation {
public:
    /// One line per item, "name=<color=red>value</color>", for a rich-text view.
    static std::string GetSystemInfo();
    /// The names of the render-texture formats that can be drawn to, one a line.
    static std::string GetSupportTextureFormats();
    /// Looks at the graphics device's name once; the last family whose name it holds wins.
    static MobileGPUs GetMobileGPU();
    /// For a name, without the cache.
    static MobileGPUs FamilyOf(std::string deviceName);

private:
    static inline bool FirstGetMobileGPU = true;
    static inline MobileGPUs MoblieGPU = MobileGPUs::Unknown;
};

/// The Android activity's memory figures.
namespace DeviceManager {

/// A failure of the Java side reaches the caller; without one the text is empty.
std::string GetMemory();

} // namespace DeviceManager

} // namespace Nimbus
