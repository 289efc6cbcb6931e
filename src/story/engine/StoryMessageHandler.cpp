/*
 * Keeps the commands of a message block as a lasting list and refills a queue from it at each
 * trigger. Ticks then work the queue off, and once it is empty the handler can be triggered again.
 */
#include "story/engine/StoryMessageHandler.h"

#include "framework/script/SyntaxTree.h"
#include "story/engine/StoryCommandManager.h"

namespace Nimbus::StorySystem {

void StoryMessageHandler::Load(const FunctionData& block) {
    m_MessageId.clear();
    if (const CallData* call = block.Call()) {
        for (int i = 0; i < call->GetParamNum(); ++i) {
            // Parameters join with colons: `a` and `b` give "a:b", which the id of a sent message
            // must equal as a whole.
            m_MessageId += (i > 0 ? ":" : "") + call->GetParamId(i);
        }
    }
    m_CommandQueue = {};
    m_LoadedCommands = LoadCommands(block);
}

StoryMessageHandler StoryMessageHandler::Clone() const {
    StoryMessageHandler clone;
    clone.m_MessageId = m_MessageId;
    clone.m_LoadedCommands = CloneCommands(m_LoadedCommands);
    return clone;
}

void StoryMessageHandler::Reset() {
    m_IsTriggered = false;
    m_CommandQueue.Clear();
}

void StoryMessageHandler::Prepare() {
    Reset();
    m_CommandQueue.Fill(m_LoadedCommands);
}

void StoryMessageHandler::Trigger(StoryInstance& instance, ValueSpan arguments) {
    Prepare();
    // Set after `Prepare`, whose `Reset` clears the flag.
    m_IsTriggered = true;
    m_CommandQueue.Prepare(instance, static_cast<std::int32_t>(arguments.size()), arguments);
}

void StoryMessageHandler::Tick(StoryInstance& instance, std::int64_t delta) {
    m_CommandQueue.Run(instance, delta);
    if (m_CommandQueue.IsEmpty()) {
        m_IsTriggered = false;
    }
}

} // namespace Nimbus::StorySystem
