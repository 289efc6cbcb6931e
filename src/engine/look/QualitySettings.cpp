/*
 * Turns numeric quality levels into switches for the camera, fog, shaders and shadows. Each
 * setting stores its level first and then acts on it, and several leave the scene as it is when
 * the level is outside the range they handle. GameQualitySettings holds one of each and passes
 * levels on to them, either by type through a map or through named methods.
 */
#include "engine/look/QualitySettings.h"

#include "engine/look/NBShaderCtrlManager.h"
#include "engine/look/PostProcessLayerManager.h"
#include "engine/scene/WorldPorts.h"
#include "platform/core/Entity.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Shadows.h"

namespace Nimbus::QualitySetting {
namespace {

constexpr std::uint32_t BloomFrom = 1;
constexpr std::uint32_t LastBloomLevel = 2;
constexpr std::uint32_t PostProcessingFrom = 2;

void SwitchBlobShadows(bool on) {
    BlobShadowManager& manager = BlobShadowManager::Instance();
    manager.SetEnabled(on);
    manager.GetEntity().SetActive(on);
}

} // namespace

void CameraPostProcessSetting::SetQuality(std::uint32_t level) {
    qualityLevel = level;
    // Level 0 turns bloom off, 1 and 2 turn it on, and a higher level leaves it as it was.
    if (level <= LastBloomLevel) {
        m_IsBloom = level >= BloomFrom;
    }
    if (UiRoots::Get().App()) {
        PostProcessLayerManager::Instance().SetPostProcessEnable(level >= PostProcessingFrom);
    }
}

void CameraDepthSetting::SetQuality(std::uint32_t level) {
    qualityLevel = level;
    const Camera* main = Camera::Main();
    CameraDepth* depth = main ? main->GetEntity().GetComponent<CameraDepth>() : nullptr;
    // Level 0 turns depth off and 1 turns it on. With no main camera, or no depth component on it,
    // the level is only stored.
    if (depth && level <= 1) {
        depth->SetRenderDepth(level == 1);
    }
}

void FogSetting::SetQuality(std::uint32_t level) {
    QualityValue = level;
    if (level <= 1) {
        Lighting::Current().fog = level == 1;
    }
}

void ShaderVarientsSetting::SetQuality(std::uint32_t level) {
    // Stored first, because SetShaderQuality reads the level back through GameQualitySettings.
    qualityLevel = level;
    NBShaderCtrlManager::instance().SetShaderQuality();
}

void ShadowQualitySetting::SetQuality(std::uint32_t level) {
    // A value that is neither 1 nor 2, such as 0, is stored and read back but switches no shadows.
    qualityLevel = static_cast<GameShadowType>(level);
    if (qualityLevel == GameShadowType::RealTime) {
        SwitchBlobShadows(false);
        GameWorld::Get().EnableSceneRealShadow();
    } else if (qualityLevel == GameShadowType::SimpleShadow) {
        SwitchBlobShadows(true);
        GameWorld::Get().DisableSceneRealShadow();
    }
}

GameQualitySettings::GameQualitySettings()
    : cameraPostprocess(std::make_shared<CameraPostProcessSetting>()),
      fogsetting(std::make_shared<FogSetting>()),
      cameraDepth(std::make_shared<CameraDepthSetting>()),
      shaderVarientsSetting(std::make_shared<ShaderVarientsSetting>()),
      shadowsSetting(std::make_shared<ShadowQualitySetting>()) {
    // The map shares these objects with the named members, so a level set by type is the one the
    // named getters return.
    baseSettings.emplace(QualitySettingType::CameraPost, cameraPostprocess);
    baseSettings.emplace(QualitySettingType::Fog, fogsetting);
    baseSettings.emplace(QualitySettingType::CameraDepth, cameraDepth);
    baseSettings.emplace(QualitySettingType::Shader, shaderVarientsSetting);
    baseSettings.emplace(QualitySettingType::Shadows, shadowsSetting);
}

void GameQualitySettings::SetQualityByType(QualitySettingType type, std::uint32_t value) {
    if (const auto found = baseSettings.find(type); found != baseSettings.end()) {
        found->second->SetQuality(value);
    }
}

std::uint32_t GameQualitySettings::GetQualityByType(QualitySettingType type) const {
    const auto found = baseSettings.find(type);
    return found != baseSettings.end() ? found->second->GetQuality() : 0;
}

} // namespace Nimbus::QualitySetting
