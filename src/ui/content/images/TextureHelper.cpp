/*
 * Writes images out as files, either by encoding a texture to PNG or by copying a packaged file's
 * bytes unchanged. The overload that takes an id finds and loads the resource, then hands it to
 * the texture overload; the copy runs as a coroutine around a web request. `done` hears of a path
 * that was written or already there, so after an error, an unknown id or an empty texture the
 * caller gets no call at all.
 */
#include "ui/content/images/TextureHelper.h"

#include "base/Clock.h"
#include "base/Files.h"
#include "config/ServiceInfo.h"
#include "framework/log/Log.h"
#include "framework/routines/CoroutineManager.h"
#include "platform/assets/Texture.h"
#include "platform/web/WebRequest.h"
#include "resources/loading/ResourceMgr.h"

#include <filesystem>

namespace Nimbus::TextureHelper {

namespace {

std::string FolderOrDefault(std::string folder) {
    if (folder.empty()) {
        folder = ServiceInfo::persistentDataPath + "/tmpimage";
    }
    // A folder that already exists is no error here, but one that can't be made throws.
    std::filesystem::create_directories(folder);
    return folder;
}

// The strings are taken by value, as the coroutine outlives the call that starts it and references
// would dangle across the wait.
Routine Copy(std::string source, std::string target, Saved done) {
    const std::shared_ptr<WebRequest> reading = WebRequest::Get(source);
    co_await reading;
    if (!reading->Error().empty()) {
        Log::Write(LogLevel::ERROR, "{0}: {1}", source, reading->Error());
        co_return;
    }
    WriteFile(target, reading->Bytes());
    if (done) {
        done(target);
    }
}

} // namespace

void SaveToLocal(std::uint32_t resourceId, std::string folder, std::string fileName, bool overwrite, Saved done) {
    ResourcePtr resource = ResourceMgr::m_UIResMgr()->GetResourceById(resourceId);
    if (!resource) {
        resource = ResourceMgr::m_LanResMgr()->GetResourceById(resourceId);
    }
    if (!resource) {
        return;
    }
    NBResourceManager::Load(resource, true, [folder, fileName, overwrite, done](const AssetPtr& asset) {
        // An asset of another kind, or a null one, ends here without a call to `done`.
        if (const auto texture = std::dynamic_pointer_cast<Texture>(asset)) {
            SaveToLocal(texture, folder, fileName, overwrite, done);
        }
    });
}

void SaveToLocal(const std::shared_ptr<Texture>& texture, std::string folder, std::string fileName, bool overwrite,
                 Saved done) {
    // Tested before the folder is made, so a texture without pixels leaves nothing on disk.
    if (!texture || texture->Pixels().empty()) {
        return;
    }
    folder = FolderOrDefault(std::move(folder));
    if (fileName.empty()) {
        fileName = Clock::FormatTime(Clock::LocalNow(), "yyyyMMddHHmmssffffff");
    }
    const std::string path = Format("{0}/{1}.png", folder, fileName);
    if (!FileExists(path) || overwrite) {
        WriteFile(path, texture->ToPng());
    }
    if (done) {
        done(path);
    }
}

void CopyStreamImg(std::string sourceName, std::string folder, bool overwrite, Saved done) {
    folder = FolderOrDefault(std::move(folder));
    const std::string target = Format("{0}/{1}", folder, sourceName);
    if (FileExists(target) && !overwrite) {
        if (done) {
            done(target);
        }
        return;
    }
    const std::string source = ServiceInfo::streamingAssetsPath + "/" + sourceName;
    CoroutineManager::StartCoroutine(Copy(source, target, std::move(done)));
}

} // namespace Nimbus::TextureHelper
