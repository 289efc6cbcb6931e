#pragma once

#include "story/engine/StoryMessageHandler.h"
#include "story/engine/StoryValueHelper.h"

#include <vector>

namespace Nimbus {
class StatementData;
}

namespace Nimbus::StorySystem {

/// A story number as written after `story`; throws `StoryParseError` if it is no decimal 32-bit integer.
std::int32_t ReadStoryNumber(const std::string& id);

/// One runnable copy of a story: its local variables, its queue of messages and its handlers. The template store
/// keeps one per story, which never runs; the runner clones it for each run, binds its global variables, starts it
/// and ticks it once a frame. Main thread only.
class StoryInstance {
public:
    struct MessageInfo {
        std::string m_MsgId;
        ValueList m_Args;
    };

    StoryInstance() = default;
    StoryInstance(const StoryInstance&) = delete;
    StoryInstance& operator=(const StoryInstance&) = delete;

    /// Builds the story from a top-level statement; false if it is no story. Throws `StoryParseError` for a story
    /// number or parameter that cannot be read.
    bool Init(const StatementData& statement);
    /// The locals share their values with this one's; no global map is bound.
    std::unique_ptr<StoryInstance> Clone() const;
    /// Prepares a used instance for another run; its locals stay as they are.
    void Reset();
    /// Queues "start" and restarts the clock.
    void Start();
    /// Looked at no earlier than the next tick.
    void SendMessage(std::string msgId, ValueList args);
    /// Dispatches at most one message and ticks the triggered handlers, the last declared first.
    void Tick(std::int64_t time);

    /// Loop iterations that a story may start in one tick, nested ones included; its loops go on at the next tick.
    /// A loop that never waits therefore costs a frame a bounded time.
    static constexpr int MaxIterationsPerTick = 1000;
    bool IterationsSpent() const { return m_IterationsThisTick >= MaxIterationsPerTick; }
    void CountIteration() { ++m_IterationsThisTick; }

    std::int32_t StoryId() const { return m_StoryId; }
    bool IsTerminated() const { return m_IsTerminated; }
    /// Stops the run within the current tick: no further command runs until `Reset`. Its owner resets it once the
    /// tick has returned, since a handler may be in the middle of a command.
    void Halt() { m_IsHalted = true; }
    bool IsHalted() const { return m_IsHalted; }
    void SetIsTerminated(bool terminated) { m_IsTerminated = terminated; }
    VariableMap& LocalVariables() { return m_LocalVariables; }
    const VariableMap& LocalVariables() const { return m_LocalVariables; }
    /// Null while none is bound; every global read then finds nothing and every write does nothing.
    VariableMap* GlobalVariables() const { return m_GlobalVariables; }
    /// The map is the caller's, and must outlive the binding.
    void SetGlobalVariables(VariableMap* variables) { m_GlobalVariables = variables; }

private:
    void LoadLocals(const FunctionData& block);
    void DispatchMessage();

    // What every tick reads comes first, so that it shares the fewest cache lines: the locals' generation, which
    // every remembered variable checks, ends it.
    std::int64_t m_LastTickTime = 0;
    std::vector<StoryMessageHandler> m_MessageHandlers;
    /// Each message on its own, so that the head stays where it is while its handlers queue more; an empty queue,
    /// as most are, takes no memory.
    std::vector<std::unique_ptr<MessageInfo>> m_MessageQueue;
    int m_IterationsThisTick = 0;
    bool m_IsTerminated = false;
    bool m_IsHalted = false;
    VariableMap m_LocalVariables;
    VariableMap* m_GlobalVariables = nullptr;
    std::int32_t m_StoryId = 0;
};

} // namespace Nimbus::StorySystem
