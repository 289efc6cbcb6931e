/*
 * Publishes the rig's settings as fields, prepares the rig at creation and drives it in two steps
 * per frame. Creation finds the three cameras and records the starting speed settings. The frame
 * step drops the cached drag centre and corrects yaw that has drifted from the locked angle; the
 * late step runs the follow step while a main camera exists and the rig is not shaking.
 */
#include "engine/camera/NBSceneCamera.h"
#include "engine/camera/CameraChangeGear.h"
#include "engine/camera/CameraFade.h"
#include "engine/camera/NBCameraCtrl.h"
#include "engine/camera/NBCharaLightEffect.h"

#include "platform/core/Entity.h"
#include "platform/core/Fields.h"
#include "platform/render/Camera.h"

namespace Nimbus {

// The names are written out by hand, so renaming a member does not rename its field.
void NBSceneCamera::Describe(Fields& fields) {
    fields.Add("m_FixedYaw", &NBSceneCamera::m_FixedYaw);
    fields.Add("m_LockYAngle", &NBSceneCamera::m_LockYAngle);
    fields.Add("m_FollowRotate", &NBSceneCamera::m_FollowRotate);
    fields.Add("m_Distance", &NBSceneCamera::m_Distance);
    fields.Add("m_Height", &NBSceneCamera::m_Height);
    fields.Add("m_MaxSpeedDistance", &NBSceneCamera::m_MaxSpeedDistance);
    fields.Add("m_MinSpeedDistance", &NBSceneCamera::m_MinSpeedDistance);
    fields.Add("m_MaxSpeed", &NBSceneCamera::m_MaxSpeed);
    fields.Add("m_MinSpeed", &NBSceneCamera::m_MinSpeed);
    fields.Add("m_Power", &NBSceneCamera::m_Power);
    fields.Add("m_CameraFollowSpeed", &NBSceneCamera::m_CameraFollowSpeed);
    fields.Add("m_CameraSpeed", &NBSceneCamera::m_CameraSpeed);
    fields.Add("m_CameraTransform", &NBSceneCamera::m_CameraTransform);
    fields.Add("m_CurCameraPos", &NBSceneCamera::m_CurCameraPos);
    fields.Add("m_LockX", &NBSceneCamera::m_LockX);
    fields.Add("m_LockY", &NBSceneCamera::m_LockY);
    fields.Add("m_LockZ", &NBSceneCamera::m_LockZ);
    fields.Add("m_LockXCo", &NBSceneCamera::m_LockXCo);
    fields.Add("m_LockYCo", &NBSceneCamera::m_LockYCo);
    fields.Add("m_LockZCo", &NBSceneCamera::m_LockZCo);
    fields.Add("main", &NBSceneCamera::main);
    fields.Add("preCamera", &NBSceneCamera::preCamera);
    fields.Add("topCamera", &NBSceneCamera::topCamera);
    fields.Add("m_sceneDragCount", &NBSceneCamera::m_sceneDragCount);
    fields.Add("m_sceneDragSmothDis", &NBSceneCamera::m_sceneDragSmothDis);
    fields.Add("m_sceneDragSmothScale", &NBSceneCamera::m_sceneDragSmothScale);
    fields.Add("m_sceneDragSmothTime", &NBSceneCamera::m_sceneDragSmothTime);
    fields.Add("m_sceneDragBackSmothTime", &NBSceneCamera::m_sceneDragBackSmothTime);
    fields.Add("m_sceneDragOut", &NBSceneCamera::m_sceneDragOut);
    fields.Add("m_CameraBlack", &NBSceneCamera::m_CameraBlack);
}

void NBSceneCamera::OnCreated() {
    // The rig's own camera is not live yet if it comes later among the components.
    main = Camera::Main() ? Camera::Main() : GetEntity().GetComponent<Camera>();
    m_CameraTransform = GetTransform();
    m_CameraSpeed = m_CameraFollowSpeed;
    ComputeSpeedFactors();
    // The follow speed settings as they stand at creation, kept apart from the working values that
    // may change later.
    m_OrigMaxSpeedDistance = m_MaxSpeedDistance;
    m_OrigMinSpeedDistance = m_MinSpeedDistance;
    m_OrigMaxSpeed = m_MaxSpeed;
    m_OrigMinSpeed = m_MinSpeed;
    m_OrigPower = m_Power;
    m_CurDistance = m_Distance;

    // Gives null both for a missing child and for a child without a camera, so preCamera and
    // topCamera may be empty.
    const auto cameraOf = [this](std::string_view name) {
        const Entity* child = GetEntity().FindChild(name);
        return child ? child->GetComponent<Camera>() : nullptr;
    };
    preCamera = cameraOf("PreCamera");
    topCamera = cameraOf("TopCamera");
}

void NBSceneCamera::OnFrame() {
    constexpr float AllowedDrift = 1;
    // The centre holds for one frame only; left in place, it would describe a view the rig may
    // have moved away from.
    curFrameCenter.reset();
    // The remainder drops whole turns and keeps the sign, hence the absolute value. With
    // m_FixedYaw at 180, an angle of 180.5 leaves 0.5 and is tolerated, while 183 leaves 3 and
    // reframes at once.
    if (m_LockYAngle && std::abs(std::fmod(Rig().LocalEulerAngles().y - m_FixedYaw, 360.0f)) > AllowedDrift) {
        Reframe(true);
    }
}

void NBSceneCamera::OnLateFrame() {
    if (!Camera::Main()) {
        // From here Rig() falls back to the component's own transform, so callers still get a
        // valid one.
        m_CameraTransform = nullptr;
    } else if (!m_IsShaking) {
        Apply(false);
    }
}

void RegisterCameraComponents() {
    ComponentType::Register<NBSceneCamera, CameraChangeGear, CameraFade, NBCameraCtrl, NBCharaLightEffect>();
}

} // namespace Nimbus
