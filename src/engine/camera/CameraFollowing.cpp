/*
 * Chases a target or a fixed point and places the rig behind it at a set yaw, height and distance.
 * The setters store what is wanted; Apply then runs Chase, SetUpPosition and SetUpRotation in that
 * order, each building on the result of the one before. Chase moves m_CurTargetPos towards
 * m_TargetPos at a speed that depends on the distance, and the rig is placed around m_CurTargetPos
 * plus m_CenterOffset. Reframe runs one such pass with almost no smoothing, while the lags given
 * to the setters remain for later passes.
 */
#include "engine/camera/NBSceneCamera.h"
#include "engine/scene/SceneCharacter.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"

namespace Nimbus {

void NBSceneCamera::CameraFollow(const ElementPtr& element) {
    m_CurTargetObj = element;
    // A null element clears m_CurTargetObj but leaves m_Target, so the transform chased before is
    // still chased.
    if (element) {
        Follow(element->GetCameraTarget());
    }
}

void NBSceneCamera::CameraFollowGameObject(Transform& target) {
    m_CurTargetObj = nullptr;
    Follow(&target);
}

void NBSceneCamera::Follow(Transform* target) {
    m_Target = target;
    // Without a collider the target is taken over, but the old centre offset stays and no
    // reframing happens here.
    if (const Collider* collider = m_Target ? target->GetEntity().GetComponent<Collider>() : nullptr) {
        m_CenterOffset = collider->WorldBounds().center - target->Position();
        Reframe(false);
    }
}

void NBSceneCamera::CameraFollowImmediately(ElementPtr element) {
    m_CurTargetObj = std::move(element);
    if (m_CurTargetObj) {
        m_Target = m_CurTargetObj->GetCameraTarget();
        // Starting the chased point at the element itself spares the camera the way from its
        // former target.
        m_CurTargetPos = Locked(m_CurTargetObj->Position());
        Reframe(true);
    }
}

void NBSceneCamera::CameraLookat(Vector3 point) {
    // With m_Target still set, Chase would overwrite the point with that transform's position.
    m_Target = nullptr;
    m_TargetPos = Locked(point);
    Reframe(false);
}

void NBSceneCamera::CameraLookatImmediately(Vector3 point) {
    m_Target = nullptr;
    m_TargetPos = Locked(point);
    m_CurTargetPos = m_TargetPos;
    Reframe(true);
}

void NBSceneCamera::CameraLookatPos(const SceneCharacter* character, Vector3 delta) {
    if (!character || !character->GameObject()) {
        return;
    }
    if (const Transform* top = character->GetSkeleton(ESkeleton::eCapsuleTop)) {
        const Vector3 feet = character->Position();
        // Takes x and z from the feet and the height from the capsule's top, so sideways movement
        // of that bone does not shift the point.
        m_TargetPos = Locked(Vector3(feet.x, top->Position().y, feet.z) + delta);
        Reframe(false);
    }
}

void NBSceneCamera::CameraYaw(float yaw, float lag) {
    m_FixedYaw = yaw;
    // NextYaw uses one lag while snapping and the other afterwards, so both are set to make the
    // turn take the same lag in either state.
    m_smoothing.m_AngularSmoothLag = lag;
    m_smoothing.m_SnapSmoothLag = lag;
}

void NBSceneCamera::CameraYawImmediately(float yaw) {
    m_FixedYaw = yaw;
    Reframe(true);
}

void NBSceneCamera::CameraHeight(float height, float lag) {
    m_Height = height;
    m_smoothing.m_HeightSmoothLag = lag;
}

void NBSceneCamera::CameraHeightImmediately(float height) {
    m_Height = height;
    Reframe(true);
}

void NBSceneCamera::CameraDistance(float distance, float lag) {
    m_Distance = distance;
    m_smoothing.m_DistanceSmoothLag = lag;
}

void NBSceneCamera::CameraDistanceImmediately(float distance) {
    m_Distance = distance;
    Reframe(true);
}

void NBSceneCamera::CameraFixedYaw(float yaw) {
    const Smoothing defaults;
    m_FixedYaw = yaw;
    m_smoothing.m_AngularSmoothLag = defaults.m_AngularSmoothLag;
    m_smoothing.m_SnapSmoothLag = defaults.m_SnapSmoothLag;
    // The next Chase sets out from the world origin, not from the point reached so far.
    m_CurTargetPos = Vector3(0);
    m_CurCameraPos = Vector3(0);
}

void NBSceneCamera::SetFollowSpeed(float maxSpeedDistance, float minSpeedDistance, float maxSpeed, float minSpeed,
                                   int power) {
    m_MaxSpeedDistance = maxSpeedDistance;
    m_MinSpeedDistance = minSpeedDistance;
    m_MaxSpeed = maxSpeed;
    m_MinSpeed = minSpeed;
    m_Power = power;
    ComputeSpeedFactors();
}

void NBSceneCamera::ResetFollowSpeed() {
    SetFollowSpeed(m_OrigMaxSpeedDistance, m_OrigMinSpeedDistance, m_OrigMaxSpeed, m_OrigMinSpeed, m_OrigPower);
}

// Fits speed = A * distance^power + B through the two given pairs. Distances 1 and 3 with speeds 2
// and 10 and power 2 give A = 1 and B = 1, hence a speed of 5 at distance 2. Equal powers would
// divide by zero, so A becomes 0 and B the lower speed. Changing a distance, a speed or the power
// requires a new call.
void NBSceneCamera::ComputeSpeedFactors() {
    const float upper = std::pow(m_MaxSpeedDistance, static_cast<float>(m_Power));
    const float lower = std::pow(m_MinSpeedDistance, static_cast<float>(m_Power));
    m_FactorA = upper == lower ? 0 : (m_MaxSpeed - m_MinSpeed) / (upper - lower);
    m_FactorB = m_MinSpeed - m_FactorA * lower;
}

float NBSceneCamera::SpeedAt(float distance) const {
    if (distance > m_MaxSpeedDistance) {
        return m_MaxSpeed;
    }
    if (distance < m_MinSpeedDistance) {
        return m_MinSpeed;
    }
    return m_FactorA * std::pow(distance, static_cast<float>(m_Power)) + m_FactorB;
}

void NBSceneCamera::SetLockCoordinate(bool lockX, bool lockY, bool lockZ, float x, float y, float z) {
    m_LockX = lockX;
    m_LockY = lockY;
    m_LockZ = lockZ;
    m_LockXCo = x;
    m_LockYCo = y;
    m_LockZCo = z;
}

// Replaces each locked axis by its fixed coordinate: with y locked at 2, (5, 7, 9) becomes (5, 2,
// 9).
Vector3 NBSceneCamera::Locked(Vector3 point) const {
    return {m_LockX ? m_LockXCo : point.x, m_LockY ? m_LockYCo : point.y, m_LockZ ? m_LockZCo : point.z};
}

void NBSceneCamera::SetFollowEnable(bool enable) {
    // The rig's position is saved on the change from on to off; switching off twice does not
    // overwrite it.
    if (m_IsFollowEnable && !enable) {
        m_CurCameraPos = Rig().Position();
    }
    m_IsFollowEnable = enable;
}

bool NBSceneCamera::IsSameFloat(float a, float b) const {
    return std::abs(a - b) < c_FloatPrecision;
}

// Replays the steps of Chase at a constant frame rate and counts the frames. At 30 frames per
// second and a steady speed of 30, a distance of 2.5 shrinks to 1.5 and 0.5 and is covered in the
// third frame, giving 0.1 seconds. A point already reached still costs one frame.
float NBSceneCamera::GetMoveToTargetTime(Vector3 point) const {
    constexpr int UsualFrameRate = 30;
    // Hours of chasing: a step can be too small to shorten the distance at all.
    constexpr int MostFrames = 1'000'000;
    const int rate = Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : UsualFrameRate;
    const float delta = 1 / static_cast<float>(rate);
    float distance = glm::distance(point, m_CurTargetPos);
    for (int frames = 1; frames <= MostFrames; ++frames) {
        const float step = SpeedAt(distance) * delta;
        if (distance < c_FloatPrecision || step >= distance) {
            return static_cast<float>(frames) * delta;
        }
        // The negated test also catches NaN; such a chase would not end, so it is logged and
        // reported as 0.
        if (!(step > 0)) {
            break;
        }
        distance -= step;
    }
    EngineLog::Error("the camera cannot cover a distance of {0} at a speed of {1}", distance, SpeedAt(distance));
    return 0;
}

void NBSceneCamera::Reframe(bool immediate) {
    constexpr float NoLag = 0.001f;
    constexpr float NoSpeedLimit = 10000;
    // Lags this short bring the damped values practically to their goals in one pass. The saved
    // set has to come back afterwards, or later passes would jump as well.
    const Smoothing saved = std::exchange(m_smoothing, {NoLag, NoLag, NoLag, NoLag, NoSpeedLimit});
    m_Snap = true;
    Apply(immediate);
    m_smoothing = saved;
}

void NBSceneCamera::Apply(bool immediate) {
    // With following off, just an immediate pass moves the rig. After an early return m_Snap stays
    // set, so the next full pass begins with a snap.
    if (!Camera::Main() || (!m_IsFollowEnable && !immediate)) {
        return;
    }
    m_CameraTransform = Rig();
    Chase();
    SetUpPosition(immediate);
    SetUpRotation();
}

void NBSceneCamera::Chase() {
    if (m_Target) {
        m_TargetPos = Locked(m_Target->Position());
    }
    const Vector3 way = m_TargetPos - m_CurTargetPos;
    const float distance = glm::length(way);
    const float delta = Time::Delta();
    m_CameraSpeed = SpeedAt(distance);
    const float step = m_CameraSpeed * delta;
    // A step that would overshoot lands on the target, which also keeps a zero distance away from
    // Normalized. The speed is then corrected to the one really travelled: 0.5 units in a frame of
    // 0.1 seconds is 5.
    if (std::abs(step) >= distance) {
        m_CurTargetPos = m_TargetPos;
        m_CameraSpeed = delta > 0 ? distance / delta : m_CameraSpeed;
    } else if (std::isfinite(step)) {
        m_CurTargetPos += Normalized(way) * step;
    }
}

float NBSceneCamera::NextYaw(bool immediate) {
    constexpr float SnapEndAngle = 3;
    const float wanted = m_FixedYaw + (m_FollowRotate && m_Target ? m_Target->EulerAngles().y : 0);
    const float current = Rig().EulerAngles().y;
    // Read before it is cleared, so the pass that ends the snap still turns with the snap lag and
    // speed limit.
    const bool snapping = m_Snap;
    if (immediate || std::abs(Wrap(current, 360) - Wrap(m_FixedYaw, 360)) < SnapEndAngle) {
        m_Snap = false;
    }
    if (immediate) {
        return wanted;
    }
    const float lag = snapping ? m_smoothing.m_SnapSmoothLag : m_smoothing.m_AngularSmoothLag;
    const float limit = snapping ? m_smoothing.m_SnapMaxSpeed : Unlimited;
    return DampAngle(current, wanted, m_AngleVelocity, lag, Time::Delta(), limit);
}

void NBSceneCamera::SetUpPosition(bool immediate) {
    const Vector3 center = m_CurTargetPos + m_CenterOffset;
    const float yaw = NextYaw(immediate) * DegreesToRadians;
    float height = center.y + m_Height;
    if (immediate) {
        m_CurDistance = m_Distance;
    } else {
        const float delta = Time::Delta();
        height = Damp(Rig().Position().y, height, m_HeightVelocity, m_smoothing.m_HeightSmoothLag, delta);
        m_CurDistance = Damp(m_CurDistance, m_Distance, m_DistanceVelocity, m_smoothing.m_DistanceSmoothLag, delta);
    }
    // The rig stands opposite to where the yaw points: at yaw 90 and distance 10 it is 10 below
    // the centre in x and level with it in z.
    Rig().SetPosition({center.x - std::sin(yaw) * m_CurDistance, height, center.z - std::cos(yaw) * m_CurDistance});
}

void NBSceneCamera::SetUpRotation() {
    Transform& rig = Rig();
    const Vector3 center = m_CurTargetPos + m_CenterOffset;
    const Vector3 toCenter = center - rig.Position();
    // Yaw comes from the flat direction to the centre, pitch from the height difference over
    // m_CurDistance. A centre 5 lower at distance 5 makes the rig look down by 45 degrees.
    rig.SetRotation(Facing({toCenter.x, 0, toCenter.z}) * Facing({0, toCenter.y, m_CurDistance}));
    if (!main) {
        return;
    }

    // Tilts up if the centre would show above the upper ray.
    const Ray middle = main->ViewportRay({0.5f, 0.5f});
    const Ray upper = main->ViewportRay({0.5f, m_ClampHeadPositionScreenSpace});
    const float middleY = middle.origin.y + middle.direction.y * m_CurDistance;
    const float upperY = upper.origin.y + upper.direction.y * m_CurDistance;
    const float between = AngleBetween(middle.direction, upper.direction);
    // Estimates the centre's angle above the middle ray in proportion to heights at m_CurDistance.
    // If the upper ray is 10 degrees and 2 units above the middle and the centre is 3 units above
    // it, extra is 15 and the rig tilts by -5.
    const float extra = middleY == upperY ? Unlimited : (middleY - center.y) * between / (middleY - upperY);
    if (std::isfinite(extra) && extra >= between) {
        rig.SetRotation(rig.Rotation() * AroundAxis(Axis::Right, between - extra));
    }
}

} // namespace Nimbus
