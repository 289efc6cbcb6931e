#pragma once

#include "platform/animation/EffectAddOns.h"
#include "platform/core/Color.h"

namespace Nimbus {

class Camera;
class CurveAnimation;

/// Lets an effect move the main camera along its curves, and puts the camera back when it goes.
class NcCameraEffect final : public EffectBehaviour {
public:
    /// `NotAnimated` when no curves went to the camera.
    int GetAnimationState() const override;

    Ref<CurveAnimation> m_Curve;
    Vector3 m_CameraPostion{0};
    Vector3 m_CameraRotation{0};
    Vector3 m_CameraScale{1};

private:
    void OnCreated() override;
    void OnDestroyed() override;
};

/// Tints the whole screen along a gradient over time. Of those alive, the newest shows.
class NcLightEffect final : public EffectBehaviour {
public:
    /// Sent in place of black, which would switch the overlay off.
    static constexpr float m_lowColor = 1.0f / 255;

    static void Describe(Fields& fields);

    /// Switches the overlay off, whatever it is given.
    void SetTargetActive(bool isActive);
    void UpdateColor(Color color);
    static void RemoveLightEffect(NcLightEffect* nlight);

    EffectTimer m_Timer;
    /// Seconds.
    float m_fDurationTime = 1;
    Gradient lightColorCure;
    bool m_bShow = true;
    /// In the order they started.
    static inline std::vector<Ref<NcLightEffect>> lightEffects;

private:
    void OnStarted() override;
    void OnLateFrame() override;
    void OnDestroyed() override;

    bool m_listed = false;
};

} // namespace Nimbus
