#pragma once

#include "base/EAnimName.h"
#include "platform/core/Component.h"
#include "platform/tween/Tween.h"

#include <span>

namespace Nimbus {

class Animation;
class AnimationClip;
class AnimationState;

/// Every value with its name.
std::span<const std::pair<std::string_view, EAnimName>> AnimationNames();
/// The name of its clip; the number for a value without a name.
std::string NameOf(EAnimName name);

/// Plays clips by `EAnimName`. A missing component is passed over everywhere.
class NBAnimationManager final : public Trackable {
public:
    static NBAnimationManager& instance();

    /// Fades to `next` or restarts it; with `bIsPush` it waits its turn, and `crossFadeState` gets its state.
    bool PlayAnimation(Animation* u3dAnimation, EAnimName now, EAnimName next, float fSpeed, bool bIsPush,
                       std::shared_ptr<AnimationState>& crossFadeState, float timeIndex) const;
    bool SetAnimationFream(Animation* u3dAnimation, EAnimName target, float timeIndex) const;
    void StopAnimation(Animation* u3dAnimation) const;
    /// Plays the default clip.
    void RestarAnimation(Animation* u3dAnimation) const;

    /// Poses an object frame by frame, without an animation component. Null if either is missing.
    static TweenPtr AttachToAnimation(Entity* go, std::shared_ptr<AnimationClip> clip, int start, int end, bool reverse,
                                      int loopTimes, LoopType loopType);
};

/// Starts its entity's default clip again whenever that is switched on.
class NBAnimation final : public Component {
public:
    static void Describe(Fields& fields);

    EAnimName curAni = EAnimName::Idle;

private:
    void OnCreated() override;
    void OnEnabled() override;

    Ref<Animation> mAni;
};

} // namespace Nimbus
