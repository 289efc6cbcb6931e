/*
 * Carries out the plain commands that wait, end the story, send it a message or write to the log.
 * Those with parameters load them as values, have them evaluated against the arguments and the
 * story's variables, and read the results on execution. Only the wait can return true; the others
 * finish in the execution that starts them.
 */
#include "story/engine/commands/SimpleCommands.h"

#include "framework/log/front/LogSystem.h"
#include "framework/script/SyntaxTree.h"
#include "framework/util/StringHelper.h"
#include "story/engine/StoryInstance.h"

namespace Nimbus::StorySystem::CommonCommands {

void SleepCommand::LoadCall(const CallData& call) {
    if (call.GetParamNum() >= 1) {
        m_Time.InitFromDsl(*call.GetParam(0));
    }
}

void SleepCommand::UpdateArguments(const Value& iterator, ValueSpan arguments) {
    m_Time.Evaluate(iterator, arguments);
}

void SleepCommand::UpdateVariables(StoryInstance& instance) {
    m_Time.Evaluate(instance);
}

bool SleepCommand::ExecCommand(StoryInstance& /*instance*/, std::int64_t delta) {
    const std::int32_t old = m_CurTime;
    // The count is 32 bits and wraps, where signed overflow would be undefined.
    m_CurTime = static_cast<std::int32_t>(static_cast<std::uint32_t>(old) + static_cast<std::uint32_t>(delta));
    // The test uses the time before this delta. With a time of 100 and deltas of 40 the executions
    // see 0, 40, 80 and 120, so the fourth ends the wait. A time of 0 still waits for one
    // execution.
    return old <= m_Time.Value();
}

bool TerminateCommand::ExecCommand(StoryInstance& instance, std::int64_t /*delta*/) {
    instance.SetIsTerminated(true);
    return false;
}

void TextWithValuesCommand::LoadCall(const CallData& call) {
    // With no parameters the resize below would be given -1, which is enormous as a size.
    if (call.GetParamNum() == 0) {
        return;
    }
    m_Text.InitFromDsl(*call.GetParam(0));
    m_Values.resize(call.GetParamNum() - 1);
    for (int i = 1; i < call.GetParamNum(); ++i) {
        // Parameter 0 is the text, so parameter 1 goes to index 0, parameter 2 to index 1, and so
        // on.
        m_Values[i - 1].InitFromDsl(*call.GetParam(i));
    }
}

void TextWithValuesCommand::UpdateArguments(const Value& iterator, ValueSpan arguments) {
    m_Text.Evaluate(iterator, arguments);
    for (StoryValue<>& value : m_Values) {
        value.Evaluate(iterator, arguments);
    }
}

void TextWithValuesCommand::UpdateVariables(StoryInstance& instance) {
    m_Text.Evaluate(instance);
    for (StoryValue<>& value : m_Values) {
        value.Evaluate(instance);
    }
}

ValueList TextWithValuesCommand::CurrentValues() const {
    ValueList values;
    values.reserve(m_Values.size());
    for (const StoryValue<>& value : m_Values) {
        // No value is left out, so each keeps the position that the format or the message's
        // receiver counts on.
        values.push_back(value.Value());
    }
    return values;
}

bool LocalMessageCommand::ExecCommand(StoryInstance& instance, std::int64_t /*delta*/) {
    instance.SendMessage(Text(), CurrentValues());
    return false;
}

bool LogCommand::ExecCommand(StoryInstance& /*instance*/, std::int64_t /*delta*/) {
    LogSystem::Info("{0}", StringHelper::FormatValues(Text(), CurrentValues()));
    return false;
}

} // namespace Nimbus::StorySystem::CommonCommands
