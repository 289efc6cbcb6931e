#pragma once

#include "platform/core/Shapes.h"

union SDL_Event;

namespace Nimbus {

/// Where the screen's image lies in the window.
struct ScreenPlacement {
    Vector2 windowSize;
    Vector2 screenSize;

    /// As large as fits without distortion, in the middle.
    Rect Area() const;
    /// From the window's coordinates, which run downwards.
    Vector2 ToScreen(Vector2 point) const;
};

/// Hands a key, text, mouse or touch event on to `Input`, and ignores any other.
void InjectEvent(const SDL_Event& event, const ScreenPlacement& placement);

} // namespace Nimbus
