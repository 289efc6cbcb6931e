/*
 * Gathers device facts as text for display: a fixed list of properties with colour tags, the
 * render-texture formats that can be drawn to, the family of the graphics chip, and the memory
 * information from the Java side. The first two take a fresh device source on each call, while the
 * chip family is worked out once and then kept.
 */
#include "tools/SystemInformation.h"

#include "base/Format.h"
#include "base/Text.h"
#include "login/sdk/AndroidSdkManager.h"
#include "login/sdk/JavaBridge.h"
#include "platform/render/Graphics.h"
#include "tools/DeviceInfo.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace Nimbus {

namespace {

// The order here is the order of the printed lines. The declared size has to follow the list,
// since a larger one would add empty names at the end.
constexpr std::array<std::string_view, 28> SystemInfoItems{
    "deviceModel",
    "deviceName",
    "deviceType",
    "deviceUniqueIdentifier",
    "graphicsDeviceID",
    "graphicsDeviceName",
    "graphicsDeviceVendor",
    "graphicsDeviceVendorID",
    "graphicsDeviceVersion",
    "graphicsMemorySize",
    "graphicsPixelFillrate",
    "graphicsShaderLevel",
    "npotSupport",
    "operatingSystem",
    "processorCount",
    "processorType",
    "supportedRenderTargetCount",
    "supports3DTextures",
    "supportsAccelerometer",
    "supportsComputeShaders",
    "supportsGyroscope",
    "supportsImageEffects",
    "supportsInstancing",
    "supportsLocationService",
    "supportsRenderTextures",
    "supportsShadows",
    "supportsVibration",
    "systemMemorySize",
};

/// A render-texture format by its code, and the pixels that the engine draws it with, if any.
struct RenderTextureKind {
    std::string_view name;
    std::optional<PixelFormat> pixels;
};

// An entry's position is its code. UntriedCodes relies on that: 3, 8 and 10 stand for Shadowmap,
// ARGB2101010 and ARGB64, so an entry inserted before them would make it skip the wrong ones.
constexpr std::array<RenderTextureKind, 20> RenderTextureKinds{{
    {"ARGB32", PixelFormat::Bytes},
    {"Depth", PixelFormat::Depth},
    {"ARGBHalf", PixelFormat::HalfFloats},
    {"Shadowmap", PixelFormat::Shadow},
    {"RGB565", std::nullopt},
    {"ARGB4444", std::nullopt},
    {"ARGB1555", std::nullopt},
    {"Default", PixelFormat::Bytes},
    {"ARGB2101010", std::nullopt},
    {"DefaultHDR", PixelFormat::HalfFloats},
    {"ARGB64", std::nullopt},
    {"ARGBFloat", std::nullopt},
    {"RGFloat", std::nullopt},
    {"RGHalf", std::nullopt},
    {"RFloat", std::nullopt},
    {"RHalf", std::nullopt},
    {"R8", std::nullopt},
    {"ARGBInt", std::nullopt},
    {"RGInt", std::nullopt},
    {"RInt", std::nullopt},
}};

// Codes that are never tried.
constexpr std::array<std::size_t, 3> UntriedCodes{3, 8, 10};

} // namespace

std::string SystemInformation::GetSystemInfo() {
    const DeviceInfoSource source = DeviceInfo::Current();
    std::string text;
    for (const std::string_view item : SystemInfoItems) {
        text += Format("{0}=<color=red>{1}</color>\n", item, DeviceInfo::Read(source, item));
    }
    return text;
}

std::string SystemInformation::GetSupportTextureFormats() {
    const DeviceInfoSource source = DeviceInfo::Current();
    std::string text;
    for (std::size_t code = 0; code < RenderTextureKinds.size(); ++code) {
        const RenderTextureKind& kind = RenderTextureKinds[code];
        const bool untried = std::ranges::find(UntriedCodes, code) != UntriedCodes.end();
        // The order matters, as `pixels` may be read only once it is known to be there. Shadowmap
        // has pixels but is skipped by its code. ARGB32 and Default share one pixel format, so
        // they are listed together or not at all.
        if (untried || !kind.pixels || !source.canDrawTo(*kind.pixels)) {
            continue;
        }
        text += kind.name;
        text += '\n';
    }
    return text;
}

// The name is taken by value because it is lowered in place, so the table's names must be in lower
// case. "Adreno (TM) 640" becomes "adreno (tm) 640" and matches the second entry. The lambda takes
// an unsigned char because tolower is undefined for negative values other than EOF.
MobileGPUs SystemInformation::FamilyOf(std::string deviceName) {
    std::ranges::transform(deviceName, deviceName.begin(), [](unsigned char c) { return std::tolower(c); });
    constexpr std::array<std::pair<const char*, MobileGPUs>, 4> Families{{
        {"powervr", MobileGPUs::PowerVR},
        {"adreno", MobileGPUs::Adreno},
        {"tegra", MobileGPUs::Tegra},
        {"mali", MobileGPUs::Mali},
    }};
    MobileGPUs found = MobileGPUs::Unknown;
    // The search does not stop at a match, so if a name contained two of these words, the later
    // entry would win.
    for (const auto& [name, family] : Families) {
        if (deviceName.find(name) != std::string::npos) {
            found = family;
        }
    }
    return found;
}

MobileGPUs SystemInformation::GetMobileGPU() {
    // The flag falls with the first call, so Unknown is kept as well and later calls do not look
    // at the name again.
    if (std::exchange(FirstGetMobileGPU, false)) {
        MoblieGPU = FamilyOf(Graphics::Info().name);
    }
    return MoblieGPU;
}

std::string DeviceManager::GetMemory() {
    // Without an installed bridge, or without a current activity, the result is an empty string.
    JavaBridge* java = JavaBridge::Installed();
    if (!java) {
        return {};
    }
    const auto activity =
        java->GetStaticField(AndroidSdkManager::PlayerClass, "currentActivity").AsObject<JavaObject>();
    // The call goes to the activity object itself, so the app's activity class has to offer a
    // getMemoryInfo method without parameters.
    return activity ? java->Call(activity, "getMemoryInfo", {}).ToString() : std::string();
}

} // namespace Nimbus
