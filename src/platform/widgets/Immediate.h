#pragma once

#include "platform/core/Color.h"
#include "platform/core/Shapes.h"

#include <functional>
#include <string>

/// Controls for debug panels, which an `Overlay` asks for anew in every frame. Rectangles are pixels from the top
/// left of the screen, or of the window or scrolled content that they are in.
namespace Nimbus::Immediate {

inline constexpr int DefaultFontSize = 14;
inline constexpr float TitleHeight = 20;

float LineHeight(int fontSize = DefaultFontSize);
void Label(Rect area, std::string_view text, Color color = Colors::White, int fontSize = DefaultFontSize);
void Box(Rect area, std::string_view text = {});
/// True in the frame in which it is clicked.
bool Button(Rect area, std::string_view text);

// Each of these gives its new state.

bool Toggle(Rect area, bool on, std::string_view text);
/// It has the keyboard while the last press was on it.
std::string TextField(Rect area, std::string text);
/// `content` is told the position, brought within its range. The wheel and drags move it.
Vector2 ScrollView(Rect area, Vector2 position, Vector2 contentSize, const std::function<void(Vector2)>& content);
/// Dragged by its title. The id tells it from other windows.
Rect Window(int id, Rect area, std::string_view title, const std::function<void()>& content);

} // namespace Nimbus::Immediate
