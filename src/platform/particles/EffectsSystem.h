#pragma once

#include "platform/core/Engine.h"
#include "platform/render/LiveList.h"

namespace Nimbus {

class ParticleSystem;
class TrailRenderer;

/// Advances particles and trails once everything has moved.
class EffectsSystem final : public System {
public:
    void Run(Phase phase) override;

    LiveList<ParticleSystem> emitters;
    LiveList<TrailRenderer> trails;
};

} // namespace Nimbus
