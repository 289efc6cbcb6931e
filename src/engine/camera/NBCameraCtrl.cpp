/*
 * Polls the main button once per frame and turns it into a long press flag and a pointer position.
 * A press that starts off the 2D UI records its time. Once it has been held for LongPressIntervate
 * the flag goes up, and the position then follows the pointer until release.
 */
#include "engine/camera/NBCameraCtrl.h"

#include "engine/objects/NBEngine.h"
#include "engine/scene/WorldPorts.h"
#include "platform/core/Entity.h"
#include "platform/core/Fields.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace Nimbus {
namespace {

constexpr int MainButton = 0;
constexpr float UiRayLength = 5000;

/// Whether the pointer is over a 2D UI collider, as the UI camera sees it.
bool IsPointerOverUi() {
    const Camera* camera = UiRoots::Get().UiCamera();
    if (!camera) {
        return false;
    }
    const std::uint32_t layers = ~(1u << ELayer::Layer_IgnoreRaycast);
    for (const RayHit& hit : Physics::CastAll(camera->ScreenRay(Input::PointerPosition()), UiRayLength, layers)) {
        if (hit.collider && hit.collider->GetEntity().Layer() == ELayer::Layer_UI_2D) {
            return true;
        }
    }
    return false;
}

} // namespace

void NBCameraCtrl::Describe(Fields& fields) {
    fields.Add("LongPressIntervate", &NBCameraCtrl::LongPressIntervate);
}

void NBCameraCtrl::OnFrame() {
    // The UI is tested only in the frame the button goes down, so a press begun on the scene
    // survives sliding over the UI, and one begun on the UI never counts.
    if (Input::ButtonWentDown(MainButton) && !IsPointerOverUi()) {
        m_isPress = true;
        m_touchTime = Time::Real();
    }
    // Release clears both flags, but the last point stays readable.
    if (!Input::IsButtonHeld(MainButton)) {
        m_isPress = false;
        m_isLongPress = false;
        return;
    }
    if (!m_isPress) {
        return;
    }
    const Vector2 pointer = Input::PointerPosition();
    if (!m_isLongPress) {
        if (Time::Real() - m_touchTime >= LongPressIntervate) {
            m_lastTouchPoint = pointer;
            m_isLongPress = true;
        }
    } else if (pointer != m_lastTouchPoint) {
        m_lastTouchPoint = pointer;
    }
}

} // namespace Nimbus
