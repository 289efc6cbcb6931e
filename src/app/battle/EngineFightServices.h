#pragma once

#include "battle/flow/FightPorts.h"

#include <chrono>
#include <cstdint>

namespace Nimbus {

/// Gives battles the engine's workers, web requests, texts and logs. It stays wired until the workers have stopped.
class EngineFightServices final : public Vantor::FightServices {
public:
    /// A recording holds the packets that set up one series of battles, each packet under 32 KB: a few hundred KB. One
    /// past either limit fails as any download error does.
    static constexpr std::int64_t RecordingMaxBytes = 8 << 20;
    static constexpr std::chrono::seconds RecordingTimeLimit{60};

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
