#pragma once

#include "bench/app/software/Capture.h"

struct SDL_Window;

namespace Nimbus::Bench {

/// The least that a program must do to draw a captured frame, in a window and context of its own. It draws the same
/// triangles where the frame put them, in the frame's order, into the same targets and a shadow map of the same side.
/// Each pixel of a draw takes one sample of the draw's texture; a lit draw adds the ambient light to the sun's by its
/// normal, and one that receives shadows looks the shadow map up once for the sun. A draw whose shader fogs, seen by a
/// camera that the level's fog reaches, mixes in the fog by how far its corners lie from the camera. Draws blend, test
/// and write depth and cull as the frame's do. The frame's other draws are full-screen passes that each sample the
/// screen once, and the screen is copied into the window as it stands. It leaves its context current.
class Floor {
public:
    /// `otherDraws` are the frame's draws that were not captured: image effects and the screen's copies.
    Floor(int width, int height, const CapturedFrame& frame, int otherDraws);
    Floor(const Floor&) = delete;
    Floor& operator=(const Floor&) = delete;
    ~Floor();

    /// Draws the frame, shows it and waits until the driver is done.
    void DrawFrame();

private:
    /// What one draw needs of the context.
    struct Run {
        int first;
        int count;
        /// Into the shadow map, the screen (-1) or a target.
        bool shadow;
        int target;
        CapturedClear clear;
        Vector4 clearColor;
        unsigned program;
        unsigned texture;
        bool blended;
        bool depthTest;
        bool depthWrite;
        bool cullFront;
        bool cullBack;
        bool mirrored;
    };
    /// A colour texture with depth to draw to.
    struct Target {
        int width;
        int height;
        unsigned frame = 0;
        unsigned color = 0;
        unsigned depth = 0;
    };

    void Build(const CapturedFrame& frame);
    void MakeTarget(Target& target);
    void MakeTextures(const CapturedFrame& frame);
    void Bind(const Run& run);
    void Apply(const Run& run);

    int m_width;
    int m_height;
    int m_shadowSide;
    int m_otherDraws;
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    /// Unlit, lit, lit and shadowed, then the same three fogged; then the caster's.
    unsigned m_programs[6] = {};
    unsigned m_caster = 0;
    unsigned m_copy = 0;
    unsigned m_buffer = 0;
    unsigned m_array = 0;
    /// The screen first, then the spare that the other draws go to, then the frame's targets.
    std::vector<Target> m_targets;
    unsigned m_shadow = 0;
    unsigned m_shadowDepth = 0;
    unsigned m_white = 0;
    std::vector<unsigned> m_textures;
    int m_quad = 0;
    std::vector<Run> m_runs;
};

} // namespace Nimbus::Bench
