#pragma once

#include "base/Clock.h"
#include "engine/scene/BaseElement.h"
#include "platform/tween/Tween.h"

namespace Nimbus {

class AnimationClip;
class Camera;
class Renderer;
class SceneCharacter;

/// Steers the scene's camera rig: an entity with the main camera and the children "PreCamera" and "TopCamera".
/// It follows a target, plays scripted moves, or is dragged over the ground. Following overrides the other two, so
/// callers switch it off first.
class NBSceneCamera final : public Component {
public:
    using Clip = std::shared_ptr<AnimationClip>;

    static void Describe(Fields& fields);

    // Following. The forms named "Immediately" place the rig even while following is off.

    /// With null the camera stays on what it followed before.
    void CameraFollow(const ElementPtr& element);
    void CameraFollowGameObject(Transform& target);
    void CameraFollowImmediately(ElementPtr element);
    void CameraContinueFollowImmediately() { CameraFollowImmediately(m_CurTargetObj); }
    void CameraLookat(Vector3 point);
    void CameraLookatImmediately(Vector3 point);
    /// At the top of a character. A followed transform wins over this.
    void CameraLookatPos(const SceneCharacter* character, Vector3 delta);
    ElementPtr GetTargetObj() const { return m_CurTargetObj; }

    void CameraYaw(float yaw, float lag);
    void CameraYawImmediately(float yaw);
    void CameraHeight(float height, float lag);
    void CameraHeightImmediately(float height);
    void CameraDistance(float distance, float lag);
    void CameraDistanceImmediately(float distance);
    /// The chase starts again from the world's origin.
    void CameraFixedYaw(float yaw);
    void CameraFollowRotate(bool follow) { m_FollowRotate = follow; }

    void SetFollowSpeed(float maxSpeedDistance, float minSpeedDistance, float maxSpeed, float minSpeed, int power);
    void ResetFollowSpeed();
    void SetLockCoordinate(bool lockX, bool lockY, bool lockZ, float x, float y, float z);
    void SetFollowEnable(bool enable);
    bool GetFollowEnable() const { return m_IsFollowEnable; }
    /// The caller shakes the rig; these only keep the follow step off it.
    void BeginShake() { m_IsShaking = true; }
    void EndShake() { m_IsShaking = false; }

    Vector3 GetCameraPos() const { return Rig().Position(); }
    Vector3 GetCameraRotation() const { return Rig().EulerAngles(); }
    /// In whole frames. A point that the chase cannot reach is logged and gives 0.
    float GetMoveToTargetTime(Vector3 point) const;
    bool IsSameFloat(float a, float b) const;
    /// One follow step.
    void Apply(bool immediate);
    void SetUpPosition(bool immediate);
    /// Scripts call it; it has no effect.
    void SetCamera(Vector3 /*position*/, Vector3 /*rotation*/) {}

    // Moves. A routine does nothing until the caller runs it. `localDir` is added to the anchor's Euler angles.

    Routine PlayTo(Vector3 localPos, Vector3 localDir, float startfieldOfView, float fieldOfView, float time,
                   Transform& localTrans, Ease easeType);
    /// Alone among the tweened moves it leaves the others running.
    Routine PlayToWorld(Vector3 pos, Vector3 dir, float startfieldOfView, float fieldOfView, float time, Ease easeType);
    Routine SetTo(Vector3 localPos, Vector3 localDir, Transform& localTrans, float fov);
    void SetToTween(Vector3 localPos, Vector3 localDir, Transform& localTrans, float time, Action finishCallBack = {});
    /// For an orthographic camera `fov` is the size.
    void SetToImmed(Vector3 localPos, Vector3 localDir, Transform& localTrans, float fov);
    void SetToImmed(Vector3 localPos, Transform& localTrans);
    /// The routines of the moves still wait out their time.
    void KillTween();
    /// Replays against `relativeObj` a path recorded against `makePos`. The clip's x scale is the field of view.
    Routine PlayWithClip(Clip ani, Transform& makePos, int rangeMin, int rangeMax, float time, Transform& relativeObj,
                         bool isXMirror, float tweenTime, Ease ease, float fieldOfView, bool isZMirror);
    Routine PlayWithClip(Clip ani, Vector3 makePos, Vector3 makeRotation, int rangeMin, int rangeMax, float time,
                         Transform& relativeObj, bool isMirror, float tweenTime, Ease ease, float fieldOfView,
                         bool isZMirror);
    /// Directly on the rig; the routine ends after a frame and the clip plays on.
    Routine PlayWithClip(Clip ani);
    /// An id that gives no clip is logged, and `endAction` runs all the same.
    void PlayByCamID(std::uint32_t nAniID, Action endAction);

