/*
 * Turns a quality level into render settings: a levelled state hands its row of numbers to the
 * shared settings object, and the manager moves from one state to the next. The manager owns its
 * three states and keeps a plain pointer to the current one, so a state passed in from elsewhere
 * must live as long as it is current.
 */
#include "engine/look/QualityStates.h"

#include "engine/look/QualitySettings.h"
#include "engine/scene/WorldPorts.h"
#include "platform/render/Light.h"

namespace Nimbus::QualitySetting {
namespace {

constexpr auto RealTime = static_cast<std::uint32_t>(GameShadowType::RealTime);
constexpr int HalfSizeTextures = 1;
constexpr int FullSizeTextures = 0;

} // namespace

void LeveledQualityState::EnterState() {
    GameQualitySettings& settings = GameQualitySettings::instance();
    settings.SetQualityByType(QualitySettingType::CameraPost, m_levels.cameraPost);
    settings.SetQualityByType(QualitySettingType::Fog, m_levels.fog);
    settings.SetQualityByType(QualitySettingType::CameraDepth, m_levels.cameraDepth);
    settings.SetQualityByType(QualitySettingType::Shader, m_levels.shader);
    settings.SetQualityByType(QualitySettingType::Shadows, m_levels.shadows);
    Quality::Current().textureLimit = m_levels.textureLimit;
}

LowerQualityState::LowerQualityState() : LeveledQualityState({0, 0, 0, 0, RealTime, HalfSizeTextures}) {}

MiddleQualityState::MiddleQualityState() : LeveledQualityState({0, 0, 1, 1, RealTime, HalfSizeTextures}) {}

HigherQualityState::HigherQualityState() : LeveledQualityState({2, 0, 1, 2, RealTime, FullSizeTextures}) {}

QualitySettingManager::QualitySettingManager()
    : lowerQualityState(std::make_unique<LowerQualityState>()),
      middleQualityState(std::make_unique<MiddleQualityState>()),
      higherQualityState(std::make_unique<HigherQualityState>()) {
    SwtichToHigherState();
}

// The old state exits before the new one enters. The pointer moves before `EnterState`, so code
// run from there already sees the new state as current. The constructor's switch finds no old
// state to exit.
void QualitySettingManager::SwtichState(QualityState& state) {
    if (_curQualityState) {
        _curQualityState->ExitState();
    }
    _curQualityState = &state;
    state.EnterState();
    GameWorld::Get().UpdateGameTime();
}

} // namespace Nimbus::QualitySetting
