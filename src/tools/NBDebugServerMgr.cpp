/*
 * Names the stored platform configuration file and deletes it on request.
 */
#include "tools/NBDebugServerMgr.h"

#include "framework/log/Log.h"
#include "framework/util/engine/FileHelper.h"

#include <system_error>

namespace Nimbus::NBDebugServerMgr {

std::string StoredPlatformConfigPath() {
    return PathHelper::persistentDataPathResource() + "/config/system/platformcfg.ini";
}

void ClearPlatformConfig() {
    const std::string path = StoredPlatformConfigPath();
    try {
        FileHelper::DeleteFile(path);
    } catch (const std::system_error& error) {
        Log::Write(LogLevel::ERROR, "Cannot delete {0}: {1}", path, error.what());
    }
}

} // namespace Nimbus::NBDebugServerMgr
