#pragma once

#include "platform/tween/Tweens.h"

namespace Nimbus::TweenHelper {

// The scripts' front to tweens; each animation starts at once. Controlling a null tween does nothing.

/// These three animate a private copy, so only their timing shows.
TweenPtr ToColor(Color colorTarget, Color endColor, float duration);
TweenPtr ToPosition(Vector3 positionTarget, Vector3 endPosition, float duration);
inline constexpr auto ToScale = ToPosition;

TweenPtr ToColor(Delegate<void(Color)> setFun, Color startColor, Color endColor, float duration);
TweenPtr To(Delegate<void(float)> setFun, float startvaule, float endvaule, float duration);

TweenPtr DOMove(Transform& transform, Vector3 endValue, float duration, bool bLocalMove);
TweenPtr DOMoveSnap(Transform& transform, Vector3 endValue, float duration, bool bLocalMove, bool snapping);
TweenPtr DORotate(Transform& transform, Vector3 rotate, float duration, RotateMode mode, bool bLocalRotate);
TweenPtr DOScale(Transform& transform, float scale, float duration);
TweenPtr DOJump(Transform& transform, Vector3 endValue, float jumpPower, int numJumps, float duration, bool snapping);
TweenPtr DOLocalJump(Transform& transform, Vector3 endValue, float jumpPower, int numJumps, float duration,
                     bool snapping);
TweenPtr ShakePos(Transform& transform, float time, float strength, int vibrato, float randomness, bool snapping);
TweenPtr ShakePos(Transform& transform, float time, Vector3 strength, int vibrato, float randomness, bool snapping);

void SetUpdate(const TweenPtr& tweener, bool bIgnoreTimeScale);
void SetLoops(const TweenPtr& tweener, int loops, LoopType loopType);
void SetEase(const TweenPtr& tweener, Ease ease);
TweenPtr SetDelay(const TweenPtr& tweener, float delay);
void Play(const TweenPtr& tweener);
void Pause(const TweenPtr& tweener);
void Restart(const TweenPtr& tweener, bool includeDelay);
void DOKill(const TweenPtr& tweener, bool complete);
/// Says how many there were.
int DOKill(const Transform& transform, bool complete);

/// Null, with nothing set, when either is missing.
TweenPtr TweenerOnComplete(const TweenPtr& tweener, Action onComplete);
TweenPtr TweenerOnStepComplete(const TweenPtr& tweener, Action onStepComplete);

inline WaitPtr WaitForCompletion(const TweenPtr& tweener) {
    return tweener;
}

} // namespace Nimbus::TweenHelper
