/*
 * Computes the fog texture on the CPU in square pixel buffers, where r is what is visible now and
 * g is what has ever been explored. A pass first moves the shown r and g of mBuffer0 towards the
 * last result in mBuffer1, then draws the revealers into mBuffer1, blurs it by way of mBuffer2 and
 * adds the outcome to the explored channel. Finally the new r and g are stored in b and a of
 * mBuffer0, so one texel holds both the state blended from and the state to come.
 */
#include "world/fog/FOWGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace Nimbus {

namespace {

/// Beyond any grid on every side, yet small enough that squares and sums of it stay exact in 64 bits.
constexpr float FarOutside = 1 << 24;
constexpr int Clear = 255;
/// A revealer's circle reaches a little beyond its radius.
constexpr float RadiusReach = 1.2f;

std::uint8_t Lerp(std::uint8_t from, std::uint8_t to, float t) {
    // Subtraction is done in int, so fading down works too: from 200 to 100 at 0.25 gives 175. The
    // fraction is dropped, and t has to lie within 0 to 1 for the result to fit a byte.
    return static_cast<std::uint8_t>(static_cast<float>(from) + static_cast<float>(to - from) * t);
}

} // namespace

int NearestTexel(float value) {
    // Clamping lets NaN through, and converting NaN or an out-of-range float to int is undefined,
    // so both are dealt with before the cast.
    if (std::isnan(value)) {
        return 0;
    }
    return static_cast<int>(std::nearbyint(std::clamp(value, -FarOutside, FarOutside)));
}

void CopyExplored(std::span<const std::uint8_t> explored, std::span<Pixel> texels, std::uint8_t Pixel::* channel) {
    // Stops at the shorter of the two spans; texels beyond it keep their value.
    const std::size_t count = std::min(explored.size(), texels.size());
    for (std::size_t k = 0; k < count; ++k) {
        texels[k].*channel = explored[k];
    }
}

FOWGrid::FOWGrid(int textureSize) : m_size(textureSize) {
    const auto count = static_cast<std::size_t>(textureSize) * static_cast<std::size_t>(textureSize);
    mBuffer0.assign(count, Pixel());
    mBuffer1.assign(count, Pixel());
    mBuffer2.assign(count, Pixel());
}

bool FOWGrid::UpdateBuffer(const FogPass& pass, const std::atomic<bool>& keepGoing) {
    Blend(pass.catchUp);
    for (const RevealerValue& revealer : pass.revealers) {
        RevealUsingRadius(revealer, pass);
    }
    // A script may ask for any number of passes; the fog's end must not wait for them all.
    for (int i = 0; i < pass.blurIterations; ++i) {
        if (!keepGoing) {
            // Leaves b and a of mBuffer0 as the last complete pass set them, though r and g have
            // already been blended.
            return false;
        }
        BlurVisibility();
    }
    RevealMap();
    MergeBuffer();
    return true;
}

void FOWGrid::Blend(float t) {
    // The new channels b and a are overwritten by the merge, so only r and g are worth moving.
    for (std::size_t k = 0; k < mBuffer0.size(); ++k) {
        Pixel& shown = mBuffer0[k];
        Pixel& work = mBuffer1[k];
        shown.r = Lerp(shown.r, work.r, t);
        shown.g = Lerp(shown.g, work.g, t);
        // Visibility is drawn afresh in each pass, while g stays because exploration adds up over
        // passes.
        work.r = 0;
    }
}

