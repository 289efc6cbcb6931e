#pragma once

#include "base/Vector.h"

#include <string>
#include <string_view>
#include <vector>

namespace Nimbus {

/// A key with a character has that character's lower-case ASCII code: `Key('w')`.
enum class Key {
    None = 0,
    Backspace = '\b',
    Tab = '\t',
    Enter = '\r',
    Escape = 27,
    Space = ' ',
    BackQuote = '`',
    Delete = 127,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    PageUp,
    PageDown,
    Insert,
    Shift,
    Control,
    Alt,
    /// A phone's menu key.
    Menu,
    /// F2 to F12 follow.
    F1,
    Count = F1 + 12,
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    /// Since the last frame.
    Vector2 delta;
};

/// The state of keys, pointer and touches in this frame. Positions are pixels from the bottom left of the screen.
/// Main thread only.
namespace Input {

inline constexpr int ButtonCount = 3;

bool IsHeld(Key key);
bool WentDown(Key key);
bool WentUp(Key key);
/// The keys pressed in this frame, in order, repeats included.
const std::vector<Key>& KeyStrokes();
const std::string& TypedText();
/// What an input method is still composing.
const std::string& Composition();

/// 0 is the main button, 1 the secondary and 2 the middle one. The first touch also acts as the pointer and button 0.
bool IsButtonHeld(int button);
bool ButtonWentDown(int button);
bool ButtonWentUp(int button);
Vector2 PointerPosition();
Vector2 PointerDelta();
Vector2 ScrollDelta();
/// "Mouse X" and "Mouse Y" (a tenth of the pixels moved), "Mouse ScrollWheel" (a tenth of the notches), and
/// "Horizontal" and "Vertical" (-1, 0 or 1 from the arrows or WASD). Any other name reads 0.
float AxisValue(std::string_view name);

/// Whether the host shows the system's pointer over the window.
bool IsCursorVisible();
void SetCursorVisible(bool visible);

/// Oldest first. A touch is listed for the last time, as `Ended`, in the frame in which it lifts.
const std::vector<Touch>& Touches();

/// How the host and tests give input. It shows in the next frame; a release in the frame of its press shows in the
/// frame after, together with all that follows it, so that no click is lost.
void InjectKey(Key key, bool down);
void InjectText(std::string text);
void InjectComposition(std::string text);
void InjectButton(int button, bool down);
void InjectPointer(Vector2 position);
void InjectScroll(Vector2 notches);
void InjectTouch(int id, Vector2 position, bool down);

/// For the engine itself.
void Reset();
void BeginFrame();

} // namespace Input
} // namespace Nimbus
