/*
 * Offers two services as free functions: colouring the screen through a CameraFade on a given
 * camera, and playing animation clips by id on the world scene's camera. The colour calls act at
 * once or start a tween. The clip calls are routines that first wait for LoadClip and then hand
 * the clip to NBSceneCamera::PlayWithClip.
 */
#include "engine/camera/CameraHelper.h"

#include "base/Numbers.h"
#include "engine/camera/CameraFade.h"
#include "engine/camera/NBSceneCamera.h"
#include "engine/objects/NBEngine.h"
#include "engine/scene/NBScene.h"
#include "engine/scene/WorldPorts.h"
#include "framework/log/Log.h"
#include "platform/animation/AnimationClip.h"
#include "platform/core/Entity.h"
#include "platform/render/Camera.h"
#include "resources/loading/NBResourceManager.h"

namespace Nimbus::CameraHelper {
namespace {

constexpr float ClipFieldOfView = 60;

CameraFade& FadeOf(Camera& camera) {
    // Adds the component when it is missing, so each colour call works on a camera that has had no
    // overlay so far.
    return camera.GetEntity().GetOrAddComponent<CameraFade>();
}

/// The clip with that id, once it has loaded; null after logging why there is none.
Routine LoadClip(std::uint32_t id, std::shared_ptr<AnimationClip>& clip) {
    const NBEngine::Manager& manager = NBEngine::animationResMgr();
    const ResourcePtr resource = manager ? manager->GetResourceById(id) : nullptr;
    if (!resource) {
        Log::Write(LogLevel::ERROR, "找不到镜头动画资源:{0}", id);
        co_return;
    }
    resource->Load(true);
    co_await resource->WaitLoadAndDone();
    clip = std::dynamic_pointer_cast<AnimationClip>(resource->Res());
    if (!clip) {
        Log::Write(LogLevel::ERROR, "找不到镜头动画资源的AnimationClip对象:{0}", id);
    }
}

Ref<NBSceneCamera> SceneCamera() {
    NBScene* scene = GameWorld::Get().Scene();
    return scene ? scene->sceneCamera : nullptr;
}

// The anchor is held as a Ref because its transform may be destroyed during the load.
Routine PlayOnCamera(std::uint32_t id, Ref<Transform> relative, bool isXMirror, bool isZMirror, float tweenTime) {
    std::shared_ptr<AnimationClip> clip;
    co_await LoadClip(id, clip);
    // Looked up after the load, since the scene may have changed while waiting.
    Ref<NBSceneCamera> camera = SceneCamera();
    if (!clip || !camera) {
        co_return;
    }
    if (!relative) {
        Log::Write(LogLevel::ERROR, "the anchor of camera clip {0} went while it loaded", id);
        co_return;
    }
    // A clip of 2 seconds at 30 frames per second ends at frame 60. The zero vectors passed below
    // mean it was recorded against the world origin.
    const int lastFrame = Truncate(static_cast<double>(clip->Length()) * clip->FrameRate());
    co_await camera->PlayWithClip(clip, Vector3(0), Vector3(0), 0, lastFrame, clip->Length(), *relative, isXMirror,
                                  tweenTime, Ease::Linear, ClipFieldOfView, isZMirror);
}

Routine PlayOnRig(std::uint32_t id) {
    std::shared_ptr<AnimationClip> clip;
    co_await LoadClip(id, clip);
    Ref<NBSceneCamera> camera = SceneCamera();
    if (clip && camera) {
        // This overload waits one frame after attaching the clip, so the routine ends long before
        // a longer clip does.
        co_await camera->PlayWithClip(clip);
    }
}

} // namespace

void SetCameraColor(Camera& cameraObj, Color newScreenOverlayColor) {
    CameraFade& fade = FadeOf(cameraObj);
    // Needed after TweenColorOut with a time of 0, which disables the component.
    fade.SetEnabled(true);
    fade.SetColor(newScreenOverlayColor);
}

void TweenColorOut(Camera& cameraObj, float time) {
    CameraFade& fade = FadeOf(cameraObj);
    if (time != 0) {
        fade.TweenOut(time);
    } else {
        fade.Die();
    }
}

void TweenColorTo(Camera& cameraObj, Color newScreenOverlayColor, float time) {
    FadeOf(cameraObj).TweenTo(newScreenOverlayColor, time);
}

Routine PlayCameraAni(std::uint32_t attackCameraID, Transform& relative, bool isXMirror, bool isZMirror,
                      float tweenTime) {
    return PlayOnCamera(attackCameraID, &relative, isXMirror, isZMirror, tweenTime);
}

Routine PlayCameraAni(std::uint32_t attackCameraID) {
    return PlayOnRig(attackCameraID);
}

} // namespace Nimbus::CameraHelper
