/*
 * Keeps a handler list for each event and calls the handlers in the order they were added.
 */
#include "framework/core/EventManager.h"

#include <algorithm>

namespace Nimbus {

void EventManager::AddHandler(const GlobalEventHandler& handler, const std::vector<EEvent>& events) {
    for (const EEvent event : events) {
        if (std::ranges::count(Handlers(event), handler) == 0) {
            Handlers(event).push_back(handler);
        }
    }
}

void EventManager::DelHandler(EEvent event, const GlobalEventHandler& handler) {
    std::erase(Handlers(event), handler);
}

void EventManager::SendEvent(EEvent event, ValueSpan arguments) {
    // Goes through a copy, since handlers may add or remove others; one added meanwhile waits for
    // the next send.
    for (const GlobalEventHandler& handler : HandlerList(Handlers(event))) {
        // An earlier handler may have removed this one.
        if (std::ranges::count(Handlers(event), handler) > 0) {
            handler(event, arguments);
        }
    }
}

} // namespace Nimbus
