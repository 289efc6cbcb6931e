#pragma once

#include "platform/core/EngineLog.h"
#include "platform/core/Input.h"
#include "platform/core/Shapes.h"
#include "platform/render/Drawable.h"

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

    ConsoleLog();

    Key toggleKey = Key::BackQuote;
    /// Oldest first.
    std::deque<ConsoleMessage> entries;
    bool show = false;
    bool collapse = false;
    bool toEnd = true;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnOverlay() override;

    void HandleLog(const std::string& message, const std::string& stackTrace, LogKind type);
    void DrawEntries(Rect area);
    void DrawButtons(float top);

    Vector2 m_scrollPos;
    Rect m_windowRect;
};

} // namespace Nimbus
