#include "sandbox/tour/DebugStages.h"

#include "sandbox/tour/PickerStage.h"
#include "sandbox/tour/input/TourInput.h"

#include "config/GameConfig.h"
#include "config/Keys.h"
#include "platform/core/Device.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Entity.h"
#include "platform/core/Folders.h"
#include "platform/widgets/text/Text.h"
#include "tools/DeveloperOverlays.h"
#include "tools/LogControlGUI.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <set>

namespace Nimbus::Tour {

namespace {

/// Frames at 30 a second.
constexpr int Seconds = 30;
constexpr std::size_t PanelButtons = 14;
constexpr int HighestQuality = 3;
/// From the confirm of the debug configuration to the first batch at the log host.
constexpr std::chrono::seconds UploadBound(3);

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

/// The engine's messages as an upload record carries them, stack and all. Main thread.
class HeardLines {
public:
    void Hear(const std::string& message, const std::string& stack, LogKind) {
        std::string line = message + stack;
        std::erase(line, '"');
        std::ranges::replace(line, '\n', '|');
        std::ranges::replace(line, '\r', '|');
        std::ranges::replace(line, '\t', ' ');
        m_lines.insert(std::move(line));
    }

    bool Heard(const std::string& line) const { return m_lines.contains(line); }

private:
    std::set<std::string> m_lines;
};

/// What an upload must not carry: the shipped keys, short ids and words aside.
std::vector<std::string> Secrets() {
    const Keys keys = Keys::Read(Folders::Package());
    return {keys.socketCipher,  keys.logToken,          keys.logBody,    keys.scramblerDefault, keys.scramblerKeyKey,
            keys.accountAppKey, keys.accountHistoryKey, keys.hallAppkey, keys.hallReportKey,    keys.developerPassword};
}

/// Why the batch is not the one this client should send; empty when it is.
std::string BatchFault(const Sandbox::LogUpload& batch, const HeardLines& heard) {
    for (const Sandbox::LogRecord& record : batch.records) {
        if (record.mac != Device::Id()) {
            return "a record names the device \"" + record.mac + "\"";
        }
        if (!heard.Heard(record.info)) {
            return "a record holds a line that the client did not log: " + record.info;
        }
    }
    for (const std::string& secret : Secrets()) {
        if (!secret.empty() && batch.text.find(secret) != std::string::npos) {
            return "the batch holds a key";
        }
    }
    return {};
}

/// The log host accepts a batch of this client's lines within the bound of the stage's start, which is the confirm
/// of the debug configuration: the whitelist request, its answer and the first period of the uploads. The batch timer
/// runs in real time, so the bound is one too.
Stage UploadingStage(const TourSettings& settings) {
    const auto heard = std::make_shared<HeardLines>();
    EngineLog::Subscribe(EngineLog::Subscriber::Owning(heard, &HeardLines::Hear));
    using Steady = std::chrono::steady_clock;
    const auto start = std::make_shared<std::optional<Steady::time_point>>();
    const auto reported = std::make_shared<bool>(false);
    const auto reached = [settings, heard, start, reported] {
        if (!*start) {
            *start = Steady::now();
        }
        const std::vector<Sandbox::LogUpload> uploads = settings.logUploads();
        if (uploads.empty() || Steady::now() - **start > UploadBound) {
            return false;
        }
        const std::string fault = BatchFault(uploads.front(), *heard);
        if (!fault.empty() && !std::exchange(*reported, true)) {
            std::fprintf(stderr, "tour: the first log batch is wrong: %s\n", fault.c_str());
        }
        return fault.empty();
    };
    return {"uploading", 20 * Seconds, reached, {}};
}

} // namespace

std::vector<Stage> DebugStages(const TourSettings& settings) {
    const float half = LogControlGUI::m_btnWidth / 2;
    std::vector<Stage> stages{PrivacyStage()};
    const std::vector<Stage> picker = PickerStages();
    stages.insert(stages.end(), picker.begin(), picker.end());
    stages.push_back(UploadingStage(settings));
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
