/*
 * Plays two kinds of effect on the main camera: a curve animation copied onto it, and a colour
 * overlay driven over time. The curve effect saves the camera's local pose first and restores it
 * when destroyed. Light effects share one overlay and the list lightEffects: a starting effect
 * hides the last one listed, and when a shown effect goes, the last one left takes over.
 */
#include "engine/effects/CameraEffects.h"

#include "engine/camera/CameraHelper.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Entity.h"
#include "platform/core/Fields.h"
#include "platform/render/Camera.h"

#include <algorithm>

namespace Nimbus {

namespace {

void SwitchOverlayOff() {
    if (Camera* camera = Camera::Main()) {
        CameraHelper::TweenColorOut(*camera, 0);
    }
}

void ShowOverlay(Color color) {
    if (Camera* camera = Camera::Main()) {
        CameraHelper::SetCameraColor(*camera, color);
    }
}

} // namespace

int NcCameraEffect::GetAnimationState() const {
    return m_Curve ? m_Curve->GetAnimationState() : NotAnimated;
}

void NcCameraEffect::OnCreated() {
    Camera* camera = Camera::Main();
    if (!camera) {
        return;
    }
    // Saved before the copy is added, so that the animation cannot have altered it yet.
    const Transform& pose = camera->GetTransform();
    m_CameraPostion = pose.LocalPosition();
    m_CameraScale = pose.LocalScale();
    m_CameraRotation = pose.LocalEulerAngles();
    const auto* own = GetEntity().GetComponent<CurveAnimation>();
    if (!own) {
        return;
    }
    auto& copy = camera->GetEntity().AddComponent<CurveAnimation>();
    copy.settings = own->settings;
    copy.timeScale = own->timeScale;
    // The copy sits on the camera's own entity and must last until OnDestroyed removes it.
    copy.settings.autoDestruct = false;
    m_Curve = copy;
}

void NcCameraEffect::OnDestroyed() {
    // Without a copy the saved pose may never have been filled in, so the camera is left as it is.
    if (!m_Curve) {
        return;
    }
    m_Curve->Destroy();
    m_Curve = nullptr;
    if (Camera* camera = Camera::Main()) {
        Transform& pose = camera->GetTransform();
        pose.SetLocalPosition(m_CameraPostion);
        pose.SetLocalScale(m_CameraScale);
        pose.SetLocalEulerAngles(m_CameraRotation);
    }
}

void NcLightEffect::Describe(Fields& fields) {
    fields.Add("m_fDurationTime", &NcLightEffect::m_fDurationTime);
    fields.Add("lightColorCure", &NcLightEffect::lightColorCure);
    fields.Add("m_bShow", &NcLightEffect::m_bShow);
}

void NcLightEffect::SetTargetActive(bool /*isActive*/) {
    SwitchOverlayOff();
}

void NcLightEffect::UpdateColor(Color color) {
    ShowOverlay(color);
}

void NcLightEffect::OnStarted() {
    if (!Camera::Main()) {
        EngineLog::Error("未找到主摄像机");
        return;
    }
    // Effects that are gone test false; they are dropped first because the last entry is
    // dereferenced next.
    std::erase_if(lightEffects, [](const Ref<NcLightEffect>& effect) { return !effect; });
    if (!lightEffects.empty()) {
        lightEffects.back()->m_bShow = false;
    }
    ShowOverlay({m_lowColor, m_lowColor, m_lowColor, 0});
    m_Timer.Start();
    SwitchOverlayOff();
    lightEffects.emplace_back(this);
    // Stays false when there was no main camera, which keeps the later steps from drawing or
    // clearing the overlay.
    m_listed = true;
}

void NcLightEffect::OnLateFrame() {
    if (!m_listed || !m_bShow) {
        return;
    }
    const float elapsed = m_Timer.Elapsed();
    // With a duration of 2, an elapsed 0.5 gives a rate of 0.25. A duration of 0 would divide by
    // zero, so the elapsed time itself is the rate.
    const float rate = m_fDurationTime != 0 ? elapsed / m_fDurationTime : elapsed;
    Color color = lightColorCure.Evaluate(rate);
    // Black would read as no overlay at all.
    if (color.r == 0 && color.g == 0 && color.b == 0) {
        color.r = m_lowColor;
        color.g = m_lowColor;
        color.b = m_lowColor;
    }
    ShowOverlay(color);
}

void NcLightEffect::OnDestroyed() {
    m_Timer.Stop();
    if (!m_listed) {
        return;
    }
    // A hidden effect leaves the overlay alone, since another one may be using it.
    if (m_bShow) {
        SwitchOverlayOff();
    }
    RemoveLightEffect(this);
}

void NcLightEffect::RemoveLightEffect(NcLightEffect* nlight) {
    const auto found = std::ranges::find(lightEffects, Ref<NcLightEffect>(nlight));
    if (!nlight || found == lightEffects.end()) {
        return;
    }
    lightEffects.erase(found);
    std::erase_if(lightEffects, [](const Ref<NcLightEffect>& effect) { return !effect; });
    // If A starts and then B, A is hidden; removing B shows A again, while removing A first
    // changes nothing for B.
    if (nlight->m_bShow && !lightEffects.empty()) {
        lightEffects.back()->m_bShow = true;
        SwitchOverlayOff();
    }
}

} // namespace Nimbus
