#pragma once

#include "platform/core/Engine.h"

#include <string>

namespace Nimbus {

struct WindowOptions {
    std::string title = "Nimbus";
    int width = 1280;
    int height = 720;
    bool fullScreen = false;
    /// Also the case when there is no display.
    bool offScreen = false;
};

/// The window with its graphics context, and the loop that runs the engine in it. Once it is open, every
/// `Engine::Step` draws.
class Window final : public System {
public:
    Window();
    ~Window() override;

    /// Throws `std::runtime_error` when there is no OpenGL ES 3.
    static Window& Open(const WindowOptions& options = {});
    /// Null until one is open.
    static Window* Current();

    /// Frames at the target frame rate until the engine is asked to quit; gives the exit code.
    int RunLoop();
    /// One turn of that loop, without the wait: input, a step of that length, and showing the result.
    void RunFrame(float realSeconds);
    /// Shows the screen texture.
    void Present();

    /// The size of what is drawn. In full screen the image is scaled to fit the display.
    void SetResolution(int width, int height, bool fullScreen);
    bool IsFullScreen() const;
    bool IsOffScreen() const;
    void SetTitle(const std::string& title);

    std::string ClipboardText() const;
    void SetClipboardText(const std::string& text);
    /// Where an input method shows its candidates, in screen pixels.
    void SetTextCursor(float x, float y);

private:
    struct Native;

    void PumpEvents();
    void OnWindowEvent(int kind, int width, int height);

    std::unique_ptr<Native> m_native;
};

} // namespace Nimbus
