/*
 * Draws each control and answers its input in the same call; callers pass in a control's state and
 * take the new one back. What must last longer sits in one `State`: the point of the last press,
 * the dragged window, and the origin and clip of the surrounding content. `Within` shifts that
 * origin and clip for nested content and then puts them back. Areas have y down and are flipped
 * only for drawing.
 */
#include "platform/widgets/Immediate.h"

#include "base/ScopeExit.h"
#include "base/Text.h"
#include "platform/core/Device.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/render/Graphics.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/text/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace Nimbus::Immediate {

namespace {

constexpr Color Panel{0.08f, 0.09f, 0.12f, 0.92f};
constexpr Color Face{0.25f, 0.28f, 0.36f};
constexpr Color Lit{0.33f, 0.5f, 0.78f};
constexpr Rect Everywhere{0, 0, 1e6f, 1e6f};
/// A label too long for its control shrinks down to this size, so that it stays within the control.
constexpr int SmallestFontSize = 8;
constexpr float LabelMargin = 3;

Vector2 ScreenSize() {
    return {Device::Screen().width, Device::Screen().height};
}

/// Between the screen's y, which is up, and ours.
Rect Flipped(const Rect& rect) {
    return {rect.x, ScreenSize().y - rect.Max().y, rect.width, rect.height};
}

Vector2 Pointer() {
    return {Input::PointerPosition().x, ScreenSize().y - Input::PointerPosition().y};
}

Vector2 PointerMove() {
    // Zero in the frame of the press, so a drag starts with the first move after it. The y is
    // negated because the delta comes with y up.
    return Input::IsButtonHeld(0) && !Input::ButtonWentDown(0) ? Input::PointerDelta() * Vector2(1, -1) : Vector2(0);
}

struct State final : System {
    static State& Get() { return Engine::Get<State>(); }

    void Run(Phase phase) override {
        if (phase == Phase::Events && Input::ButtonWentDown(0)) {
            // Kept after the release, since a click is judged in the frame in which the button
            // goes up, and a text field holds the focus until the next press.
            pressedAt = Pointer();
            draggedWindow.reset();
        }
    }

    /// On the screen.
    Rect Placed(const Rect& area) const { return Rect::FromCorners(origin + area.Min(), origin + area.Max()); }
    Rect Visible(const Rect& area) const { return Placed(area).Intersection(clip); }

    Vector2 origin;
    Rect clip = Everywhere;
    Vector2 pressedAt{-1};
    std::optional<int> draggedWindow;
    TextLayout layout;
    Geometry glyphs;
};

bool IsUnderPointer(const Rect& area) {
    return State::Get().Visible(area).Contains(Pointer());
}

bool WasPressed(const Rect& area) {
    return State::Get().Visible(area).Contains(State::Get().pressedAt);
}

void Fill(const Rect& area, Color color) {
    Graphics::DrawTexture(Flipped(State::Get().Visible(area)), nullptr, color);
}

void Write(const Rect& area, std::string_view text, Color color, int fontSize, Alignment alignment) {
    State& state = State::Get();
    const Rect visible = state.Visible(area);
    if (text.empty() || visible.width <= 0 || visible.height <= 0) {
        return;
    }
    state.layout.Shape(text, nullptr, fontSize, false);
    state.layout.Arrange({.size = area.Size(), .wraps = false, .alignment = alignment});
    // Glyphs are laid out in the whole area, even its hidden part; only the clip passed to `Draw`
    // cuts them.
    const Rect onScreen = Flipped(state.Placed(area));
    state.glyphs.Clear();
    for (const TextLayout::Glyph& glyph : state.layout.Glyphs()) {
        const GlyphAtlas::Glyph image = GlyphAtlas::Find(*glyph.font, glyph.index, fontSize);
        const Vector2 pen = glm::round(Vector2(onScreen.x, onScreen.Max().y) + glyph.pen + glyph.offset);
        Graphic::AddRect(state.glyphs, Rect::FromCorners(pen + image.box.Min(), pen + image.box.Max()), image.uv,
                         color);
    }
    Graphics::Draw({.geometry = &state.glyphs, .texture = GlyphAtlas::GetTexture().get(), .clip = Flipped(visible)},
                   Graphics::FlatProjection(Rect::FromCorners({}, ScreenSize())));
}

void Within(const Rect& area, Vector2 scrolled, auto&& content) {
    State& state = State::Get();
    const ScopeExit leave([&state, origin = state.origin, clip = state.clip] {
        state.origin = origin;
        state.clip = clip;
    });
    // The clip comes first, as `Visible` still needs the old origin. Then an origin of (100, 50),
    // an area at (10, 20) and a scroll of (0, 30) give (110, 40).
    state.clip = state.Visible(area);
    state.origin += area.Min() - scrolled;
    content();
}

/// The default size, or the smaller one at which the longest line of `text` fits `width` with a margin on each side.
int FittingFontSize(std::string_view text, float width) {
    TextLayout& layout = State::Get().layout;
    layout.Shape(text, nullptr, DefaultFontSize, false);
    const float wide = layout.Measure({.wraps = false}).x;
    const float room = width - 2 * LabelMargin;
    if (wide <= room) {
        return DefaultFontSize;
    }
    const auto fitting = static_cast<int>(std::floor(static_cast<float>(DefaultFontSize) * room / wide));
    return std::max(fitting, SmallestFontSize);
}

bool Clickable(const Rect& area, std::string_view text, bool lit) {
    // Both the press and the pointer must be in the visible part: pressing elsewhere and releasing
    // here, or the reverse, is no click.
    const bool aimed = IsUnderPointer(area) && WasPressed(area);
    Fill(area, lit || (aimed && Input::IsButtonHeld(0)) ? Lit : Face);
    Write(area, text, Colors::White, FittingFontSize(text, area.width), Alignment::Center);
    return aimed && Input::ButtonWentUp(0);
}

} // namespace

