/*
 * Renames and deletes bundles in the writable resource folder so that it matches the manifests.
 * ResRenameEx is passed to the manifest reader and moves one file per call; E_DeleteOldResFile
 * runs after the lists are in, walks the tree folder by folder and asks IsStale about each file. A
 * file whose manager is unknown or not initialised is kept.
 */
#include "resources/setup/ResourceLoadHandler.h"

#include "base/Files.h"
#include "framework/log/Log.h"
#include "framework/util/engine/FileHelper.h"
#include "platform/core/Preferences.h"
#include "resources/loading/ResourceMgr.h"
#include "resources/setup/SetUpPorts.h"

#include <algorithm>
#include <filesystem>

namespace Nimbus::VersionResourceHandler {

namespace {

namespace fs = std::filesystem;

// Compared with the whole path below the resource folder, so "lua" is skipped at the top while
// "prefab/lua" would be searched. Language bundles must stay listed here, as IsStale does not ask
// their manager.
constexpr std::string_view IGNORE_DIR[] = {"lua", "zlanguage", "config", "platformres"};
constexpr std::size_t FilesPerFrame = 50;
constexpr int DeletionsPerFrame = 5;

struct Listing {
    std::vector<fs::path> files;
    std::vector<fs::path> folders;
};

/// A link counts as a file, so the clean-up never leaves the folder through one.
Listing List(const fs::path& folder) {
    Listing listing;
    std::error_code error;
    // With an error code instead of exceptions, a folder that cannot be opened gives an empty
    // listing, and nothing in it is deleted.
    for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        const bool isFolder = fs::is_directory(entry->symlink_status(error));
        (isFolder ? listing.folders : listing.files).push_back(entry->path());
    }
    return listing;
}

fs::path BelowResources(const fs::path& path) {
    return path.lexically_relative(PathHelper::persistentDataPathResource());
}

// The first folder of the relative path selects the manager: "prefab/a/b.asset" goes to the one
// whose resType is "prefab", which is then asked for the name "b". Files directly in the resource
// folder belong to no manager and stay.
bool IsStale(const fs::path& file) {
    using namespace ResourceMgr;
    const fs::path relative = BelowResources(file);
    if (file.extension() != ".asset" || !relative.has_parent_path()) {
        return false;
    }
    for (const auto& manager : {m_AnimationMgr(), m_AudioMgr(), m_ResMgr(), m_SceneMgr(), m_UIResMgr()}) {
        // A manifest that was not read to its end cannot say what is no longer needed.
        if (manager->Init() && manager->resType == relative.begin()->string()) {
            return !manager->GetResourceID2(file.stem().string());
        }
    }
    return false;
}

void Delete(const fs::path& file) {
    std::error_code error;
    fs::remove(file, error);
    if (error) {
        Log::Write(LogLevel::ERROR, "Cannot delete the old bundle {0}: {1}", file.string(), error.message());
    }
}

} // namespace

void ResRenameEx(std::string dicPath, std::string newName, std::string oldName) {
    if (!FinishedUpdate::Get().RenameOldFile() && Preferences::GetInt("RenameOldFile") == 0) {
        return;
    }
    if (oldName.empty() || newName.empty() || oldName == newName) {
        return;
    }
    if (!StaysInsideFolder(oldName) || !StaysInsideFolder(newName)) {
        Log::Write(LogLevel::ERROR, "Renaming {0} to {1} would leave the folder", oldName, newName);
        return;
    }
    const std::string oldFile = dicPath + "/" + oldName + ".asset";
    // A failed move is logged and goes no further, so that one bundle does not end the reading of
    // its manifest.
    try {
        if (FileExists(oldFile)) {
            FileHelper::MoveFile(oldFile, dicPath + "/" + newName + ".asset");
        }
    } catch (const std::system_error& error) {
        Log::Write(LogLevel::ERROR, "Cannot rename an old bundle: {0}", error.what());
    }
}

Routine E_DeleteOldResFile(std::string dirPath) {
    if (!LevelPackages::Get().IsDeleteOldResFile()) {
        co_return;
    }
    // The listing is complete before the first deletion, so no directory iterator is open while
    // files vanish or frames pass.
    const Listing listing = List(dirPath.empty() ? PathHelper::persistentDataPathResource() : dirPath);
    int deleted = 0;
    for (std::size_t i = 0; i < listing.files.size(); ++i) {
        // Waits a frame before files 0, 50, 100 and so on, and also once five files have been
        // deleted since the last wait. A failed deletion counts too, since it costs time as well.
        if (i % FilesPerFrame == 0 || deleted == DeletionsPerFrame) {
            deleted = 0;
            co_await NextFrame();
        }
        if (IsStale(listing.files[i])) {
            Delete(listing.files[i]);
            ++deleted;
        }
    }
    for (const fs::path& folder : listing.folders) {
        if (std::ranges::count(IGNORE_DIR, BelowResources(folder).string()) == 0) {
            co_await E_DeleteOldResFile(folder.string());
        }
    }
}

} // namespace Nimbus::VersionResourceHandler
