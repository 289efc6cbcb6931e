/*
 * Works through level packages one level at a time. LoadVersionResource starts a level or queues
 * it, Start launches the coroutine that hands the level's bundles to VersionResourceDownLoad, and
 * FinishLevel takes the next queued level or announces the end. DownInBack keeps two levels from
 * running together: Start sets it and the coroutine clears it just before FinishLevel. Signals
 * tell the scripts about the start, the progress, the end and changes of the network.
 */
#include "resources/levels/VersionResourceHelp.h"

#include "base/Numbers.h"
#include "config/ModuleSignals.h"
#include "framework/routines/CoroutineManager.h"
#include "lua/LuaScriptManager.h"
#include "platform/core/Device.h"
#include "platform/core/EngineLog.h"
#include "resources/downloads/DownLoadHelper.h"
#include "resources/levels/LevelPorts.h"
#include "resources/levels/VersionResourceDownLoad.h"
#include "resources/levels/VersionResourceHandler.h"

#include <algorithm>

namespace Nimbus {

namespace {

constexpr std::size_t EntriesPerFrame = 101;
constexpr int NoticeEvery = 10;
constexpr int DefaultTestCount = 10;
constexpr float TestStepSeconds = 0.1f;

enum SignalIndex { IsDownload, DownloadResProgress, TestDowanload, NoticeNetworkStatusChange };

int Reachable() {
    return static_cast<int>(Device::NetworkReachability());
}

} // namespace

void VersionResourceHelp::Signal(const std::string& name, ValueList arguments) {
    ModuleSignals::instance().GetSignal(DOWNLOAD_OTHER_RES_SIGNAL, name).Dispatch(std::move(arguments));
}

void VersionResourceHelp::Init() {
    VersionResourceDownLoad::Init();
    Instance().mCurNetworkStatus = Reachable();
}

bool VersionResourceHelp::InDown() {
    return !VersionResourceDownLoad::Instance().m_loading.empty();
}

std::vector<std::string>* VersionResourceHelp::GetVersionResourceList(int resLevel) {
    return VersionResourceHandler::GetAlllLevResList(resLevel);
}

void VersionResourceHelp::LoadVersionResource(int resLevel) {
    VersionResourceHelp& self = Instance();
    if (self.DownInBack) {
        // A waiting level is queued once. The level being fetched is not looked for, so asking for
        // it again queues it; its list has been cleared by then, and its turn normally ends at
        // once.
        if (std::ranges::find(self.m_levelList, resLevel) == self.m_levelList.end()) {
            self.m_levelList.push_back(resLevel);
        }
        return;
    }
    std::vector<std::string>* list = GetVersionResourceList(resLevel);
    // A level that lacks nothing goes straight to FinishLevel, which calls back here for the next
    // one. With 2 and 3 queued and both complete, the calls nest until the queue is empty.
    if (list && !list->empty()) {
        self.Start(resLevel);
        return;
    }
    self.FinishLevel();
}

void VersionResourceHelp::Start(int resLevel) {
    DownInBack = true;
    m_curCount = 0;
    mCurDownloaded = 0;
    mCurResLevel = resLevel;
    m_listLevel = resLevel;
    m_resList = GetVersionResourceList(resLevel);
    mCurLevelSumSize = VersionResourceHandler::GetLevelSumSize(resLevel);
    if (!std::exchange(isSendStatistics, true)) {
        VersionResourceDownLoad::ReportProcess("0", "", "0");
    }
    // The flag stays true while queued levels follow each other, so the scripts get one true at
    // the start and one false after the last level, not a pair per level.
    if (!std::exchange(mIsDownload, true)) {
        Signal(CallbackNames[IsDownload], {true});
    }
    mDownloadCo.Stop();
    mDownloadCo = CoroutineManager::StartCoroutine(DownLoadVersionResources());
}

std::vector<std::string>* VersionResourceHelp::CurrentList() {
    // A null pointer means that no level is current. If the scripts remove the level's list, the
    // pointer turns null here and stays so until the next Start.
    if (m_resList) {
        auto& lists = NBResourceManager::m_resLevList();
        const auto found = lists.find(m_listLevel);
        m_resList = found == lists.end() ? nullptr : &found->second;
    }
    return m_resList;
}

void VersionResourceHelp::FinishLevel() {
    if (m_levelList.empty()) {
        Over = true;
        if (std::exchange(mIsDownload, false)) {
            Signal(CallbackNames[IsDownload], {false});
            VersionResourceDownLoad::ReleaseStaticVariables();
        }
        return;
    }
    const int next = m_levelList.front();
    m_levelList.pop_front();
    LoadVersionResource(next);
}

Routine VersionResourceHelp::DownLoadVersionResources() {
    VersionResourceHelp& self = Instance();
    while (!LuaScriptManager::instance().IsInitDone) {
        co_await NextFrame();
    }
    std::size_t handled = 0;
    // A listener may change the list, so it is read afresh on every turn.
    for (std::size_t i = 0; self.CurrentList() && i < self.m_resList->size(); ++i) {
        // Wait is tested first, so while it is set the network is not polled and no change of it
        // is signalled.
        while (self.Wait || IsNotReachable() || !LevelPackageHost::Get().IsWorldSceneLoaded()) {
            co_await NextFrame();
        }
        while (DownLoadHelper::GetCurDownLoadCount() > 0) {
            handled = 0;
            co_await NextFrame();
        }
        // Frames may have passed in the waits above, and the list may have shrunk or gone.
        if (!self.CurrentList() || i >= self.m_resList->size()) {
            break;
        }
        const std::string entry = (*self.m_resList)[i];
        VersionResourceDownLoad::CompareVersionAndDownLoad(entry, false, false, 0);
        // Bundles already on the device start no download, so the loop runs on without waiting.
        // The count spreads them out: 250 such bundles take 101, 101 and 48 over three frames.
        if (++handled == EntriesPerFrame) {
            handled = 0;
            co_await NextFrame();
        }
    }
    // The last bundle counts towards this level, so its result comes first.
    while (InDown()) {
        co_await NextFrame();
    }
    if (self.CurrentList()) {
        self.m_resList->clear();
    }
    self.m_resList = nullptr;
    // This must come before FinishLevel, or LoadVersionResource would put the level just taken
    // from the queue back into it and start nothing.
    self.DownInBack = false;
    self.FinishLevel();
}

void VersionResourceHelp::OnResDownLoadSuccess(const std::string&) {
    VersionResourceHelp& self = Instance();
    if (!self.CurrentList()) {
        return;
    }
    ++self.m_curCount;
    const int entries = static_cast<int>(self.m_resList->size());
    // Progress is an estimate that gives every entry the same size: 1000 over 4 entries is 250
    // each, so the fourth success reaches the sum and is reported at once.
    const int share = entries > 0 ? self.mCurLevelSumSize / entries : 0;
    self.mCurDownloaded = std::min(self.mCurDownloaded + share, self.mCurLevelSumSize);
    // Counted from zero, ten successes raise the counter to 10 and the eleventh sends the notice;
    // the increment below then makes it 1, so the next notices come at 21 and 31. With a level
    // size of 0 each success is reported.
    if (self.mIsDownload && (self.mNoticeUpNum >= NoticeEvery || self.mCurDownloaded >= self.mCurLevelSumSize)) {
        self.mNoticeUpNum = 0;
        Signal(CallbackNames[DownloadResProgress], {self.m_curCount, entries, self.mCurResLevel});
    }
    if (self.mIsDownload) {
        ++self.mNoticeUpNum;
    }
}

bool VersionResourceHelp::IsNotReachable() {
    VersionResourceHelp& self = Instance();
    const int status = Reachable();
    // Asking also updates the stored status, and a switch between two kinds of connection is
    // signalled as well as a loss.
    if (status != self.mCurNetworkStatus) {
        self.mCurNetworkStatus = status;
        Signal(CallbackNames[NoticeNetworkStatusChange], {});
    }
    return status == static_cast<int>(Reachability::None);
}

void VersionResourceHelp::ResTestListener() {
    EngineLog::Error("测试函数调用");
    Instance().mCurNetworkStatus = Reachable();
    ModuleSignals::instance()
        .GetSignal(DOWNLOAD_OTHER_RES_SIGNAL, CallbackNames[TestDowanload])
        .AddListener(&VersionResourceHelp::OnTestDownload);
}

void VersionResourceHelp::OnTestDownload(ValueList arguments) {
    int total = DefaultTestCount;
    if (!arguments.empty()) {
        total = ParseNumber<int>(arguments.front().ToString()).value_or(DefaultTestCount);
    }
    CoroutineManager::StartCoroutine(TestDownload(0, total));
}

// Plays a download without fetching anything, each call being one step that awaits the next. A sum
// of 2 reports 1 of 2 and 2 of 2, and the third call ends the chain.
Routine VersionResourceHelp::TestDownload(int curCount, int sumCount) {
    const VersionResourceHelp& self = Instance();
    Signal(CallbackNames[NoticeNetworkStatusChange], {});
    while (self.Wait || self.mCurNetworkStatus == static_cast<int>(Reachability::None)) {
        co_await NextFrame();
    }
    ++curCount;
    if (curCount > sumCount) {
        co_await NextFrame();
        co_return;
    }
    co_await Yielders::GetWaitForSeconds(TestStepSeconds);
    Signal(CallbackNames[DownloadResProgress], {curCount, sumCount, 1});
    co_await TestDownload(curCount, sumCount);
}

} // namespace Nimbus
