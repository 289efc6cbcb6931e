/*
 * Opens an SDL window with an OpenGL ES 3 context and drives the engine from it. Opening builds
 * the native part first, then sets the screen's density and size, and attaches the display last.
 * Each turn of the loop hands the waiting events to the engine and `Input`, steps the engine, and
 * puts the screen's image in the window. The size of that image lives in `Device::Screen` and may
 * differ from the window's, so pointer and text positions are converted through a
 * `ScreenPlacement`.
 */
#include "platform/host/Window.h"

#include "platform/core/Device.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/host/WindowEvents.h"
#include "platform/host/WindowLoss.h"
#include "platform/render/Display.h"
#include "platform/render/RenderTexture.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace Nimbus {

namespace {

constexpr const char* OffScreenDriver = "offscreen";

[[noreturn]] void Fail(std::string_view action) {
    throw std::runtime_error(Format("Cannot {0}: {1}", std::string(action), SDL_GetError()));
}

bool HasDisplay() {
    // `SDL_VIDEODRIVER` counts as a display too, so that a driver chosen by hand is tried before
    // the off-screen one.
    return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
}

/// SDL's video, for as long as this lives.
class Video {
public:
    explicit Video(bool offScreen) {
        // `Input` makes the first touch the pointer by itself.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // The off-screen driver is also the fallback when the default one fails to start; only its
        // own failure is an error.
        if (offScreen || !HasDisplay() || SDL_VideoInit(nullptr) != 0) {
            if (SDL_VideoInit(OffScreenDriver) != 0) {
                Fail("start the video driver");
            }
        }
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_VideoQuit(); }
};

/// Graphics drivers do not free their globals when they are unloaded, so they are kept for the rest of the run.
void PinLoadedLibraries() {
    std::vector<std::string> paths;
    // The names are copied first and opened after the walk, so that the loader is not entered
    // again from its own callback.
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* list) {
            static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
            return 0;
        },
        &paths);
    for (const std::string& path : paths) {
        // `RTLD_NOLOAD` loads nothing new but still adds a reference to a library that is present.
        // The handle is dropped without `dlclose`, so that reference keeps the library loaded.
        dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    }
}

void SetScreenSize(int width, int height) {
    // Starts from the current values, so that the density set in `Open` survives a change of size.
    ScreenInfo screen = Device::Screen();
    screen.width = std::clamp(width, 1, Texture::MaxSide);
    screen.height = std::clamp(height, 1, Texture::MaxSide);
    Device::SetScreen(screen);
}

} // namespace

struct Window::Native {
    explicit Native(const WindowOptions& options);
    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;
    ~Native();

    ScreenPlacement Placement() const;

    // Declared first so that it goes last: SDL's video must outlive the window and context, also
    // when the constructor throws halfway and the destructor does not run.
    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
    bool fullScreen = false;
    bool minimized = false;
};

Window::Native::Native(const WindowOptions& options) : video(options.offScreen) {
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // The window only ever receives a finished image.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                  options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE));
    if (!window) {
        Fail("open a window");
    }
    context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) {
        Fail("start OpenGL ES 3");
    }
    WindowLoss::Watch(window.get());
    // Comes after the context is made, because that is what loads the graphics driver.
    PinLoadedLibraries();
    SDL_StartTextInput();
}

Window::Native::~Native() {
    context.reset();
    window.reset();
    // Comes after the window is destroyed, so that errors from its destruction still reach the
    // handler.
    WindowLoss::Release();
}

ScreenPlacement Window::Native::Placement() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    const ScreenInfo screen = Device::Screen();
    return {{std::max(width, 1), std::max(height, 1)}, {screen.width, screen.height}};
}

Window::Window() = default;

Window::~Window() {
    if (m_native) {
        // The context still exists here, as `m_native` is destroyed only after this body. It is
        // null when opening failed or never happened, and then nothing was attached.
        Display::Detach();
    }
}

Window& Window::Open(const WindowOptions& options) {
    Window& window = Engine::Get<Window>();
    if (window.m_native) {
        throw std::logic_error("the window is already open");
    }
    window.m_native = std::make_unique<Native>(options);
    ScreenInfo screen = Device::Screen();
    SDL_GetDisplayDPI(0, nullptr, &screen.dotsPerInch, nullptr);
    Device::SetScreen(screen);
    // Needs `m_native` in place, since it stores the full-screen flag there.
    window.SetResolution(options.width, options.height, options.fullScreen);
    Display::Attach();
    return window;
}

Window* Window::Current() {
    Window* window = Engine::Find<Window>();
    return window && window->m_native ? window : nullptr;
}

