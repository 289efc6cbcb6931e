/*
 * Empties the cache folder, deletes the persistent data folder, unloads unused assets and turns
 * byte counts into text. The folder commands do their work before they return, while ClearMemory
 * only starts a routine that ends some frames later.
 */
#include "tools/MemoryHelper.h"

#include "base/Format.h"
#include "framework/routines/CoroutineManager.h"
#include "framework/util/engine/FileHelper.h"
#include "platform/assets/Bundle.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Folders.h"
#include "tools/LogFiles.h"

#include <filesystem>

namespace Nimbus::MemoryHelper {

namespace fs = std::filesystem;

namespace {

constexpr int SettleFrames = 2;

} // namespace

void ClearCache() {
    const std::string folder = Folders::Cache();
    std::error_code error;
    // A link in the folder goes, not what it points at. The log files share the folder, and are written on.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (LogFiles::IsLogFile(entry.path().filename().string())) {
            continue;
        }
        // Each entry has its own error, so one that cannot be deleted is logged and the loop goes
        // on with the next.
        std::error_code removeError;
        fs::remove_all(entry.path(), removeError);
        if (removeError) {
            EngineLog::Error("ClearCache cannot delete {0}: {1}", entry.path().string(), removeError.message());
        }
    }
    // A folder that does not exist has nothing to clear and is not reported.
    if (error && error != std::errc::no_such_file_or_directory) {
        EngineLog::Error("ClearCache cannot read {0}: {1}", folder, error.message());
    }
}

void ClearPrivateContent() {
    ClearPrivateContent(PathHelper::persistentDataPath());
}

void ClearPrivateContent(const std::string& folder) {
    // This resolves "." and ".." in the text alone, so "/data/.." is seen as the root by the check
    // below.
    fs::path path = fs::path(folder).lexically_normal();
    // A closing separator would make the link checks below look through a link at its target.
    if (!path.has_filename()) {
        // "/data/app/" has no file name, and its parent path is "/data/app", the same folder
        // without the separator.
        path = path.parent_path();
    }
    std::error_code error;
    if (folder.empty() || path == path.root_path() || path.relative_path().empty()) {
        EngineLog::Error("ClearPrivateContent refuses the folder \"{0}\"", folder);
        return;
    }
    // symlink_status describes the link itself, where status would describe its target.
    const fs::file_status status = fs::symlink_status(path, error);
    if (fs::is_symlink(status)) {
        EngineLog::Error("ClearPrivateContent refuses the link {0}", folder);
        return;
    }
    // A missing folder ends here without a message, and a plain file at the path is left alone.
    if (!fs::is_directory(status)) {
        return;
    }
    fs::remove_all(path, error);
    if (error) {
        EngineLog::Error("ClearPrivateContent cannot delete {0}: {1}", folder, error.message());
    }
}

void ClearMemory() {
    CoroutineManager::StartCoroutine(ClearMemoryIE());
}

Routine ClearMemoryIE() {
    Bundle::FreeUnusedAssets();
    for (int frame = 0; frame < SettleFrames; ++frame) {
        co_await NextFrame();
    }
}

void GC() {}

// The unit is chosen from the exact integer; the float serves only the printed figure. 1536 gives
// "1.50KB", 1073741825 still gives "1024.00MB", and one byte more gives "1.00GB". A negative count
// is below the first limit and is shown in bytes.
std::string CalcSize(std::int64_t bytes) {
    constexpr std::int64_t Kilo = 1024;
    constexpr std::int64_t Mega = Kilo * Kilo;
    constexpr std::int64_t Giga = Mega * Kilo;
    const auto size = static_cast<float>(bytes);
    if (bytes < Kilo) {
        return Format("{0:F2}B", size);
    }
    if (bytes < Mega) {
        return Format("{0:F2}KB", size / static_cast<float>(Kilo));
    }
    // The megabytes reach one byte past a gigabyte.
    if (bytes <= Giga + 1) {
        return Format("{0:F2}MB", size / static_cast<float>(Mega));
    }
    return Format("{0:F2}GB", size / static_cast<float>(Giga));
}

} // namespace Nimbus::MemoryHelper
