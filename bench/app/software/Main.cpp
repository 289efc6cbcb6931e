#include "bench/app/Town.h"
#include "bench/app/software/Floor.h"
#include "bench/support/Compare.h"
#include "platform/core/Engine.h"
#include "platform/host/Window.h"
#include "platform/render/Graphics.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <cstdlib>

using namespace Nimbus;

namespace {

/// The software renderer's threads on a player's machine without a GPU.
/// Frames for the town to settle after the switch: the arrival's camera flight, the fountain's spray.
constexpr int SettleFrames = 150;
constexpr double MostTriangles = 60'000;
constexpr double MostOverFloor = 1.2;

/// The most that the frames drew.
DrawStatistics Settle(Window& window) {
    DrawStatistics most;
    for (int frame = 0; frame < SettleFrames; ++frame) {
        window.RunFrame(Bench::FrameSeconds);
        const DrawStatistics drawn = Graphics::Statistics();
        most.drawCalls = std::max(most.drawCalls, drawn.drawCalls);
        most.triangles = std::max(most.triangles, drawn.triangles);
    }
    return most;
}

void Measure() {
    // Before the driver is loaded, which reads it once.
    setenv("LP_NUM_THREADS", Bench::RendererThreads, 0);
    Bench::TownVisit visit;
    Window& window = visit.GetWindow();
    const DrawStatistics most = Settle(window);
    SDL_Window* const scene = SDL_GL_GetCurrentWindow();
    SDL_GLContext const context = SDL_GL_GetCurrentContext();

    // The next frame's draws, and the draws of that frame that were not captured.
    const Bench::CapturedFrame captured = Bench::CaptureFrame();
    window.RunFrame(Bench::FrameSeconds);
    const int others = std::max(0, Graphics::Statistics().drawCalls - static_cast<int>(captured.draws.size()));
    Bench::Floor floor(Bench::Width, Bench::Height, captured, others);
    // Both show their frame and wait for the driver to finish it, which the off-screen driver would otherwise leave
    // for later.
    const Bench::Workload town = Bench::Repeat([&] {
        SDL_GL_MakeCurrent(scene, context);
        window.RunFrame(Bench::FrameSeconds);
        glFinish();
    });
    const Bench::Workload bare = Bench::Repeat([&floor] { floor.DrawFrame(); });
    const double ratio = Bench::Ratio(town, bare);
    const double milliseconds = 1000 * Bench::Seconds(town);
    SDL_GL_MakeCurrent(scene, context);

    Bench::Inform("app/town_frame_milliseconds_on_the_software_renderer", milliseconds);
    Bench::Inform("app/town_frame_draws", most.drawCalls);
    Bench::AtMost("app/town_frame_triangles", static_cast<double>(most.triangles), MostTriangles);
    Bench::AtMost("app/town_frame_on_the_software_renderer", ratio, MostOverFloor);
    Engine::Current().Quit();
}

} // namespace

int main() {
    return Bench::RunReporting("app/software", &Measure);
}
