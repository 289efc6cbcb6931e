/*
 * Moves the rig to given framings, by tween or at once, and replays recorded camera clips against
 * another anchor than the one they were recorded against. Public calls pack their arguments into
 * Move or Playback and pass them to a static routine that holds the camera as a Self. Clips are
 * sampled on a hidden entity, converted by SampleFrame and shown by ShowFrame. Tweens that drive
 * the rig or lens go into curTweeners, so that KillTween can stop them before a new move takes
 * over. PlayByCamID loads a clip first and runs its end action once the clip is over or cannot be
 * played.
 */
#include "base/Numbers.h"
#include "engine/camera/NBSceneCamera.h"
#include "engine/objects/NBAnimationManager.h"
#include "engine/objects/NBEngine.h"
#include "framework/core/NBDontDestroyOnLoadMgr.h"
#include "framework/routines/CoroutineManager.h"
#include "platform/animation/AnimationClip.h"
#include "platform/core/EngineLog.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"
#include "resources/loading/NBResourceManager.h"

namespace Nimbus {
namespace {

constexpr float ClipFieldOfView = 60;
// Past the end of any real clip, so RunClipOnRig need not work out the frame count.
constexpr int LastFrame = std::numeric_limits<int>::max();

} // namespace

struct NBSceneCamera::Framing {
    Vector3 position;
    Vector3 angles;

