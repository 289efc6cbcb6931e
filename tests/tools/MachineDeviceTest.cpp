#include "platform/core/Device.h"
#include "tests/support/graphics/GraphicsTest.h"
#include "tools/MachineInfo.h"
#include "tools/SystemInformation.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sys/utsname.h>
#include <unistd.h>

namespace Nimbus {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

/// The value of one line "name=<color=red>value</color>" of the system information.
std::string ItemOf(const std::string& text, const std::string& name) {
    const std::regex line("(^|\n)" + name + "=<color=red>([^\n]*)</color>\n");
    std::smatch found;
    return std::regex_search(text, found, line) ? found[2].str() : "<missing>";
}

struct MachineDevice : GraphicsTest {};

TEST_F(MachineDevice, TheSystemInfoAnswersFromTheMachineAndItsDriver) {
    const std::string text = SystemInformation::GetSystemInfo();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 28);
    const GraphicsInfo graphics = Graphics::Info();
    EXPECT_FALSE(graphics.name.empty());
    EXPECT_EQ(ItemOf(text, "graphicsDeviceName"), graphics.name);
    EXPECT_EQ(ItemOf(text, "graphicsDeviceVersion"), graphics.version);
    EXPECT_EQ(ItemOf(text, "deviceName"), Device::Name());
    EXPECT_EQ(ItemOf(text, "deviceUniqueIdentifier"), Device::Id());
    EXPECT_EQ(ItemOf(text, "processorCount"), std::to_string(sysconf(_SC_NPROCESSORS_ONLN)));
    EXPECT_EQ(ItemOf(text, "systemMemorySize"),
              std::to_string((sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE)) >> 20));
    EXPECT_EQ(ItemOf(text, "deviceType"), "Desktop");
    // An OpenGL ES 3 context draws to textures of any size, instanced, into several targets.
    EXPECT_EQ(ItemOf(text, "npotSupport"), "Full");
    EXPECT_EQ(ItemOf(text, "supportsRenderTextures"), "True");
    EXPECT_EQ(ItemOf(text, "supportsInstancing"), "True");
    EXPECT_GE(std::stoi(ItemOf(text, "supportedRenderTargetCount")), 4);
    EXPECT_GE(std::stoi(ItemOf(text, "graphicsShaderLevel")), 30);
    for (const char* absent :
         {"supportsAccelerometer", "supportsGyroscope", "supportsLocationService", "supportsVibration"}) {
        EXPECT_EQ(ItemOf(text, absent), "False") << absent;
    }
    EXPECT_THAT(ItemOf(text, "operatingSystem"), StartsWith("Linux "));
}

// In OpenGL ES 3 the shading language has the context's version, and compute shaders came with 3.1.
TEST_F(MachineDevice, TheShaderLevelAndComputeShadersFollowTheContextsVersion) {
    const GraphicsInfo graphics = Graphics::Info();
    std::smatch found;
    ASSERT_TRUE(std::regex_search(graphics.version, found, std::regex("OpenGL ES (\\d)\\.(\\d)"))) << graphics.version;
    const int major = std::stoi(found[1].str());
    const int minor = std::stoi(found[2].str());
    EXPECT_EQ(graphics.shaderLevel, major * 10 + minor);
    EXPECT_EQ(graphics.computeShaders, major * 10 + minor >= 31);
    EXPECT_EQ(graphics.textures3D, major >= 3);
}

TEST_F(MachineDevice, TheProcessorTypeIsTheFirstModelNameOfTheProcessors) {
    std::ifstream info("/proc/cpuinfo");
    std::string line;
    std::string expected;
    while (expected.empty() && std::getline(info, line)) {
        if (line.starts_with("model name")) {
            expected = line.substr(line.find(':') + 2);
        }
    }
    if (expected.empty()) {
        GTEST_SKIP() << "this processor names no model";
    }
    EXPECT_EQ(Device::ProcessorType(), expected);
}

TEST_F(MachineDevice, TheOperatingSystemIsTheKernelAndTheReleasesNameWithoutQuotes) {
    utsname kernel{};
    ASSERT_EQ(uname(&kernel), 0);
    std::ifstream release("/etc/os-release");
    std::string line;
    std::string pretty;
    while (std::getline(release, line)) {
        if (line.starts_with("PRETTY_NAME=\"")) {
            pretty = " " + line.substr(13, line.size() - 14);
        }
    }
    EXPECT_EQ(Device::OperatingSystem(), std::string(kernel.sysname) + " " + kernel.release + pretty);
}

TEST_F(MachineDevice, BytesAndDepthAreAlwaysDrawnTo) {
    const std::string formats = SystemInformation::GetSupportTextureFormats();
    EXPECT_THAT(formats, StartsWith("ARGB32\nDepth\n"));
    EXPECT_THAT(formats, HasSubstr("Default\n"));
    EXPECT_THAT(formats, Not(HasSubstr("Shadowmap")));
    EXPECT_EQ(formats.find("ARGBHalf") != std::string::npos, Graphics::CanDrawTo(PixelFormat::HalfFloats));
}

TEST_F(MachineDevice, TheDumpHasEveryPropertyButTheIdentifier) {
    const std::string dump = MachineInfo::DumpSystemInfo();
    EXPECT_THAT(dump, StartsWith("deviceModel: "));
    EXPECT_THAT(dump, HasSubstr("\ngraphicsDeviceName: " + Graphics::Info().name + "\n"));
    EXPECT_THAT(dump, Not(HasSubstr("deviceUniqueIdentifier")));
    EXPECT_THAT(dump, Not(HasSubstr(Device::Id())));
}

} // namespace
} // namespace Nimbus
