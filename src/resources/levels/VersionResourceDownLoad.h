#pragma once

#include "platform/core/Engine.h"
#include "resources/downloads/DownLoadHelper.h"
#include "resources/setup/SetUpPorts.h"

#include <map>

namespace Nimbus {

/// One bundle download that is under way, from its start to its final result.
class VersionResourceDownLoadInfo {
public:
    VersionResourceDownLoadInfo(std::string url, std::string tempUrl, std::string saveUrl, bool callLoad,
                                bool isPassiveDownload)
        : m_url(std::move(url)),
          m_tempUrl(std::move(tempUrl)),
          m_saveUrl(std::move(saveUrl)),
          m_callLoad(callLoad),
          IsPassiveDownload(isPassiveDownload) {}

    /// The bundle's path as the bundle queue knows it.
    const std::string& Url() const { return m_url; }
    const std::string& TempUrl() const { return m_tempUrl; }
    const std::string& SaveUrl() const { return m_saveUrl; }
    int Times() const { return m_times; }
    /// Whether the bundle queue waits for the answer.
    bool CallLoad() const { return m_callLoad; }
    /// Seconds since 2019 at the first progress report; 0 until then.
    std::int64_t BeginTime() const { return m_beginTime; }

private:
    friend class VersionResourceDownLoad;

    std::string m_url;
    std::string m_tempUrl;
    std::string m_saveUrl;
    int m_times = 0;
    bool m_callLoad = false;
    std::int64_t m_beginTime = 0;

public:
    /// Asked for by the bundle queue rather than by a level package.
    bool IsPassiveDownload = false;
};

/// Fetches single bundles above level 1 from the content network into the writable resource folder, and is the bundle
/// queue's version gate. Main thread only, but for the move after a verified download.
class VersionResourceDownLoad final : public System {
public:
    static VersionResourceDownLoad& Instance() { return Engine::Get<VersionResourceDownLoad>(); }

    static void Init();
    /// Deletes the download folder of an earlier run.
    static void CleanVersionResourceDownTempData();
    static std::string GetDownLoadPath();
    /// Whether the bundle is on the device. A missing one starts downloading; with `callLoad` the queue is answered
    /// through `DudgeVersionCallBack` once it is there or has failed for good.
    static bool CompareVersionAndDownLoad(const std::string& url, bool callLoad, bool isPassivedowanload,
                                          std::uint32_t assetID);
    static bool IsResDownloadQueueExist(const std::string& url, bool callLoad, bool isPassivedowanload);
    static bool IsFileExit(const std::string& url);
    /// Once a frame.
    static void Tick();
    static std::int64_t GetTimeStamp();
    static void ReleaseStaticVariables();
    static void StatisticsDownOrder(bool fileExit, const std::string& url, std::uint32_t assetID);
    static void DownLoadResFromServerAction(const DownLoadNode& node);
    /// On the download's thread: puts the verified file in its place.
    static void DownLoadResFromServerActionThread(const DownLoadNode& node, const std::string& saveFile);
    /// Sends "FenbaoProcess" with the player's fields.
    static void ReportProcess(const std::string& status, const std::string& reason, const std::string& speed);

    std::string m_resCdn = "android/resource1/";
    /// True for the update information's resource address, false for its second one.
    bool m_cdnInit = true;
    /// By lower-case bundle path.
    std::map<std::string, VersionResourceDownLoadInfo> m_loading;
    int m_maxTimes = 2;
    std::string m_tempFile;
    std::string m_saveFile;
    float m_runTime = 0;
    int m_maxStatistics = 5;
    int m_curStatistics = 0;
    int m_maxFailedStatistics = 3;
    int m_curFailedStatistics = 0;
    bool m_statisticsDownOrder = false;
    std::string m_statisticsDownOrderInfo;
    int m_statisticsDownOrderCount = 0;
    std::string mSplitUrl;
    std::string mTempUrl;
    std::string mDownloadUrl;

private:
    void SetFolders();
    void StartDownload(const std::string& key, const std::string& address, const std::string& toDir, bool force);
    void Fail(VersionResourceDownLoadInfo& entry, const DownLoadNode& node);
    void Succeed(VersionResourceDownLoadInfo entry, const DownLoadNode& node);
    void Answer(const VersionResourceDownLoadInfo& entry, bool state);
};

/// Puts the level packages behind the bundle queue's version gate, for `app/` to wire.
class VersionResourceGate final : public LevelPackages {
public:
    bool CompareVersionAndDownLoad(const std::string& url, bool callLoad, bool isPassivedowanload,
                                   std::uint32_t assetID) override {
        return VersionResourceDownLoad::CompareVersionAndDownLoad(url, callLoad, isPassivedowanload, assetID);
    }
    bool IsDeleteOldResFile() override;
};

} // namespace Nimbus
