#pragma once

#include "platform/core/EngineLog.h"
#include "platform/core/Input.h"
#include "platform/core/Shapes.h"
#include "platform/render/Drawable.h"

#include <array>
#include <deque>

namespace Nimbus {

/// A window with the engine's messages. It collects them while it is enabled, shown or not.
class ConsoleLog final : public Component, public Overlay {
public:
    struct ConsoleMessage {
        std::string message;
        std::string stackTrace;
        LogKind type;
    };

    /// A control's text, and what it shows while the pointer rests on it.
    struct Caption {
        std::string text;
        std::string tooltip;
    };

    ConsoleLog();

    Key toggleKey = Key::BackQuote;
    /// Oldest first.
    std::deque<ConsoleMessage> entries;
    bool show = false;
    bool collapse = false;
    bool toEnd = true;
    const Caption clearLabel{"Clear", "Clear the contents of the console."};
    const Caption collapseLabel{"Collapse", "Hide repeated messages."};
    const Caption dragDownLabel{"ToEnd", ""};

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnOverlay() override;

    void HandleLog(const std::string& message, const std::string& stackTrace, LogKind type);
    void DrawEntries(Rect area);
    void DrawButtons(float top);
    void DrawTooltip() const;

    Vector2 m_scrollPos;
    Rect m_windowRect;
    /// The controls of the last pass, in the window.
    std::array<std::pair<const Caption*, Rect>, 3> m_controls{};
};

} // namespace Nimbus
