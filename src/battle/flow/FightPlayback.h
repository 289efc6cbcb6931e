#pragma once

#include "base/Shared.h"
#include "framework/singleton/Singleton.h"

#include <string>
#include <vector>

namespace Vantor {

struct RecordingDownload;

/// Downloads a recording and sets the shown battle up from it. The wait state of one that succeeds stays, for the
/// presentation to close. Main thread only.
class FightPlayback final : public Nimbus::Shared {
public:
    const std::string& Url() const { return m_url; }
    const std::string& SettlementUrl() const { return m_settlementUrl; }
    const std::string& Name() const { return m_playerName; }
    int WinFlag() const { return m_winFlag; }
    /// A download that ends after this sets nothing up.
    void Release() { m_isStop = true; }

private:
    friend class FightPlaybackMgr;

    FightPlayback(std::string url, std::string settlementUrl, int winFlag, std::string name)
        : m_url(std::move(url)),
          m_settlementUrl(std::move(settlementUrl)),
          m_winFlag(winFlag),
          m_playerName(std::move(name)) {}

    void Start();
    void OnDownloaded(const RecordingDownload& download);
    bool SetUpFrom(std::string_view recording);

    std::string m_url;
    /// Given by the scripts with the recording; the playback itself has no use for it.
    std::string m_settlementUrl;
    int m_winFlag;
    std::string m_playerName;
    bool m_isStop = false;
};

class FightPlaybackMgr final : public Nimbus::NBSingleton<FightPlaybackMgr>, public Nimbus::Trackable {
public:
    /// It starts at once.
    std::shared_ptr<FightPlayback> Playback(std::string fightUrl, std::string settlementUrl, int winFlag,
                                            std::string name);
    void StopAll();
    /// The last one started, or null.
    std::shared_ptr<FightPlayback> GetNewPlayBack() const { return m_playbacks.empty() ? nullptr : m_playbacks.back(); }

private:
    std::vector<std::shared_ptr<FightPlayback>> m_playbacks;
};

/// Tells the player and the log that a recording could not be fetched.
void ReportFailedDownload(const std::string& error, const std::string& url);

} // namespace Vantor
