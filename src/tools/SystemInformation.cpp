#include "tools/SystemInformation.h"

#include "base/Text.h"
#include "login/sdk/AndroidSdkManager.h"
#include "login/sdk/JavaBridge.h"
#include "platform/render/Graphics.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Nimbus {

MobileGPUs SystemInformation::FamilyOf(std::string deviceName) {
    std::ranges::transform(deviceName, deviceName.begin(), [](unsigned char c) { return std::tolower(c); });
    constexpr std::array<std::pair<const char*, MobileGPUs>, 4> Families{{
        {"powervr", MobileGPUs::PowerVR},
        {"adreno", MobileGPUs::Adreno},
        {"tegra", MobileGPUs::Tegra},
        {"mali", MobileGPUs::Mali},
    }};
    MobileGPUs found = MobileGPUs::Unknown;
    for (const auto& [name, family] : Families) {
        if (deviceName.find(name) != std::string::npos) {
            found = family;
        }
    }
    return found;
}

MobileGPUs SystemInformation::GetMobileGPU() {
    if (std::exchange(FirstGetMobileGPU, false)) {
        MoblieGPU = FamilyOf(Graphics::Info().name);
    }
    return MoblieGPU;
}

std::string DeviceManager::GetMemory() {
    JavaBridge* java = JavaBridge::Installed();
    if (!java) {
        return {};
    }
    const auto activity =
        java->GetStaticField(AndroidSdkManager::PlayerClass, "currentActivity").AsObject<JavaObject>();
    return activity ? java->Call(activity, "getMemoryInfo", {}).ToString() : std::string();
}

} // namespace Nimbus
