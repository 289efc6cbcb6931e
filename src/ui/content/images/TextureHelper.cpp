#include "ui/content/images/TextureHelper.h"

#include "base/Files.h"
#include "config/ServiceInfo.h"
#include "framework/log/Log.h"
#include "framework/routines/CoroutineManager.h"
#include "platform/assets/Texture.h"
#include "platform/web/WebRequest.h"
#include "resources/loading/ResourceMgr.h"

#include <chrono>
#include <filesystem>

namespace Nimbus::TextureHelper {

namespace {

std::string FolderOrDefault(std::string folder) {
    if (folder.empty()) {
        folder = ServiceInfo::persistentDataPath + "/tmpimage";
    }
    std::filesystem::create_directories(folder);
    return folder;
}

/// "yyyyMMddHHmmssffffff" in local time.
std::string TimeStamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto micros = duration_cast<microseconds>(now.time_since_epoch()).count() % 1000000;
    return Format("{0:0000}{1:00}{2:00}{3:00}{4:00}{5:00}{6:000000}", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, micros);
}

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
        if (const auto texture = std::dynamic_pointer_cast<Texture>(asset)) {
            SaveToLocal(texture, folder, fileName, overwrite, done);
        }
    });
}

void SaveToLocal(const std::shared_ptr<Texture>& texture, std::string folder, std::string fileName, bool overwrite,
                 Saved done) {
    if (!texture || texture->Pixels().empty()) {
        return;
    }
    folder = FolderOrDefault(std::move(folder));
    if (fileName.empty()) {
        fileName = TimeStamp();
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
