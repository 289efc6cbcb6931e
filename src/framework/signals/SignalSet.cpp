/*
 * Finds and stores signals by name, and throws when one is requested with other argument types.
 */
#include "framework/signals/SignalSet.h"

#include "base/Format.h"

#include <stdexcept>

namespace Nimbus {

template class Signal<>;

BaseSignal* SignalTable::Find(std::string_view name) const {
    const auto found = m_byName.find(name);
    return found == m_byName.end() ? nullptr : found->second.get();
}

BaseSignal& SignalTable::Add(std::string_view name, std::shared_ptr<BaseSignal> signal) {
    // If the name is taken, emplace keeps the earlier signal and that one is returned.
    return *m_byName.emplace(name, std::move(signal)).first->second;
}

void SignalSet::ThrowOtherKind(std::string_view name) {
    throw std::logic_error(Format("signal '{0}' already exists with other argument types", name));
}

} // namespace Nimbus
