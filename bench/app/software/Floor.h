#pragma once

#include "bench/app/software/Capture.h"

struct SDL_Window;

namespace Nimbus::Bench {

/// The least that a program must do to draw a captured frame: a window of its own with one plain shader that draws
/// the same triangles, where the frame placed them, into a shadow map and a screen of its own, the frame's other
/// draws as quads over that screen, and the screen into the window. It leaves its context current.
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
    struct Run {
        int first;
        int count;
        bool shadow;
    };

    void Build(const CapturedFrame& frame);
    void Target(bool shadow);

    int m_width;
    int m_height;
    int m_shadowSide;
    int m_otherDraws;
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    unsigned m_program = 0;
    unsigned m_copy = 0;
    unsigned m_buffer = 0;
    unsigned m_array = 0;
    unsigned m_screen = 0;
    unsigned m_screenColor = 0;
    unsigned m_screenDepth = 0;
    unsigned m_shadow = 0;
    unsigned m_shadowDepth = 0;
    int m_tint = -1;
    int m_quad = 0;
    std::vector<Run> m_runs;
};

} // namespace Nimbus::Bench
