#pragma once

#include "base/Port.h"
#include "framework/log/front/LogSystem.h"

#include <functional>

namespace Vantor {

/// How the download of a recording ended.
struct RecordingDownload {
    /// A scene was loaded before it ended.
    bool isDropped = false;
    std::string error;
    std::string bytes;
};

/// What battles need of the engine and the settings. Main thread only, but for `IsQuitting`.
class FightServices : public Nimbus::Port<FightServices> {
public:
    /// Whether battles that play themselves are computed on a worker.
    virtual bool RunBattleThread() { return false; }
    virtual void QueueWorkItem(std::function<void()> /*work*/) {}
    /// Workers ask before every frame, and give up.
    virtual bool IsQuitting() { return false; }
    /// Calls back exactly once, unless the client quits first.
    virtual void DownloadRecording(const std::string& /*url*/, std::function<void(const RecordingDownload&)> onEnd) {
        onEnd({.isDropped = true});
    }
    /// Expands the ids of the string table.
    virtual std::string ParseText(std::string_view text) { return std::string(text); }
    /// For the log system "Battle", and for the default one.
    virtual void LogBattleError(const std::string& line) { LogError(line); }
    virtual void LogError(const std::string& line) { Nimbus::LogSystem::Error("{0}", line); }
};

/// What battles need of the player and of the world that shows them.
class FightStage : public Nimbus::Port<FightStage> {
public:
    virtual std::uint32_t LocalPlayerId() { return 0; }
    /// The fight world sets `IsRun`, takes a new `ResGroup` and notes the map.
    virtual void OnBattleComing(std::uint32_t /*fightMapId*/) {}
    /// The rest of that battle's set-up never came.
    virtual void OnBattleCalledOff() {}
    virtual std::uint32_t FightMapId() { return 0; }
};

/// What playbacks and error replays tell the player and the support staff.
class FightNotices : public Nimbus::Port<FightNotices> {
public:
    /// The scripts' wait view, and their flow message, which may be a text id.
    virtual void ImmediatelyShowWait() {}
    virtual void CloseWait() {}
    virtual void FlowMessage(const std::string& /*text*/) {}
    /// Those of `PopupHelper`.
    virtual void ChangeWaitState(bool /*show*/, std::uint32_t /*command*/, bool /*direct*/) {}
    virtual void FloatWord(const std::string& /*text*/) {}
    virtual void SendLogToWebImmediately(const std::string& /*text*/) {}
};

} // namespace Vantor
