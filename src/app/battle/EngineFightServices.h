#pragma once

#include "battle/flow/FightPorts.h"

namespace Nimbus {

/// Gives battles the engine's workers, web requests, texts and logs. It stays wired until the workers have stopped.
class EngineFightServices final : public Vantor::FightServices {
public:
    bool RunBattleThread() override;
    void QueueWorkItem(std::function<void()> work) override;
    bool IsQuitting() override;
    void DownloadRecording(const std::string& url,
                           std::function<void(const Vantor::RecordingDownload&)> onEnd) override;
    std::string ParseText(std::string_view text) override;
    void LogBattleError(const std::string& line) override;
    void LogError(const std::string& line) override;
};

} // namespace Nimbus
