#pragma once

#include "platform/core/Engine.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Entity.h"
#include "tests/support/Paths.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>

namespace Nimbus {

/// A component that only hosts routines.
class TestHost final : public Component {};

/// A running engine with temporary package, writable and cache folders. An error in the engine log that the test has
/// not taken fails it.
class EngineTest : public testing::Test {
protected:
    static constexpr float FrameSeconds = 0.033f;

    EngineTest();
    ~EngineTest() override;

    /// Also moves the clock, if the test has frozen it.
    void Step(int frames = 1, float seconds = FrameSeconds);
    /// For work on other threads: steps until the condition holds, or gives false after a minute of real time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float seconds = FrameSeconds);
    /// On a new entity.
    RoutineHandle Start(Routine routine);
    /// The errors and exceptions logged since the last call.
    std::vector<std::string> TakeErrors();
    /// Ends the engine and starts another on the same folders.
    void RestartEngine();

    TempFolder folder;
    std::vector<std::string> warnings;

private:
    void OnLog(const std::string& message, const std::string& stack, LogKind kind);

    std::vector<std::string> m_errors;
    std::optional<Engine> m_engine;
};

} // namespace Nimbus
