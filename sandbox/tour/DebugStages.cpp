#include "sandbox/tour/DebugStages.h"

#include "sandbox/tour/PickerStage.h"
#include "sandbox/tour/input/TourInput.h"

#include "config/GameConfig.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/widgets/text/Text.h"
#include "tools/DeveloperOverlays.h"
#include "tools/LogControlGUI.h"

#include <memory>

namespace Nimbus::Tour {

namespace {

/// Frames at 30 a second.
constexpr int Seconds = 30;
constexpr std::size_t PanelButtons = 14;
constexpr int HighestQuality = 3;

/// A click on a point given in pixels from the top left, as the panel lays itself out.
void ClickFromTop(Vector2 point) {
    Click({point.x, static_cast<float>(Device::Screen().height) - point.y});
}

const LogControlGUI* Panel() {
    const LogControlGUI* panel = LogControlGUI::instance();
    return panel && panel->IsLive() ? panel : nullptr;
}

/// What the frame meter shows, once it has measured a period.
std::string MeterText() {
    const Entity* log = FindActive("Log");
    const Entity* meter = log ? log->FindChild("Fps") : nullptr;
    const FPSM* rate = meter ? meter->GetComponent<FPSM>() : nullptr;
    const Text* label = rate ? rate->F_label.Get() : nullptr;
    return label ? label->GetText() : "";
}

} // namespace

std::vector<Stage> DebugStages() {
    const float half = LogControlGUI::m_btnWidth / 2;
    std::vector<Stage> stages{PrivacyStage()};
    const std::vector<Stage> picker = PickerStages();
    stages.insert(stages.end(), picker.begin(), picker.end());
    const std::vector<Stage> panel{
        {"panel switch", 20 * Seconds, [] { return Panel() && Panel()->Buttons().size() == PanelButtons; },
         [] { ClickFromTop({30, 15}); }},
        // The quality button is the second of the grid's first row.
        {"button grid", 5 * Seconds, [] { return Panel() && Panel()->IsShowAllBtn(); },
         [half] { ClickFromTop({LogControlGUI::m_btnWidth + half, 50 + LogControlGUI::m_btnHeight / 2}); }},
        // The button is relabelled after it was drawn, so the new label shows a frame later.
        {"debug panel",
         5 * Seconds,
         [relabelled = std::make_shared<int>(0)] {
             const bool set = Panel() && GameConfig::instance().SpecialEffectsQuality() == HighestQuality &&
                              Panel()->Buttons()[1].content == "品质3";
             *relabelled = set ? *relabelled + 1 : 0;
             return *relabelled > 1;
         },
         {}},
        {"fps",
         10 * Seconds,
         [] {
             const std::string text = MeterText();
             return text.ends_with("FPS") && text.size() > 3;
         },
         {}},
    };
    stages.insert(stages.end(), panel.begin(), panel.end());
    return stages;
}

} // namespace Nimbus::Tour
