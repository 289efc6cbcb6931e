/*
 * Steps the live emitters and then the live trails in the Effects phase, and registers the
 * component types.
 */
#include "platform/particles/EffectsSystem.h"

#include "platform/core/Time.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/TrailRenderer.h"

namespace Nimbus {

void EffectsSystem::Run(Phase phase) {
    if (phase != Phase::Effects) {
        return;
    }
    for (ParticleSystem* emitter : emitters.Items()) {
        // simulationSpeed scales this emitter's time alone: at 2, a frame of 0.02 s advances it by
        // 0.04 s.
        emitter->Simulate(Time::Delta() * emitter->simulationSpeed);
    }
    for (TrailRenderer* trail : trails.Items()) {
        trail->Advance(Time::Delta());
    }
}

void RegisterParticleComponents() {
    ComponentType::Register<ParticleSystem, ParticleSystemRenderer, TrailRenderer>();
}

} // namespace Nimbus
