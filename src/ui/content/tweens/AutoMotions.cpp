/*
 * Both components here move their entity's transform by a fixed step per frame, with no frame time
 * in the sum, so the pace follows the frame rate. One adds to the local Euler angles, the other
 * runs an even scale between two ends and turns round at each. Enabling checks whether there is
 * anything to do and clears the running flag if not.
 */
#include "ui/content/tweens/AutoMotions.h"

#include "platform/core/Fields.h"
#include "platform/core/Transform.h"

#include <utility>

namespace Nimbus {

void AutoRotate::Describe(Fields& fields) {
    fields.Add("rotationSpeed", &AutoRotate::rotationSpeed);
    fields.Add("isRotate", &AutoRotate::isRotate);
}

void AutoRotate::OnEnabled() {
    // The flag stays cleared: a speed set later turns nothing until `isRotate` is set again as
    // well.
    if (rotationSpeed == Vector3(0)) {
        isRotate = false;
    }
}

void AutoRotate::OnFrame() {
    if (isRotate) {
        Transform& transform = GetTransform();
        transform.SetLocalEulerAngles(transform.LocalEulerAngles() + rotationSpeed);
    }
}

void AutoScale::Describe(Fields& fields) {
    fields.Add("isScale", &AutoScale::isScale);
    fields.Add("firstScale", &AutoScale::firstScale);
    fields.Add("endScale", &AutoScale::endScale);
    fields.Add("scaleSpeed", &AutoScale::scaleSpeed);
}

void AutoScale::OnEnabled() {
    Begin();
}

void AutoScale::Begin() {
    if (firstScale == endScale) {
        isScale = false;
        return;
    }
    // Working copies, because `OnFrame` swaps them at each turn while the configured pair must
    // stay as it is.
    first = firstScale;
    end = endScale;
    // Towards `endScale` first, whichever way that is.
    speed = endScale > firstScale ? scaleSpeed : -scaleSpeed;
    GetTransform().SetLocalScale(Vector3(first));
}

void AutoScale::OnFrame() {
    if (!isScale) {
        return;
    }
    Transform& transform = GetTransform();
    const Vector3 scale = transform.LocalScale() + Vector3(speed);
    transform.SetLocalScale(scale);
    // The test follows the sign of the step, and the scale is not clamped: from 1 to 1.25 by 0.1
    // it turns at about 1.3.
    const bool reached = speed > 0 ? scale.x >= end : scale.x <= end;
    if (reached) {
        std::swap(first, end);
        // Each leg takes the step as it now stands, so a changed `scaleSpeed` applies from the next turn.
        speed = speed > 0 ? -scaleSpeed : scaleSpeed;
    }
}

void AutoScale::SetState(bool on, float commonScale) {
    if (on) {
        // Goes on from the present scale and leg, as `Begin` is not called here.
        isScale = firstScale != endScale;
        return;
    }
    GetTransform().SetLocalScale(Vector3(commonScale));
    isScale = false;
}

void AutoScale::SetValue(float firstValue, float endValue, float speedValue) {
    firstScale = firstValue;
    endScale = endValue;
    scaleSpeed = speedValue;
    Begin();
}

} // namespace Nimbus
