#pragma once

#include "base/Vector.h"
#include "platform/core/Component.h"

namespace Nimbus {

/// Plays a small sparkle wherever the player touches or clicks, over all windows. Lives on the UI camera's entity.
class TouchEffect final : public Component {
public:
    static constexpr std::uint32_t EffectId = 110103;
    static constexpr int RenderDepth = 2000;

    static void Describe(Fields& fields);

    /// At that screen point, in the alert layer; nothing without a UI root.
    void Play(Vector2 screenPoint);

    /// The last touch, in the alert layer's own space.
    Vector2 point{0};

private:
    void OnFrame() override;
};

} // namespace Nimbus
