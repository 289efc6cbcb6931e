#include "tools/DeviceInfo.h"

#include "platform/core/Device.h"
#include "platform/render/Graphics.h"

#include <memory>
#include <stdexcept>

namespace Nimbus::DeviceInfo {

namespace {

std::optional<DeviceInfoSource>& Injected() {
    static std::optional<DeviceInfoSource> injected;
    return injected;
}

const char* NameOf(DeviceType type) {
    constexpr const char* Names[] = {"Unknown", "Handheld", "Console", "Desktop"};
    return Names[static_cast<int>(type)];
}

const char* NameOf(NPOTSupport support) {
    constexpr const char* Names[] = {"None", "Restricted", "Full"};
    return Names[static_cast<int>(support)];
}

/// A desktop has no such sensors or motors.
Value Absent() {
    return false;
}

// The fill rate is not known without measuring it.
constexpr int UnknownFillRate = -1;

DeviceInfoSource Machine() {
    // The driver is asked once for all of the graphics properties.
    auto graphics = std::make_shared<const GraphicsInfo>(Graphics::Info());
    const auto from = [graphics](auto member) { return [graphics, member]() -> Value { return (*graphics).*member; }; };
    const auto npot = [graphics]() -> Value { return NameOf(graphics->npotSupport); };
    return DeviceInfoSource{
        {
            {"deviceModel", [] { return Value(Device::Model()); }},
            {"deviceName", [] { return Value(Device::Name()); }},
            {"deviceType", [] { return Value(NameOf(Device::Type())); }},
            {"deviceUniqueIdentifier", [] { return Value(Device::Id()); }},
            {"graphicsDeviceID", from(&GraphicsInfo::deviceId)},
            {"graphicsDeviceName", from(&GraphicsInfo::name)},
            {"graphicsDeviceVendor", from(&GraphicsInfo::vendor)},
            {"graphicsDeviceVendorID", from(&GraphicsInfo::vendorId)},
            {"graphicsDeviceVersion", from(&GraphicsInfo::version)},
            {"graphicsMemorySize", from(&GraphicsInfo::memoryMegabytes)},
            {"graphicsPixelFillrate", [] { return Value(UnknownFillRate); }},
            {"graphicsShaderLevel", from(&GraphicsInfo::shaderLevel)},
            {"npotSupport", npot},
            {"operatingSystem", [] { return Value(Device::OperatingSystem()); }},
            {"processorCount", [] { return Value(Device::ProcessorCount()); }},
            {"processorType", [] { return Value(Device::ProcessorType()); }},
            {"supportedRenderTargetCount", from(&GraphicsInfo::renderTargetCount)},
            {"supports3DTextures", from(&GraphicsInfo::textures3D)},
            {"supportsAccelerometer", &Absent},
            {"supportsComputeShaders", from(&GraphicsInfo::computeShaders)},
            {"supportsGyroscope", &Absent},
            // Image effects draw through render textures.
            {"supportsImageEffects", from(&GraphicsInfo::renderTextures)},
            {"supportsInstancing", from(&GraphicsInfo::instancing)},
            {"supportsLocationService", &Absent},
            {"supportsRenderTextures", from(&GraphicsInfo::renderTextures)},
            {"supportsShadows", from(&GraphicsInfo::shadows)},
            {"supportsVibration", &Absent},
            {"systemMemorySize", [] { return Value(Device::MemoryMegabytes()); }},
            {"maxTextureSize", from(&GraphicsInfo::maxTextureSize)},
        },
        &Graphics::CanDrawTo,
    };
}

const DeviceProperty& Find(const DeviceInfoSource& source, std::string_view name) {
    for (const DeviceProperty& property : source.properties) {
        if (property.name == name) {
            return property;
        }
    }
    throw std::out_of_range("the device does not tell its " + std::string(name));
}

} // namespace

DeviceInfoSource Current() {
    return Injected() ? *Injected() : Machine();
}

void Inject(std::optional<DeviceInfoSource> source) {
    Injected() = std::move(source);
}

std::string Read(const DeviceInfoSource& source, std::string_view name) {
    return Find(source, name).read().ToString();
}

std::int64_t ReadNumber(const DeviceInfoSource& source, std::string_view name) {
    return Find(source, name).read().AsInteger();
}

} // namespace Nimbus::DeviceInfo
