#pragma once

#include "base/Value.h"
#include "platform/core/Engine.h"
#include "platform/core/Routine.h"

#include <array>
#include <deque>
#include <string>
#include <vector>

namespace Nimbus {

/// Fetches whole level packages in the background, one bundle at a time, and tells the scripts how far it got through
/// the named signals of "DownloadOtherResSignal". Main thread only.
class VersionResourceHelp final : public System {
public:
    static VersionResourceHelp& Instance() { return Engine::Get<VersionResourceHelp>(); }

    static constexpr char DOWNLOAD_OTHER_RES_SIGNAL[] = "DownloadOtherResSignal";
    static inline const std::array<std::string, 4> CallbackNames = {"IsDownload", "DownloadResProgress",
                                                                    "TestDowanload", "NoticeNetworkStatusChange"};
    static inline const std::array<std::string, 5> s_modules = {"uiresources", "scene", "prefab", "audio", "animation"};

    static void Init();
    static int CurNetworkStatus() { return Instance().mCurNetworkStatus; }
    /// Whether any bundle download is under way.
    static bool InDown();
    static std::vector<std::string>* GetVersionResourceList(int resLevel);
    /// Fetches what the level lacks, or queues it behind the level being fetched.
    static void LoadVersionResource(int resLevel);
    static Routine DownLoadVersionResources();
    /// Counts a finished bundle of the level package.
    static void OnResDownLoadSuccess(const std::string& url);
    static bool IsNotReachable();
    static void ResTestListener();
    static void OnTestDownload(ValueList arguments);
    static Routine TestDownload(int curCount, int sumCount);

    bool DownInBack = false;
    bool Over = false;
    bool Wait = false;
    bool isSendStatistics = false;
    int m_curCount = 0;
    int mCurResLevel = 0;
    /// The bundles that the current level lacks; none between levels.
    std::vector<std::string>* m_resList = nullptr;
    std::deque<int> m_levelList;
    int mCurNetworkStatus = 0;
    bool mIsDownload = false;
    int mCurDownloaded = 0;
    int mCurLevelSumSize = 0;
    bool m_banStatisticsDownOrder = false;
    RoutineHandle mDownloadCo;
    int m_instanceID = 0;
    bool IsDeleteOldResFile = true;
    int mNoticeUpNum = 0;

private:
    void Start(int resLevel);
    void FinishLevel();
    /// The current level's list, looked up again: the scripts may replace the level lists at any time.
    std::vector<std::string>* CurrentList();

    /// The level of `m_resList`, which the scripts cannot change.
    int m_listLevel = 0;
    static void Signal(const std::string& name, ValueList arguments);
};

} // namespace Nimbus
