/*
 * Builds a story from its parsed statement, copies it for a run and drives that run tick by tick.
 * `Init` fills the locals and the handlers, `Clone` copies them without queue, flags or clock, and
 * `Start` queues the first message. `SendMessage` only appends; `Tick` dispatches the head of the
 * queue, which triggers handlers, and then advances the triggered ones.
 */
#include "story/engine/StoryInstance.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "framework/log/front/LogSystem.h"
#include "framework/script/SyntaxTree.h"
#include "story/engine/StoryErrors.h"
#include "story/engine/StoryValue.h"

namespace Nimbus::StorySystem {

namespace {

bool IsStoryKeyword(const std::string& id) {
    return id == "story" || id == "script";
}

} // namespace

std::int32_t ReadStoryNumber(const std::string& id) {
    const std::optional<std::int32_t> number = ParseNumber<std::int32_t>(id);
    if (!number) {
        throw StoryParseError(Format("the story number \"{0}\" is no decimal integer", id));
    }
    return *number;
}

// Returns false only for a wrong or missing keyword. An unknown or malformed part is logged and
// skipped while the rest still loads, and a story without a number keeps the id 0.
bool StoryInstance::Init(const StatementData& statement) {
    const FunctionData& story = statement.First();
    if (!story.IsValid() || !IsStoryKeyword(story.GetId())) {
        LogSystem::Error("StoryInstance::Init, isn't story DSL");
        return false;
    }
    if (story.Call() && story.Call()->GetParamNum() > 0) {
        m_StoryId = ReadStoryNumber(story.Call()->GetParamId(0));
    }
    for (const SyntaxNode& part : story.Statements()) {
        const std::string& id = part->GetId();
        const auto* block = part->As<FunctionData>();
        if (id == "local") {
            if (block) {
                LoadLocals(*block);
            } else {
                LogSystem::Error("Story {0} DSL, local must be a function !", m_StoryId);
            }
        } else if (id == "onmessage") {
            if (block) {
                m_MessageHandlers.emplace_back().Load(*block);
            } else {
                LogSystem::Error("Story {0} DSL, onmessage must be a function !", m_StoryId);
            }
        } else {
            LogSystem::Error("StoryInstance::Init, unknown part {0}", id);
        }
    }
    return true;
}

void StoryInstance::LoadLocals(const FunctionData& block) {
    for (const SyntaxNode& statement : block.Statements()) {
        const auto* declaration = statement->As<CallData>();
        if (!declaration || !declaration->HaveId() || declaration->GetParamNum() == 0) {
            continue;
        }
        const std::string& name = declaration->GetId();
        if (!name.starts_with('@') || name.starts_with("@@")) {
            continue;
        }
        // Constants have their value this early. An argument or a variable as initial value leaves
        // the default `Value`, yet the local is still created.
        StoryValue<> initial;
        initial.InitFromDsl(*declaration->GetParam(0));
        m_LocalVariables[name] = initial.Value();
    }
}

std::unique_ptr<StoryInstance> StoryInstance::Clone() const {
    auto clone = std::make_unique<StoryInstance>();
    clone->m_LocalVariables = m_LocalVariables;
    clone->m_StoryId = m_StoryId;
    clone->m_MessageHandlers.reserve(m_MessageHandlers.size());
    for (const StoryMessageHandler& handler : m_MessageHandlers) {
        clone->m_MessageHandlers.push_back(handler.Clone());
    }
    return clone;
}

void StoryInstance::Reset() {
    m_IsTerminated = false;
    m_IsHalted = false;
    m_MessageQueue.clear();
    for (auto handler = m_MessageHandlers.rbegin(); handler != m_MessageHandlers.rend(); ++handler) {
        handler->Reset();
    }
}

void StoryInstance::Start() {
    m_LastTickTime = 0;
    SendMessage("start", {});
}

void StoryInstance::SendMessage(std::string msgId, ValueList args) {
    m_MessageQueue.push_back(std::make_unique<MessageInfo>(std::move(msgId), std::move(args)));
}

void StoryInstance::Tick(std::int64_t time) {
    // The first tick after `Start` has no predecessor and passes 0: ticks at 5000 and 5016 give
    // deltas of 0 and 16.
    const std::int64_t delta = m_LastTickTime == 0 ? 0 : time - m_LastTickTime;
    m_LastTickTime = time;
    m_IterationsThisTick = 0;
    const std::size_t count = m_MessageHandlers.size();
    // Dispatching first lets a handler triggered now run in this same tick, while a message that
    // its commands then send waits for the next one.
    DispatchMessage();
    // The halt is checked before each handler, so a handler that halts the story keeps those
    // declared before it from running.
    for (std::size_t i = count; i-- > 0 && !m_IsHalted;) {
        if (m_MessageHandlers[i].IsTriggered()) {
            m_MessageHandlers[i].Tick(*this, delta);
        }
    }
}

void StoryInstance::DispatchMessage() {
    if (m_MessageQueue.empty()) {
        return;
    }
    // The head stays queued while its handlers run their preparation, which copies what it needs.
    const MessageInfo& message = *m_MessageQueue.front();
    bool started = false;
    bool busy = false;
    for (std::size_t i = m_MessageHandlers.size(); i-- > 0;) {
        StoryMessageHandler& handler = m_MessageHandlers[i];
        if (handler.MessageId() != message.m_MsgId) {
            continue;
        }
        if (handler.IsTriggered()) {
            busy = true;
        } else {
            handler.Trigger(*this, message.m_Args);
            started = true;
        }
    }
    // A message leaves the queue once a handler has started on it, or if none listens for it. If
    // all that match are still running, it stays and holds back the messages behind it. With one
    // match busy and another free, the free one starts and the busy one misses the message.
    if (started || !busy) {
        m_MessageQueue.erase(m_MessageQueue.begin());
    }
}

} // namespace Nimbus::StorySystem
