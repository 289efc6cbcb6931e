#pragma once

#include "base/Vector.h"

#include <string_view>

namespace Nimbus {
class Entity;
}

namespace Nimbus::Tour {

/// The first active entity whose name holds `name`.
Entity* FindActive(std::string_view name);
/// A press and release of the left button there, in screen pixels.
void Click(Vector2 point);
/// Clicks the middle of a widget, as a player would.
void ClickWidget(const Entity& entity);
/// The first active button below the first active `window` whose name holds `name`.
void ClickButton(std::string_view window, std::string_view name);

} // namespace Nimbus::Tour
