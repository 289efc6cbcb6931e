/*
 * Picks one of two loaded blocks by a condition and runs it through a queue. The first execution
 * tests the condition, then fills and prepares the chosen queue; later ones only drive a queue
 * that is not empty. UpdateArguments must run before that first execution, since the queue is
 * prepared with the iterator and arguments it stores.
 */
#include "story/engine/commands/IfElseCommand.h"

#include "framework/script/SyntaxTree.h"
#include "story/engine/StoryCommandManager.h"

namespace Nimbus::StorySystem::CommonCommands {

IfElseCommand::IfElseCommand(const IfElseCommand& other)
    : ClonedCommand(other),
      m_Condition(other.m_Condition),
      m_LoadedIfCommands(CloneCommands(other.m_LoadedIfCommands)),
      m_LoadedElseCommands(CloneCommands(other.m_LoadedElseCommands)) {
    MarkComposite();
}

void IfElseCommand::LoadFunction(const FunctionData& function) {
    if (function.Call() && function.Call()->GetParamNum() >= 1) {
        m_Condition.InitFromDsl(*function.Call()->GetParam(0));
    }
    m_LoadedIfCommands = LoadCommands(function);
}

void IfElseCommand::LoadStatement(const StatementData& statement) {
    LoadFunction(statement.First());
    // A second block under any other id is ignored, and the command then acts as a plain "if".
    if (statement.Second().GetId() == "else") {
        m_LoadedElseCommands = LoadCommands(statement.Second());
    }
}

void IfElseCommand::ResetState() {
    m_AlreadyExecute = false;
    m_IfCommandQueue.Clear();
    m_ElseCommandQueue.Clear();
}

void IfElseCommand::UpdateArguments(const Value& iterator, ValueSpan arguments) {
    m_Iterator = iterator;
    m_Arguments.assign(arguments.begin(), arguments.end());
    m_Condition.Evaluate(iterator, arguments);
}

void IfElseCommand::UpdateVariables(StoryInstance& instance) {
    m_Condition.Evaluate(instance);
}

bool IfElseCommand::ExecCommand(StoryInstance& instance, std::int64_t delta) {
    // The choice is made once per run, so a condition that changes while the branch is running has
    // no effect until ResetState.
    if (!m_AlreadyExecute) {
        const bool takeIf = m_Condition.Value() != 0;
        CommandQueue& queue = takeIf ? m_IfCommandQueue : m_ElseCommandQueue;
        queue.Fill(takeIf ? m_LoadedIfCommands : m_LoadedElseCommands);
        queue.Prepare(instance, m_Iterator, m_Arguments);
        m_AlreadyExecute = true;
        return true;
    }
    bool running = false;
    // Emptiness is tested before Run, whose result is dropped, so the execution in which the
    // branch ends still reports running.
    if (!m_IfCommandQueue.IsEmpty()) {
        m_IfCommandQueue.Run(instance, delta);
        running = true;
    }
    if (!m_ElseCommandQueue.IsEmpty()) {
        m_ElseCommandQueue.Run(instance, delta);
        running = true;
    }
    return running;
}

} // namespace Nimbus::StorySystem::CommonCommands