    void SetAllCameraFOV(float value);
    void SetAllCameraNear(float value);
    void SetAllCameraSize(float value);
    void SetAllCameraMold(bool orthographic);
    bool GetCameraMold() const;
    float GetCameraFOVOrSize() const;

    // How the rig draws.

    /// Moves the character layers to the main camera (true) or to the "PreCamera" (false).
    void SetFightCameraLayer(bool isGoToMainC);
    /// Switches the main camera's image effect, if it has one.
    void SetBlur(bool value);
    /// Shows the translucent black screen, or fades it out.
    void SetCameraBlack(bool state);
    /// Item 0 names an active entity, item 1 switches its camera. Anything else is passed over.
    void CameraEnable(const ValueList& args);

    // Dragging over the plane y = 0.

    /// For the input layer; the operations below do not test it.
    void SetSceneDragEnabled(bool sceneDragEnabled) { m_sceneDragEnabled = sceneDragEnabled; }
    bool GetSceneDragEnabled() const { return m_sceneDragEnabled; }
    /// Largest z, smallest z, largest x, smallest x; all -1 for none. Also measures what the rig sees as it stands.
    void InitDragSceneBorders(Vector4 sceneDragBorders);
    /// In pixels since the previous event.
    void PlayWithSceneDrag(float x, float y);
    void StopSceneDrag();
    Vector3 GetDragCenter() const;
    /// The first answer of a frame stands for the rest of it, whatever the height.
    Vector3 GetDragCenterByHeight(float height);
    Vector3 GetDragPosByCenter(Vector3 center) const;

    float m_FixedYaw = 180;
    bool m_LockYAngle = false;
    bool m_FollowRotate = false;
    float m_Distance = 16;
    float m_Height = 9.5f;
    float m_MaxSpeedDistance = 50;
    float m_MinSpeedDistance = 0.5f;
    float m_MaxSpeed = 50;
    float m_MinSpeed = 20;
    int m_Power = 1;
    float m_CameraFollowSpeed = 10;
    /// Of the last follow step.
    float m_CameraSpeed = 0;
    Ref<Transform> m_CameraTransform;
    /// Where the rig stood when following was switched off.
    Vector3 m_CurCameraPos{0};
    bool m_LockX = false;
    bool m_LockY = false;
    bool m_LockZ = false;
    float m_LockXCo = 0;
    float m_LockYCo = 0;
    float m_LockZCo = 0;
    Ref<Camera> main;
    Ref<Camera> preCamera;
    Ref<Camera> topCamera;

    /// How many of the last drag events make the release speed.
    int m_sceneDragCount = 1;
    /// The release speed from which the rig glides on.
    int m_sceneDragSmothDis = 80;
    float m_sceneDragSmothScale = 1.5f;
    float m_sceneDragSmothTime = 1;
    /// Only scripts read it: the way back is immediate.
    float m_sceneDragBackSmothTime = 0.3f;
    /// How far past the borders a drag may go.
    float m_sceneDragOut = 5;

