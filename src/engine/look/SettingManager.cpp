/*
 * Carries the player's choices to the engine: a quality level goes to the engine, the state
 * machine and then the signal's listeners, while the half-resolution switch works out the screen
 * size from `originHeight` and `ratio`. Those two and the half-resolution flag are static, so they
 * outlive `DestroyInstance`, and the first two need their values before the resolution is
 * switched. The level-of-detail base brings a rate into range before it hands it on.
 */
#include "engine/look/SettingManager.h"

#include "engine/look/QualityStates.h"
#include "platform/core/Device.h"
#include "platform/core/Fields.h"
#include "platform/core/Time.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"

#include <algorithm>
#include <cmath>

namespace Nimbus {
namespace {

constexpr int StartLevel = 2;
constexpr int FrameRate = 30;
constexpr int TallestHeight = 1080;
constexpr int LeastReducedHeight = 720;
constexpr double ReducedShare = 0.7;
constexpr float FramesTime = 5;

/// Half-way goes to the even number, as the default rounding mode does.
int RoundEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

void SetResolution(int height) {
    ScreenInfo screen = Device::Screen();
    screen.height = height;
    screen.width = RoundEven(static_cast<double>(SettingManager::ratio) * height);
    Device::SetScreen(screen);
}

} // namespace

SettingManager::SettingManager() {
    Quality::Current().level = StartLevel;
}

SettingManager& SettingManager::instance() {
    if (!m_instance) {
        m_instance.reset(new SettingManager());
    }
    return *m_instance;
}

// The state machine enters the higher state when it is first used, so a first call with level 1
// applies the higher settings and then the lower ones. The signal goes out last, when listeners
// can already read the new state.
void SettingManager::SetQualityLevel(int level) {
    using QualitySetting::QualitySettingManager;
    Quality::Current().level = level;
    using Switch = void (QualitySettingManager::*)();
    Switch to = nullptr;
    switch (level) {
    case 3:
        to = &QualitySettingManager::SwtichToHigherState;
        break;
    case 2:
        to = &QualitySettingManager::SwtichToMiddleState;
        break;
    case 1:
        to = &QualitySettingManager::SwtichToLowerState;
        break;
    default:
        break;
    }
    if (to) {
        Time::SetTargetFrameRate(FrameRate);
        (QualitySettingManager::instance().*to)();
    }
    m_SwitchQuality.Dispatch(level);
}

void SettingManager::SetHalfRes(bool value) {
    if (value == halfRes) {
        return;
    }
    // The cap is stored, so both directions start from it: 1440 becomes 1080, which gives 756 when
    // reduced and 1080 when restored. A height of 900 would reduce to 630 and is raised to 720.
    originHeight = std::min(originHeight, TallestHeight);
    halfRes = value;
    if (value) {
        SetResolution(std::max(LeastReducedHeight, RoundEven(originHeight * ReducedShare)));
    } else {
        SetResolution(originHeight);
    }
}

void SettingManager::ApplyScreenSizeSetting() {
    timeFor150Frame = FramesTime;
    SetHalfRes(false);
}

void LODSettingBase::Describe(Fields& fields) {
    fields.Add("CurrentRate", &LODSettingBase::CurrentRate, &LODSettingBase::SetCurrentRate);
}

void LODSettingBase::SetCurrentRate(int rate) {
    // -3 becomes 0 and 9 becomes 5. The rate starts at 5, so a first call with 9 changes nothing
    // and does not reach `SetLOD`.
    const int clamped = rate < 1 ? 0 : std::min(rate, MAXRATE);
    if (clamped != m_currentRate) {
        SetLOD(clamped);
    }
}

void RenderSettingBehaviour::Describe(Fields& fields) {
    fields.Add("isFog", &RenderSettingBehaviour::isFog);
    fields.Add("fogColor", &RenderSettingBehaviour::fogColor);
    fields.Add("fogStart", &RenderSettingBehaviour::fogStart);
    fields.Add("fogEnd", &RenderSettingBehaviour::fogEnd);
    fields.Add("fogMode", &RenderSettingBehaviour::fogMode);
    fields.Add("ambientLight", &RenderSettingBehaviour::ambientLight);
    fields.Add("haloStrength", &RenderSettingBehaviour::haloStrength);
    fields.Add("skyMat", &RenderSettingBehaviour::skyMat);
}

} // namespace Nimbus