float LineHeight(int fontSize) {
    return Font::Default()->LineHeight() * static_cast<float>(fontSize);
}

void Label(Rect area, std::string_view text, Color color, int fontSize) {
    Write(area, text, color, fontSize, Alignment::TopLeft);
}

void Box(Rect area, std::string_view text) {
    Fill(area, Panel);
    Write(area, text, Colors::White, DefaultFontSize, Alignment::Top);
}

bool Button(Rect area, std::string_view text) {
    return Clickable(area, text, false);
}

bool Toggle(Rect area, bool on, std::string_view text) {
    return on != Clickable(area, text, on);
}

std::string TextField(Rect area, std::string text) {
    const bool focused = WasPressed(area);
    if (focused) {
        // Editing in UTF-32 lets one backspace take a whole code point. Erasing comes after all
        // typed text is added: "ab" with "c" typed and two backspaces gives "a". Backspaces beyond
        // the length are ignored.
        std::u32string edited = ToUtf32(text + Input::TypedText());
        const auto erased = static_cast<std::size_t>(std::ranges::count(Input::KeyStrokes(), Key::Backspace));
        edited.resize(edited.size() - std::min(erased, edited.size()));
        text = ToUtf8(edited);
    }
    Fill(area, Colors::Black);
    Write(area, focused ? text + "|" : text, Colors::White, DefaultFontSize, Alignment::Left);
    return text;
}

Vector2 ScrollView(Rect area, Vector2 position, Vector2 contentSize, const std::function<void(Vector2)>& content) {
    constexpr float PixelsPerNotch = 60;
    constexpr float BarWidth = 4;
    if (IsUnderPointer(area)) {
        position.y -= Input::ScrollDelta().y * PixelsPerNotch;
    }
    if (WasPressed(area) && !State::Get().draggedWindow) {
        position -= PointerMove();
    }
    // Content 500 high in an area of 200 allows 0 to 300; smaller content stays at 0.
    position = glm::clamp(position, Vector2(0), glm::max(contentSize - area.Size(), Vector2(0)));
    Within(area, position, [&] { content(position); });
    if (contentSize.y > area.height) {
        // For those sizes the scale is 0.4 and the bar 80 high; at position 300 it starts 120 down
        // and so ends at the bottom.
        const float scale = area.height / contentSize.y;
        Fill({area.Max().x - BarWidth, area.y + position.y * scale, BarWidth, std::max(area.height * scale, BarWidth)},
             Lit);
    }
    return position;
}

Rect Window(int id, Rect area, std::string_view title, const std::function<void()>& content) {
    State& state = State::Get();
    // Worked out anew at each call, because dragging changes `area` after the first use.
    const auto titleBar = [&] { return Rect{area.x, area.y, area.width, TitleHeight}; };
    if (Input::ButtonWentDown(0) && IsUnderPointer(titleBar())) {
        // If title bars overlap, the window asked for last wins. An earlier one has not moved yet,
        // because `PointerMove` is zero in this frame.
        state.draggedWindow = id;
    }
    if (state.draggedWindow == id) {
        area = Rect::FromCorners(area.Min() + PointerMove(), area.Max() + PointerMove());
    }
    Fill(area, Panel);
    Fill(titleBar(), Face);
    Write(titleBar(), title, Colors::White, DefaultFontSize, Alignment::Center);
    // The content's origin is the window's corner, so its first `TitleHeight` pixels lie over the
    // title.
    Within(area, {}, content);
    return area;
}

} // namespace Nimbus::Immediate
