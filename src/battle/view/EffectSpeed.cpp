#include "battle/view/RenderGameObjectMgr.h"
#include "engine/effects/NBU3dEffect.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/animation/EffectAddOns.h"
#include "platform/core/Entity.h"
#include "platform/particles/ParticleSystem.h"
#include "ui/content/delays/Delay.h"

namespace Vantor {

using namespace Nimbus;

void RenderGameObjectMgr::SetEffectState(const std::shared_ptr<NBU3dEffect>& effect, float speed) {
    Entity* root = effect ? effect->GameObject() : nullptr;
    if (!root) {
        return;
    }
    for (ParticleSystem* particles : root->GetComponentsInChildren<ParticleSystem>()) {
        particles->simulationSpeed = speed;
    }
    for (Animation* animation : root->GetComponentsInChildren<Animation>()) {
        for (const std::shared_ptr<AnimationState>& state : animation->States()) {
            if (animation->Clip() && state->Clip() == animation->Clip()) {
                state->speed = speed;
            }
        }
    }
    for (Animator* animator : root->GetComponentsInChildren<Animator>()) {
        animator->speed = speed;
    }
    for (Delay* delay : root->GetComponentsInChildren<Delay>(Inactive::Include)) {
        delay->SetTimeScale(speed);
    }
    for (CurveAnimation* curve : root->GetComponentsInChildren<CurveAnimation>()) {
        curve->timeScale = speed;
    }
}

void RenderGameObjectMgr::SetEffectState(const std::shared_ptr<NBU3dEffect>& effect, bool play) {
    SetEffectState(effect, play ? 1.0f : 0.0f);
}

} // namespace Vantor
