#pragma once

#include "engine/effects/NBU3dEffect.h"
#include "platform/core/Entity.h"
#include "platform/particles/ParticleSystem.h"

#include <gmock/gmock.h>
#include <vector>

namespace Vantor {

/// The play speed of each particle system of a loaded effect.
inline std::vector<float> ParticleSpeeds(const Nimbus::NBU3dEffect& effect) {
    std::vector<float> speeds;
    if (const Nimbus::Entity* root = effect.GameObject()) {
        for (const Nimbus::ParticleSystem* particles : root->GetComponentsInChildren<Nimbus::ParticleSystem>()) {
            speeds.push_back(particles->simulationSpeed);
        }
    }
    return speeds;
}

/// Every particle system of a loaded effect plays at that speed, and it has some.
inline auto AllAtSpeed(float speed) {
    return testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(speed));
}

} // namespace Vantor
