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

bool IsFailure(LogKind type) {
    return type == LogKind::Error || type == LogKind::Exception;
}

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
        const float buttonsTop = m_windowRect.height - Gap - ButtonHeight;
        DrawEntries(
            Rect::FromCorners({Gap, Immediate::TitleHeight + Gap}, {m_windowRect.width - Gap, buttonsTop - Gap}));
        DrawButtons(buttonsTop);
    });
}

void ConsoleLog::DrawEntries(Rect area) {
    // Lines are not wrapped, so the list can also be dragged sideways.
    constexpr float Width = 4000;
    const float lineHeight = Immediate::LineHeight(FontSize);
    std::vector<std::pair<const ConsoleMessage*, Rect>> rows;
    float height = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!collapse || i == 0 || entries[i].message != entries[i - 1].message) {
            rows.emplace_back(&entries[i], Rect{0, height, Width, lineHeight * LineCount(entries[i])});
            height = rows.back().second.Max().y;
        }
    }
    if (toEnd) {
        m_scrollPos.y = std::numeric_limits<float>::max();
    }
    m_scrollPos = Immediate::ScrollView(area, m_scrollPos, {Width, height}, [&](Vector2 position) {
        const Rect seen = Rect::FromCorners(position, position + area.Size());
        for (const auto& [entry, row] : rows) {
            if (row.Overlaps(seen)) {
                DrawEntry(*entry, row);
            }
        }
    });
}

void ConsoleLog::DrawButtons(float top) {
    const float toEndLeft = m_windowRect.width - Gap - ToggleWidth;
    const float collapseLeft = toEndLeft - Gap - ToggleWidth;
    if (Immediate::Button({Gap, top, collapseLeft - 2 * Gap, ButtonHeight}, "Clear")) {
        entries.clear();
    }
    collapse = Immediate::Toggle({collapseLeft, top, ToggleWidth, ButtonHeight}, collapse, "Collapse");
    toEnd = Immediate::Toggle({toEndLeft, top, ToggleWidth, ButtonHeight}, toEnd, "ToEnd");
}

} // namespace Nimbus
