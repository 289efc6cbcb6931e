#pragma once

#include "story/engine/StoryValue.h"
#include "story/engine/commands/ClonedCommand.h"

#include <vector>

namespace Nimbus::StorySystem::CommonCommands {

/// "wait" and "sleep": waiting while the deltas of its earlier executions add up to no more than the time.
class SleepCommand final : public ClonedCommand<SleepCommand> {
protected:
    void ResetState() override { m_CurTime = 0; }
    void UpdateArguments(const Value& iterator, ValueSpan arguments) override;
    void UpdateVariables(StoryInstance& instance) override;
    bool ExecCommand(StoryInstance& instance, std::int64_t delta) override;
    void LoadCall(const CallData& call) override;

private:
    StoryValue<std::int32_t> m_Time;
    std::int32_t m_CurTime = 0;
};

/// Marks the story for the runner to end after this tick; the commands after it still run in the tick.
class TerminateCommand final : public ClonedCommand<TerminateCommand> {
protected:
    bool ExecCommand(StoryInstance& instance, std::int64_t delta) override;
};

/// A message id, or a format, followed by any number of values.
class TextWithValuesCommand : public AbstractStoryCommand {
protected:
    void UpdateArguments(const Value& iterator, ValueSpan arguments) override;
    void UpdateVariables(StoryInstance& instance) override;
    void LoadCall(const CallData& call) override;

    const std::string& Text() const { return m_Text.Value(); }
    ValueList CurrentValues() const;

private:
    StoryValue<std::string> m_Text;
    std::vector<StoryValue<>> m_Values;
};

/// Sends a message to its own story, looked at on the next tick at the earliest.
class LocalMessageCommand final : public ClonedCommand<LocalMessageCommand, TextWithValuesCommand> {
protected:
    bool ExecCommand(StoryInstance& instance, std::int64_t delta) override;
};

/// Logs at info level. The format is story text, so it is filled here, where a bad item cannot fail, and the
/// result goes to the log as an argument.
class LogCommand final : public ClonedCommand<LogCommand, TextWithValuesCommand> {
protected:
    bool ExecCommand(StoryInstance& instance, std::int64_t delta) override;
};

} // namespace Nimbus::StorySystem::CommonCommands
