#pragma once

#include <cstddef>

struct SDL_Window;

namespace Nimbus::Bench {

/// What a frame asks of the graphics driver.
struct FrameLoad {
    int draws = 0;
    std::size_t triangles = 0;
    /// Pixels shaded, in screens.
    double screens = 0;
};

/// The least that a program must do to draw a frame's load: a window of its own with one plain shader, whose draws
/// share the triangles and tile the screen as often as the load says, each draw nearer than the last so that every
/// pixel is shaded. It leaves its context current.
class Floor {
public:
    Floor(int width, int height, const FrameLoad& load);
    Floor(const Floor&) = delete;
    Floor& operator=(const Floor&) = delete;
    ~Floor();

    /// Draws the load, shows it and waits until the driver is done.
    void DrawFrame();

private:
    void Build();

    int m_width;
    int m_height;
    FrameLoad m_load;
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    unsigned m_program = 0;
    unsigned m_buffer = 0;
    unsigned m_array = 0;
    int m_place = -1;
    int m_depth = -1;
    int m_trianglesEach = 0;
};

} // namespace Nimbus::Bench
