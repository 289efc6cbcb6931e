#include "tools/DeveloperOverlays.h"

#include "base/Format.h"
#include "config/GameConfig.h"
#include "config/PlatformConfig.h"
#include "framework/log/Log.h"
#include "platform/core/Fields.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/core/Wait.h"
#include "platform/render/Geometry.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/widgets/text/Text.h"
#include "tools/LogControlGUI.h"
#include "tools/ToolPorts.h"
#include "ui/framework/windows/UIManager.h"

#include <cmath>
#include <numbers>

namespace Nimbus {

namespace {

constexpr float MemoryLineSeconds = 2;
/// Frames per real second that no display shows; a frame counts at most this.
constexpr float HighestFrameRate = 1000;
constexpr float HighestTimeScale = 100;
constexpr float TimeScaleStep = 1;
constexpr float TimeScaleShrink = 0.8f;

/// F1 is 1.
constexpr Key FunctionKey(int number) {
    return static_cast<Key>(static_cast<int>(Key::F1) + number - 1);
}

constexpr Color LineColor{1, 0, 0, 1};
/// The big boss's disc, around its centre on the ground.
constexpr Vector2 BossCircleCentre{0, -13};
constexpr float BossCircleRadius = 6;
constexpr int CircleSegments = 360;

/// Q32.32 to the float that the battle's own conversion gives.
float ToFloat(std::int64_t raw) {
    constexpr double Precision = 1.0 / 4294967296.0;
    return static_cast<float>(raw) * static_cast<float>(Precision);
}

/// Each value from `first` in steps of `step` while it is at most `last`, in fixed point; none for a step that would
/// never end.
std::vector<float> Steps(std::int64_t first, std::int64_t step, std::int64_t last) {
    std::vector<float> values;
    if (step <= 0) {
        return values;
    }
    for (std::int64_t value = first; value <= last; value += step) {
        values.push_back(ToFloat(value));
        if (value > std::numeric_limits<std::int64_t>::max() - step) {
            break;
        }
    }
    return values;
}

/// Scales time as a hot key asks, within what the engine allows.
void SetTimeScale(float scale) {
    if (!(scale >= 0 && scale <= HighestTimeScale)) {
        Log::Write(LogLevel::WARN, "The time scale stays {0}, since {1} is out of range", Time::Scale(), scale);
        return;
    }
    Time::SetScale(scale);
}

} // namespace

void FPSM::Describe(Fields& fields) {
    fields.Add("F_label", &FPSM::F_label);
    fields.Add("M_label", &FPSM::M_label);
    fields.Add("_updateInterval", &FPSM::_updateInterval);
}

void FPSM::OnStarted() {
    _timeLeft = _updateInterval;
    StartRoutine(ClearMemoryLine());
}

Routine FPSM::ClearMemoryLine() {
    while (true) {
        co_await Seconds(MemoryLineSeconds);
        if (Text* label = M_label.Get()) {
            label->SetText("");
        }
    }
}

void FPSM::OnFrame() {
    // The meter is the developers': a player's screen has no room for it.
    if (!PlatformConfig::instance().IsShowButton) {
        HideLabels();
        return;
    }
    const float frameTime = Time::Delta();
    // A frame of next to no time, such as one right after a load, would outweigh a whole period of real ones.
    const float rate = std::min(Time::Scale() / frameTime, HighestFrameRate);
    // A paused frame has no rate: it counts neither as a frame nor as time.
    if (!std::isfinite(rate)) {
        return;
    }
    _timeLeft -= frameTime;
    _accum += rate;
    ++_frames;
    if (_timeLeft > 0) {
        return;
    }
    if (Text* label = F_label.Get()) {
        label->SetText(Format("{0:F2}FPS", _accum / static_cast<float>(_frames)));
    }
    _accum = 0;
    _frames = 0;
    _timeLeft = _updateInterval;
}

void FPSM::HideLabels() {
    for (Text* label : {F_label.Get(), M_label.Get()}) {
        if (label && !label->GetText().empty()) {
            label->SetText("");
        }
    }
    _accum = 0;
    _frames = 0;
    _timeLeft = _updateInterval;
}

void Gather::Describe(Fields& fields) {
    fields.Add("index", &Gather::index);
}

void Gather::OnStarted() {
    index = 0;
}

void Gather::OnFrame() {
    if (!PlatformConfig::instance().IsShowButton) {
        return;
    }
    if (Input::WentUp(Key::F1)) {
        keyDown = !keyDown;
        if (keyDown) {
            UIManager::instance().LockUI("F1");
        } else {
            UIManager::instance().UnLockUI();
        }
    }
    if (Input::WentUp(FunctionKey(2))) {
        SetTimeScale(Time::Scale() + TimeScaleStep);
    }
    if (Input::WentUp(FunctionKey(3))) {
        SetTimeScale(1);
    }
    if (Input::WentUp(FunctionKey(4))) {
        SetTimeScale(Time::Scale() * TimeScaleShrink);
    }
    if (Input::WentUp(FunctionKey(7))) {
        GameConfig& config = GameConfig::instance();
        config.SetIsOpenSound(!config.IsOpenSound());
        config.SetIsOpenBgMusic(!config.IsOpenBgMusic());
    }
}

std::vector<BattleGrid::GroundLine> BattleGrid::Lines(const ArenaBoundsRaw& bounds) {
    std::vector<GroundLine> lines;
    const float halfWidth = ToFloat(bounds.HalfBoundWidth);
    const float halfHeight = ToFloat(bounds.HalfBoundHeight);
    for (const float x : Steps(-bounds.HalfBoundWidth, bounds.BoundWidth, bounds.HalfBoundWidth)) {
        lines.push_back({{x, -halfHeight}, {x, halfHeight}});
    }
    const auto across = [&](float z) { lines.push_back({{-halfWidth, z}, {halfWidth, z}}); };
    for (const float z : Steps(-bounds.HalfBoundHeight, bounds.BoundHeight, bounds.HalfBoundHeight)) {
        across(z);
    }
    const std::int64_t forwardStep = bounds.HalfBoundHeight + bounds.ForwardBoundHeight;
    for (const float z : Steps(-bounds.HalfBoundHeight, forwardStep, bounds.ForwardBoundHeight)) {
        across(z);
    }
    const auto onCircle = [](int degrees) {
        const float angle = static_cast<float>(degrees) * std::numbers::pi_v<float> / 180;
        return BossCircleCentre + BossCircleRadius * Vector2(std::cos(angle), std::sin(angle));
    };
    for (int i = 0; i < CircleSegments; ++i) {
        lines.push_back({onCircle(i), onCircle(i + 1)});
    }
    return lines;
}

void BattleGrid::CreateLineMaterial() {
    mat = Material::Create(ShaderNames::VertexColor);
    mat->SetInt(PropertyId("_SrcBlend"), static_cast<int>(BlendFactor::OneMinusDestinationColor));
    mat->SetInt(PropertyId("_DstBlend"), static_cast<int>(BlendFactor::Zero));
    mat->SetInt(PropertyId("_Cull"), static_cast<int>(Cull::Off));
    mat->SetInt(PropertyId("_ZWrite"), 0);
    mat->SetInt(PropertyId("_ZTest"), static_cast<int>(DepthTest::Always));
}

void BattleGrid::OnPostRender() {
    const LogControlGUI* panel = LogControlGUI::instance();
    if (!PlatformConfig::instance().IsShowButton || !panel || !panel->IsShowBattleGrid()) {
        return;
    }
    const Camera* main = Camera::Main();
    if (!main) {
        return;
    }
    if (!mat) {
        CreateLineMaterial();
    }
    Geometry geometry;
    std::vector<Vertex>& vertices = geometry.EditVertices();
    std::vector<std::uint32_t>& indices = geometry.EditIndices();
    for (const GroundLine& line : Lines(BattleTools::Get().Bounds())) {
        for (const Vector2& point : {line.from, line.to}) {
            const Vector3 onView = main->WorldToViewport({point.x, 0, point.y});
            indices.push_back(static_cast<std::uint32_t>(vertices.size()));
            vertices.push_back({.position = {onView.x, onView.y, 0}, .color = LineColor});
        }
    }
    Graphics::Draw({.geometry = &geometry, .lines = true, .material = mat.get()},
                   Graphics::FlatProjection({0, 0, 1, 1}));
}

} // namespace Nimbus
