/*
 * Collects engine messages and draws them in a window that a key shows or hides. HandleLog fills
 * entries while the component is enabled; OnOverlay, when shown, draws the list, then the buttons,
 * and the tooltip last so that it lies over the window. The buttons come after the list because
 * they can clear the entries it points into, so a switched toggle affects the list from the next
 * pass on. DrawButtons also leaves its rectangles in m_controls, from which DrawTooltip finds the
 * control under the pointer.
 */
#include "helpers/widgets/ConsoleLog.h"

#include "framework/log/Log.h"
#include "platform/core/Device.h"
#include "platform/widgets/Immediate.h"

#include <algorithm>

namespace Nimbus {

namespace {

constexpr int WindowId = 123456;
constexpr int FontSize = 20;
constexpr float Margin = 20;
constexpr float Gap = 6;
constexpr float ButtonHeight = 24;
constexpr float ToggleWidth = 90;
constexpr float TooltipWidth = 300;

// Decides both the red colour and whether the stack trace is shown and counted.
bool IsFailure(LogKind type) {
    return type == LogKind::Error || type == LogKind::Exception;
}

// Must count just what DrawEntry prints, or rows would overlap or leave holes. The trace is joined
// on without a break: an error with one line feed in its message and three in its trace takes 1 +
// 1 + 3 = 5 lines.
float LineCount(const ConsoleLog::ConsoleMessage& entry) {
    const auto inTrace = IsFailure(entry.type) ? std::ranges::count(entry.stackTrace, '\n') : 0;
    return static_cast<float>(1 + std::ranges::count(entry.message, '\n') + inTrace);
}

void DrawEntry(const ConsoleLog::ConsoleMessage& entry, Rect area) {
    if (IsFailure(entry.type)) {
        Immediate::Label(area, entry.message + entry.stackTrace, Colors::Red, FontSize);
    } else {
        Immediate::Label(area, entry.message, entry.type == LogKind::Warning ? Colors::Yellow : Colors::White,
                         FontSize);
    }
}

} // namespace

// The window starts with a margin on each side: on a 1920 by 1080 screen it spans (20, 20) to
// (1900, 1060). The size is read once, here.
ConsoleLog::ConsoleLog()
    : Overlay(static_cast<Component&>(*this)),
      m_windowRect(
          Rect::FromCorners(Vector2(Margin), Vector2(Device::Screen().width, Device::Screen().height) - Margin)) {}

void ConsoleLog::OnEnabled() {
    EngineLog::Subscribe({this, &ConsoleLog::HandleLog});
}

void ConsoleLog::OnDisabled() {
    EngineLog::Unsubscribe({this, &ConsoleLog::HandleLog});
}

void ConsoleLog::HandleLog(const std::string& message, const std::string& stackTrace, LogKind type) {
    entries.push_back({message, stackTrace, type});
    // One message came in, so dropping one, the oldest, is enough to get back to the limit.
    if (entries.size() > Log::MAX_LOGS) {
        entries.pop_front();
    }
}

void ConsoleLog::OnFrame() {
    if (Input::WentDown(toggleKey)) {
        show = !show;
    }
}

void ConsoleLog::OnOverlay() {
    if (!show) {
        return;
    }
    m_windowRect = Immediate::Window(WindowId, m_windowRect, "Console", [this] {
        // Measured up from the lower edge: in a window 600 high the buttons start at 570 and the
        // list ends at 564.
        const float buttonsTop = m_windowRect.height - Gap - ButtonHeight;
        DrawEntries(
            Rect::FromCorners({Gap, Immediate::TitleHeight + Gap}, {m_windowRect.width - Gap, buttonsTop - Gap}));
        DrawButtons(buttonsTop);
    });
    DrawTooltip();
}

void ConsoleLog::DrawEntries(Rect area) {
    // Lines are not wrapped, so the list can also be dragged sideways.
    constexpr float Width = 4000;
    const float lineHeight = Immediate::LineHeight(FontSize);
    std::vector<std::pair<const ConsoleMessage*, Rect>> rows;
    float height = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Compares neighbours by message alone, so A, A, B, A collapses to A, B, A. The test for
        // the first entry keeps the index from going below zero.
        if (!collapse || i == 0 || entries[i].message != entries[i - 1].message) {
            rows.emplace_back(&entries[i], Rect{0, height, Width, lineHeight * LineCount(entries[i])});
            height = rows.back().second.Max().y;
        }
    }
    if (toEnd) {
        // Set anew on each pass, so scrolling up does not last until the toggle is off.
        m_scrollPos.y = std::numeric_limits<float>::max();
    }
    m_scrollPos = Immediate::ScrollView(area, m_scrollPos, {Width, height}, [&](Vector2 position) {
        const Rect seen = Rect::FromCorners(position, position + area.Size());
        for (const auto& [entry, row] : rows) {
            // Rows out of view are skipped, yet they still count in the height, which keeps the
            // scroll range right.
            if (row.Overlaps(seen)) {
                DrawEntry(*entry, row);
            }
        }
    });
}

void ConsoleLog::DrawButtons(float top) {
    // Laid out from the right: in a window 800 wide, "ToEnd" starts at 704 and "Collapse" at 608,
    // and "Clear" takes the 596 left over.
    const float toEndLeft = m_windowRect.width - Gap - ToggleWidth;
    const float collapseLeft = toEndLeft - Gap - ToggleWidth;
    m_controls = {{{&clearLabel, {Gap, top, collapseLeft - 2 * Gap, ButtonHeight}},
                   {&collapseLabel, {collapseLeft, top, ToggleWidth, ButtonHeight}},
                   {&dragDownLabel, {toEndLeft, top, ToggleWidth, ButtonHeight}}}};
    if (Immediate::Button(m_controls[0].second, clearLabel.text)) {
        entries.clear();
    }
    collapse = Immediate::Toggle(m_controls[1].second, collapse, collapseLabel.text);
    toEnd = Immediate::Toggle(m_controls[2].second, toEnd, dragDownLabel.text);
}

/// Above the control under the pointer, on top of the window, and inside it where it fits.
void ConsoleLog::DrawTooltip() const {
    // The pointer's height counts from the bottom of the screen and the window's from the top,
    // hence the flip.
    const Vector2 pointer(Input::PointerPosition().x, Device::Screen().height - Input::PointerPosition().y);
    for (const auto& [caption, area] : m_controls) {
        const Rect onScreen{m_windowRect.x + area.x, m_windowRect.y + area.y, area.width, area.height};
        if (caption == nullptr || caption->tooltip.empty() || !onScreen.Contains(pointer)) {
            continue;
        }
        const float width = std::min(TooltipWidth, m_windowRect.width - 2 * Gap);
        // For a window at 20 that is 800 wide, "Collapse" lies at 628 but its tooltip moves left
        // to 514, to end a gap before the edge. The left limit wins if both cannot hold.
        const float left = std::max(m_windowRect.x + Gap, std::min(onScreen.x, m_windowRect.Max().x - Gap - width));
        const float height = Immediate::LineHeight() + Gap;
        Immediate::Box({left, onScreen.y - Gap - height, width, height}, caption->tooltip);
        return;
    }
}

} // namespace Nimbus
