#pragma once

#include "base/Trackable.h"
#include "framework/singleton/Singleton.h"

#include <atomic>
#include <string>

namespace Vantor {

class FightManage;
struct RecordingDownload;

/// Repeats a disputed battle off screen, and posts its trace to the web log. Main thread only; it may be destroyed
/// only once the workers have stopped.
class FightErrorSystem final : public Nimbus::NBSingleton<FightErrorSystem>, public Nimbus::Trackable {
public:
    static FightErrorSystem& Instance() { return instance(); }
    ~FightErrorSystem();

    /// Does nothing while another replay runs. `file` names the log.
    void PlayErrorback(std::string file, std::string url, const std::string& post);
    /// While it holds, all battle messages go to the replay.
    bool Run() const { return m_run; }
    /// Makes the manager, once.
    void Init();
    /// Null before `Init`. While its battle is computed it belongs to a worker.
    FightManage* Fight() const { return m_fight.get(); }
    /// The manager, but null and logged while its battle is computed.
    FightManage* FightToSetUp();
    /// The set-up is complete. The battle starts once the whole recording has been read.
    void TickFight() { m_isSetUp = true; }
    /// Once in every fixed step: posts the trace of a battle that has ended.
    void Tick();

private:
    friend class Nimbus::NBSingleton<FightErrorSystem>;
    FightErrorSystem();

    void OnDownloaded(const RecordingDownload& download);
    void QueueBattle();
    void PostTrace();
    void Finish();

    bool m_run = false;
    bool m_isSetUp = false;
    bool m_isComputing = false;
    /// The worker has let go of the manager; `m_succeeded` is written before.
    std::atomic<bool> m_over = false;
    bool m_succeeded = false;
    std::string m_file;
    std::string m_url;
    std::unique_ptr<FightManage> m_fight;
};

} // namespace Vantor
