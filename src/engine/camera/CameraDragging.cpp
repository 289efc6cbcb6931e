/*
 * Moves the camera rig over the ground by screen drags and keeps the ground it sees inside the
 * scene's borders. MeasureVisibleArea works out how far the view reaches from the rig, and the
 * clamp, the border test and the centre add the rig's position to that. A drag feeds its steps to
 * PlayWithSceneDrag and ends with StopSceneDrag, which pulls the view back or lets it glide on.
 * Border vectors hold far z, near z, right x and left x, in that order.
 */
#include "engine/camera/NBSceneCamera.h"
#include "platform/core/Device.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"

#include <algorithm>

namespace Nimbus {
namespace {

/// A ray flatter than this never meets the ground.
constexpr float LeastSlope = 1e-6f;

struct Span {
    float low;
    float high;
};

/// Along one axis. A view that does not fit does not move; one that fits can only overstep one end. A negative
/// allowance can cross the two limits: then the one tested last wins, the near one in depth and the right one across.
float ClampAlong(float offset, Span seen, Span allowed, float allowance, bool lowTestedLast) {
    if (seen.high - seen.low >= allowed.high - allowed.low) {
        return 0;
    }
    // Both limits are offsets, not positions. Seeing 2 to 6 of an allowed 0 to 10 with an
    // allowance of 1 gives -3 and 5, so an offset of 7 becomes 5.
    const float least = allowed.low - allowance - seen.low;
    const float most = allowed.high + allowance - seen.high;
    return lowTestedLast ? std::max(std::min(offset, most), least) : std::min(std::max(offset, least), most);
}

} // namespace

void NBSceneCamera::InitDragSceneBorders(Vector4 sceneDragBorders) {
    m_sceneDragBorders = sceneDragBorders;
    MeasureVisibleArea();
}

void NBSceneCamera::MeasureVisibleArea() {
    const Transform& rig = Rig();
    const float pitch = rig.EulerAngles().x * DegreesToRadians;
    const float slope = std::sin(pitch);
    const float height = rig.Position().y;
    // A level view would divide by zero below, so the borders measured earlier stay in force.
    if (std::abs(slope) < LeastSlope) {
        return;
    }
    if (main->orthographic) {
        // Parallel rays: the view's size does not depend on the height, but its depth is stretched
        // by the slope. At height 10, pitch 30 and size 5, the middle meets the ground 17.3 ahead
        // and the view extends 10 either way.
        const float ahead = height / std::tan(pitch);
        m_viewPortWidth = main->orthographicSize * main->Aspect();
        m_viewPortHeight = main->orthographicSize / slope;
        m_sceneCameraBorders = {ahead + m_viewPortHeight, ahead - m_viewPortHeight, m_viewPortWidth, -m_viewPortWidth};
        return;
    }

    // Distance along the view axis to the ground at y 0: height 10 at pitch 30 gives 20. The two
    // viewport sizes are half extents at that distance.
    const float reach = height / slope;
    m_viewPortHeight = reach * std::tan(main->fieldOfView / 2 * DegreesToRadians);
    m_viewPortWidth = main->Aspect() * m_viewPortHeight;
    const auto corner = [&](float right, float up) {
        return Normalized(rig.DirectionToWorld({right * m_viewPortWidth, up * m_viewPortHeight, reach}));
    };
    const Vector3 topLeft = corner(-1, 1);
    const Vector3 topRight = corner(1, 1);
    const Vector3 bottomLeft = corner(-1, -1);
    for (const Vector3& direction : {topLeft, topRight, bottomLeft}) {
        if (!(std::abs(direction.y) >= LeastSlope)) {
            return;
        }
    }
    // A ray from the rig reaches the ground after -height / direction.y, so these ratios times
    // -height are ground offsets from the rig.
    m_sceneCameraBorders = -height * Vector4(topLeft.z / topLeft.y, bottomLeft.z / bottomLeft.y,
                                             topRight.x / topRight.y, topLeft.x / topLeft.y);
}

void NBSceneCamera::PlayWithSceneDrag(float x, float y) {
    Transform& rig = Rig();
    KillTweensOf(rig, true);
    const ScreenInfo screen = Device::Screen();
    Vector3 offset = AroundAxis(Axis::Up, rig.LocalEulerAngles().y) * Vector3(-x, 0, -y);
    // Pixels become ground units, with the full screen spanning twice the half width. At yaw 0, a
    // half width of 5 and a screen 1000 pixels wide, a drag of 100 gives -1.
    offset.x *= 2 * m_viewPortWidth / static_cast<float>(std::max(screen.width, 1));
    offset.z *= 2 * m_viewPortHeight / static_cast<float>(std::max(screen.height, 1));

    // Keeps just the newest steps for Glide. The test for an empty list protects the erase when
    // m_sceneDragCount is 0 or less.
    if (!m_sceneDragIncrement.empty() && std::ssize(m_sceneDragIncrement) >= m_sceneDragCount) {
        m_sceneDragIncrement.erase(m_sceneDragIncrement.begin());
    }
    m_sceneDragIncrement.push_back({Clock::LocalNow(), offset});
    rig.SetPosition(rig.Position() + ClampDrag(offset, m_sceneDragOut));
}

Vector3 NBSceneCamera::ClampDrag(Vector3 offset, float allowance) const {
    const Vector4& allowed = m_sceneDragBorders;
    // Borders of -1 in all four places switch the limits off.
    if (allowed == Vector4(-1)) {
        return offset;
    }
    const Vector3 at = Rig().Position();
    const Vector4 seen = m_sceneCameraBorders + Vector4(at.z, at.z, at.x, at.x);
    offset.z = ClampAlong(offset.z, {seen.y, seen.x}, {allowed.y, allowed.x}, allowance, true);
    offset.x = ClampAlong(offset.x, {seen.w, seen.z}, {allowed.w, allowed.z}, allowance, false);
    return offset;
}

bool NBSceneCamera::IsOutOfBorders() const {
    const Vector3 at = Rig().Position();
    const Vector4 seen = m_sceneCameraBorders + Vector4(at.z, at.z, at.x, at.x);
    const Vector4& allowed = m_sceneDragBorders;
    return seen.x > allowed.x || seen.y < allowed.y || seen.z > allowed.z || seen.w < allowed.w;
}

void NBSceneCamera::DragBack() {
    if (IsOutOfBorders()) {
        // Clamping a zero offset without allowance yields the shortest way back: seeing -2 to 2 of
        // an allowed 0 to 10 gives 2.
        Rig().SetPosition(Rig().Position() + ClampDrag(Vector3(0), 0));
    }
}

void NBSceneCamera::StopSceneDrag() {
    KillTweensOf(Rig(), true);
    const auto increments = std::exchange(m_sceneDragIncrement, {});
    if (IsOutOfBorders()) {
        DragBack();
    } else if (!increments.empty()) {
        Glide(increments);
    }
}

void NBSceneCamera::Glide(const std::vector<SceneDragIncrement>& increments) {
    constexpr float OneEventSeconds = 0.033f;
    float length = 0;
    for (const SceneDragIncrement& increment : increments) {
        length += glm::length(increment.m_pos);
    }
    // A single step spans no time, so it counts as lasting OneEventSeconds; a length of 1 then
    // means about 30 units per second.
    const float seconds = std::chrono::duration<float>(increments.back().m_time - increments.front().m_time).count();
    const float speed = length / (seconds > 0 ? seconds : OneEventSeconds);
    if (!std::isfinite(speed) || speed < static_cast<float>(m_sceneDragSmothDis)) {
        return;
    }
    // The root tames fast flicks: four times the speed glides twice as far. The glide may end
    // inside the m_sceneDragOut allowance, and DragBack then removes the overrun.
    const Vector3 offset = Normalized(increments.back().m_pos) * m_sceneDragSmothScale * std::sqrt(speed);
    Tweens::Move(Rig(), Rig().Position() + ClampDrag(offset, m_sceneDragOut), m_sceneDragSmothTime)
        ->OnComplete({this, &NBSceneCamera::DragBack});
}

Vector3 NBSceneCamera::GetDragCenter() const {
    const Vector3 at = Rig().Position();
    const Vector4& seen = m_sceneCameraBorders;
    return {at.x + (seen.w + seen.z) / 2, 0, at.z + (seen.x + seen.y) / 2};
}

Vector3 NBSceneCamera::ViewToHeight(float height) const {
    const Transform& rig = Rig();
    const float slope = std::sin(rig.EulerAngles().x * DegreesToRadians);
    return std::abs(slope) < LeastSlope ? Vector3(0) : rig.Forward() * ((rig.Position().y - height) / slope);
}

Vector3 NBSceneCamera::GetDragCenterByHeight(float height) {
    if (m_IsFollowEnable) {
        return m_CurTargetPos;
    }
    // The first height asked for fills the cache, and until curFrameCenter is reset other heights
    // get that same point.
    if (!curFrameCenter) {
        curFrameCenter = Rig().Position() + ViewToHeight(height);
    }
    return *curFrameCenter;
}

// Gives the place where the rig, at its present height and angle, would have the centre in the
// middle of its view.
Vector3 NBSceneCamera::GetDragPosByCenter(Vector3 center) const {
    const Vector3 position = center - ViewToHeight(center.y);
    return {position.x, Rig().Position().y, position.z};
}

} // namespace Nimbus
