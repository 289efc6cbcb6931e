#include "resources/levels/VersionResourceDownLoad.h"

#include "base/Files.h"
#include "base/Text.h"
#include "config/PlatformConfig.h"
#include "config/ServiceInfo.h"
#include "framework/log/Log.h"
#include "framework/util/engine/FileHelper.h"
#include "helpers/StringTable.h"
#include "lua/LuaScriptManager.h"
#include "platform/core/Device.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Folders.h"
#include "platform/core/Preferences.h"
#include "platform/core/Time.h"
#include "resources/downloads/MemoryState.h"
#include "resources/levels/LevelPorts.h"
#include "resources/levels/VersionResourceHandler.h"
#include "resources/levels/VersionResourceHelp.h"
#include "resources/loading/DownLoadManager.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace Nimbus {

namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t FailureTextId = 671;
constexpr std::uint32_t KeyKiloBytes = 1024;
constexpr int RecordsPerReport = 20;
constexpr auto Epoch2019 = std::chrono::sys_days(std::chrono::year(2019) / 1 / 1);

std::string Text(auto value) {
    return Format("{0}", value);
}

/// The folder of a bundle path, with its "/".
std::string FolderOf(const std::string& path) {
    return path.substr(0, path.rfind('/') + 1);
}

std::int64_t FolderSize(const std::string& folder) {
    std::int64_t size = 0;
    std::error_code error;
    for (auto file = fs::recursive_directory_iterator(folder, error); !error && file != fs::end(file);
         file.increment(error)) {
        if (file->is_regular_file(error)) {
            size += static_cast<std::int64_t>(file->file_size(error));
        }
    }
    return size;
}

