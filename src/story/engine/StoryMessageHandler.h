#pragma once

#include "story/engine/IStoryCommand.h"

#include <string>

namespace Nimbus {
class FunctionData;
}

namespace Nimbus::StorySystem {

/// The commands of one `onmessage` block. Once triggered it runs them one after another over as many ticks as
/// they need, and it cannot be triggered again until they are done. Owned by its story instance.
class StoryMessageHandler {
public:
    StoryMessageHandler() = default;
    StoryMessageHandler(const StoryMessageHandler&) = delete;
    StoryMessageHandler& operator=(const StoryMessageHandler&) = delete;

    void Load(const FunctionData& block);
    std::unique_ptr<StoryMessageHandler> Clone() const;
    void Reset();
    /// Queues every command again.
    void Prepare();
    /// At the top of a handler "$$" is the number of arguments.
    void Trigger(StoryInstance& instance, ValueSpan arguments);
    void Tick(StoryInstance& instance, std::int64_t delta);

    const std::string& MessageId() const { return m_MessageId; }
    bool IsTriggered() const { return m_IsTriggered; }

private:
    std::string m_MessageId;
    bool m_IsTriggered = false;
    CommandQueue m_CommandQueue;
    CommandList m_LoadedCommands;
};

} // namespace Nimbus::StorySystem
