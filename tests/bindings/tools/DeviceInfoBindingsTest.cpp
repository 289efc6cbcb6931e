/*
 * Feeds a made-up tablet into DeviceInfo and checks what scripts read back through the tool
 * bindings, then checks that a script can empty the cache folder. The injected source replaces the
 * real device for the whole process, so the fixture sets it on construction and withdraws it on
 * destruction.
 */
#include "base/Files.h"
#include "bindings/tools/ToolBindings.h"
#include "platform/core/Folders.h"
#include "platform/render/Light.h"
#include "platform/render/RenderTexture.h"
#include "tests/support/lua/LuaTest.h"
#include "tools/DeviceInfo.h"

#include <filesystem>

namespace Nimbus {
namespace {

DeviceInfoSource TabletDevice() {
    DeviceInfoSource source;
    const std::pair<std::string, Value> values[] = {
        {"deviceModel", "Lenovo TB-8505F"},
        {"deviceUniqueIdentifier", "70aa3e"},
        {"graphicsShaderLevel", 20},
        {"graphicsMemorySize", 733},
    };
    for (const auto& [name, value] : values) {
        // The getter captures its own copy of the value, because the values array is gone once
        // this function returns.
        source.properties.push_back({name, [value] { return value; }});
    }
    source.canDrawTo = [](PixelFormat pixels) { return pixels == PixelFormat::Depth; };
    return source;
}

struct DeviceInfoBindings : LuaTest {
    DeviceInfoBindings() : LuaTest({BindTools}) { DeviceInfo::Inject(TabletDevice()); }
    ~DeviceInfoBindings() override { DeviceInfo::Inject(std::nullopt); }
};

TEST_F(DeviceInfoBindings, ScriptsReadTheDeviceAndChooseTheQuality) {
    // Starting from 0 shows that the 2 expected below was set by the script's call.
    Quality::Current().level = 0;
    // The dump leaves out deviceUniqueIdentifier, though the source supplies it.
    Run(R"(
        assert(SystemInformation.GetSupportTextureFormats() == "Depth\n")
        assert(MachineInfo.DumpSystemInfo() ==
            "deviceModel: Lenovo TB-8505F\ngraphicsShaderLevel: 20\ngraphicsMemorySize: 733\n")
        MachineInfo.AutoChooseQualityLevel()
    )");
    EXPECT_EQ(Quality::Current().level, 2);
    // The tablet lacks most items, and names the first one missing.
    EXPECT_THAT(ErrorOf("SystemInformation.GetSystemInfo()"), testing::HasSubstr("deviceName"));
}

TEST_F(DeviceInfoBindings, ScriptsClearTheCacheAndTheUnusedAssets) {
    // A file in a subfolder makes the later emptiness check cover nested content too.
    WriteFile(Folders::Cache() + "/bundles/fight.ab", "bundle bytes");
    Run(R"(
        MemoryHelper.ClearCache()
        local routine = MemoryHelper.ClearMemoryIE()
        assert(routine ~= nil)
    )");
    EXPECT_TRUE(std::filesystem::is_empty(Folders::Cache()));
}

} // namespace
} // namespace Nimbus
