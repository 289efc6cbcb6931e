#pragma once

#include "resources/setup/ResourceLoadHandler.h"

#include <map>
#include <optional>

namespace Nimbus {

/// Whether a bundle was downloaded in this run, and when.
struct VersionResourceStateInfo {
    /// Run time at which it finished downloading; -1 for never.
    float m_saveTime = -1;
    bool m_state = false;

    float SaveTime() const { return m_saveTime; }
    bool State() const { return m_state; }
};

/// The download status of bundles, and the lists of what each level lacks. Main thread only.
namespace VersionResourceHandler {

/// By lower-case bundle path.
std::map<std::string, VersionResourceStateInfo>& mDicResDownStatus();

std::optional<VersionResourceStateInfo> GetResDownloadStatus(const std::string& url);
/// With true it also notes the run time.
void SetResDownloadStatus(const std::string& url, bool isStatus);
/// None when the manifests list nothing missing at that level; a level that they have been read for is then marked
/// complete.
std::vector<std::string>* GetAlllLevResList(int resLevel);
int GetLevelSumSize(int level);

} // namespace VersionResourceHandler
} // namespace Nimbus
