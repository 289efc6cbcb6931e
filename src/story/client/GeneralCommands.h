#pragma once

#include "story/engine/StoryValue.h"
#include "story/engine/commands/ClonedCommand.h"

#include <vector>

namespace Nimbus::StorySystem {

/// A command of one story number: "startstory" and "stopstory".
class StoryNumberCommand : public AbstractStoryCommand {
protected:
    void UpdateArguments(const Value& iterator, ValueSpan arguments) override {
        m_StoryId.Evaluate(iterator, arguments);
    }
    void UpdateVariables(StoryInstance& instance) override { m_StoryId.Evaluate(instance); }
    void LoadCall(const CallData& call) override;

    StoryValue<std::int32_t> m_StoryId;
};

class StartStoryCommand final : public CommonCommands::ClonedCommand<StartStoryCommand, StoryNumberCommand> {
protected:
    bool ExecCommand(StoryInstance& instance, std::int64_t delta) override;
};

class StopStoryCommand final : public CommonCommands::ClonedCommand<StopStoryCommand, StoryNumberCommand> {
protected:
    bool ExecCommand(StoryInstance& instance, std::int64_t delta) override;
};

/// A name followed by any number of untyped values: "firemessage" and "doluafun".
class NameWithValuesCommand : public AbstractStoryCommand {
protected:
    void UpdateArguments(const Value& iterator, ValueSpan arguments) override;
    void UpdateVariables(StoryInstance& instance) override;
    void LoadCall(const CallData& call) override;

    /// The current values, at least `size` entries, the missing ones empty; with a size, no more than that.
    ValueList CurrentValues(std::size_t size = 0) const;

    StoryValue<std::string> m_Name;
    std::vector<StoryValue<>> m_Values;
};

/// Sends a message to every running story, the sender too, which each looks at on its next tick.
class FireMessageCommand final : public CommonCommands::ClonedCommand<FireMessageCommand, NameWithValuesCommand> {
protected:
    bool ExecCommand(StoryInstance& instance, std::int64_t delta) override;
};

/// Calls a Lua function by name with one array of exactly ten entries. A script error ends the story, through the
/// runner, which logs it with the story's number.
class DoLuaFunCommand final : public CommonCommands::ClonedCommand<DoLuaFunCommand, NameWithValuesCommand> {
public:
    static constexpr std::size_t ArgumentCount = 10;

protected:
    bool ExecCommand(StoryInstance& instance, std::int64_t delta) override;
};

} // namespace Nimbus::StorySystem
