#pragma once

struct SDL_Window;

namespace Nimbus {

/// Notices that another program destroyed the window, which happens where no window manager asks it to close first.
/// Xlib's own handler of the errors that follow ends the process at once, without joining its threads; this one
/// marks the window as lost instead, so that the loop ends as if it had been closed. Main thread only.
namespace WindowLoss {

/// Does nothing but on X11.
void Watch(SDL_Window* window);
/// After the window and its context are destroyed, before the display closes.
void Release();
bool IsLost();

} // namespace WindowLoss

} // namespace Nimbus
