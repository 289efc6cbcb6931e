/*
 * Writes story variables, with the sigil of the name choosing between the story's own map and the
 * global one. Assigning and stepping fix the name at load time and keep a slot for repeated
 * lookups, while the command with a computed name searches the map on each execution. Every
 * execution returns false, so each command finishes at once, even when nothing could be written.
 */
#include "story/engine/commands/VariableCommands.h"

#include "framework/script/SyntaxTree.h"
#include "story/engine/StoryInstance.h"

namespace Nimbus::StorySystem::CommonCommands {

namespace {

bool IsGlobalName(const std::string& name) {
    return name.starts_with("@@");
}

bool IsLocalName(const std::string& name) {
    // "@@x" also starts with a single "@", so the global form has to be ruled out.
    return name.starts_with('@') && !IsGlobalName(name);
}

/// The map that the name belongs to, or null.
VariableMap* VariablesOf(StoryInstance& instance, const std::string& name) {
    // GlobalVariables() returns a pointer that may be null, so callers must expect null even for a
    // well-formed global name.
    return IsGlobalName(name) ? instance.GlobalVariables() : IsLocalName(name) ? &instance.LocalVariables() : nullptr;
}

/// The existing variable of that name, or null.
Value* FindVariable(StoryInstance& instance, const VariableSlot& slot) {
    VariableMap* variables = VariablesOf(instance, slot.Name());
    return variables ? slot.Find(*variables) : nullptr;
}

template <class Number>
Number Step(Number current, Number amount, int sign) {
    if constexpr (std::is_same_v<Number, std::int32_t>) {
        // Unsigned arithmetic wraps where signed overflow would be undefined.
        const auto bits = static_cast<std::uint32_t>(amount);
        // Stepping 5 down by 3 adds 2^32 - 3 and wraps to 2; stepping 2147483647 up by 1 gives
        // -2147483648. Negating as unsigned also copes with the smallest integer, whose positive
        // counterpart does not fit in 32 bits.
        const auto result = static_cast<std::uint32_t>(current) + (sign > 0 ? bits : 0u - bits);
        return static_cast<std::int32_t>(result);
    } else {
        return sign > 0 ? current + amount : current - amount;
    }
}

} // namespace

void AssignCommand::LoadCall(const CallData& call) {
    // With too few parameters the slot stays nameless, so VariablesOf gives no map and ExecCommand
    // writes nothing.
    if (call.GetParamNum() < 2) {
        return;
    }
    m_Var = VariableSlot(call.GetParamId(0));
    m_Value.InitFromDsl(*call.GetParam(1));
}

void AssignCommand::UpdateArguments(const Value& iterator, ValueSpan arguments) {
    m_Value.Evaluate(iterator, arguments);
}

void AssignCommand::UpdateVariables(StoryInstance& instance) {
    m_Value.Evaluate(instance);
}

bool AssignCommand::ExecCommand(StoryInstance& instance, std::int64_t /*delta*/) {
    // Without a value nothing is written, and a missing variable is not added.
    if (!m_Value.HaveValue()) {
        return false;
    }
    VariableMap* variables = VariablesOf(instance, m_Var.Name());
    if (!variables) {
        return false;
    }
    // An existing variable is reached through the slot, usually without hashing. Only a missing
    // one goes through operator[], which adds it and renews the generation, so the next Find looks
    // the name up again.
    Value* variable = m_Var.Find(*variables);
    (variable ? *variable : (*variables)[m_Var.Name()]) = m_Value.Value();
    return false;
}

void StepCommand::LoadCall(const CallData& call) {
    m_ParamNum = call.GetParamNum();
    if (m_ParamNum >= 1) {
        m_Var = VariableSlot(call.GetParamId(0));
    }
    if (m_ParamNum >= 2) {
        m_Value.InitFromDsl(*call.GetParam(1));
    }
}

void StepCommand::UpdateArguments(const Value& iterator, ValueSpan arguments) {
    m_Value.Evaluate(iterator, arguments);
}

void StepCommand::UpdateVariables(StoryInstance& instance) {
    m_Value.Evaluate(instance);
}

bool StepCommand::ExecCommand(StoryInstance& instance, std::int64_t /*delta*/) {
    Value* variable = FindVariable(instance, m_Var);
    // Unlike an assignment, a step does not create a missing variable.
    if (!variable) {
        return false;
    }
    // The step is 1 if no amount was written or it has no value. An amount that has a value but
    // fails to convert gives no number at all, and then no step is taken.
    const bool haveAmount = m_ParamNum >= 2 && m_Value.HaveValue();
    // A failed conversion has been logged, and leaves the variable as it was.
    if (variable->GetKind() == Value::Kind::Signed) {
        // The kind of the variable, not of the amount, selects the arithmetic, so here the amount
        // is cast to an integer before the step.
        const std::optional<std::int32_t> current = StoryValueHelper::CastTo<std::int32_t>(*variable);
        const std::optional<std::int32_t> amount =
            haveAmount ? StoryValueHelper::CastTo<std::int32_t>(m_Value.Value()) : 1;
        if (current && amount) {
            *variable = Step(*current, *amount, m_Sign);
        }
        return false;
    }
    // Both sides are cast to float: a variable of 1.5 stepped up by an integer 2 becomes 3.5.
    const std::optional<float> current = StoryValueHelper::CastTo<float>(*variable);
    const std::optional<float> amount = haveAmount ? StoryValueHelper::CastTo<float>(m_Value.Value()) : 1.0f;
    if (current && amount) {
        // If FiniteResult yields nothing, the variable keeps its old value.
        if (const std::optional<float> result = StoryValueHelper::FiniteResult(Step(*current, *amount, m_Sign))) {
            *variable = *result;
        }
    }
    return false;
}

void PropSetCommand::LoadCall(const CallData& call) {
    if (call.GetParamNum() < 2) {
        return;
    }
    m_VarName.InitFromDsl(*call.GetParam(0));
    m_Value.InitFromDsl(*call.GetParam(1));
}

void PropSetCommand::UpdateArguments(const Value& iterator, ValueSpan arguments) {
    m_VarName.Evaluate(iterator, arguments);
    m_Value.Evaluate(iterator, arguments);
}

void PropSetCommand::UpdateVariables(StoryInstance& instance) {
    m_VarName.Evaluate(instance);
    m_Value.Evaluate(instance);
}

bool PropSetCommand::ExecCommand(StoryInstance& instance, std::int64_t /*delta*/) {
    if (!m_VarName.HaveValue() || !m_Value.HaveValue()) {
        return false;
    }
    const std::string& name = m_VarName.Value();
    // The name is used with its sigil, so "hp" and "@@hp" both go to the global map but as
    // separate entries, while "@hp" is looked for among the locals.
    if (IsLocalName(name)) {
        const auto local = instance.LocalVariables().find(name);
        if (local != instance.LocalVariables().end()) {
            // Writing in place adds no name, so the map keeps its generation and slots that
            // remember this variable stay valid.
            local->second = m_Value.Value();
        }
    } else if (VariableMap* globals = instance.GlobalVariables()) {
        (*globals)[name] = m_Value.Value();
    }
    return false;
}

} // namespace Nimbus::StorySystem::CommonCommands
