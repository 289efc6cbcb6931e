#pragma once

#include "engine/effects/NBU3dEffect.h"

namespace Nimbus {

class NBLuaWindow;

/// An effect whose resource comes from the UI's resource manager.
class NBUIEffect final : public NBU3dEffect {
public:
    static std::shared_ptr<NBUIEffect> Create(std::uint32_t id);

    /// Loads `id` from the UI's resources; the overrides are not used.
    void RefreshDynObject(std::uint32_t id, MaterialOverrides mats = {}) override;

private:
    NBUIEffect() = default;
};

/// Plays one effect at its place in a window, at the window's depth. It holds at most one effect: none, one waiting a
/// frame for its resource, or one playing until it ends or is replaced. In an optimised window it drops the effect
/// while the window is off the UI layer and plays it again when the window comes back. Main thread only.
class NBUIEffectContainer final : public Component {
public:
    enum class Layer {
        Layer_Default = 0,
        Layer_UI = 5,
        Layer_UI_2D = 8,
        Layer_ModelRTT = 12,
        Layer_PreEffect = 16,
        Layer_BackEffect = 26,
    };

    static void Describe(Fields& fields);

    /// 0 clears the container, a pending effect too. The id already shown, or one still playing, changes nothing.
    void Play(std::uint32_t id, Action playOver = {}, OnEffectLoaded func = {});
    /// Keeps the effect's depth for the next one.
    void RemoveEffect();
    void SetDeep(int value);
    const EffectPtr& effect() const { return m_effect; }
    void SetEffect(EffectPtr value) { m_effect = std::move(value); }
    void AddLoadHandle(const EffectPtr& /*loaded*/) {}
    bool WaitsUpdate() const { return m_waitUpdate; }

    std::uint32_t resID = 0;
    /// Plays `resID` when enabled, and when an optimised window is shown again.
    bool isAutoUpdate = false;
    /// Removes the effect when disabled, and when an optimised window is hidden.
    bool isDisableDestory = false;
    bool isScaleWithRoot = true;
    Layer layer = Layer::Layer_ModelRTT;
    Action onEffectPlayOver;
    OnEffectLoaded loadedFunc;
    int mDeep = NBU3dEffect::NotSet;
    /// The nearest script window above, if any.
    Ref<NBLuaWindow> parentComponent;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;

    /// Unless `force`, waits a frame for a resource that is missing or still loading.
    void Load(bool force);
    void OnPlayedOver(const NBU3dEffect* played);

    EffectPtr m_effect;
    bool m_waitUpdate = false;
};

} // namespace Nimbus
