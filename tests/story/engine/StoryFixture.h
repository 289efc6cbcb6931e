#pragma once

#include "story/engine/StoryConfigManager.h"
#include "tests/support/log/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Nimbus::StorySystem {

/// A value with its kind, as "int 3", "float 3.5", "uint 16", "text a", "bool True", "none", "list [int 1, text a]",
/// "vector3 (1, 2, 3)" or "quaternion (x, y, z, w)", so that a test pins the kind too.
std::string Describe(const Value& value);

/// Runs one story of a script, as the runner would, on a clock that the test steps.
class StoryTest : public testing::Test {
protected:
    static constexpr std::int64_t Step = 33;

    /// Loads the script as scene 0 into a store of its own, clones the story and starts it with the test's global
    /// variables.
    StoryInstance& Start(std::string_view script, std::int32_t storyId = 1);
    /// One tick, `milliseconds` after the last.
    void Tick(std::int64_t milliseconds = Step);
    void Ticks(int count, std::int64_t milliseconds = Step);
    /// Its description, or "missing".
    std::string Local(const std::string& name) const;
    std::string Global(const std::string& name) const;
    /// The info lines written since the last call.
    std::vector<std::string> Logged() { return m_log.Take(Log_Type::LT_Info); }
    std::vector<std::string> Errors() { return m_log.TakeErrors(); }
    /// What each of that many ticks logged.
    std::vector<std::vector<std::string>> LogsOfTicks(int count) {
        std::vector<std::vector<std::string>> logs;
        for (int i = 0; i < count; ++i) {
            Tick();
            logs.push_back(Logged());
        }
        return logs;
    }

    LogCapture m_log;
    StoryConfigManager m_store;
    VariableMap m_globals;
    std::unique_ptr<StoryInstance> m_story;
    /// Not 0, which a story reads as "never ticked".
    std::int64_t m_time = 1000;
};

} // namespace Nimbus::StorySystem
