/*
 * Turns pointer drags into direction reports for a handler. Pointer down stores the camera and
 * arms the drag, OnDrag places the stick within its circle, and OnLateFrame reports the direction
 * each frame while the drag lasts and lets the background follow. Stop and OnDisabled end the drag
 * and send the finishing report, which Stop puts off until the stick is back if the return is
 * animated. Without a stick object, the last pointer point stands in for its position.
 */
#include "ui/framework/controls/NBControlView.h"

#include "platform/core/Fields.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"

#include <cmath>

namespace Nimbus {

namespace {

constexpr float QuarterTurn = 90;
/// Below this a resting background counts as on the stick.
constexpr float RestDistance = 0.01f;

Vector2 Planar(Vector3 point) {
    return {point.x, point.y};
}

} // namespace

void NBControlView::Describe(Fields& fields) {
    fields.Add("joyStick", &NBControlView::joyStick);
    fields.Add("joyBg", &NBControlView::joyBg);
    fields.Add("rotateBg", &NBControlView::rotateBg);
    fields.Add("centerPoint", &NBControlView::centerPoint);
    fields.Add("radius", &NBControlView::radius);
    fields.Add("radiusBg", &NBControlView::radiusBg);
    fields.Add("flowDis", &NBControlView::flowDis);
    fields.Add("BG_FLOW_SPEED", &NBControlView::BG_FLOW_SPEED);
    fields.Add("MOVE_TIME", &NBControlView::MOVE_TIME);
    fields.Add("relocateWithAnimation", &NBControlView::relocateWithAnimation);
}

// The point is in the same local space as centerPoint, so the two can be subtracted.
Vector2 NBControlView::StickPoint() const {
    return joyStick ? Planar(joyStick->GetTransform().LocalPosition()) : _lastPoint;
}

void NBControlView::Report(bool isFinish) {
    if (!onControlHandler) {
        return;
    }
    const Vector2 direction = StickPoint() - centerPoint;
    const float length = glm::length(direction);
    // Only the direction is reported, not how far the stick is pushed: a stick at (90, 120) from
    // the centre has length 150 and gives (0.6, 0.8). On the centre the result is (0, 0), which
    // avoids dividing by zero.
    const Vector2 normal = length > 0 ? direction / length : Vector2(0);
    onControlHandler(normal.x, normal.y, isFinish);
}

// Gives no point while there is no camera, which a pointer down supplies; the callers then leave
// the stick where it is.
std::optional<Vector2> NBControlView::ToLocal(Vector2 screenPoint) const {
    const Camera* camera = _dragCamera.Get();
    if (!camera) {
        return std::nullopt;
    }
    return GetRect().ScreenToLocal(screenPoint, *camera);
}

void NBControlView::OnPointerDown(const PointerEvent& event) {
    // A return still running would pull the stick back to the centre against the new drag.
    if (m_return) {
        m_return->Kill(true);
        m_return = nullptr;
    }
    _dragCamera = event.hit.camera;
    const std::optional<Vector2> local = ToLocal(event.position);
    if (joyStick) {
        const Entity* hit = event.hit.entity.Get();
        // With a stick, the press itself is reported only if it landed on the stick or something
        // inside it. The drag is armed below in either case, so a press beside the stick can still
        // steer.
        if (hit && hit->IsWithin(*joyStick)) {
            Report(false);
        }
    } else if (local) {
        _lastPoint = *local;
        Report(false);
    }
    _isDragStart = true;
}

void NBControlView::OnDrag(const PointerEvent& event) {
    if (!_isDragStart) {
        return;
    }
    const std::optional<Vector2> local = ToLocal(event.position);
    if (!local) {
        return;
    }
    // The unclamped point is kept because the background compares the pointer's real distance with
    // its own radius.
    _dragPoint = *local;
    const Vector2 offset = _dragPoint - centerPoint;
    const float distance = glm::length(offset);
    const auto reach = static_cast<float>(radius);
    // Outside the circle the point is pulled back onto its edge: with the centre at (0, 0) and a
    // radius of 150, a pointer at (300, 400) is 500 away and gives (90, 120). The zero test keeps
    // the division valid for a radius of 0.
    const Vector2 clamped = distance < reach || distance == 0 ? _dragPoint : centerPoint + offset / distance * reach;
    if (joyStick) {
        Transform& stick = joyStick->GetTransform();
        stick.SetLocalPosition({clamped, stick.LocalPosition().z});
    } else {
        _lastPoint = clamped;
    }
    TurnArrow();
    // From here on OnLateFrame reports each frame, so a pointer held still goes on steering
    // without new drag events.
    _isDraging = true;
}

void NBControlView::TurnArrow() {
    if (!rotateBg || !joyStick) {
        return;
    }
    rotateBg->SetActive(true);
    const Vector2 toCentre = centerPoint - StickPoint();
    // Right on the centre there is no direction; the arrow keeps the last one.
    if (toCentre.x != 0 || toCentre.y != 0) {
        // The arc tangent covers only half a turn, so the side picks the other half. The result is
        // 0 with the stick straight up, -90 to the right, 90 to the left and 180 straight down. A
        // zero x divides to infinity, which the arc tangent turns into a quarter turn.
        const float side = toCentre.x >= 0 ? QuarterTurn : -QuarterTurn;
        m_arrowAngle = side + std::atan(toCentre.y / toCentre.x) * RadiansToDegrees;
    }
    rotateBg->GetTransform().SetLocalEulerAngles({0, 0, m_arrowAngle});
}

void NBControlView::OnPointerUp(const PointerEvent&) {
    Stop();
}

void NBControlView::Stop() {
    _isDragStart = false;
    _isDraging = false;
    if (!joyStick) {
        Report(true);
    } else if (!relocateWithAnimation) {
        // The report has to come before the stick is moved, or the final direction would be (0,
        // 0).
        Report(true);
        Transform& stick = joyStick->GetTransform();
        stick.SetLocalPosition({centerPoint, stick.LocalPosition().z});
    } else {
        Transform& stick = joyStick->GetTransform();
        m_return = Tweens::Move(stick, {centerPoint, stick.LocalPosition().z}, MOVE_TIME, Space::Local);
        m_return->SetTarget(Ref<Object>(this));
        // While the stick slides back, the handler still hears its direction with isFinish false;
        // the finishing report waits for the end of the move.
        m_return->OnUpdate([this] { Report(false); });
        m_return->OnComplete([this] { Report(true); });
    }
    if (rotateBg) {
        rotateBg->SetActive(false);
    }
}

void NBControlView::OnDisabled() {
    // No release reaches a disabled control, and a stale drag would go on steering once it is shown again.
    if (_isDragStart || _isDraging) {
        _isDragStart = false;
        _isDraging = false;
        if (m_return) {
            m_return->Kill();
            m_return = nullptr;
        }
        if (joyStick) {
            Transform& stick = joyStick->GetTransform();
            stick.SetLocalPosition({centerPoint, stick.LocalPosition().z});
        }
        if (rotateBg) {
            rotateBg->SetActive(false);
        }
        // The stick is already back on the centre, so the handler gets (0, 0) here; without a
        // stick it gets the last direction.
        Report(true);
    }
    Widget::OnDisabled();
}

void NBControlView::OnLateFrame() {
    if (_isDraging) {
        Report(false);
    }
    FollowWithBackground();
}

void NBControlView::FollowWithBackground() {
    if (!joyBg) {
        return;
    }
    Transform& background = joyBg->GetTransform();
    // The share of the remaining gap covered in this frame: 0.02 seconds at a speed of 8 gives
    // 0.16, so the background slows down as it gets near.
    const float step = Time::Delta() * BG_FLOW_SPEED;
    // World positions are used, so the stick and the background need not share a parent. The
    // background keeps its own depth, and gaps shorter than `least` are left alone.
    const auto chaseStick = [&](float least) {
        if (!joyStick) {
            return;
        }
        const Vector3 stick = joyStick->GetTransform().Position();
        const Vector3 position = background.Position();
        const Vector2 gap = Planar(stick) - Planar(position);
        if (glm::length(gap) >= least) {
            background.SetPosition(position + Vector3(gap * step, 0));
        }
    };
    if (!_isDraging) {
        // At rest the small limit lets the background settle almost exactly on the stick; during a
        // drag it trails by up to flowDis.
        chaseStick(RestDistance);
        return;
    }
    const Vector2 offset = _dragPoint - centerPoint;
    const float distance = glm::length(offset);
    if (distance >= static_cast<float>(radiusBg) && distance > 0) {
        // Beyond radiusBg the background heads for a point on that circle in the pointer's
        // direction, not for the stick: with the centre at (0, 0) and a radius of 140, a pointer
        // at (300, 400) gives (84, 112).
        const Vector2 target = centerPoint + offset / distance * static_cast<float>(radiusBg);
        const Vector3 local = background.LocalPosition();
        const Vector2 gap = target - Planar(local);
        if (glm::length(gap) >= flowDis) {
            background.SetLocalPosition(local + Vector3(gap * step, 0));
        }
    } else {
        chaseStick(flowDis);
    }
}

} // namespace Nimbus