    // Positions go through the anchor's full transform, while Euler angles are simply added: a yaw
    // of 30 against an anchor at 90 gives 120.
    Framing Against(const Transform& anchor) const {
        return {anchor.PointToWorld(position), anchor.EulerAngles() + angles};
    }
};

struct NBSceneCamera::Move {
    Framing to;
    float startFieldOfView;
    float fieldOfView;
    float time;
    Ease ease;
};

// Filled by position in braces, so the order of the fields matters to each caller; those from
// mirrorX on may be left out.
struct NBSceneCamera::Playback {
    Clip clip;
    Ref<Transform> recordedAgainst;
    int firstFrame;
    int lastFrame;
    float time;
    Ref<Transform> replayedAgainst;
    bool mirrorX = false;
    bool mirrorZ = false;
    float blendTime = 0;
    Ease blendEase = Ease::Linear;
    float blendFieldOfView = ClipFieldOfView;
};

Routine NBSceneCamera::PlayTo(Vector3 localPos, Vector3 localDir, float startfieldOfView, float fieldOfView, float time,
                              Transform& localTrans, Ease easeType) {
    return RunMove(this, {{localPos, localDir}, startfieldOfView, fieldOfView, time, easeType}, localTrans);
}

Routine NBSceneCamera::PlayToWorld(Vector3 pos, Vector3 dir, float startfieldOfView, float fieldOfView, float time,
                                   Ease easeType) {
    return RunMove(this, {{pos, dir}, startfieldOfView, fieldOfView, time, easeType}, nullptr);
}

Routine NBSceneCamera::RunMove(Self self, Move move, Ref<Transform> anchor) {
    // With an anchor the earlier moves are stopped and the goal is turned into world space once,
    // so later movement of the anchor does not shift it. PlayToWorld passes no anchor: its goal is
    // already in world space, and earlier tweens are not stopped here.
    if (anchor.Identity()) {
        self->KillTween();
        move.to = move.to.Against(*anchor);
    }
    const TweenPtr position = Tweens::Move(self->Rig(), move.to.position, move.time);
    const TweenPtr rotation = Tweens::Rotate(self->Rig(), move.to.angles, move.time);
    const TweenPtr lens = Tweens::FromTo<float>(move.startFieldOfView, move.fieldOfView, move.time,
                                                [self](float value) { self->SetAllCameraFOV(value); });
    position->SetEase(move.ease);
    rotation->SetEase(move.ease);
    lens->SetEase(move.ease).SetTarget(self);

    // A sequence plays from the moment it is made, so each move needs its own.
    const auto mySeq = Sequence::Create();
    mySeq->Append(position).Join(rotation);
    // The sequence holds both position and rotation, so recording it covers the two; the lens runs
    // beside it and needs its own entry.
    self->Record(mySeq);
    self->Record(lens);
    co_await Seconds(move.time);
}

Routine NBSceneCamera::SetTo(Vector3 localPos, Vector3 localDir, Transform& localTrans, float fov) {
    return RunSetTo(this, {localPos, localDir}, localTrans, fov);
}

Routine NBSceneCamera::RunSetTo(Self self, Framing local, Ref<Transform> anchor, float fov) {
    self->KillTween();
    self->Place(local.Against(*anchor));
    self->SetAllCameraFOV(fov);
    co_await NextFrame();
}

void NBSceneCamera::SetToTween(Vector3 localPos, Vector3 localDir, Transform& localTrans, float time,
                               Action finishCallBack) {
    KillTween();
    const Framing to = Framing{localPos, localDir}.Against(localTrans);
    // The turn is made first, so that it has had its last update when the callback stops it.
    const TweenPtr rotation = Tweens::Rotate(Rig(), to.angles, time);
    const TweenPtr position = Tweens::Move(Rig(), to.position, time);
    if (finishCallBack) {
        // The two tweens last equally long, but the caller's action may place the camera anew, and
        // a turn still alive would then overwrite its angles.
        position->OnComplete([rotation, finishCallBack] {
            rotation->Kill();
            finishCallBack();
        });
    }
    Record(position);
    Record(rotation);
}

void NBSceneCamera::SetToImmed(Vector3 localPos, Vector3 localDir, Transform& localTrans, float fov) {
    KillTween();
    Place(Framing{localPos, localDir}.Against(localTrans));
    // The number is a size for an orthographic camera and a field of view otherwise, matching what
    // GetCameraFOVOrSize returns.
    SetLens(GetCameraMold() ? &Camera::orthographicSize : &Camera::fieldOfView, fov);
}

void NBSceneCamera::SetToImmed(Vector3 localPos, Transform& localTrans) {
    KillTween();
    Rig().SetPosition(localTrans.PointToWorld(localPos));
}

void NBSceneCamera::Place(const Framing& framing) {
    Rig().SetPosition(framing.position);
    Rig().SetEulerAngles(framing.angles);
}

// Finished tweens are dropped first, so the list does not grow with each move. A null tween is
// accepted and just triggers this tidying.
void NBSceneCamera::Record(TweenPtr tween) {
    std::erase_if(curTweeners, [](const TweenPtr& known) { return !known->IsAlive(); });
    if (tween) {
        curTweeners.push_back(std::move(tween));
    }
}

void NBSceneCamera::KillTween() {
    // The list is emptied before the loop, so anything recorded while a tween is being killed goes
    // into a new list and does not disturb the iteration.
    for (const TweenPtr& tween : std::exchange(curTweeners, {})) {
        tween->Kill();
    }
}

Routine NBSceneCamera::PlayWithClip(Clip ani, Transform& makePos, int rangeMin, int rangeMax, float time,
                                    Transform& relativeObj, bool isXMirror, float tweenTime, Ease ease,
                                    float fieldOfView, bool isZMirror) {
    return RunClip(this, {std::move(ani), makePos, rangeMin, rangeMax, time, relativeObj, isXMirror, isZMirror,
                          tweenTime, ease, fieldOfView});
}

Routine NBSceneCamera::PlayWithClip(Clip ani, Vector3 makePos, Vector3 makeRotation, int rangeMin, int rangeMax,
                                    float time, Transform& relativeObj, bool isMirror, float tweenTime, Ease ease,
                                    float fieldOfView, bool isZMirror) {
    return RunClipFrom(this,
                       {std::move(ani), nullptr, rangeMin, rangeMax, time, relativeObj, isMirror, isZMirror, tweenTime,
                        ease, fieldOfView},
                       {makePos, makeRotation});
}

Routine NBSceneCamera::PlayWithClip(Clip ani) {
    return RunClipOnRig(this, std::move(ani));
}

Routine NBSceneCamera::RunClipOnRig(Self self, Clip clip) {
    self->Record(
        NBAnimationManager::AttachToAnimation(&self->GetEntity(), clip, 0, LastFrame, false, 0, LoopType::Restart));
    // Waits for one frame, not for the clip; the attached animation goes on by itself and can be
    // stopped through KillTween.
    co_await NextFrame();
}

// RunClip needs a transform as the recording anchor, so the given position and angles are put on a
// helper entity that is created once and reused.
Routine NBSceneCamera::RunClipFrom(Self self, Playback playback, Framing recordedAt) {
    if (!self->mMakeTempObj) {
        self->mMakeTempObj = Entity::Create("[PlayWithClip]");
    }
    playback.recordedAgainst = self->mMakeTempObj->GetTransform();
    playback.recordedAgainst->SetPosition(recordedAt.position);
    playback.recordedAgainst->SetEulerAngles(recordedAt.angles);
    co_await RunClip(self, playback);
}

Routine NBSceneCamera::RunClip(Self self, Playback playback) {
    // A missing clip is a caller's error here and throws, whereas PlayByCamID reports it and runs
    // the end action.
    if (!playback.clip) {
        throw std::invalid_argument("the camera was given no clip to play");
    }
    self->KillTween();
    if (!self->tempClipObj) {
        self->tempClipObj = Entity::Create("TempClipObj");
        self->tempClipObj->SetActive(false);
        // The clip's field of view travels in the sample's local scale x. This start value makes a
        // clip that does not animate the scale show 60 until some clip writes another.
        self->tempClipObj->GetTransform().SetLocalScale({ClipFieldOfView, 1, 1});
        NBDontDestroyOnLoadMgr::Instance().DontDestroyOnLoad(*self->tempClipObj);
    }
    if (playback.blendTime > 0) {
        // Blends from wherever the rig is to the first frame, holding blendFieldOfView throughout,
        // and waits for that before the frames begin. Without blend time the first frame appears
        // at once.
        const Framing first = self->SampleFrame(playback, playback.firstFrame);
        co_await self->PlayToWorld(first.position, first.angles, playback.blendFieldOfView, playback.blendFieldOfView,
                                   playback.blendTime, playback.blendEase);
    } else {
        self->ShowFrame(playback, playback.firstFrame);
    }

    const TweenPtr frames = Tweens::FromTo<int>(playback.firstFrame, playback.lastFrame, playback.time,
                                                [self, playback](int frame) { self->ShowFrame(playback, frame); });
    // Linear easing keeps the recorded pace: frames 0 to 60 over 2 seconds show frame 30 after 1
    // second.
    frames->SetEase(Ease::Linear).SetTarget(self);
    self->Record(frames);
    co_await Seconds(playback.time);

    // Taken first, since the action may start the next clip with an action of its own.
    if (const Action ended = self ? std::exchange(self->m_AniEndAction, nullptr) : Action()) {
        ended();
    }
}

// Reads the sampled world pose relative to the recording anchor, mirrors it there and carries it
// over to the replay anchor. With unrotated, unscaled anchors at x 10 and x 100, a sample at x 12
// is 2 in local terms, -2 after mirrorX and 98 in the replay.
NBSceneCamera::Framing NBSceneCamera::SampleFrame(const Playback& playback, int frame) {
    const float rate = playback.clip->FrameRate();
    // Sample takes seconds, so frame 45 at 30 frames per second is 1.5. A rate of 0 falls back to
    // the start of the clip.
    playback.clip->Sample(*tempClipObj, rate > 0 ? static_cast<float>(frame) / rate : 0);
    const Transform& sample = tempClipObj->GetTransform();
    Framing local{playback.recordedAgainst->PointToLocal(sample.Position()),
                  sample.EulerAngles() - playback.recordedAgainst->EulerAngles()};
    if (playback.mirrorX) {
        local.position.x = -local.position.x;
        // Mirroring sideways must turn the yaw as well, or the camera would look away from the
        // mirrored subject.
        local.angles.y = -local.angles.y;
    }
    if (playback.mirrorZ) {
        local.position.z = -local.position.z;
    }
    return local.Against(*playback.replayedAgainst);
}

void NBSceneCamera::ShowFrame(const Playback& playback, int frame) {
    Place(SampleFrame(playback, frame));
    // A scale x of 0 leaves the cameras' present field of view alone.
    if (const float fieldOfView = tempClipObj->GetTransform().LocalScale().x; fieldOfView != 0) {
        SetAllCameraFOV(fieldOfView);
    }
}

void NBSceneCamera::PlayByCamID(std::uint32_t nAniID, Action endAction) {
    // Stored before the load starts, replacing the action of an earlier clip without running it.
    m_AniEndAction = endAction;
    const Self self = this;
    const auto giveUp = [self, nAniID, endAction](const std::string& reason) {
        EngineLog::Error("camera clip {0} cannot be played: {1}", nAniID, reason);
        // Another clip may have run the action, or replaced it, during the load.
        if (self && endAction && self->m_AniEndAction == endAction) {
            // Cleared before the call, so an action that starts another clip can store its own
            // without losing it here.
            self->m_AniEndAction = nullptr;
            endAction();
        }
    };
    // Serves both a resource already loaded, where the clip starts within this call, and the
    // load's callback, by which time the camera may be gone.
    const auto play = [self, giveUp](const AssetPtr& asset) {
        const Clip clip = std::dynamic_pointer_cast<AnimationClip>(asset);
        if (!clip) {
            giveUp("its resource holds no clip");
        } else if (self) {
            self->PlayIt(clip);
        }
    };

    const NBEngine::Manager& manager = NBEngine::animationResMgr();
    const ResourcePtr resource = manager ? manager->GetResourceById(nAniID) : nullptr;
    if (!resource) {
        giveUp("the id is unknown");
    } else if (resource->IsDone && resource->Res()) {
        play(resource->Res());
    } else {
        resource->Load(true, play, [giveUp](EDownLoadError, const std::string& text) { giveUp(text); });
    }
}

void NBSceneCamera::PlayIt(const Clip& clip) {
    // A clip of 1.5 seconds at 30 frames per second ends at frame 45; a negative product is raised
    // to 0.
    const int frames = std::max(0, Truncate(static_cast<double>(clip->FrameRate()) * clip->Length()));
    Transform* root = NBEngine::objRoot();
    // The same root serves as recording and replay anchor, so the two conversions cancel out and
    // the clip keeps its sampled pose. Nobody awaits this routine, so the manager has to run it.
    CoroutineManager::StartCoroutine(RunClip(this, {clip, root, 0, frames, clip->Length(), root}), true);
}

template <class T>
void NBSceneCamera::SetLens(T Camera::* setting, T value) {
    // Writes one setting to all three cameras so that their pictures keep matching. It
    // dereferences each of them, so all three must be set before a lens call.
    for (Camera* camera : {&*main, &*preCamera, &*topCamera}) {
        camera->*setting = value;
    }
}

void NBSceneCamera::SetAllCameraFOV(float value) {
    SetLens(&Camera::fieldOfView, value);
}

void NBSceneCamera::SetAllCameraNear(float value) {
    SetLens(&Camera::nearClipPlane, value);
}

void NBSceneCamera::SetAllCameraSize(float value) {
    SetLens(&Camera::orthographicSize, value);
}

void NBSceneCamera::SetAllCameraMold(bool orthographic) {
    SetLens(&Camera::orthographic, orthographic);
}

bool NBSceneCamera::GetCameraMold() const {
    return main->orthographic;
}

// The value fits the current projection, so it can be handed back to SetToImmed as long as
// SetAllCameraMold has not changed that in between.
float NBSceneCamera::GetCameraFOVOrSize() const {
    return main->orthographic ? main->orthographicSize : main->fieldOfView;
}

} // namespace Nimbus
