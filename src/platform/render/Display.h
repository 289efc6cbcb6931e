#pragma once

#include "platform/core/Shapes.h"

/// What the host tells the renderer.
namespace Nimbus::Display {

/// An OpenGL ES 3 context is current on the main thread from now until `Detach`.
void Attach();
void Detach();
/// Stretches the screen texture over that part of the context's own frame buffer, and blackens the rest.
void Present(Rect area);

} // namespace Nimbus::Display
