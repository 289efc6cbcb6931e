/*
 * Lets a story script start and stop stories, send messages and call Lua functions. LoadCall keeps
 * the call's parameters as expressions, the Update methods evaluate them, and ExecCommand reads
 * the results and passes them to the client's one story runner or the Lua bridge.
 */
#include "story/client/GeneralCommands.h"

#include "framework/script/SyntaxTree.h"
#include "lua/LuaScriptManager.h"
#include "story/client/ClientStorySystem.h"

namespace Nimbus::StorySystem {

void StoryNumberCommand::LoadCall(const CallData& call) {
    if (call.GetParamNum() >= 1) {
        m_StoryId.InitFromDsl(*call.GetParam(0));
    }
}

bool StartStoryCommand::ExecCommand(StoryInstance& /*instance*/, std::int64_t /*delta*/) {
    RenderClientStorySystem::Instance().StartStory(m_StoryId.Value());
    return false;
}

// A story may stop itself this way; during its tick the runner halts it at once and resets it
// later.
bool StopStoryCommand::ExecCommand(StoryInstance& /*instance*/, std::int64_t /*delta*/) {
    RenderClientStorySystem::Instance().StopStory(m_StoryId.Value());
    return false;
}

// The first parameter is the name, the rest are values: a name followed by 3 and 4 gives two
// values.
void NameWithValuesCommand::LoadCall(const CallData& call) {
    if (call.GetParamNum() == 0) {
        return;
    }
    m_Name.InitFromDsl(*call.GetParam(0));
    m_Values.resize(call.GetParamNum() - 1);
    for (int i = 1; i < call.GetParamNum(); ++i) {
        m_Values[i - 1].InitFromDsl(*call.GetParam(i));
    }
}

void NameWithValuesCommand::UpdateArguments(const Value& iterator, ValueSpan arguments) {
    m_Name.Evaluate(iterator, arguments);
    for (StoryValue<>& value : m_Values) {
        value.Evaluate(iterator, arguments);
    }
}

void NameWithValuesCommand::UpdateVariables(StoryInstance& instance) {
    m_Name.Evaluate(instance);
    for (StoryValue<>& value : m_Values) {
        value.Evaluate(instance);
    }
}

// Size 0 returns the values as given. Otherwise the list has exactly that size: two values with
// size 4 leave two default entries at the end, and with size 1 the second is dropped.
ValueList NameWithValuesCommand::CurrentValues(std::size_t size) const {
    const std::size_t given = size == 0 ? m_Values.size() : std::min(size, m_Values.size());
    ValueList values(std::max(size, given));
    for (std::size_t i = 0; i < given; ++i) {
        values[i] = m_Values[i].Value();
    }
    return values;
}

// The message goes to all running stories, the sender included.
bool FireMessageCommand::ExecCommand(StoryInstance& /*instance*/, std::int64_t /*delta*/) {
    RenderClientStorySystem::Instance().SendMessage(m_Name.Value(), CurrentValues());
    return false;
}

bool DoLuaFunCommand::ExecCommand(StoryInstance& /*instance*/, std::int64_t /*delta*/) {
    // The bridge logs a script's error; the story goes on with its next command.
    LuaScriptManager::instance().GuardedCall(m_Name.Value(), CurrentValues(ArgumentCount));
    return false;
}

} // namespace Nimbus::StorySystem
