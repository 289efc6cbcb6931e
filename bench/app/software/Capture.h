#pragma once

#include "platform/assets/Texture.h"
#include "platform/core/Shapes.h"

#include <vector>

namespace Nimbus::Bench {

/// One corner of a captured triangle: where the frame put it, and what a material reads there.
struct CapturedCorner {
    /// In clip space.
    Vector4 place;
    /// In the world.
    Vector3 normal;
    /// The vertex's colour times the material's.
    Vector4 color{1};
    Vector2 uv;
    /// In the shadow map's texture coordinates and depth.
    Vector3 shadowPlace;
    /// How much of the fog's colour covers it, by how far it lies from the camera.
    float fog = 0;
};

/// A texture that the frame's draws read: its pixels, or those that a camera of the frame draws.
struct CapturedTexture {
    int width = 1;
    int height = 1;
    TextureSampling sampling;
    std::vector<Pixel> pixels;
    /// The index of the target whose picture it is, or -1.
    int target = -1;
};

/// What a camera draws to other than the screen.
struct CapturedTarget {
    int width;
    int height;
};

enum class CapturedClear { Nothing, Depth, ColorAndDepth };

/// One draw of a frame, as the corners of its triangles.
struct CapturedDraw {
    std::vector<CapturedCorner> corners;
    /// Into the shadow map rather than a camera's target.
    bool shadow = false;
    /// The index of the target, or -1 for the screen.
    int target = -1;
    /// What the draw's camera clears before this, its first draw.
    CapturedClear clear = CapturedClear::Nothing;
    Vector4 clearColor{0};
    /// The index of the texture that it reads, or -1 for none.
    int texture = -1;
    /// By the frame's sun; then also darkened where the shadow map says.
    bool lit = false;
    bool shadowed = false;
    /// Its shader mixes in the fog, and the fog reaches its camera.
    bool fogged = false;
    bool blended = false;
    bool depthTest = true;
    bool depthWrite = true;
    bool cullFront = false;
    bool cullBack = false;
    /// Its pose turns it inside out, so that its front faces run the other way round.
    bool mirrored = false;
};

/// What the engine's next frame draws, taken from its cameras' lists as the renderer builds them, with skins posed
/// and the shadow pass's casters seen from the light.
struct CapturedFrame {
    std::vector<CapturedDraw> draws;
    std::vector<CapturedTexture> textures;
    std::vector<CapturedTarget> targets;
    /// The side of the shadow map, or 0.
    int shadowSide = 0;
    Vector3 toSun{0, 1, 0};
    Vector3 sunColor{0};
    Vector3 ambient{0};
    Vector3 fogColor{0};
};

CapturedFrame CaptureFrame();

} // namespace Nimbus::Bench
