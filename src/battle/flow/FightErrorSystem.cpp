/*
 * Replays a downloaded battle recording on a manager of its own and posts the trace that the
 * battle leaves. A request passes through the download, the reading of its packets, a worker and
 * at last Tick, which picks up the outcome on the main thread. The battle is queued only if
 * TickFight was called while the packets were read. m_run covers the whole path and m_isComputing
 * only the worker's part; Finish clears both, whether the replay succeeded or not.
 */
#include "battle/flow/FightErrorSystem.h"

#include "base/Clock.h"
#include "battle/flow/FightManage.h"
#include "battle/flow/FightPlayback.h"
#include "battle/flow/FightPorts.h"
#include "battle/flow/HiddenFight.h"
#include "net/NetworkHelper.h"

namespace Vantor {

namespace {

constexpr char TraceSentText[] = "{104680013}";

} // namespace

FightErrorSystem::FightErrorSystem() = default;
FightErrorSystem::~FightErrorSystem() = default;

void FightErrorSystem::PlayErrorback(std::string file, std::string url, const std::string& /*post*/) {
    if (m_run) {
        return;
    }
    m_run = true;
    FightNotices::Get().ImmediatelyShowWait();
    m_file = std::move(file);
    m_url = std::move(url);
    FightServices::Get().DownloadRecording(
        m_url, Delegate<void(const RecordingDownload&)>(this, &FightErrorSystem::OnDownloaded));
}

void FightErrorSystem::Init() {
    if (!m_fight) {
        m_fight = std::make_unique<FightManage>(false);
        m_fight->Init(FightManage::StandardRenderInterval);
    }
}

FightManage* FightErrorSystem::FightToSetUp() {
    if (m_isComputing) {
        LogSystem::Error("a battle message came while an error replay was computed, and is dropped");
        return nullptr;
    }
    Init();
    return m_fight.get();
}

void FightErrorSystem::OnDownloaded(const RecordingDownload& download) {
    if (!download.error.empty()) {
        Finish();
        ReportFailedDownload(download.error, m_url);
        return;
    }
    // Only an empty download that was not dropped ends here without a log; a dropped one goes on
    // to the set-up check, whose message then names the drop.
    if (!download.isDropped && download.bytes.empty()) {
        Finish();
        return;
    }
    // Live messages that came during the download are no part of the recording.
    Init();
    m_fight->Reset(true);
    // Cleared before the packets are read, because a mark left by an earlier replay would start a
    // battle whose set-up is incomplete.
    m_isSetUp = false;
    NetworkHelper::GameSocket().ReadPacketsFromNetData(download.bytes);
    if (m_isSetUp) {
        QueueBattle();
        return;
    }
    Finish();
    FightServices::Get().LogError(Format("the error replay of {0} is given up: {1}", m_url,
                                         download.isDropped ? "its download was dropped" : "its set-up is incomplete"));
}

void FightErrorSystem::QueueBattle() {
    m_isComputing = true;
    m_fight->FightModel().PlayBackError = true;
    FightServices::Get().QueueWorkItem([this] {
        m_succeeded = ComputeHiddenFight(*m_fight);
        // This release pairs with the acquire in Tick: once the main thread sees the flag, it also
        // sees m_succeeded and all that the worker wrote to the battle.
        m_over.store(true, std::memory_order_release);
    });
}

void FightErrorSystem::Tick() {
    if (!m_over.exchange(false, std::memory_order_acquire)) {
        return;
    }
    const bool succeeded = m_succeeded;
    if (succeeded) {
        PostTrace();
    }
    // The trace has to be posted before this, since the reset in Finish clears it.
    Finish();
    if (succeeded) {
        FightNotices::Get().FlowMessage(TraceSentText);
    }
}

void FightErrorSystem::PostTrace() {
    const Clock::LocalTime now = Clock::LocalNow();
    const std::string name =
        Format("error{0}{1}_battlePlayError_", Clock::FormatTime(now, "yyyy"), Clock::FormatTime(now, "M")) + m_file +
        ".bin";
    if (const FightLogCache* trace = m_fight->ErrorTrace()) {
        FightNotices::Get().SendLogToWebImmediately("name :\n" + name + "\ninfo:\n" + trace->des);
    }
}

void FightErrorSystem::Finish() {
    m_run = false;
    m_isComputing = false;
    if (m_fight) {
        m_fight->Reset(true);
    }
    FightNotices::Get().CloseWait();
}

} // namespace Vantor
