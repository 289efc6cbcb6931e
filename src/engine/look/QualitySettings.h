#pragma once

#include "framework/singleton/Singleton.h"

#include <cstdint>
#include <map>
#include <memory>

namespace Nimbus::QualitySetting {

/// The keys of the render settings.
enum class QualitySettingType { CameraPost = 1, CameraDepth, Fog, Shader, Shadows };

/// Named levels; nothing applies them.
namespace QualityLevel {
inline constexpr int Start = 0;
inline constexpr int Lower = 1;
inline constexpr int Middle = 2;
inline constexpr int Higher = 3;
inline constexpr int Perfect = 4;
inline constexpr int FreeChoose = 5;
inline constexpr int End = 5;
} // namespace QualityLevel

enum class GameShadowType : std::uint32_t { SimpleShadow = 1, RealTime = 2 };

/// One render setting with a small level. Setting a level stores it and then applies it.
class BaseSetting {
public:
    virtual ~BaseSetting() = default;

    virtual void SetQuality(std::uint32_t level) = 0;
    virtual std::uint32_t GetQuality() const = 0;
    virtual void SetLowerQuality() {}
    virtual void SetMiddleQuality() {}
    virtual void SetHigherQuality() {}
    virtual void SetPerfectQuality() {}
};

/// Bloom and, once the UI exists, post-processing as a whole.
class CameraPostProcessSetting final : public BaseSetting {
public:
    void SetQuality(std::uint32_t level) override;
    std::uint32_t GetQuality() const override { return qualityLevel; }

    std::uint32_t qualityLevel = 0;
    bool m_IsBloom = false;
};

/// The main camera's depth texture.
class CameraDepthSetting final : public BaseSetting {
public:
    void SetQuality(std::uint32_t level) override;
    std::uint32_t GetQuality() const override { return qualityLevel; }

    std::uint32_t qualityLevel = 0;
};

/// The scene's fog.
class FogSetting final : public BaseSetting {
public:
    void SetQuality(std::uint32_t level) override;
    std::uint32_t GetQuality() const override { return QualityValue; }

    std::uint32_t QualityValue = 0;
};

/// The shader variants of the registered materials.
class ShaderVarientsSetting final : public BaseSetting {
public:
    void SetQuality(std::uint32_t level) override;
    std::uint32_t GetQuality() const override { return qualityLevel; }

    std::uint32_t qualityLevel = 0;
};

/// Blob shadows, or real shadows in the world scene.
class ShadowQualitySetting final : public BaseSetting {
public:
    void SetQuality(std::uint32_t level) override;
    std::uint32_t GetQuality() const override { return static_cast<std::uint32_t>(qualityLevel); }

    GameShadowType qualityLevel = GameShadowType::SimpleShadow;
};

/// One of each render setting.
class GameQualitySettings final : public NBSingleton<GameQualitySettings> {
public:
    GameQualitySettings();

    /// An unregistered type does nothing, and reads 0.
    void SetQualityByType(QualitySettingType type, std::uint32_t value);
    std::uint32_t GetQualityByType(QualitySettingType type) const;

    void SetCameraPostProcessSet(std::uint32_t value) { cameraPostprocess->SetQuality(value); }
    std::uint32_t GetCameraPostProcessSetting() const { return cameraPostprocess->GetQuality(); }
    bool GetCameraPostBloom() const { return cameraPostprocess->m_IsBloom; }
    void SetFogsetting(std::uint32_t value) { fogsetting->SetQuality(value); }
    std::uint32_t GetFogSetting() const { return fogsetting->GetQuality(); }
    void SetCameraDepth(std::uint32_t value) { cameraDepth->SetQuality(value); }
    std::uint32_t GetCameraDepthSetting() const { return cameraDepth->GetQuality(); }
    void SetShaderVarients(std::uint32_t value) { shaderVarientsSetting->SetQuality(value); }
    std::uint32_t GetShaderVarentSetting() const { return shaderVarientsSetting->GetQuality(); }

    const std::shared_ptr<CameraPostProcessSetting> cameraPostprocess;
    const std::shared_ptr<FogSetting> fogsetting;
    const std::shared_ptr<CameraDepthSetting> cameraDepth;
    const std::shared_ptr<ShaderVarientsSetting> shaderVarientsSetting;
    const std::shared_ptr<ShadowQualitySetting> shadowsSetting;
    std::map<QualitySettingType, std::shared_ptr<BaseSetting>> baseSettings;
};

} // namespace Nimbus::QualitySetting
