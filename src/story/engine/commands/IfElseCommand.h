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
    Value m_Iterator;
    ValueList m_Arguments;
    StoryValue<std::int32_t> m_Condition;
    CommandQueue m_IfCommandQueue;
    CommandList m_LoadedIfCommands;
    CommandQueue m_ElseCommandQueue;
    CommandList m_LoadedElseCommands;
    bool m_AlreadyExecute = false;
};

} // namespace Nimbus::StorySystem::CommonCommands
