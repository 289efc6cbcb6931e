/*
 * Registers the scene camera for Lua scripts. One function adds one class, NBSceneCamera with
 * Component as its base, and leaves the camera's state and motion to the engine. No constructor is
 * bound, so a script works on a camera it is given, such as the one in the sceneCamera field of
 * NBScene. Most rows pass a member function through unchanged; the exceptions are the defaults on
 * two follow calls and the overloaded SetToImmed and PlayWithClip, where the wanted signature is
 * spelled out.
 */
#include "bindings/scene/SceneBindings.h"
#include "engine/camera/NBSceneCamera.h"
#include "engine/scene/SceneCharacter.h"
#include "lua/Binder.h"
#include "platform/animation/AnimationClip.h"

namespace Nimbus {

// Overload names the full parameter list of one C++ form, since the bare name of an overloaded
// function does not tell the compiler which is meant; a change to such a signature has to be made
// here as well. The three forms of PlayWithClip have 1, 11 and 12 parameters: the clip alone, the
// clip followed by a Transform, or the clip followed by two Vector3 values. None has defaults
// here, so a script passes the full list of the form it wants.
void BindSceneCamera(Lua::Binder& lua) {
    using Clip = NBSceneCamera::Clip;
    // CameraFollow and CameraFollowImmediately take nullptr for a last argument that the script
    // leaves out; CameraFollowGameObject has no such default. SetToImmed is bound with four
    // parameters or with two, and the Transform is a reference in both, so the script has to
    // supply one. m_CameraBlack is a plain field beside the SetCameraBlack method: assigning it
    // stores the value without running that method, so the two are not interchangeable.
    lua.Class<NBSceneCamera, Component>("NBSceneCamera")
        .Method("CameraFollow", &NBSceneCamera::CameraFollow, nullptr)
        .Method("CameraFollowImmediately", &NBSceneCamera::CameraFollowImmediately, nullptr)
        .Method("CameraFollowGameObject", &NBSceneCamera::CameraFollowGameObject)
        .Method("CameraContinueFollowImmediately", &NBSceneCamera::CameraContinueFollowImmediately)
        .Method("CameraLookat", &NBSceneCamera::CameraLookat)
        .Method("CameraLookatImmediately", &NBSceneCamera::CameraLookatImmediately)
        .Method("CameraLookatPos", &NBSceneCamera::CameraLookatPos)
        .Method("GetTargetObj", &NBSceneCamera::GetTargetObj)
        .Method("CameraYaw", &NBSceneCamera::CameraYaw)
        .Method("CameraYawImmediately", &NBSceneCamera::CameraYawImmediately)
        .Method("CameraHeight", &NBSceneCamera::CameraHeight)
        .Method("CameraHeightImmediately", &NBSceneCamera::CameraHeightImmediately)
        .Method("CameraDistance", &NBSceneCamera::CameraDistance)
        .Method("CameraDistanceImmediately", &NBSceneCamera::CameraDistanceImmediately)
        .Method("CameraFixedYaw", &NBSceneCamera::CameraFixedYaw)
        .Method("CameraFollowRotate", &NBSceneCamera::CameraFollowRotate)
        .Method("SetFollowSpeed", &NBSceneCamera::SetFollowSpeed)
        .Method("ResetFollowSpeed", &NBSceneCamera::ResetFollowSpeed)
        .Method("SetLockCoordinate", &NBSceneCamera::SetLockCoordinate)
        .Method("SetFollowEnable", &NBSceneCamera::SetFollowEnable)
        .Method("GetFollowEnable", &NBSceneCamera::GetFollowEnable)
        .Method("BeginShake", &NBSceneCamera::BeginShake)
        .Method("EndShake", &NBSceneCamera::EndShake)
        .Method("GetCameraPos", &NBSceneCamera::GetCameraPos)
        .Method("GetCameraRotation", &NBSceneCamera::GetCameraRotation)
        .Method("GetMoveToTargetTime", &NBSceneCamera::GetMoveToTargetTime)
        .Method("IsSameFloat", &NBSceneCamera::IsSameFloat)
        .Method("Apply", &NBSceneCamera::Apply)
        .Method("SetUpPosition", &NBSceneCamera::SetUpPosition)
        .Method("SetCamera", &NBSceneCamera::SetCamera)
        .Method("PlayTo", &NBSceneCamera::PlayTo)
        .Method("PlayToWorld", &NBSceneCamera::PlayToWorld)
        .Method("SetTo", &NBSceneCamera::SetTo)
        .Method("SetToTween", &NBSceneCamera::SetToTween)
        .Method("KillTween", &NBSceneCamera::KillTween)
        .Method("PlayByCamID", &NBSceneCamera::PlayByCamID)
        .Method("SetAllCameraFOV", &NBSceneCamera::SetAllCameraFOV)
        .Method("SetAllCameraNear", &NBSceneCamera::SetAllCameraNear)
        .Method("SetAllCameraSize", &NBSceneCamera::SetAllCameraSize)
        .Method("SetAllCameraMold", &NBSceneCamera::SetAllCameraMold)
        .Method("GetCameraMold", &NBSceneCamera::GetCameraMold)
        .Method("GetCameraFOVOrSize", &NBSceneCamera::GetCameraFOVOrSize)
        .Method("SetFightCameraLayer", &NBSceneCamera::SetFightCameraLayer)
        .Method("SetBlur", &NBSceneCamera::SetBlur)
        .Method("SetCameraBlack", &NBSceneCamera::SetCameraBlack)
        .Method("CameraEnable", &NBSceneCamera::CameraEnable)
        .Field("m_CameraBlack", &NBSceneCamera::m_CameraBlack)
        .Method("SetSceneDragEnabled", &NBSceneCamera::SetSceneDragEnabled)
        .Method("GetSceneDragEnabled", &NBSceneCamera::GetSceneDragEnabled)
        .Method("InitDragSceneBorders", &NBSceneCamera::InitDragSceneBorders)
        .Method("PlayWithSceneDrag", &NBSceneCamera::PlayWithSceneDrag)
        .Method("StopSceneDrag", &NBSceneCamera::StopSceneDrag)
        .Method("GetDragCenter", &NBSceneCamera::GetDragCenter)
        .Method("GetDragCenterByHeight", &NBSceneCamera::GetDragCenterByHeight)
        .Method("GetDragPosByCenter", &NBSceneCamera::GetDragPosByCenter)
        .Method("SetToImmed", Lua::Overload<Vector3, Vector3, Transform&, float>(&NBSceneCamera::SetToImmed))
        .Method("SetToImmed", Lua::Overload<Vector3, Transform&>(&NBSceneCamera::SetToImmed))
        .Method("PlayWithClip", Lua::Overload<Clip>(&NBSceneCamera::PlayWithClip))
        .Method("PlayWithClip",
                Lua::Overload<Clip, Transform&, int, int, float, Transform&, bool, float, Ease, float, bool>(
                    &NBSceneCamera::PlayWithClip))
        .Method("PlayWithClip",
                Lua::Overload<Clip, Vector3, Vector3, int, int, float, Transform&, bool, float, Ease, float, bool>(
                    &NBSceneCamera::PlayWithClip));
}

} // namespace Nimbus
