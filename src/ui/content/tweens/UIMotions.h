#pragma once

#include "base/Delegate.h"
#include "base/Vector.h"
#include "platform/core/Component.h"
#include "platform/tween/Ease.h"

namespace Nimbus {

class WidgetGroup;

/// Slides a UI object in from an offset when it is enabled and out again when it is disabled, fading its group.
class NBUIMoveAnimation final : public Component {
public:
    static void Describe(Fields& fields);

    void MoveIn(Action callback);
    void MoveOut(Action callback);
    /// The group's alpha jumps to `start` and then runs to `end`.
    void OnAlpha(float start, float end);

    Vector3 startPos{0};
    Vector3 offsetPos{0};
    float moveSeconds = 0.1f;
    Ref<WidgetGroup> canvas;
    bool isAuto = true;
    float delay = 0;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    static Routine SlideIn(Ref<NBUIMoveAnimation> self, Action callback);
};

/// Pops a UI object in with alpha, scale and a turn when it is enabled, and out again when it is disabled.
class NBUIRotateScale final : public Component {
public:
    static constexpr float SmallScale = 0.3f;
    static constexpr float PunchSeconds = 0.1f;

    static void Describe(Fields& fields);

    void Show(Action callback);
    void Hide(Action callback);
    void Reset();
    void OnAlpha(float start, float end);
    void OnScale(float start, float end);
    /// The callback comes once the turn and its punch are over, or, without a turn, once the rest is.
    void OnRotate(Vector3 start, Vector3 end, Action callback);
    void OnPunch();

    Ease ease = Ease::OutSine;
    /// Kept for layouts; the turn reads `rotateStart` and `rotateEnd`.
    float rotateAngle = 180;
    Ref<WidgetGroup> canvas;
    float duration = 1;
    bool isRotate = true;
    bool isScale = true;
    bool isAlpha = true;
    bool isPunch = false;
    float endScale = 1;
    Vector3 rotateStart{0, 0, 180};
    Vector3 rotateEnd{0};
    bool isAuto = true;
    Vector3 punchScale{1.1f};
    float delay = 0;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void TakePointer() const;

    static Routine ShowSteps(Ref<NBUIRotateScale> self, Action callback);
};

} // namespace Nimbus
