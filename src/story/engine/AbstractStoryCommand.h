#pragma once

#include "story/engine/IStoryCommand.h"

namespace Nimbus {
class CallData;
class FunctionData;
class StatementData;
} // namespace Nimbus

namespace Nimbus::StorySystem {

/// The fixed life cycle of every command: values are read from the arguments when it is prepared and from the
/// variables at its first execution after a reset, or at every execution for a command that runs nested queues.
class AbstractStoryCommand : public IStoryCommand {
public:
    void Init(const ISyntaxComponent& node) final;
    void Reset() final;
    void Prepare(StoryInstance& instance, const Value& iterator, ValueSpan arguments) final;
    bool Execute(StoryInstance& instance, std::int64_t delta) final;

    bool IsCompositeCommand() const { return m_IsCompositeCommand; }

protected:
    virtual void ResetState() {}
    virtual void UpdateArguments(const Value& /*iterator*/, ValueSpan /*arguments*/) {}
    virtual void UpdateVariables(StoryInstance& /*instance*/) {}
    virtual bool ExecCommand(StoryInstance& /*instance*/, std::int64_t /*delta*/) { return false; }
    virtual void LoadCall(const CallData& /*call*/) {}
    virtual void LoadFunction(const FunctionData& /*function*/) {}
    virtual void LoadStatement(const StatementData& /*statement*/) {}

    /// Clones of commands that run nested queues call this.
    void MarkComposite() { m_IsCompositeCommand = true; }

private:
    bool m_LastExecResult = false;
    bool m_IsCompositeCommand = false;
};

} // namespace Nimbus::StorySystem
