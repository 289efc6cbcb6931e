#include "tools/DeviceInfo.h"
#include "platform/render/Light.h"
#include "platform/render/RenderTexture.h"
#include "tests/support/engine/EngineTest.h"
#include "tools/MachineInfo.h"
#include "tools/SystemInformation.h"

#include <stdexcept>

namespace Nimbus {
namespace {

using testing::ElementsAre;

/// A device that answers from a list, in the list's order.
DeviceInfoSource FakeDevice(const std::vector<std::pair<std::string, Value>>& values) {
    DeviceInfoSource source;
    for (const auto& [name, value] : values) {
        source.properties.push_back({name, [value] { return value; }});
    }
    source.canDrawTo = [](PixelFormat) { return true; };
    return source;
}

/// The twenty-eight items, most of them out of their order, and two more that the text leaves out.
DeviceInfoSource PhoneDevice() {
    return FakeDevice({
        {"systemMemorySize", 5723},
        {"supportsVibration", true},
        {"deviceModel", "Xiaomi M2102J20SG"},
        {"batteryLevel", 0.37f},
        {"deviceName", "Redmi {0} Note"},
        {"deviceType", "Handheld"},
        {"deviceUniqueIdentifier", "9f3c1e07ab"},
        {"graphicsDeviceID", 1543},
        {"graphicsDeviceName", "Adreno (TM) 618"},
        {"graphicsDeviceVendor", "Qualcomm"},
        {"graphicsDeviceVendorID", 20803},
        {"graphicsDeviceVersion", "OpenGL ES 3.2 V@415.0"},
        {"graphicsMemorySize", 1377},
        {"graphicsPixelFillrate", -1},
        {"graphicsShaderLevel", 35},
        {"npotSupport", "Full"},
        {"operatingSystem", "Android OS 11 / API-30"},
        {"processorCount", 8},
        {"processorType", "ARMv7 VFPv3 NEON"},
        {"supportedRenderTargetCount", 8},
        {"supports3DTextures", true},
        {"supportsAccelerometer", true},
        {"supportsComputeShaders", false},
        {"supportsGyroscope", true},
        {"supportsImageEffects", true},
        {"supportsInstancing", false},
        {"supportsLocationService", true},
        {"supportsRenderTextures", true},
        {"supportsShadows", false},
        {"maxTextureSize", 16384},
    });
}

struct DeviceInfoTest : EngineTest {
    ~DeviceInfoTest() override { DeviceInfo::Inject(std::nullopt); }
};

TEST_F(DeviceInfoTest, TheSystemInfoTextHasTheItemsInTheirOrderWithRedValues) {
    DeviceInfo::Inject(PhoneDevice());
    EXPECT_EQ(SystemInformation::GetSystemInfo(), "deviceModel=<color=red>Xiaomi M2102J20SG</color>\n"
                                                  "deviceName=<color=red>Redmi {0} Note</color>\n"
                                                  "deviceType=<color=red>Handheld</color>\n"
                                                  "deviceUniqueIdentifier=<color=red>9f3c1e07ab</color>\n"
                                                  "graphicsDeviceID=<color=red>1543</color>\n"
                                                  "graphicsDeviceName=<color=red>Adreno (TM) 618</color>\n"
                                                  "graphicsDeviceVendor=<color=red>Qualcomm</color>\n"
                                                  "graphicsDeviceVendorID=<color=red>20803</color>\n"
                                                  "graphicsDeviceVersion=<color=red>OpenGL ES 3.2 V@415.0</color>\n"
                                                  "graphicsMemorySize=<color=red>1377</color>\n"
                                                  "graphicsPixelFillrate=<color=red>-1</color>\n"
                                                  "graphicsShaderLevel=<color=red>35</color>\n"
                                                  "npotSupport=<color=red>Full</color>\n"
                                                  "operatingSystem=<color=red>Android OS 11 / API-30</color>\n"
                                                  "processorCount=<color=red>8</color>\n"
                                                  "processorType=<color=red>ARMv7 VFPv3 NEON</color>\n"
                                                  "supportedRenderTargetCount=<color=red>8</color>\n"
                                                  "supports3DTextures=<color=red>True</color>\n"
                                                  "supportsAccelerometer=<color=red>True</color>\n"
                                                  "supportsComputeShaders=<color=red>False</color>\n"
                                                  "supportsGyroscope=<color=red>True</color>\n"
                                                  "supportsImageEffects=<color=red>True</color>\n"
                                                  "supportsInstancing=<color=red>False</color>\n"
                                                  "supportsLocationService=<color=red>True</color>\n"
                                                  "supportsRenderTextures=<color=red>True</color>\n"
                                                  "supportsShadows=<color=red>False</color>\n"
                                                  "supportsVibration=<color=red>True</color>\n"
                                                  "systemMemorySize=<color=red>5723</color>\n");
}

TEST_F(DeviceInfoTest, TheTextureFormatsTryEveryCodeButThreeEightAndTen) {
    DeviceInfoSource device = PhoneDevice();
    std::vector<PixelFormat> asked;
    bool halfFloats = true;
    device.canDrawTo = [&](PixelFormat pixels) {
        asked.push_back(pixels);
        return pixels != PixelFormat::HalfFloats || halfFloats;
    };
    DeviceInfo::Inject(device);
    EXPECT_EQ(SystemInformation::GetSupportTextureFormats(), "ARGB32\nDepth\nARGBHalf\nDefault\nDefaultHDR\n");
    // The shadow map is code 3, which is never tried.
    EXPECT_THAT(asked, ElementsAre(PixelFormat::Bytes, PixelFormat::Depth, PixelFormat::HalfFloats, PixelFormat::Bytes,
                                   PixelFormat::HalfFloats));

    halfFloats = false;
    EXPECT_EQ(SystemInformation::GetSupportTextureFormats(), "ARGB32\nDepth\nDefault\n");
}

TEST_F(DeviceInfoTest, TheDumpLeavesTheIdentifierOutAndShowsWhyAPropertyFails) {
    DeviceInfoSource device = FakeDevice({
        {"deviceModel", "Pixel 7"},
        {"deviceUniqueIdentifier", "a1b2c3"},
        {"graphicsMemorySize", 3071},
        {"supportsGyroscope", false},
    });
    device.properties.insert(device.properties.begin() + 2,
                             {"batteryLevel", []() -> Value { throw std::runtime_error("no battery service"); }});
    DeviceInfo::Inject(device);
    EXPECT_EQ(MachineInfo::DumpSystemInfo(), "deviceModel: Pixel 7\n"
                                             "batteryLevel: no battery service\n"
                                             "graphicsMemorySize: 3071\n"
                                             "supportsGyroscope: False\n");
}

TEST(QualityLevel, FollowsTheShaderLevelAndTheGraphicsMemory) {
    struct Row {
        long long shaderLevel;
        long long memory;
        int level;
    };
    const Row rows[] = {
        {-1, 4096, 0}, {10, 4096, 0}, {11, 511, 1}, {11, 512, 2}, {17, 233, 1}, {20, 511, 1},  {20, 512, 2},
        {21, 37, 4},   {29, 8191, 4}, {30, 99, 2},  {30, 100, 3}, {35, 0, 2},   {46, 1377, 3},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(MachineInfo::QualityLevelFor(row.shaderLevel, row.memory), row.level)
            << row.shaderLevel << " " << row.memory;
    }
}

TEST_F(DeviceInfoTest, TheAutomaticChoiceSetsTheLevelAndLogsTheDump) {
    Shared listener;
    std::vector<std::string> lines;
    EngineLog::Subscribe(
        {&listener, [&](const std::string& message, const std::string&, LogKind) { lines.push_back(message); }});
    DeviceInfo::Inject(FakeDevice({
        {"deviceName", "rig {1} }"},
        {"graphicsShaderLevel", 17},
        {"graphicsMemorySize", 511},
    }));
    Quality::Current().level = 3;
    MachineInfo::AutoChooseQualityLevel();
    EXPECT_EQ(Quality::Current().level, 1);
    EXPECT_THAT(lines, ElementsAre("AutoChooseQualityLevel, level:1, SystemInfo:\r\n"
                                   "deviceName: rig {1} }\ngraphicsShaderLevel: 17\ngraphicsMemorySize: 511\n"));
}

TEST_F(DeviceInfoTest, AMissingFigureFailsTheChoiceAndLeavesTheLevel) {
    DeviceInfo::Inject(FakeDevice({{"graphicsShaderLevel", 33}}));
    Quality::Current().level = 2;
    EXPECT_THROW(MachineInfo::AutoChooseQualityLevel(), std::out_of_range);
    EXPECT_EQ(Quality::Current().level, 2);
}

} // namespace
} // namespace Nimbus
