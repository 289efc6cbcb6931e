#pragma once

#include "story/engine/StoryValue.h"
#include "story/engine/commands/ClonedCommand.h"

namespace Nimbus::StorySystem::CommonCommands {

/// "=" and "assign": writes a local ("@") or global ("@@") variable, adding it if need be.
class AssignCommand final : public ClonedCommand<AssignCommand> {
protected:
    void UpdateArguments(const Value& iterator, ValueSpan arguments) override;
    void UpdateVariables(StoryInstance& instance) override;
    bool ExecCommand(StoryInstance& instance, std::int64_t delta) override;
    void LoadCall(const CallData& call) override;

private:
    VariableSlot m_Var;
    StoryValue<> m_Value;
};

/// "inc" and "dec": step an existing variable, by 1 or by the amount given. Integers stay integers with 32-bit
/// wrap-around; anything else becomes a float.
class StepCommand : public AbstractStoryCommand {
protected:
    explicit StepCommand(int sign) : m_Sign(sign) {}

    void UpdateArguments(const Value& iterator, ValueSpan arguments) override;
    void UpdateVariables(StoryInstance& instance) override;
    bool ExecCommand(StoryInstance& instance, std::int64_t delta) override;
    void LoadCall(const CallData& call) override;

private:
    int m_Sign;
    int m_ParamNum = 0;
    VariableSlot m_Var;
    StoryValue<> m_Value;
};

class IncCommand final : public ClonedCommand<IncCommand, StepCommand> {
public:
    IncCommand() : ClonedCommand(1) {}
};

class DecCommand final : public ClonedCommand<DecCommand, StepCommand> {
public:
    DecCommand() : ClonedCommand(-1) {}
};

/// "propset": writes a variable whose name is computed. It replaces a local only if that exists; any other name
/// goes to the global map as written.
class PropSetCommand final : public ClonedCommand<PropSetCommand> {
protected:
    void UpdateArguments(const Value& iterator, ValueSpan arguments) override;
    void UpdateVariables(StoryInstance& instance) override;
    bool ExecCommand(StoryInstance& instance, std::int64_t delta) override;
    void LoadCall(const CallData& call) override;

private:
    StoryValue<std::string> m_VarName;
    StoryValue<> m_Value;
};

} // namespace Nimbus::StorySystem::CommonCommands
