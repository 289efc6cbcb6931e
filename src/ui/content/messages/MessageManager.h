#pragma once

#include "framework/singleton/Singleton.h"
#include "platform/core/Routine.h"
#include "platform/tween/Tween.h"
#include "ui/framework/windows/BaseWindow.h"

#include <string>

namespace Nimbus {

class Text;
class WidgetGroup;

/// A short text that rises from the middle of the screen for two seconds and destroys itself; a newer one fades it
/// out. Its window data is the text.
class MessageFlow final : public BaseWindow {
public:
    static constexpr std::uint32_t PanelId = 24;
    static constexpr float RiseHeight = 200;
    static constexpr float RiseSeconds = 2;
    static constexpr float FadeSeconds = 0.3f;

    static void Describe(Fields& fields);

    void Show(const Value& text);
    void PlayAni();
    void OnAlpha();

    Ref<Text> m_content;
    Ref<WidgetGroup> m_canvas;

private:
    void onAwake() override;
    void onEnable() override;
    void onDestroy() override;
    void OnRisen();

    bool m_listening = false;
};

/// Shows flow messages without the scripts, one panel-24 window each on the alert layer. Main thread only.
class MessageManager final : public NBSingleton<MessageManager>, public Trackable {
public:
    /// From the next frame on.
    void FlowMessage(std::string text);

private:
    static Routine Flowing(std::string text);
};

} // namespace Nimbus
