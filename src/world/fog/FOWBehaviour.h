#pragma once

#include "platform/core/Component.h"

namespace Nimbus {

/// Fog settings that a scene object carries: every frame it hands them to the fog system and runs the revealers'
/// upkeep.
class FOWBehaviour final : public Component {
public:
    static void Describe(Fields& fields);

    /// Not a life-cycle callback; nothing calls it.
    void OnDistory();

    bool enableFog = true;
    bool enableRender = true;
    bool enableSystem = true;
    float updateFrequency = 0.3f;
    float textureBlendTime = 0.5f;
    int blurIterations = 2;
    /// Along X only.
    int radiusOffset = 0;

private:
    void OnFrame() override;
};

} // namespace Nimbus
