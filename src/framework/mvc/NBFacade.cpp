/*
 * Ties signals to commands and views to mediators for one facade. Mapping a command adds a generic
 * listener to the signal, and a dispatch runs the command's GetHandle. Removal takes the listener
 * off and, with the command's last mapping, its link to the facade. Both maps use the life token
 * of the signal, node or view as key.
 */
#include "framework/mvc/NBFacade.h"

#include <algorithm>

namespace Nimbus {

CommandMap& Command::commandMap() const {
    if (!m_facade) {
        throw std::logic_error("the command is not mapped");
    }
    return m_facade->commandMap();
}

CommandMap::~CommandMap() {
    // Remove takes its key by value, so the key outlives the entry that is erased.
    while (!m_commands.empty()) {
        Remove(m_commands.begin()->first);
    }
}

void CommandMap::AddMap(const std::shared_ptr<Command>& command, BaseSignal& signal, bool once) {
    if (!command) {
        throw std::invalid_argument("no command to map to signal '" + signal.name + "'");
    }
    // Unmapping comes before SetFacade: when the same command is mapped again, removing its old
    // entry may clear the facade that is set below.
    Unmap(signal);
    const Life key = signal.GetLife();
    const BaseSignal::GenericListener listener = [this, life = GetLife(), command, key, once](BaseSignal&,
                                                                                              ValueSpan arguments) {
        // GetHandle may destroy this map, so the captured life is read before m_commands is
        // touched.
        command->GetHandle(arguments);
        // The command may have mapped its signal anew.
        const Mapping* mapping = once && *life ? m_commands.Find(key) : nullptr;
        if (mapping && mapping->command == command) {
            Remove(key);
        }
    };
    m_commands.TryAdd(key, {&signal, command, listener});
    command->SetFacade(&m_facade);
    command->SetInject(m_facade.inject());
    const Command& made = *command;
    m_facade.inject()->Bind(typeid(made));
    if (once) {
        signal.AddGenericOnce(listener);
    } else {
        signal.AddGenericListener(listener);
    }
}

void CommandMap::Remove(Life signalLife) {
    const Mapping* found = m_commands.Find(signalLife);
    if (!found) {
        return;
    }
    // A copy, because the erase below destroys the entry that found points to.
    const Mapping mapping = *found;
    m_commands.erase(signalLife);
    if (*signalLife) {
        // The entry does not record whether it was added for one dispatch, so both kinds of
        // listener are removed.
        mapping.signal->RemoveGenericListener(mapping.listener);
        mapping.signal->RemoveGenericOnceListener(mapping.listener);
    }
    // A command that serves further signals still needs its facade.
    if (std::ranges::none_of(m_commands, [&](const auto& other) { return other.second.command == mapping.command; })) {
        mapping.command->SetFacade(nullptr);
        mapping.command->SetInject(nullptr);
    }
}

void MediatorMap::AddMap(const std::shared_ptr<Mediator>& mediator, DisplayObject& node) {
    // Checked before the view is created, since Create already adds listeners to the node.
    CheckNew(mediator.get(), &node);
    Attach(node, {mediator, NBView::Create(node)});
}

void MediatorMap::AddMap(const std::shared_ptr<Mediator>& mediator, const std::shared_ptr<NBView>& view) {
    CheckNew(mediator.get(), view.get());
    Attach(*view, {mediator, view});
}

void MediatorMap::CheckNew(const Mediator* mediator, const Trackable* key) const {
    if (!mediator || !key) {
        throw std::invalid_argument("a mapping needs a mediator and a view");
    }
    if (m_Mediators.contains(key->GetLife())) {
        throw std::invalid_argument("the view already has a mediator in this map");
    }
}

void MediatorMap::Attach(const Trackable& key, Mapping mapping) {
    mapping.mediator->SetFacade(&m_facade);
    mapping.mediator->SetViewComponet(mapping.view);
    m_Mediators.TryAdd(key.GetLife(), std::move(mapping));
}

} // namespace Nimbus