/// One record of a report, its members in their order.
std::string JsonObject(const StatisticsFields& members) {
    nlohmann::ordered_json record = nlohmann::ordered_json::object();
    for (const auto& [name, value] : members) {
        record[name] = value;
    }
    return record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace

void VersionResourceDownLoad::SetFolders() {
    m_tempFile = Folders::Writable() + "/temp/resource/";
    m_saveFile = Folders::Writable() + "/resource/";
}

void VersionResourceDownLoad::Init() {
    VersionResourceDownLoad& self = Instance();
    if (ServiceInfo::RunModeConfig) {
        self.SetFolders();
    }
    if (!Preferences::Has("StatisticsDownOrder")) {
        self.m_statisticsDownOrder = true;
        Preferences::SetInt("StatisticsDownOrder", 1);
    }
}

void VersionResourceDownLoad::CleanVersionResourceDownTempData() {
    const std::string folder = Folders::Writable() + "/temp";
    std::error_code error;
    if (!fs::exists(folder, error)) {
        return;
    }
    const std::int64_t size = FolderSize(folder);
    fs::remove_all(folder, error);
    if (error) {
        Log::Write(LogLevel::ERROR, "Cannot delete {0}: {1}", folder, error.message());
        return;
    }
    MemoryState::Instance()->Recycle(size);
}

std::string VersionResourceDownLoad::GetDownLoadPath() {
    const VersionResourceDownLoad& self = Instance();
    const PlatformConfig& platform = PlatformConfig::instance();
    std::string tree = (platform.ServerType != 0 ? "fenbaogs/" : "fenbao/") + self.m_resCdn;
    if (!platform.FenbaoPath.empty()) {
        tree = platform.FenbaoPath + self.m_resCdn;
    }
    const std::optional<ContentAddresses> addresses = LevelPackageHost::Get().UpdateAddresses();
    if (!addresses) {
        return tree;
    }
    return (self.m_cdnInit ? addresses->szResAddr : addresses->szPcAddr) + tree;
}

bool VersionResourceDownLoad::IsFileExit(const std::string& url) {
    return StaysInsideFolder(url) &&
           FileExists(PathHelper::persistentDataPathResource() + "/" + ToLower(url) + ".asset");
}

bool VersionResourceDownLoad::IsResDownloadQueueExist(const std::string& url, bool callLoad, bool isPassivedowanload) {
    const auto running = Instance().m_loading.find(ToLower(url));
    if (running == Instance().m_loading.end()) {
        return false;
    }
    VersionResourceDownLoadInfo& entry = running->second;
    if (!isPassivedowanload) {
        entry.IsPassiveDownload = false;
    }
    if (callLoad) {
        entry.m_callLoad = true;
    }
    return true;
}

bool VersionResourceDownLoad::CompareVersionAndDownLoad(const std::string& url, bool callLoad, bool isPassivedowanload,
                                                        std::uint32_t assetID) {
    DownLoadManager& queue = DownLoadManager::Instance();
    if (queue.DownloadPlatForm == EDownLoadPlatForm::EWindow) {
        if (callLoad) {
            queue.DudgeVersionCallBack(url, true);
        }
        return true;
    }
    VersionResourceDownLoad& self = Instance();
    const bool fileExit = IsFileExit(url);
    if (assetID != 0 && isPassivedowanload) {
        StatisticsDownOrder(fileExit, url, assetID);
    }
    self.mDownloadUrl = GetDownLoadPath() + url + ".asset";
    if (IsResDownloadQueueExist(url, callLoad, isPassivedowanload)) {
        return false;
    }
    if (fileExit) {
        if (!isPassivedowanload) {
            VersionResourceHelp::OnResDownLoadSuccess(url);
        }
        if (callLoad) {
            queue.DudgeVersionCallBack(url, true);
        }
        return true;
    }
    // The path becomes local folders, so it must name a bundle inside the resource folder.
    if (Split(url, '/').size() < 2 || !StaysInsideFolder(url)) {
        EngineLog::Error("Downloadr ResName = {0} error!", url);
        if (callLoad) {
            queue.DudgeVersionCallBack(url, false);
        }
        return false;
    }
    if (self.m_saveFile.empty()) {
        self.SetFolders();
    }
    const std::string key = ToLower(url);
    self.mSplitUrl = ToLower(FolderOf(url));
    self.mTempUrl = self.m_tempFile + self.mSplitUrl;
    self.m_loading.emplace(key, VersionResourceDownLoadInfo(url, self.mTempUrl, self.m_saveFile + self.mSplitUrl,
                                                            callLoad, isPassivedowanload));
    self.StartDownload(key, self.mDownloadUrl, self.mTempUrl, false);
    return false;
}

void VersionResourceDownLoad::StartDownload(const std::string& key, const std::string& address,
                                            const std::string& toDir, bool force) {
    DownLoadHelper::DownLoad(
        address, 0, toDir, &DownLoadResFromServerAction, force,
        [saveFile = m_saveFile](const DownLoadNode& node) { DownLoadResFromServerActionThread(node, saveFile); }, key);
}

void VersionResourceDownLoad::DownLoadResFromServerActionThread(const DownLoadNode& node, const std::string& saveFile) {
    FileHelper::MoveFile(node.filePath, saveFile + node.key + ".asset");
}

void VersionResourceDownLoad::DownLoadResFromServerAction(const DownLoadNode& node) {
    VersionResourceDownLoad& self = Instance();
    const auto found = self.m_loading.find(node.key);
    if (found == self.m_loading.end()) {
        return;
    }
    VersionResourceDownLoadInfo& entry = found->second;
    switch (node.resultCode) {
    case TransferResult::PROCESS:
        if (self.m_curStatistics <= self.m_maxStatistics && node.totalSize >= 1 && entry.m_beginTime == 0) {
            entry.m_beginTime = GetTimeStamp();
        }
        return;
    case TransferResult::FAILE:
        self.m_cdnInit = !self.m_cdnInit;
        if (++entry.m_times <= self.m_maxTimes) {
            self.StartDownload(node.key, GetDownLoadPath() + entry.Url() + ".asset", entry.TempUrl(), true);
            return;
        }
        self.Fail(entry, node);
        return;
    case TransferResult::NOTMEMORY:
        // No room: another attempt cannot do better, and the queue must not wait for ever.
        self.Fail(entry, node);
        return;
    case TransferResult::SUCCESS:
        self.Succeed(std::move(entry), node);
        return;
    }
}

void VersionResourceDownLoad::Fail(VersionResourceDownLoadInfo& entry, const DownLoadNode& node) {
    const VersionResourceDownLoadInfo failed = std::move(entry);
    m_loading.erase(node.key);
    if (m_curFailedStatistics <= m_maxFailedStatistics) {
        if (failed.CallLoad()) {
            LuaScriptManager::instance().GuardedCall(
                "MessageViewManager.ShowMessageWithConfirmSecond",
                StringHelper::GetCfgStringContent(FailureTextId) + node.message + node.url, std::string("{672}"));
        }
        ReportProcess("2", node.message + failed.TempUrl(), "0");
        ++m_curFailedStatistics;
    }
    Log::Write(LogLevel::ERROR, "The bundle {0} could not be downloaded: {1}", failed.Url(), node.message);
    Answer(failed, false);
}

void VersionResourceDownLoad::Succeed(VersionResourceDownLoadInfo entry, const DownLoadNode& node) {
    m_loading.erase(node.key);
    Answer(entry, true);
    if (!entry.IsPassiveDownload) {
        VersionResourceHelp::OnResDownLoadSuccess(entry.Url());
    }
    VersionResourceHandler::SetResDownloadStatus(entry.Url(), true);
    if (m_curStatistics <= m_maxStatistics) {
        const std::int64_t seconds = std::max<std::int64_t>(GetTimeStamp() - entry.BeginTime(), 1);
        ReportProcess("1", "", Text(node.downLoadSize / KeyKiloBytes / seconds));
        ++m_curStatistics;
    }
}

void VersionResourceDownLoad::Answer(const VersionResourceDownLoadInfo& entry, bool state) {
    if (entry.CallLoad()) {
        DownLoadManager::Instance().DudgeVersionCallBack(entry.Url(), state);
    }
}

void VersionResourceDownLoad::ReportProcess(const std::string& status, const std::string& reason,
                                            const std::string& speed) {
    LevelPackageHost& host = LevelPackageHost::Get();
    const StatisticsPlayer player = host.Player();
    host.SendStatistics("FenbaoProcess", {{"accountid", player.accountid},
                                          {"userid", player.userid},
                                          {"channel", PlatformConfig::instance().SDKChannelID},
                                          {"serverid", player.serverid},
                                          {"reason", reason},
                                          {"speed", speed},
                                          {"marksign", player.marksign},
                                          {"status", status}});
}

void VersionResourceDownLoad::Tick() {
    Instance().m_runTime += Time::Delta();
}

std::int64_t VersionResourceDownLoad::GetTimeStamp() {
    const auto since = Clock::UtcNow() - Epoch2019;
    return std::chrono::round<std::chrono::seconds>(since).count();
}

void VersionResourceDownLoad::ReleaseStaticVariables() {
    VersionResourceDownLoad& self = Instance();
    self.mSplitUrl.clear();
    self.mTempUrl.clear();
    self.mDownloadUrl.clear();
}

void VersionResourceDownLoad::StatisticsDownOrder(bool fileExit, const std::string& url, std::uint32_t assetID) {
    VersionResourceDownLoad& self = Instance();
    const VersionResourceHelp& help = VersionResourceHelp::Instance();
    if (!self.m_statisticsDownOrder || help.m_banStatisticsDownOrder) {
        return;
    }
    std::string completed = "-1";
    std::string status = "-1";
    if (fileExit) {
        const auto downloaded = VersionResourceHandler::GetResDownloadStatus(url);
        completed = downloaded && downloaded->State() ? Text(downloaded->SaveTime()) : "0";
        status = "1";
    }
    self.m_statisticsDownOrderInfo += self.m_statisticsDownOrderCount > 0 ? "," : "[";
    self.m_statisticsDownOrderInfo += JsonObject({{"mac", Device::Id()},
                                                  {"resourceid", Text(assetID)},
                                                  {"use_time", Text(self.m_runTime)},
                                                  {"completed_time", completed},
                                                  {"url", url},
                                                  {"status", status},
                                                  {"level", Text(help.m_instanceID)}});
    if (++self.m_statisticsDownOrderCount >= RecordsPerReport || help.Over) {
        self.m_statisticsDownOrderInfo += "]";
        LevelPackageHost::Get().SendStatisticsText("FenbaoResource", self.m_statisticsDownOrderInfo);
        self.m_statisticsDownOrderCount = 0;
        self.m_statisticsDownOrderInfo.clear();
    }
}

bool VersionResourceGate::IsDeleteOldResFile() {
    return VersionResourceHelp::Instance().IsDeleteOldResFile;
}

} // namespace Nimbus
