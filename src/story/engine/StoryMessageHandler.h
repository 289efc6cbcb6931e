#pragma once

#include "story/engine/IStoryCommand.h"

#include <string>

namespace Nimbus {
class FunctionData;
}

namespace Nimbus::StorySystem {

/// The commands of one `onmessage` block. Once triggered it runs them one after another over as many ticks as
/// they need, and it cannot be triggered again until they are done. Owned by its story instance, which keeps its
/// handlers side by side; a handler may move, since its queue refers to the commands and not to their list.
class StoryMessageHandler {
public:
    StoryMessageHandler() = default;
    StoryMessageHandler(const StoryMessageHandler&) = delete;
    StoryMessageHandler& operator=(const StoryMessageHandler&) = delete;
    StoryMessageHandler(StoryMessageHandler&&) = default;
    StoryMessageHandler& operator=(StoryMessageHandler&&) = default;

    void Load(const FunctionData& block);
    StoryMessageHandler Clone() const;
    void Reset();
    /// Queues every command again.
    void Prepare();
    /// At the top of a handler "$$" is the number of arguments.
    void Trigger(StoryInstance& instance, ValueSpan arguments);
    void Tick(StoryInstance& instance, std::int64_t delta);

    const std::string& MessageId() const { return m_MessageId; }
    bool IsTriggered() const { return m_IsTriggered; }

private:
    // What every tick reads comes first.
    CommandQueue m_CommandQueue;
    bool m_IsTriggered = false;
    CommandList m_LoadedCommands;
    std::string m_MessageId;
};

} // namespace Nimbus::StorySystem
