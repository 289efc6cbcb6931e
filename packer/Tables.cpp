#include "packer/Tables.h"

#include "base/Files.h"
#include "base/ScopeExit.h"
#include "base/Text.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/ModelTables.h"

#include <cstdlib>
#include <filesystem>

namespace Nimbus::Packer {

namespace {

namespace fs = std::filesystem;

constexpr char InstalledFolder[] = "resource/";

/// The conversion skips the mount table, which the client switches between the forms by itself.
void WriteMountTable(DBConfigManager& tables, const std::string& output) {
    const std::string path = ToLower(tables.GetResourcePath(EDBConfg_Mount));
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

void AddBinaryTables(const FileSet& content, FileSet& package) {
    if (!content.contains(ToLower(DBConfigManager::IndexPath))) {
        return;
    }
    const std::string source = MakeTemporaryFolder("nimbus-pack");
    const ScopeExit removeSource([&source] { fs::remove_all(source); });
    const std::string output = source + "/binary";
    for (const auto& [path, bytes] : content) {
        if (path.starts_with("config/")) {
            WriteFile(source + "/" + path, bytes);
        }
        // The skill scripts are read beside the tables, as text.
        if (path.starts_with(SkillScriptFolder)) {
            package[InstalledFolder + path] = bytes;
        }
    }
    DBConfigManager& tables = DBConfigManager::Instance();
    tables.Restart();
    DBConfigManager::ResetAssetsPathNoHead(source);
    tables.WriteData(true, output);
    WriteMountTable(tables, output);
    tables.Restart();
    if (!fs::exists(output)) {
        return;
    }
    for (const auto& entry : fs::recursive_directory_iterator(output)) {
        if (entry.is_regular_file()) {
            package[InstalledFolder + fs::relative(entry.path(), output).string()] = ReadFile(entry.path().string());
        }
    }
}

} // namespace Nimbus::Packer