int Window::RunLoop() {
    using Steady = std::chrono::steady_clock;
    const Engine& engine = Engine::Current();
    Steady::time_point last = Steady::now();
    Steady::time_point due = last;
    // A quit asked for during a frame does not cut it short: the step and the showing still run
    // before this check.
    while (!engine.ExitCode()) {
        const Steady::time_point now = Steady::now();
        RunFrame(std::chrono::duration<float>(now - last).count());
        last = now;
        // Counted from when the frame was due, so that oversleeping does not add up; lost time is not made up for.
        const int rate = Time::TargetFrameRate();
        const Steady::duration period =
            rate > 0 ? Steady::duration(std::chrono::seconds(1)) / rate : Steady::duration();
        // At 50 frames a second the period is 20 ms. A frame due at 100 ms sets 120; waking at 121
        // still sets 140, not 141. If the next one lasts until 190, the following is due at 190 at
        // once, with no burst to catch up. A rate of 0 gives no period and so no wait.
        due = std::max(due + period, Steady::now());
        std::this_thread::sleep_until(due);
    }
    return *engine.ExitCode();
}

void Window::RunFrame(float realSeconds) {
    PumpEvents();
    Engine::Current().Step(realSeconds);
    SDL_ShowCursor(Input::IsCursorVisible() ? SDL_ENABLE : SDL_DISABLE);
    Guarded([this] { Present(); });
}

void Window::Present() {
    // The window can vanish during the step. The frame is then dropped, and the next `PumpEvents`
    // ends the run.
    if (WindowLoss::IsLost()) {
        return;
    }
    Display::Present(m_native->Placement().Area());
    SDL_GL_SwapWindow(m_native->window.get());
}

void Window::SetResolution(int width, int height, bool fullScreen) {
    SetScreenSize(width, height);
    m_native->fullScreen = fullScreen;
    if (IsOffScreen()) {
        return;
    }
    SDL_SetWindowFullscreen(m_native->window.get(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!fullScreen) {
        // Takes the size from `Device`, where it has been clamped, so that window and image agree.
        // In full screen the window keeps the desktop's size and the image is fitted into it.
        SDL_SetWindowSize(m_native->window.get(), Device::Screen().width, Device::Screen().height);
    }
}

bool Window::IsFullScreen() const {
    return m_native->fullScreen;
}

bool Window::IsOffScreen() const {
    // Asks SDL rather than the options, since `Video` may have fallen back to this driver. SDL
    // names a driver only while its video runs.
    return std::string_view(SDL_GetCurrentVideoDriver()) == OffScreenDriver;
}

void Window::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(m_native->window.get(), title.c_str());
}

std::string Window::ClipboardText() const {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Window::SetClipboardText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void Window::SetTextCursor(float x, float y) {
    const ScreenPlacement placement = m_native->Placement();
    const Rect area = placement.Area();
    // The reverse of `ScreenPlacement::ToScreen`. With a 1280x720 screen in a 2560x1600 window the
    // area starts at (0, 80) and is 2560x1440, so (640, 180) becomes (1280, 440), and SDL,
    // counting downwards, gets 1160. A point outside the area leaves the last place as it was.
    const Vector2 point = area.Min() + Vector2(x, y) / placement.screenSize * area.Size();
    if (area.Contains(point)) {
        SDL_Rect place{static_cast<int>(point.x), static_cast<int>(placement.windowSize.y - point.y), 1, 1};
        SDL_SetTextInputRect(&place);
    }
}

void Window::PumpEvents() {
    if (WindowLoss::IsLost()) {
        EngineLog::Info("The window was destroyed from outside, so the client ends");
        Engine::Current().Quit();
        return;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            Engine::Current().Quit();
        } else if (event.type == SDL_WINDOWEVENT) {
            OnWindowEvent(event.window.event, event.window.data1, event.window.data2);
        } else {
            // The placement is worked out for each event, as a resize earlier in the same queue
            // changes it.
            InjectEvent(event, m_native->Placement());
        }
    }
}

void Window::OnWindowEvent(int kind, int width, int height) {
    switch (kind) {
    case SDL_WINDOWEVENT_RESIZED:
        // In a window the image follows the window's size; in full screen the chosen resolution
        // stays.
        if (!m_native->fullScreen) {
            SetScreenSize(width, height);
        }
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        Engine::Current().SendFocus(kind == SDL_WINDOWEVENT_FOCUS_GAINED);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
        // Maximized and restored both mean visible, so a pause is sent only on a real change:
        // going from maximized to restored sends nothing.
        if (const bool minimized = kind == SDL_WINDOWEVENT_MINIMIZED; minimized != m_native->minimized) {
            m_native->minimized = minimized;
            Engine::Current().SendPause(minimized);
        }
        break;
    default:
        break;
    }
}

} // namespace Nimbus
