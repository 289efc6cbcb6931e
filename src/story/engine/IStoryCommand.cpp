#include "story/engine/IStoryCommand.h"

#include "story/engine/StoryInstance.h"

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
    m_commands = commands;
    MoveTo(0);
}

void CommandQueue::Clear() {
    while (!IsEmpty()) {
        m_headCommand->Reset();
        MoveTo(m_head + 1);
    }
}

void CommandQueue::MoveTo(std::size_t head) {
    m_head = head;
    m_headCommand = head < m_commands.size() ? m_commands[head].get() : nullptr;
}

void CommandQueue::Prepare(StoryInstance& instance, const Value& iterator, ValueSpan arguments) {
    for (std::size_t i = m_head; i < m_commands.size(); ++i) {
        m_commands[i]->Prepare(instance, iterator, arguments);
    }
}

bool CommandQueue::Run(StoryInstance& instance, std::int64_t delta) {
    while (!IsEmpty()) {
        // A halted story keeps its place and runs nothing more until its owner resets it.
        if (instance.IsHalted()) {
            return true;
        }
        const auto* commands = m_commands.data();
        const std::size_t head = m_head;
        IStoryCommand* command = m_headCommand;
        if (command->Execute(instance, delta)) {
            return true;
        }
        // A command that emptied or refilled this very queue has already reset what it held.
        if (m_commands.data() != commands || m_head != head) {
            return !IsEmpty();
        }
        command->Reset();
        MoveTo(head + 1);
    }
    return false;
}

} // namespace Nimbus::StorySystem
