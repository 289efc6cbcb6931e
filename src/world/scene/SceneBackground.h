#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Nimbus {

class Camera;
class Entity;
class NBU3dEffect;
class TextureAssets;

/// A 2D backdrop with an effect, drawn behind the 3D scene by a camera of its own. One at a time; it survives level
/// loads, and the world scene reuses it.
class SceneBG final : public Component {
public:
    /// The backdrop camera's half height for a texture 256 pixels wide.
    static constexpr float SizePerWidth = 0.53f;
    static constexpr float WidthUnit = 256;
    static constexpr std::uint32_t TemplateId = 100122;

    static void Describe(Fields& fields);
    /// Null when there is none.
    static SceneBG* Instance() { return m_instance.Get(); }
    /// Loads the backdrop's template and makes the instance; null, logged, when that fails.
    static SceneBG* Make();

    /// With `state` the scene camera keeps the backdrop and draws only depth over it.
    void SetSceneCameraFlags(bool state);
    void SetTexture(std::uint32_t textureId);
    /// 0 removes the effect.
    void SetEffect(std::uint32_t effectId);
    std::uint32_t GetEffectID() const;
    std::uint32_t TextureId() const { return m_textureId; }

    Ref<TextureAssets> m_texture;
    Ref<Camera> m_camera;

private:
    void OnCreated() override;
    void OnEnabled() override { SetSceneCameraFlags(true); }
    void OnDisabled() override { SetSceneCameraFlags(false); }

    static inline Ref<SceneBG> m_instance;
    std::uint32_t m_textureId = 0;
    std::shared_ptr<NBU3dEffect> m_effect;
};

/// Keeps the scene root "CJ" off while it exists, under a key of its object's name.
class DeActiveScene final : public Component {
public:
    static void Describe(Fields& fields);

    void RefreshCJ() {}

    Ref<Transform> sceneCJ;

private:
    void OnStarted() override;
    void OnDestroyed() override;
};

/// Switches a named object off when it starts.
class HideOtherGameObject final : public Component {
public:
    static void Describe(Fields& fields);

    /// Not a life-cycle callback: it switches the target on again.
    void Desotry();

    std::string objPath = "CJ";
    Ref<Entity> target;

private:
    void OnStarted() override;
};

/// Makes the world's scene components known to templates and scripts.
void RegisterWorldSceneComponents();

} // namespace Nimbus
