/*
 * Supplies values that change between evaluations: clock readings, random numbers and variables
 * looked up by name. They produce a result only in the variable phase, the Evaluate that receives
 * the story instance. For a lookup, the earlier Evaluate with iterator and arguments must have run
 * first, because it stores what "$$" and "$n" read later.
 */
#include "story/engine/values/DynamicValues.h"

#include "base/Numbers.h"
#include "framework/log/front/LogSystem.h"
#include "framework/util/RandomHelper.h"
#include "framework/util/TimeHelpers.h"
#include "story/engine/StoryInstance.h"

#include <cmath>

namespace Nimbus::StorySystem::CommonValues {

Value TimeValue::Sample() {
    const auto milliseconds = static_cast<std::uint64_t>(TimeUtility::GetLocalMilliseconds());
    // Narrowing through the unsigned type keeps the low 32 bits: 2147483648 ms comes out as
    // -2147483648, so a later reading can be smaller than an earlier one.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(milliseconds));
}

Value RandomFloatValue::Sample() {
    const auto number = static_cast<float>(RandomHelper::NextDouble());
    // Rounding to a float can reach 1 from just below it.
    return number < 1.0f ? number : std::nextafter(1.0f, 0.0f);
}

std::optional<Value> RandomIntValue::Compute() const {
    const std::int32_t min = Operand(0);
    const std::int32_t max = Operand(1);
    if (min > max) {
        LogSystem::Error("Story value rndint({0}, {1}) has no number to draw", min, max);
        return std::nullopt;
    }
    return static_cast<std::int32_t>(RandomHelper::Next(min, max));
}

void PropGetValue::InitFromDsl(const ISyntaxComponent& node) {
    const CallData* call = CallOf(node, Keyword);
    if (!call || call->GetParamNum() != 1) {
        return;
    }
    m_VarName.InitFromDsl(*call->GetParam(0));
    m_Loaded = true;
}

void PropGetValue::Evaluate(const Nimbus::Value& iterator, ValueSpan arguments) {
    if (!m_Loaded) {
        return;
    }
    // The name may not be known before the variable phase, so the iterator and arguments are kept
    // for LookUp to choose from then.
    m_Iterator = iterator;
    m_Args.assign(arguments.begin(), arguments.end());
    m_VarName.Evaluate(iterator, arguments);
}

void PropGetValue::Evaluate(StoryInstance& instance) {
    if (!m_Loaded) {
        return;
    }
    m_VarName.Evaluate(instance);
    if (!m_VarName.HaveValue()) {
        return;
    }
    std::optional<Nimbus::Value> found = LookUp(instance, m_VarName.Value());
    // A name that finds nothing keeps the last result, but the value counts as had.
    SetResult(found ? std::move(*found) : Nimbus::Value(KeywordValue::Value()));
}

std::optional<Value> PropGetValue::LookUp(StoryInstance& instance, const std::string& name) const {
    // Locals are found under their name with the "@" included. A name starting with "@@" falls
    // through to the globals, prefix and all.
    if (name.starts_with('@') && !name.starts_with("@@")) {
        const auto found = instance.LocalVariables().find(name);
        return found == instance.LocalVariables().end() ? std::nullopt : std::optional(found->second);
    }
    // Must precede the "$" test, which would try to read the second "$" as a number.
    if (name == "$$") {
        return m_Iterator;
    }
    if (name.starts_with('$')) {
        const std::optional<int> index = ParseNumber<int>(std::string_view(name).substr(1));
        if (!index) {
            // An unreadable index counts as found and replaces the last result with a default
            // Value, whereas an index out of range finds nothing and keeps it. With two arguments,
            // "$1" gives the second and "$2" finds nothing.
            return Nimbus::Value();
        }
        if (*index < 0 || *index >= std::ssize(m_Args)) {
            return std::nullopt;
        }
        return m_Args[*index];
    }
    const VariableMap* globals = instance.GlobalVariables();
    if (!globals) {
        return std::nullopt;
    }
    const auto found = globals->find(name);
    return found == globals->end() ? std::nullopt : std::optional(found->second);
}

} // namespace Nimbus::StorySystem::CommonValues
