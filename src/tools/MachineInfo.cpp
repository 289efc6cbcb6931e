/*
 * Lists the device's properties as text and maps its shader level and graphics memory to a quality
 * level, which is logged and then set.
 */
#include "tools/MachineInfo.h"

#include "base/Format.h"
#include "framework/util/StringHelper.h"
#include "platform/core/EngineLog.h"
#include "platform/render/Light.h"
#include "tools/DeviceInfo.h"

#include <exception>

namespace Nimbus {

namespace {

// The identifier is the player's, not the device's figures.
constexpr std::string_view LeftOut = "deviceUniqueIdentifier";

} // namespace

std::string MachineInfo::DumpSystemInfo() {
    const DeviceInfoSource source = DeviceInfo::Current();
    std::string text;
    for (const DeviceProperty& property : source.properties) {
        if (property.name == LeftOut) {
            continue;
        }
        std::string value;
        // The try stands inside the loop, so a property that fails costs only its own value and
        // the rest of the list still follows.
        try {
            value = property.read().ToString();
        } catch (const std::exception& error) {
            value = error.what();
        }
        text += Format("{0}: {1}\n", property.name, value);
    }
    return text;
}

// Memory decides only in two ranges of shader levels. At level 15, 511 MB gives 1 and 512 MB gives
// 2; at level 30, 99 MB gives 2 and 100 MB gives 3. Levels 21 to 29 give 4 whatever the memory.
int MachineInfo::QualityLevelFor(long long shaderLevel, long long memoryMegabytes) {
    if (shaderLevel < 11) {
        return 0;
    }
    if (shaderLevel <= 20) {
        return memoryMegabytes <= 511 ? 1 : 2;
    }
    if (shaderLevel <= 29) {
        return 4;
    }
    return memoryMegabytes <= 99 ? 2 : 3;
}

void MachineInfo::AutoChooseQualityLevel() {
    const DeviceInfoSource source = DeviceInfo::Current();
    const int level = QualityLevelFor(DeviceInfo::ReadNumber(source, "graphicsShaderLevel"),
                                      DeviceInfo::ReadNumber(source, "graphicsMemorySize"));
    EngineLog::Write(LogKind::Log, StringHelper::Format("AutoChooseQualityLevel, level:{0}, SystemInfo:\r\n{1}", level,
                                                        DumpSystemInfo()));
    Quality::Current().level = level;
}

} // namespace Nimbus
