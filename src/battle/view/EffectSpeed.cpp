/*
 * Changes the playing speed of a whole effect by walking its entity tree and setting the speed on
 * each kind of component that has one. The play and pause form is the same walk with speed 1 or 0.
 */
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

namespace {

void SetSpeed(Component& component, float speed) {
    if (auto* particles = dynamic_cast<ParticleSystem*>(&component)) {
        particles->simulationSpeed = speed;
    }
    if (auto* animation = dynamic_cast<Animation*>(&component)) {
        for (const std::shared_ptr<AnimationState>& state : animation->States()) {
            // Only states that play the component's own clip are changed; without a clip, none
            // are.
            if (animation->Clip() && state->Clip() == animation->Clip()) {
                state->speed = speed;
            }
        }
    }
    if (auto* animator = dynamic_cast<Animator*>(&component)) {
        animator->speed = speed;
    }
    if (auto* curve = dynamic_cast<CurveAnimation*>(&component)) {
        curve->timeScale = speed;
    }
}

/// Walks the tree in place, since the pauses of a battle come often: delays below inactive parents count too, the
/// other kinds only where every parent up to the effect is active.
void SetSpeedBelow(Entity& entity, float speed, bool activePath) {
    for (std::size_t i = 0; i < entity.Components().size(); ++i) {
        Component& component = *entity.Components()[i];
        if (auto* delay = dynamic_cast<Delay*>(&component)) {
            delay->SetTimeScale(speed);
        }
        if (activePath) {
            SetSpeed(component, speed);
        }
    }
    for (std::size_t i = 0; i < entity.Children().size(); ++i) {
        Entity& child = *entity.Children()[i];
        // One inactive child turns the flag off for everything below it, yet the walk goes on,
        // since delays deeper down still have to be reached.
        SetSpeedBelow(child, speed, activePath && child.IsActiveSelf());
    }
}

} // namespace

void RenderGameObjectMgr::SetEffectState(const std::shared_ptr<NBU3dEffect>& effect, float speed) {
    // An effect that is null or has no object yet is passed over, so a speed set before loading is
    // not remembered. The root counts as active without being asked.
    if (Entity* root = effect ? effect->GameObject() : nullptr) {
        SetSpeedBelow(*root, speed, true);
    }
}

void RenderGameObjectMgr::SetEffectState(const std::shared_ptr<NBU3dEffect>& effect, bool play) {
    // Playing again sets speed 1, not the speed the effect had before the pause.
    SetEffectState(effect, play ? 1.0f : 0.0f);
}

} // namespace Vantor
