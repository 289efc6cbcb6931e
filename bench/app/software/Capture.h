#pragma once

#include "platform/core/Shapes.h"

#include <vector>

namespace Nimbus::Bench {

/// One draw of a frame, as the corners of its triangles in clip space.
struct CapturedDraw {
    std::vector<Vector4> corners;
    /// Into the shadow map rather than the screen.
    bool shadow = false;
};

/// What the engine's next frame draws, taken from its cameras' lists as the renderer builds them, with skins posed
/// and the shadow pass's casters seen from the light.
struct CapturedFrame {
    std::vector<CapturedDraw> draws;
    /// The side of the shadow map, or 0.
    int shadowSide = 0;
};

CapturedFrame CaptureFrame();

} // namespace Nimbus::Bench
