/*
 * Sends a node to the loader for its syntax kind and drives the cycle of reading values and
 * running the command.
 */
#include "story/engine/AbstractStoryCommand.h"

#include "framework/script/SyntaxTree.h"

namespace Nimbus::StorySystem {

void AbstractStoryCommand::Init(const ISyntaxComponent& node) {
    if (const auto* call = node.As<CallData>()) {
        LoadCall(*call);
    } else if (const auto* function = node.As<FunctionData>()) {
        LoadFunction(*function);
    } else if (const auto* statement = node.As<StatementData>()) {
        LoadStatement(*statement);
    }
}

void AbstractStoryCommand::Reset() {
    m_LastExecResult = false;
    ResetState();
}

void AbstractStoryCommand::Prepare(StoryInstance& /*instance*/, const Value& iterator, ValueSpan arguments) {
    UpdateArguments(iterator, arguments);
}

bool AbstractStoryCommand::Execute(StoryInstance& instance, std::int64_t delta) {
    // A true last result means the command is still under way, so it keeps the values it started
    // with. Finishing or a reset makes the next execution read the variables again.
    if (!m_LastExecResult || m_IsCompositeCommand) {
        UpdateVariables(instance);
    }
    m_LastExecResult = ExecCommand(instance, delta);
    return m_LastExecResult;
}

} // namespace Nimbus::StorySystem
