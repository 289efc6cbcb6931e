#pragma once

#include "base/Vector.h"
#include "platform/core/Entity.h"

#include <string_view>
#include <vector>

namespace Nimbus::Tour {

/// The first active entity whose name holds `name`.
Entity* FindActive(std::string_view name);
/// The first component of that type on an active entity.
template <class T>
T* FindActiveComponent() {
    const std::vector<T*> found = Entity::FindAll<T>();
    return found.empty() ? nullptr : found.front();
}

/// The window component of the first active entity whose name holds `name`.
template <class Window>
Window* Shown(std::string_view name) {
    const Entity* window = FindActive(name);
    return window ? window->GetComponent<Window>() : nullptr;
}

/// A press and release of the left button there, in screen pixels.
void Click(Vector2 point);
/// Clicks the middle of a widget, as a player would.
void ClickWidget(const Entity& entity);
/// The first active button below the first active `window` whose name holds `name`.
void ClickButton(std::string_view window, std::string_view name);

} // namespace Nimbus::Tour
