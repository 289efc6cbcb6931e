/*
 * Translates SDL's input events into calls on `Input`. Keys and buttons are looked up and dropped
 * when unknown, while pointer and touch positions go through the placement, which takes window
 * coordinates running downwards to screen pixels running upwards.
 */
#include "platform/host/WindowEvents.h"

#include "platform/core/Input.h"

#include <SDL_events.h>

#include <algorithm>

namespace Nimbus {

namespace {

constexpr std::pair<SDL_Keycode, Key> NamedKeys[] = {
    {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},  {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},      {SDLK_END, Key::End},      {SDLK_PAGEUP, Key::PageUp}, {SDLK_PAGEDOWN, Key::PageDown},
    {SDLK_INSERT, Key::Insert},  {SDLK_LSHIFT, Key::Shift}, {SDLK_RSHIFT, Key::Shift},  {SDLK_LCTRL, Key::Control},
    {SDLK_RCTRL, Key::Control},  {SDLK_LALT, Key::Alt},     {SDLK_RALT, Key::Alt},      {SDLK_KP_ENTER, Key::Enter},
    {SDLK_AC_BACK, Key::Escape}, {SDLK_MENU, Key::Menu},
};

/// In the order of `Input`.
constexpr int Buttons[] = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};

Key KeyOf(SDL_Keycode code) {
    // Codes up to 127 are passed on by number, so `Key` has to keep the same values there:
    // `SDLK_a` is 97 and becomes key 97.
    if (code > 0 && code <= SDLK_DELETE) {
        return static_cast<Key>(code);
    }
    if (code >= SDLK_F1 && code <= SDLK_F12) {
        // Relies on both sets of function keys being consecutive: `SDLK_F5` is 4 past `SDLK_F1`
        // and gives `Key::F1` + 4.
        return static_cast<Key>(static_cast<int>(Key::F1) + code - SDLK_F1);
    }
    const auto found = std::ranges::find(NamedKeys, code, &std::pair<SDL_Keycode, Key>::first);
    return found == std::end(NamedKeys) ? Key::None : found->second;
}

/// The middle of that pixel.
Vector2 PointerAt(int x, int y, const ScreenPlacement& placement) {
    // Without the half, row 0 of a 720 high window would flip to 720, just past the top row,
    // instead of 719.5.
    return placement.ToScreen(Vector2(x, y) + 0.5f);
}

} // namespace

Rect ScreenPlacement::Area() const {
    const Vector2 scale = windowSize / screenSize;
    // The smaller scale fits both sides: a 1280x720 screen in a 2560x1600 window has scales 2 and
    // 2.22, so it becomes 2560x1440 with bars of 80 above and below. Neither size may have a zero
    // side.
    const Vector2 size = screenSize * std::min(scale.x, scale.y);
    return Rect::FromCorners((windowSize - size) * 0.5f, (windowSize + size) * 0.5f);
}

Vector2 ScreenPlacement::ToScreen(Vector2 point) const {
    const Rect area = Area();
    // Not clamped: a point on the bars gives a position below zero or beyond the screen's size.
    return (Vector2(point.x, windowSize.y - point.y) - area.Min()) * screenSize / area.Size();
}

void InjectEvent(const SDL_Event& event, const ScreenPlacement& placement) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (const Key key = KeyOf(event.key.keysym.sym); key != Key::None) {
            Input::InjectKey(key, event.type == SDL_KEYDOWN);
        }
        break;
    case SDL_TEXTINPUT:
        // The committed text replaces what was being composed, so the composition is emptied
        // first.
        Input::InjectComposition({});
        Input::InjectText(event.text.text);
        break;
    case SDL_TEXTEDITING:
        Input::InjectComposition(event.edit.text);
        break;
    case SDL_MOUSEMOTION:
        Input::InjectPointer(PointerAt(event.motion.x, event.motion.y, placement));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (const int* button = std::ranges::find(Buttons, event.button.button); button != std::end(Buttons)) {
            // The pointer moves before the button changes, so that a click counts at its own place
            // even when no motion came before it.
            Input::InjectPointer(PointerAt(event.button.x, event.button.y, placement));
            Input::InjectButton(static_cast<int>(button - Buttons), event.type == SDL_MOUSEBUTTONDOWN);
        }
        break;
    case SDL_MOUSEWHEEL:
        Input::InjectScroll({event.wheel.preciseX, event.wheel.preciseY});
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        Input::InjectTouch(static_cast<int>(event.tfinger.fingerId),
                           placement.ToScreen(Vector2(event.tfinger.x, event.tfinger.y) * placement.windowSize),
                           event.type != SDL_FINGERUP);
        break;
    default:
        break;
    }
}

} // namespace Nimbus
