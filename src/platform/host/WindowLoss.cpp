#include "platform/host/WindowLoss.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace Nimbus::WindowLoss {

namespace {

Display* g_display = nullptr;
XID g_window = 0;
bool g_lost = false;
XErrorHandler g_previous = nullptr;

/// Once the window is gone, whatever still refers to it fails too, up to its own destruction.
int OnError(Display* display, XErrorEvent* error) {
    if (g_lost || (g_window != 0 && error->resourceid == g_window)) {
        g_lost = true;
        return 0;
    }
    return g_previous ? g_previous(display, error) : 0;
}

} // namespace

void Watch(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        return;
    }
    g_display = info.info.x11.display;
    g_window = info.info.x11.window;
    g_lost = false;
    g_previous = XSetErrorHandler(&OnError);
}

void Release() {
    if (!g_display) {
        return;
    }
    // The errors of destroying a lost window come back only now.
    XSync(g_display, False);
    XSetErrorHandler(g_previous);
    g_display = nullptr;
    g_window = 0;
    g_previous = nullptr;
}

bool IsLost() {
    return g_lost;
}

} // namespace Nimbus::WindowLoss
