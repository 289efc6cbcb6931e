#include "story/engine/IStoryCommand.h"

#include "story/engine/StoryInstance.h"

#include <limits>
#include <stdexcept>

namespace Nimbus::StorySystem {

CommandList CloneCommands(const CommandList& commands) {
    CommandList clones;
    clones.reserve(commands.size());
    for (const auto& command : commands) {
        clones.push_back(command->Clone());
    }
    return clones;
}

void CommandQueue::Fill(const CommandList& commands) {
    Clear();
    if (commands.size() > std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("A story body has more commands than a queue can count");
    }
    m_commands = commands.data();
    m_count = static_cast<std::uint32_t>(commands.size());
    MoveTo(0);
}

void CommandQueue::Clear() {
    while (!IsEmpty()) {
        m_headCommand->Reset();
        MoveTo(m_head + 1);
    }
}

void CommandQueue::MoveTo(std::uint32_t head) {
    m_head = head;
    m_headCommand = head < m_count ? m_commands[head].get() : nullptr;
}

void CommandQueue::Prepare(StoryInstance& instance, const Value& iterator, ValueSpan arguments) {
    for (std::uint32_t i = m_head; i < m_count; ++i) {
        m_commands[i]->Prepare(instance, iterator, arguments);
    }
}

bool CommandQueue::Run(StoryInstance& instance, std::int64_t delta) {
    while (!IsEmpty()) {
        // A halted story keeps its place and runs nothing more until its owner resets it.
        if (instance.IsHalted()) {
            return true;
        }
        IStoryCommand* command = m_headCommand;
        if (command->Execute(instance, delta)) {
            return true;
        }
        // A command that emptied or refilled this very queue has already reset what it held. A command stands in
        // one place of one list, so the head tells whether the queue is still where it was.
        if (m_headCommand != command) {
            return !IsEmpty();
        }
        command->Reset();
        MoveTo(m_head + 1);
    }
    return false;
}

} // namespace Nimbus::StorySystem
