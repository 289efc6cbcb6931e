#pragma once

#include "base/Value.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Nimbus {
class ISyntaxComponent;
}

namespace Nimbus::StorySystem {

class StoryInstance;

/// A story command: loaded once from its node, cloned for every run, then prepared, executed once a tick until it
/// has finished, and reset by its owner.
class IStoryCommand {
public:
    virtual ~IStoryCommand() = default;

    virtual void Init(const ISyntaxComponent& node) = 0;
    /// The same loaded content with fresh run state.
    virtual std::unique_ptr<IStoryCommand> Clone() const = 0;
    virtual void Reset() = 0;
    /// Binds the loop value ("$$") and the message arguments ($0, $1 and so on).
    virtual void Prepare(StoryInstance& instance, const Value& iterator, ValueSpan arguments) = 0;
    /// True while the command has not finished; it then runs again on the next tick.
    virtual bool Execute(StoryInstance& instance, std::int64_t delta) = 0;
};

using CommandList = std::vector<std::unique_ptr<IStoryCommand>>;

/// The clones of every command, in order.
CommandList CloneCommands(const CommandList& commands);

/// The commands of a body still to run in its current pass. It is always the tail of the body's list, so it keeps
/// only where that tail begins, and the command there: a waiting story reads that one alone, not the list. It refers
/// to the list's elements, not to the list, so that the list's owner may move.
class CommandQueue {
public:
    bool IsEmpty() const { return m_headCommand == nullptr; }

    /// Resets what is still queued and queues the whole list again.
    void Fill(const CommandList& commands);
    /// Resets what is still queued and empties the queue.
    void Clear();
    /// Prepares every queued command.
    void Prepare(StoryInstance& instance, const Value& iterator, ValueSpan arguments);
    /// Executes the head; a command that has finished is reset and removed, and the next one runs in the same tick.
    /// True while a command has not finished.
    bool Run(StoryInstance& instance, std::int64_t delta);

private:
    /// Moves the head to that place of the list, or empties the queue past its end.
    void MoveTo(std::uint32_t head);

    // Only the head is read while it runs. Many of these are kept, so the list's length and the head's place take
    // 32 bits each.
    IStoryCommand* m_headCommand = nullptr;
    const std::unique_ptr<IStoryCommand>* m_commands = nullptr;
    std::uint32_t m_count = 0;
    std::uint32_t m_head = 0;
};

} // namespace Nimbus::StorySystem
