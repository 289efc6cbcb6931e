/*
 * Records for each bundle whether it was downloaded in this run, and answers what a level still
 * lacks from the lists and sizes that NBResourceManager holds. Status paths are lower-cased on
 * writing and on reading alike, so a caller may pass any casing.
 */
#include "resources/levels/VersionResourceHandler.h"

#include "base/Text.h"
#include "config/GameConfig.h"
#include "platform/core/Engine.h"
#include "platform/core/Preferences.h"
#include "resources/levels/VersionResourceDownLoad.h"

namespace Nimbus::VersionResourceHandler {

namespace {

struct DownloadStatus final : System {
    std::map<std::string, VersionResourceStateInfo> entries;
};

} // namespace

std::map<std::string, VersionResourceStateInfo>& mDicResDownStatus() {
    return Engine::Get<DownloadStatus>().entries;
}

std::optional<VersionResourceStateInfo> GetResDownloadStatus(const std::string& url) {
    const auto found = mDicResDownStatus().find(ToLower(url));
    if (found == mDicResDownStatus().end()) {
        return std::nullopt;
    }
    return found->second;
}

void SetResDownloadStatus(const std::string& url, bool isStatus) {
    // A path not seen before gets its entry here, even when marked false, and its time is then -1.
    // Marking a finished bundle false later leaves its old time in place.
    VersionResourceStateInfo& status = mDicResDownStatus()[ToLower(url)];
    status.m_state = isStatus;
    if (isStatus) {
        status.m_saveTime = VersionResourceDownLoad::Instance().m_runTime;
    }
}

std::vector<std::string>* GetAlllLevResList(int resLevel) {
    auto& lists = NBResourceManager::m_resLevList();
    // A list that is present but empty is returned as it is and sets no marker.
    if (const auto found = lists.find(resLevel); found != lists.end()) {
        return &found->second;
    }
    // Only the manifests, read to their end, can tell that a level lacks nothing.
    const std::string marker = NBResourceManager::LevelMarker(resLevel, GameConfig::instance().ResVer);
    if (ResourceLoadHandler::IsLoadDone() && !Preferences::Has(marker)) {
        Preferences::SetInt(marker, 1);
    }
    return nullptr;
}

int GetLevelSumSize(int level) {
    const auto& sizes = NBResourceManager::m_resLevSizeList();
    const auto found = sizes.find(level);
    return found == sizes.end() ? 0 : found->second;
}

} // namespace Nimbus::VersionResourceHandler
