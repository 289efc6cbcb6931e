#pragma once

#include "battle/fixed/Fix64.h"
#include "battle/model/IShowActionManager.h"

#include <memory>

namespace Nimbus {
class NBU3dEffect;
}

namespace Vantor {

/// Hands the shown battle's show actions to the presentations, and ticks, pauses and resets them together. Main
/// thread only.
class RenderGameObjectMgr {
public:
    static RenderGameObjectMgr& Instance();

    /// Shows each pending action once, in the queue's order.
    void Deal();
    /// Milliseconds since the start of the logic frame.
    void Tick(Fix64 time);
    void SetState(bool play, bool bullets, bool all);
    void Reset();

    /// The speed of everything that plays in the effect. Nothing happens once the effect is gone.
    static void SetEffectState(const std::shared_ptr<Nimbus::NBU3dEffect>& effect, float speed);
    static void SetEffectState(const std::shared_ptr<Nimbus::NBU3dEffect>& effect, bool play);

    /// Skill, bullet, buff and hit effects are shown.
    bool ShowEffect = true;

private:
    void Handle(const ShowActionInfo& action);
    static void PosAction(const ShowActionInfo& action);
    static void SkillAction(const ShowActionInfo& action);
    static void AnimationAction(const ShowActionInfo& action);
    static void BulletAction(const ShowActionInfo& action);
    static void BuffAction(const ShowActionInfo& action);
    static void AudioAction(const ShowActionInfo& action);
    static void SummonAction(const ShowActionInfo& action);
};

} // namespace Vantor
