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
    m_commands = &commands;
    m_head = 0;
}

void CommandQueue::Clear() {
    for (; !IsEmpty(); ++m_head) {
        (*m_commands)[m_head]->Reset();
    }
}

void CommandQueue::Prepare(StoryInstance& instance, const Value& iterator, ValueSpan arguments) {
    if (!m_commands) {
        return;
    }
    for (std::size_t i = m_head; i < m_commands->size(); ++i) {
        (*m_commands)[i]->Prepare(instance, iterator, arguments);
    }
}

bool CommandQueue::Run(StoryInstance& instance, std::int64_t delta) {
    while (!IsEmpty()) {
        // A halted story keeps its place and runs nothing more until its owner resets it.
        if (instance.IsHalted()) {
            return true;
        }
        const CommandList* commands = m_commands;
        const std::size_t head = m_head;
        if ((*commands)[head]->Execute(instance, delta)) {
            return true;
        }
        // A command that emptied or refilled this very queue has already reset what it held.
        if (m_commands != commands || m_head != head) {
            return !IsEmpty();
        }
        (*commands)[head]->Reset();
        ++m_head;
    }
    return false;
}

} // namespace Nimbus::StorySystem
