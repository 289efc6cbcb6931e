#pragma once

#include "base/Vector.h"
#include "platform/assets/Texture.h"

#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

namespace Nimbus {

/// What a recomputation needs of one revealer, copied on the main thread.
struct RevealerValue {
    Vector3 position{0};
    float radius = 0;
    /// A character's reveal fades toward its rim; any other is clear to its edge.
    bool fallsOff = false;
};

/// The inputs of one recomputation, fixed when it is asked for.
struct FogPass {
    Vector3 origin{0};
    float worldSize = 256;
    int radiusOffsetX = 0;
    int radiusOffsetY = 0;
    int blurIterations = 0;
    /// How far the old channels catch up with the new ones, 0 to 1.
    float catchUp = 1;
    std::vector<RevealerValue> revealers;
};

/// The fog's texels, `textureSize` on a side, row by row along world Z. `mBuffer0` is the texture: r and g the
/// previous visible and explored values, b and a the new ones. `mBuffer1` is the work grid (r visible, g explored),
/// and `mBuffer2` the blur's target. Not locked: one thread at a time.
class FOWGrid {
public:
    explicit FOWGrid(int textureSize);

    int TextureSize() const { return m_size; }
    /// A whole recomputation. It stops between its steps once `keepGoing` is false, and then says false.
    bool UpdateBuffer(const FogPass& pass, const std::atomic<bool>& keepGoing);

    /// The previous channels of `mBuffer0` move toward the work grid by `t`, and the visible channel is cleared.
    void Blend(float t);
    void RevealUsingRadius(const RevealerValue& revealer, const FogPass& pass);
    /// The visible channel becomes the mean of its 3 × 3 neighbourhood, edges repeated; explored is carried along.
    void BlurVisibility();
    /// Explored is at least as bright as visible.
    void RevealMap();
    void MergeBuffer();

    std::vector<Pixel> mBuffer0;
    std::vector<Pixel> mBuffer1;
    std::vector<Pixel> mBuffer2;

private:
    int m_size;
};

/// Byte k goes into that channel of texel k, as far as both reach: a longer cache is cut short.
void CopyExplored(std::span<const std::uint8_t> explored, std::span<Pixel> texels, std::uint8_t Pixel::* channel);

/// Rounds half to even; what lies far outside any grid stays far outside, and NaN is 0.
int NearestTexel(float value);

} // namespace Nimbus
