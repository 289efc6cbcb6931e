/*
 * Turns flat function calls into calls on the platform's tweens. The creating functions choose the
 * space, the start value or the setter and hand back the tween made by Tweens; the caller then
 * passes that handle to the controlling functions, which go through Control. Nothing is stored
 * here, so a caller without the handle can still stop an animation by its transform.
 */
#include "framework/util/engine/TweenHelper.h"

namespace Nimbus::TweenHelper {

namespace {

Space SpaceOf(bool local) {
    return local ? Space::Local : Space::World;
}

// Calls one method on the tween, if there is one, and gives the same pointer back so that calls
// can be chained. This is the one null check for the controlling functions that take a tween; a
// new one should go through here too.
template <class Method, class... Args>
TweenPtr Control(TweenPtr tween, Method method, Args... arguments) {
    if (tween) {
        (*tween.*method)(std::move(arguments)...);
    }
    return tween;
}

} // namespace

TweenPtr ToColor(Color colorTarget, Color endColor, float duration) {
    // The empty setter selects the overload that takes a delegate. The colours are worked out and
    // dropped, while a delay or a completion callback set on the tween still counts.
    return ToColor([](Color) {}, colorTarget, endColor, duration);
}

TweenPtr ToPosition(Vector3 positionTarget, Vector3 endPosition, float duration) {
    return Tweens::FromTo<Vector3>(positionTarget, endPosition, duration, [](Vector3) {});
}

TweenPtr ToColor(Delegate<void(Color)> setFun, Color startColor, Color endColor, float duration) {
    return Tweens::FromTo(startColor, endColor, duration, std::move(setFun));
}

TweenPtr To(Delegate<void(float)> setFun, float startvaule, float endvaule, float duration) {
    return Tweens::FromTo(startvaule, endvaule, duration, std::move(setFun));
}

TweenPtr DOMove(Transform& transform, Vector3 endValue, float duration, bool bLocalMove) {
    return DOMoveSnap(transform, endValue, duration, bLocalMove, false);
}

TweenPtr DOMoveSnap(Transform& transform, Vector3 endValue, float duration, bool bLocalMove, bool snapping) {
    return Tweens::Move(transform, endValue, duration, SpaceOf(bLocalMove), snapping);
}

TweenPtr DORotate(Transform& transform, Vector3 rotate, float duration, RotateMode mode, bool bLocalRotate) {
    return Tweens::Rotate(transform, rotate, duration, mode, SpaceOf(bLocalRotate));
}

TweenPtr DOScale(Transform& transform, float scale, float duration) {
    // One number serves all three axes: 2 ends at (2, 2, 2), whatever proportions the transform
    // had before.
    return Tweens::Scale(transform, Vector3(scale), duration);
}

TweenPtr DOJump(Transform& transform, Vector3 endValue, float jumpPower, int numJumps, float duration, bool snapping) {
    return Tweens::Jump(transform, endValue, jumpPower, numJumps, duration, Space::World, snapping);
}

TweenPtr DOLocalJump(Transform& transform, Vector3 endValue, float jumpPower, int numJumps, float duration,
                     bool snapping) {
    return Tweens::Jump(transform, endValue, jumpPower, numJumps, duration, Space::Local, snapping);
}

TweenPtr ShakePos(Transform& transform, float time, float strength, int vibrato, float randomness, bool snapping) {
    // The explicit Vector3 leads to the overload below; passing the plain float on would call this
    // function again.
    return ShakePos(transform, time, Vector3(strength), vibrato, randomness, snapping);
}

TweenPtr ShakePos(Transform& transform, float time, Vector3 strength, int vibrato, float randomness, bool snapping) {
    return Tweens::Shake(transform, time, strength, vibrato, randomness, snapping);
}

void SetUpdate(const TweenPtr& tweener, bool bIgnoreTimeScale) {
    Control(tweener, &Tween::SetUnscaled, bIgnoreTimeScale);
}

void SetLoops(const TweenPtr& tweener, int loops, LoopType loopType) {
    Control(tweener, &Tween::SetLoops, loops, loopType);
}

void SetEase(const TweenPtr& tweener, Ease ease) {
    Control(tweener, &Tween::SetEase, ease);
}

TweenPtr SetDelay(const TweenPtr& tweener, float delay) {
    return Control(tweener, &Tween::SetDelay, delay);
}

void Play(const TweenPtr& tweener) {
    Control(tweener, &Tween::Play);
}

void Pause(const TweenPtr& tweener) {
    Control(tweener, &Tween::Pause);
}

void Restart(const TweenPtr& tweener, bool includeDelay) {
    Control(tweener, &Tween::Restart, includeDelay);
}

void DOKill(const TweenPtr& tweener, bool complete) {
    Control(tweener, &Tween::Kill, complete);
}

int DOKill(const Transform& transform, bool complete) {
    // Needs no handle: it goes by the transform that the tweens belong to.
    return KillTweensOf(transform, complete);
}

TweenPtr TweenerOnComplete(const TweenPtr& tweener, Action onComplete) {
    // Without a callback the result is null even for a valid tween, which itself runs on
    // unchanged. A caller that chains must not take null to mean that the tween is gone.
    return onComplete ? Control(tweener, &Tween::OnComplete, onComplete) : nullptr;
}

TweenPtr TweenerOnStepComplete(const TweenPtr& tweener, Action onStepComplete) {
    return onStepComplete ? Control(tweener, &Tween::OnStep, onStepComplete) : nullptr;
}

} // namespace Nimbus::TweenHelper