    /// An entity whose renderer's material has "_TintColor".
    Ref<Transform> m_CameraBlack;

private:
    static constexpr float c_FloatPrecision = 0.1f;
    static constexpr float m_ClampHeadPositionScreenSpace = 0.75f;

    struct Smoothing {
        float m_HeightSmoothLag = 0.3f;
        float m_DistanceSmoothLag = 3;
        float m_AngularSmoothLag = 0.3f;
        float m_SnapSmoothLag = 0.2f;
        float m_SnapMaxSpeed = 720;
    };

    struct SceneDragIncrement {
        Clock::LocalTime m_time;
        Vector3 m_pos;
    };

    struct Framing;
    struct Move;
    struct Playback;
    /// A routine may start, or go on, after the camera has gone.
    using Self = Ref<NBSceneCamera>;

    void OnCreated() override;
    void OnFrame() override;
    void OnLateFrame() override;

    Transform& Rig() const { return m_CameraTransform ? *m_CameraTransform : GetTransform(); }
    Vector3 Locked(Vector3 point) const;
    void Follow(Transform* target);
    void ComputeSpeedFactors();
    float SpeedAt(float distance) const;
    void Reframe(bool immediate);
    void Chase();
    float NextYaw(bool immediate);
    void SetUpRotation();

    static Routine RunMove(Self self, Move move, Ref<Transform> anchor);
    static Routine RunSetTo(Self self, Framing local, Ref<Transform> anchor, float fov);
    static Routine RunClip(Self self, Playback playback);
    static Routine RunClipFrom(Self self, Playback playback, Framing recordedAt);
    static Routine RunClipOnRig(Self self, Clip clip);
    void Place(const Framing& framing);
    void Record(TweenPtr tween);
    Framing SampleFrame(const Playback& playback, int frame);
    void ShowFrame(const Playback& playback, int frame);
    void PlayIt(const Clip& clip);
    template <class T>
    void SetLens(T Camera::* setting, T value);

    void MeasureVisibleArea();
    Vector3 ClampDrag(Vector3 offset, float allowance) const;
    bool IsOutOfBorders() const;
    void DragBack();
    void Glide(const std::vector<SceneDragIncrement>& increments);
    Vector3 ViewToHeight(float height) const;

    Ref<Transform> m_Target;
    ElementPtr m_CurTargetObj;
    Vector3 m_TargetPos{0};
    /// It chases `m_TargetPos`, and is what the rig frames.
    Vector3 m_CurTargetPos{0};
    Vector3 m_CenterOffset{0};
    float m_CurDistance = 0;
    float m_FactorA = 0;
    float m_FactorB = 0;
    bool m_IsFollowEnable = false;
    bool m_IsShaking = false;
    float m_OrigMaxSpeedDistance = 0;
    float m_OrigMinSpeedDistance = 0;
    float m_OrigMaxSpeed = 0;
    float m_OrigMinSpeed = 0;
    int m_OrigPower = 0;
    Smoothing m_smoothing;
    float m_HeightVelocity = 0;
    float m_AngleVelocity = 0;
    float m_DistanceVelocity = 0;
    bool m_Snap = false;

    std::vector<TweenPtr> curTweeners;
    Ref<Entity> tempClipObj;
    Ref<Entity> mMakeTempObj;
    Action m_AniEndAction;

    bool m_sceneDragEnabled = true;
    std::vector<SceneDragIncrement> m_sceneDragIncrement;
    Vector4 m_sceneDragBorders{-1};
    /// The visible ground relative to the rig, in the order of the borders.
    Vector4 m_sceneCameraBorders{0};
    /// Half of the view where it meets the ground.
    float m_viewPortWidth = 0;
    float m_viewPortHeight = 0;
    std::optional<Vector3> curFrameCenter;

    Ref<Renderer> m_CameraBlackRender;
    TweenPtr m_CameraBlackTween;
};

void RegisterCameraComponents();

} // namespace Nimbus
