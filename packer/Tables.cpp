/*
 * Adds the binary form of the tables to a package, by way of a temporary folder. The files under
 * "config/" are written there, DBConfigManager is pointed at it and writes its tables to a
 * "binary" subfolder, the mount table and the exploration maps join them, and the subfolder is
 * then read into the package under "resource/". The manager is one shared instance, so it is
 * restarted before and after this work.
 */
#include "packer/Tables.h"

#include "base/Files.h"
#include "base/ScopeExit.h"
#include "base/Text.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/ModelTables.h"
#include "world/explore/tables/ExplorationTables.h"

#include <cstdlib>
#include <filesystem>

namespace Nimbus::Packer {

namespace {

namespace fs = std::filesystem;

constexpr char InstalledFolder[] = "resource/";

/// The conversion skips the mount table, which the client switches between the forms by itself.
void WriteMountTable(DBConfigManager& tables, const std::string& output) {
    const std::string path = ToLower(tables.GetResourcePath(EDBConfg_Mount));
    // An empty path, or one that would lead out of the output folder, is passed over without an
    // error.
    if (path.empty() || !StaysInsideFolder(path)) {
        return;
    }
    CfgMountMgr mounts;
    if (tables.LoadTable(mounts, path)) {
        WriteFile(output + "/" + path, mounts.ToBinary());
    }
}

} // namespace

constexpr std::string_view SkillScriptFolder = "config/skilldsl/";
/// The scenes' story files, which the scene rows name by folder.
constexpr std::string_view StoryFolder = "config/story/";
/// Each map's tables lie in a folder of their own, which the index does not list.
constexpr std::string_view ExplorationFolder = "config/explorationmap/";

namespace {

// Loads the text table at `path` and writes its binary form to the same path under `output`. A
// table that does not load is left out without an error.
template <class Table>
void WriteExplorationTable(const DBConfigManager& tables, const std::string& path, const std::string& output) {
    Table table;
    if (tables.LoadTable(table, path)) {
        WriteFile(output + "/" + path, table.ToBinary());
    }
}

void WriteExplorationMaps(const DBConfigManager& tables, const FileSet& content, const std::string& output) {
    for (const auto& [path, bytes] : content) {
        if (!path.starts_with(ExplorationFolder)) {
            continue;
        }
        // The leading slash makes the whole file name count, so a file such as
        // "old_cfgexplorationroom.txt" is not taken for the table.
        if (path.ends_with("/cfgexplorationroom.txt")) {
            WriteExplorationTable<CfgExplorationRoomMgr>(tables, path, output);
        } else if (path.ends_with("/cfgexplorationroad.txt")) {
            WriteExplorationTable<CfgExplorationRoadMgr>(tables, path, output);
        } else if (path.ends_with("/cfgexplorationevent.txt")) {
            WriteExplorationTable<CfgExplorationEventMgr>(tables, path, output);
        }
    }
}

} // namespace

void AddBinaryTables(const FileSet& content, FileSet& package) {
    if (!content.contains(ToLower(DBConfigManager::IndexPath))) {
        return;
    }
    const std::string source = MakeTemporaryFolder("nimbus-pack");
    // Set up before the first file is written, so that the folder is removed on the early return
    // and on an exception too. The "binary" folder lies inside it and goes with it.
    const ScopeExit removeSource([&source] { fs::remove_all(source); });
    const std::string output = source + "/binary";
    for (const auto& [path, bytes] : content) {
        if (path.starts_with("config/")) {
            WriteFile(source + "/" + path, bytes);
        }
        // The skill scripts and the stories are read beside the tables, as text.
        if (path.starts_with(SkillScriptFolder) || path.starts_with(StoryFolder)) {
            package[InstalledFolder + path] = bytes;
        }
    }
    DBConfigManager& tables = DBConfigManager::Instance();
    tables.Restart();
    // The path is set before WriteData, so that the tables come from the temporary copy. The two
    // calls after it use the manager in the same state and therefore have to run before the second
    // Restart.
    DBConfigManager::ResetAssetsPathNoHead(source);
    tables.WriteData(true, output);
    WriteMountTable(tables, output);
    WriteExplorationMaps(tables, content, output);
    tables.Restart();
    // If no table was written, the folder does not exist, and iterating over it would throw.
    if (!fs::exists(output)) {
        return;
    }
    // Paths are taken relative to the output folder: "binary/config/x.txt" enters the package as
    // "resource/config/x.txt", replacing an entry already there.
    for (const auto& entry : fs::recursive_directory_iterator(output)) {
        if (entry.is_regular_file()) {
            package[InstalledFolder + fs::relative(entry.path(), output).string()] = ReadFile(entry.path().string());
        }
    }
}

} // namespace Nimbus::Packer