void FOWGrid::RevealUsingRadius(const RevealerValue& revealer, const FogPass& pass) {
    const float s = static_cast<float>(m_size) / pass.worldSize;
    const float px = (revealer.position.x - pass.origin.x) * s;
    const float pz = (revealer.position.z - pass.origin.z) * s;
    // In texels: on a 512 grid over a world of 256, s is 2 and a radius of 10 becomes 10 * 2 * 1.2
    // = 24.
    const float r = std::clamp(revealer.radius * s * RadiusReach, -FarOutside, FarOutside);
    // Without a positive radius no texel lies inside, and a radius that is not a number has no square to compare.
    if (!(r > 0)) {
        return;
    }
    const auto offsetX = static_cast<float>(pass.radiusOffsetX);
    const auto offsetY = static_cast<float>(pass.radiusOffsetY);

    const int x0 = std::max(NearestTexel(px - r + offsetX), 0);
    const int x1 = std::min(NearestTexel(px + r + offsetX), m_size);
    const int y0 = std::max(NearestTexel(pz - r + offsetY), 0);
    const int y1 = std::min(NearestTexel(pz + r + offsetY), m_size);
    // A centre off the grid is pulled to the nearest edge texel for measuring distance, while the
    // square above still follows the real position.
    const long long cx = std::clamp(static_cast<long long>(NearestTexel(px)) + pass.radiusOffsetX, 0LL,
                                    static_cast<long long>(m_size - 1));
    const long long cy = std::clamp(static_cast<long long>(NearestTexel(pz)) + pass.radiusOffsetY, 0LL,
                                    static_cast<long long>(m_size - 1));
    const auto rimSquared = static_cast<long long>(std::nearbyint(static_cast<double>(r * r)));

    for (int y = y0; y < y1; ++y) {
        Pixel* row = mBuffer1.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(m_size);
        for (int x = x0; x < x1; ++x) {
            const long long d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            // Also guards the division below: a tiny radius whose square rounds to 0 has every
            // texel skipped here.
            if (d >= rimSquared) {
                continue;
            }
            int value = Clear;
            if (revealer.fallsOff) {
                const float share = static_cast<float>(d) / static_cast<float>(rimSquared);
                // With a rim of 24 texels, a texel 12 away has a share of 144 / 576 = 0.25 and
                // gets 191.
                value = static_cast<int>((1 - share) * Clear);
            }
            // The brighter value wins, so overlapping circles do not add up and the order of
            // revealers does not matter.
            if (value > row[x].r) {
                row[x].r = static_cast<std::uint8_t>(value);
            }
        }
    }
}

void FOWGrid::BlurVisibility() {
    const int last = m_size - 1;
    const auto rowStart = [this](int y) { return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_size); };
    for (int y = 0; y < m_size; ++y) {
        // Rows and columns beyond the edge repeat the edge texel, so there are nine samples
        // everywhere. A lone 90 in a corner is counted four times there and becomes 360 / 9 = 40.
        const std::size_t up = rowStart(std::max(y - 1, 0));
        const std::size_t middle = rowStart(y);
        const std::size_t down = rowStart(std::min(y + 1, last));
        for (int x = 0; x < m_size; ++x) {
            const int left = std::max(x - 1, 0);
            const int right = std::min(x + 1, last);
            int sum = 0;
            for (const std::size_t line : {up, middle, down}) {
                sum += mBuffer1[line + left].r + mBuffer1[line + x].r + mBuffer1[line + right].r;
            }
            Pixel& target = mBuffer2[middle + x];
            target.r = static_cast<std::uint8_t>(sum / 9);
            // The buffers are swapped afterwards, so the explored channel must be carried over or
            // it would be lost.
            target.g = mBuffer1[middle + x].g;
        }
    }
    std::swap(mBuffer1, mBuffer2);
}

void FOWGrid::RevealMap() {
    for (Pixel& texel : mBuffer1) {
        // Runs after the blur, so softened rims count as explored too; g never falls here.
        texel.g = std::max(texel.g, texel.r);
    }
}

void FOWGrid::MergeBuffer() {
    for (std::size_t k = 0; k < mBuffer0.size(); ++k) {
        mBuffer0[k].b = mBuffer1[k].r;
        mBuffer0[k].a = mBuffer1[k].g;
    }
}

} // namespace Nimbus
