#pragma once

#include "story/engine/StoryValue.h"
#include "story/engine/commands/ClonedCommand.h"

namespace Nimbus::StorySystem::CommonCommands {

/// "if" with an optional "else" block. Entering costs a tick, in which the branch is chosen but not run, and so does
/// leaving: the command finishes on the tick after its branch has finished.
class IfElseCommand final : public ClonedCommand<IfElseCommand> {
public:
    IfElseCommand() = default;
    /// Only clones are copied, and clones are composite.
    IfElseCommand(const IfElseCommand& other);
    IfElseCommand& operator=(const IfElseCommand&) = delete;

protected:
    void ResetState() override;
    void UpdateArguments(const Value& iterator, ValueSpan arguments) override;
    void UpdateVariables(StoryInstance& instance) override;
    bool ExecCommand(StoryInstance& instance, std::int64_t delta) override;
    void LoadFunction(const FunctionData& function) override;
    void LoadStatement(const StatementData& statement) override;

private:
    // What every execution reads comes first: the flag fits beside the command's own.
    bool m_AlreadyExecute = false;
    CommandQueue m_IfCommandQueue;
    CommandQueue m_ElseCommandQueue;
    StoryValue<std::int32_t> m_Condition;
    Value m_Iterator;
    ValueList m_Arguments;
    CommandList m_LoadedIfCommands;
    CommandList m_LoadedElseCommands;
};

} // namespace Nimbus::StorySystem::CommonCommands
