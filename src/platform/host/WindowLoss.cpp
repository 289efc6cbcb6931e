#include "platform/host/WindowLoss.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace Nimbus::WindowLoss {

namespace {

/// The library that SDL's driver has loaded already; the client does not link it, so that it stays out of
/// the runs with no display.
constexpr char XlibName[] = "libX11.so.6";

using SetErrorHandler = XErrorHandler (*)(XErrorHandler);
using Sync = int (*)(Display*, Bool);

struct Xlib {
    void* library = nullptr;
    SetErrorHandler setErrorHandler = nullptr;
    Sync sync = nullptr;
};

Xlib g_xlib;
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

Xlib LoadXlib() {
    Xlib xlib{SDL_LoadObject(XlibName)};
    if (xlib.library) {
        xlib.setErrorHandler = reinterpret_cast<SetErrorHandler>(SDL_LoadFunction(xlib.library, "XSetErrorHandler"));
        xlib.sync = reinterpret_cast<Sync>(SDL_LoadFunction(xlib.library, "XSync"));
    }
    if (!xlib.setErrorHandler || !xlib.sync) {
        SDL_UnloadObject(xlib.library);
        return {};
    }
    return xlib;
}

} // namespace

void Watch(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        return;
    }
    g_xlib = LoadXlib();
    if (!g_xlib.library) {
        return;
    }
    g_display = info.info.x11.display;
    g_window = info.info.x11.window;
    g_lost = false;
    g_previous = g_xlib.setErrorHandler(&OnError);
}

void Release() {
    if (!g_display) {
        return;
    }
    // The errors of destroying a lost window come back only now.
    g_xlib.sync(g_display, False);
    g_xlib.setErrorHandler(g_previous);
    SDL_UnloadObject(g_xlib.library);
    g_xlib = {};
    g_display = nullptr;
    g_window = 0;
    g_previous = nullptr;
}

bool IsLost() {
    return g_lost;
}

} // namespace Nimbus::WindowLoss
