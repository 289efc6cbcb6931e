/*
 * Replays a downloaded recording by feeding its packets to the game socket, as if they had just
 * arrived. Playback creates the object and starts the download, OnDownloaded judges the result,
 * and SetUpFrom reads it in and clears the model again when the set-up proves incomplete.
 */
#include "battle/flow/FightPlayback.h"

#include "battle/flow/FightManage.h"
#include "battle/flow/FightPorts.h"
#include "net/NetworkHelper.h"

namespace Vantor {

namespace {

void ShowWaitState(bool show) {
    constexpr std::uint32_t command = 1;
    FightNotices::Get().ChangeWaitState(show, command, false);
}

} // namespace

void ReportFailedDownload(const std::string& error, const std::string& url) {
    const std::string text = "战斗回放 error:" + error;
    FightNotices::Get().FloatWord(text);
    FightServices::Get().LogError(text + ",m_url:" + url);
}

void FightPlayback::Start() {
    ShowWaitState(true);
    // The callback owns the playback, so the object outlives StopAll until the download ends.
    FightServices::Get().DownloadRecording(
        m_url, [self = SharedFrom(this)](const RecordingDownload& download) { self->OnDownloaded(download); });
}

void FightPlayback::OnDownloaded(const RecordingDownload& download) {
    if (!download.error.empty()) {
        ShowWaitState(false);
        ReportFailedDownload(download.error, m_url);
    } else if (m_isStop || download.bytes.empty() || !SetUpFrom(download.bytes)) {
        // A dropped download with neither error nor bytes also ends here, without a message to the
        // player.
        ShowWaitState(false);
    }
}

bool FightPlayback::SetUpFrom(std::string_view recording) {
    FightManage& shown = FightManage::Instance();
    const auto isComplete = std::make_shared<bool>(false);
    const Signal<std::uint32_t>::Listener onComplete = [isComplete](std::uint32_t /*map*/) { *isComplete = true; };
    // The flag is checked right after the read, so only an `enterScene` raised during the read
    // counts as complete.
    shown.FightSignal().enterScene().AddListener(onComplete);
    shown.FightModel().PlayBackHistory = true;
    NetworkHelper::GameSocket().ReadPacketsFromNetData(recording);
    shown.FightSignal().enterScene().RemoveListener(onComplete);
    if (*isComplete) {
        return true;
    }

    // Left as it is, the next live battle would count as a playback and never be reported.
    FightServices::Get().LogError("the recording " + m_url + " has no complete set-up");
    shown.FightModel().Clear();
    shown.BigSkillManage().InitHistoryPlayBackData({});
    FightStage::Get().OnBattleCalledOff();
    return false;
}

std::shared_ptr<FightPlayback> FightPlaybackMgr::Playback(std::string fightUrl, std::string settlementUrl, int winFlag,
                                                          std::string name) {
    const std::shared_ptr<FightPlayback> playback(
        new FightPlayback(std::move(fightUrl), std::move(settlementUrl), winFlag, std::move(name)));
    // Stored before Start, because a download may call back at once, as the default port does.
    m_playbacks.push_back(playback);
    playback->Start();
    return playback;
}

void FightPlaybackMgr::StopAll() {
    // The list is emptied first, so GetNewPlayBack gives null until the next Playback.
    for (const auto& playback : std::exchange(m_playbacks, {})) {
        playback->Release();
    }
}

} // namespace Vantor
