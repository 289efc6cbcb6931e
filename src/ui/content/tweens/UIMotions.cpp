/*
 * Two animations for showing and hiding UI objects, started by enabling and disabling while
 * `isAuto` is set. Showing runs as a routine because it may wait for `delay`, while hiding begins
 * at once. Tweens of zero length set the starting pose and longer ones run from there. The
 * caller's callback hangs on the move or the turn, not on the fade.
 */
#include "ui/content/tweens/UIMotions.h"

#include "platform/core/Entity.h"
#include "platform/core/Fields.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Widget.h"

namespace Nimbus {

namespace {

/// Jumps there at the tweens' next update.
void PlaceAt(Transform& transform, Vector3 position) {
    Tweens::Move(transform, position, 0, Space::Local);
}

void FadeGroup(WidgetGroup& group, float start, float end, float seconds) {
    // Written directly, so that the tween, which reads its start through the getter, runs from
    // this value.
    group.alpha = start;
    const Ref<WidgetGroup> target = group;
    Tweens::To<float>([target] { return target->alpha; }, [target](float alpha) { target->alpha = alpha; }, end,
                      seconds)
        ->SetTarget(target);
}

} // namespace

void NBUIMoveAnimation::Describe(Fields& fields) {
    fields.Add("startPos", &NBUIMoveAnimation::startPos);
    fields.Add("offsetPos", &NBUIMoveAnimation::offsetPos);
    fields.Add("moveSeconds", &NBUIMoveAnimation::moveSeconds);
    fields.Add("canvas", &NBUIMoveAnimation::canvas);
    fields.Add("isAuto", &NBUIMoveAnimation::isAuto);
    fields.Add("delay", &NBUIMoveAnimation::delay);
}

void NBUIMoveAnimation::OnCreated() {
    // A group set in the layout is kept; otherwise one is added, so that the fade and `takesHits`
    // have something to act on.
    if (!canvas) {
        canvas = GetEntity().AddComponent<WidgetGroup>();
    }
}

void NBUIMoveAnimation::OnEnabled() {
    if (isAuto) {
        MoveIn(nullptr);
    }
}

void NBUIMoveAnimation::OnDisabled() {
    if (isAuto) {
        MoveOut(nullptr);
    }
}

void NBUIMoveAnimation::MoveIn(Action callback) {
    // Moved out before the routine starts, so that the object spends its delay at the offset and
    // not in its final place.
    PlaceAt(GetTransform(), startPos + offsetPos);
    StartRoutine(SlideIn(this, std::move(callback)));
}

Routine NBUIMoveAnimation::SlideIn(Ref<NBUIMoveAnimation> self, Action callback) {
    if (self->delay > 0) {
        co_await Seconds(self->delay);
    }
    if (self->canvas) {
        self->OnAlpha(0, 1);
        // Set as the fade begins, so the object can already be hit while it slides in.
        self->canvas->takesHits = true;
    }
    Tweens::Move(self->GetTransform(), self->startPos, self->moveSeconds, Space::Local)->OnComplete(callback);
}

void NBUIMoveAnimation::MoveOut(Action callback) {
    const Ref<NBUIMoveAnimation> self = this;
    // The way out begins at `startPos` wherever the object is now. With a start x of 0 and an
    // offset x of 200 it jumps to 0, and when that move completes it slides to 200.
    Tweens::Move(GetTransform(), startPos, 0, Space::Local)->OnComplete([self, callback] {
        // The component may be gone when the first move completes; then neither the slide nor the
        // callback follows.
        if (!self) {
            return;
        }
        if (self->canvas) {
            self->OnAlpha(1, 0);
            self->canvas->takesHits = false;
        }
        Tweens::Move(self->GetTransform(), self->startPos + self->offsetPos, self->moveSeconds, Space::Local)
            ->SetEase(Ease::OutQuint)
            .OnComplete(callback);
    });
}

void NBUIMoveAnimation::OnAlpha(float start, float end) {
    if (canvas) {
        // The fade lasts as long as the slide, so both end together.
        FadeGroup(*canvas, start, end, moveSeconds);
    }
}

void NBUIRotateScale::Describe(Fields& fields) {
    fields.Add("ease", &NBUIRotateScale::ease);
    fields.Add("rotateAngle", &NBUIRotateScale::rotateAngle);
    fields.Add("canvas", &NBUIRotateScale::canvas);
    fields.Add("duration", &NBUIRotateScale::duration);
    fields.Add("isRotate", &NBUIRotateScale::isRotate);
    fields.Add("isScale", &NBUIRotateScale::isScale);
    fields.Add("isAlpha", &NBUIRotateScale::isAlpha);
    fields.Add("isPunch", &NBUIRotateScale::isPunch);
    fields.Add("endScale", &NBUIRotateScale::endScale);
    fields.Add("rotateStart", &NBUIRotateScale::rotateStart);
    fields.Add("rotateEnd", &NBUIRotateScale::rotateEnd);
    fields.Add("isAuto", &NBUIRotateScale::isAuto);
    fields.Add("punchScale", &NBUIRotateScale::punchScale);
    fields.Add("delay", &NBUIRotateScale::delay);
}

void NBUIRotateScale::OnEnabled() {
    if (isAuto) {
        Show(nullptr);
    }
}

void NBUIRotateScale::OnDisabled() {
    if (isAuto) {
        Hide(nullptr);
    }
}

void NBUIRotateScale::TakePointer() const {
    if (canvas) {
        canvas->takesHits = true;
    }
}

void NBUIRotateScale::Show(Action callback) {
    StartRoutine(ShowSteps(this, std::move(callback)));
    // Hits are taken from the call on, during the delay too, and `ShowSteps` sets this again at
    // its end.
    TakePointer();
}

Routine NBUIRotateScale::ShowSteps(Ref<NBUIRotateScale> self, Action callback) {
    // Before the wait, so that the object spends its delay in the small, transparent, turned pose.
    // Without it the finished object would show first and then jump back.
    self->Reset();
    if (self->delay > 0) {
        co_await Seconds(self->delay);
    }
    self->OnAlpha(0, 1);
    self->OnScale(SmallScale, self->endScale);
    // The turn carries the callback, and `OnRotate` sees to it even when `isRotate` is off.
    self->OnRotate(self->rotateStart, self->rotateEnd, std::move(callback));
    self->TakePointer();
}

void NBUIRotateScale::Hide(Action callback) {
    // The same three parts as in `ShowSteps` with their ends exchanged, but with neither a delay
    // nor a `Reset`.
    OnAlpha(1, 0);
    OnScale(endScale, SmallScale);
    OnRotate(rotateEnd, rotateStart, std::move(callback));
}

void NBUIRotateScale::Reset() {
    // Parts that are switched off are left as they are, so their values can be set from elsewhere.
    if (isAlpha && canvas) {
        canvas->alpha = 0;
    }
    if (isScale) {
        Tweens::Scale(GetTransform(), Vector3(SmallScale), 0);
    }
    if (isRotate) {
        Tweens::Rotate(GetTransform(), rotateStart, 0, RotateMode::Shortest, Space::Local);
    }
}

void NBUIRotateScale::OnAlpha(float start, float end) {
    if (isAlpha && canvas) {
        FadeGroup(*canvas, start, end, duration);
    }
}

void NBUIRotateScale::OnScale(float start, float end) {
    if (!isScale) {
        return;
    }
    Transform& transform = GetTransform();
    Tweens::Scale(transform, Vector3(start), 0);
    // The collider stays out of the way while the object is small.
    const Ref<CharacterController> controller = GetEntity().GetComponentInChildren<CharacterController>();
    if (controller) {
        controller->SetEnabled(false);
    }
    Tweens::Scale(transform, Vector3(end), duration)->SetEase(ease).OnComplete([controller] {
        // The collider may be destroyed while the tween runs, so the reference is tested again
        // here.
        if (controller) {
            controller->SetEnabled(true);
        }
    });
}

void NBUIRotateScale::OnRotate(Vector3 start, Vector3 end, Action callback) {
    if (!isRotate) {
        // Called back once the rest of the animation is over.
        const bool animating = isScale || (isAlpha && canvas);
        // With a `duration` of 1 and only the scale on, the callback comes after 1 second. With
        // everything off the interval is 0, and the callback still goes through the sequence
        // instead of being called from here.
        Sequence::Create()->AppendInterval(animating ? duration : 0).OnComplete(std::move(callback));
        return;
    }
    Transform& transform = GetTransform();
    Tweens::Rotate(transform, start, 0, RotateMode::Shortest, Space::Local);
    const Ref<NBUIRotateScale> self = this;
    // Uses the same duration and ease as `OnScale`, so turn and scale keep step.
    Tweens::Rotate(transform, end, duration, RotateMode::Shortest, Space::Local)
        ->SetEase(ease)
        .OnComplete([self, callback] {
            if (self) {
                self->OnPunch();
            }
            callback();
        });
}

void NBUIRotateScale::OnPunch() {
    if (!isPunch) {
        return;
    }
    Transform& transform = GetTransform();
    // Out and back one after the other, 0.1 seconds each. With the default values the scale goes
    // from 1 to 1.1 and returns to 1, the size given by `endScale`.
    Sequence::Create()
        ->Append(Tweens::Scale(transform, punchScale, PunchSeconds))
        .Append(Tweens::Scale(transform, Vector3(endScale), PunchSeconds));
}

} // namespace Nimbus
