#pragma once

#include "framework/core/EEvent.h"
#include "framework/signals/Signal.h"
#include "framework/singleton/Singleton.h"

namespace Nimbus {

using GlobalEventHandler = Delegate<void(EEvent event, ValueSpan arguments)>;

/// Handlers for the fixed events; each event holds a handler once. `End` and beyond throw `std::out_of_range`.
class EventManager : public NBSingleton<EventManager>, public Trackable {
public:
    void Init() {}
    void AddHandler(const GlobalEventHandler& handler, const std::vector<EEvent>& events);
    void DelHandler(EEvent event, const GlobalEventHandler& handler);
    void ClearHandler(EEvent event) { Handlers(event).clear(); }
    void ClearAllHandler() { m_AllGlobalHandler.fill({}); }
    void SendEvent(EEvent event, ValueSpan arguments = {});
    /// There are no event signals.
    BaseSignal* GetSignal(std::string_view /*name*/) const { return nullptr; }

private:
    using HandlerList = std::vector<GlobalEventHandler>;

    HandlerList& Handlers(EEvent event) { return m_AllGlobalHandler.at(static_cast<std::size_t>(event)); }

    std::array<HandlerList, static_cast<std::size_t>(EEvent::End)> m_AllGlobalHandler;
};

} // namespace Nimbus
