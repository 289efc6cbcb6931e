#include "bench/support/Compare.h"
#include "world/fog/FOWGrid.h"

#include <algorithm>

using namespace Nimbus;

namespace {

constexpr int Side = 512;
constexpr float WorldSize = 256;
constexpr int Revealers = 8;

/// Two passes of the 3 × 3 mean over the visible channel, edges repeated: the rows and columns of the neighbours are
/// found once each, and the nine values summed.
void BoxBlurTwice(std::vector<Pixel>& from, std::vector<Pixel>& to) {
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < Side; ++y) {
            const Pixel* rows[] = {&from[std::max(y - 1, 0) * Side], &from[y * Side],
                                   &from[std::min(y + 1, Side - 1) * Side]};
            for (int x = 0; x < Side; ++x) {
                const int left = std::max(x - 1, 0);
                const int right = std::min(x + 1, Side - 1);
                int sum = 0;
                for (const Pixel* row : rows) {
                    sum += row[left].r + row[x].r + row[right].r;
                }
                to[y * Side + x].r = static_cast<std::uint8_t>(sum / 9);
            }
        }
        std::swap(from, to);
    }
}

/// Eight characters spread over the map, with the default settings.
FogPass Pass() {
    FogPass pass{.worldSize = WorldSize, .radiusOffsetX = -3, .radiusOffsetY = 3, .blurIterations = 2, .catchUp = 0.4f};
    for (int i = 0; i < Revealers; ++i) {
        const float along = 20 + 27.5f * static_cast<float>(i);
        pass.revealers.push_back({.position = {along, 0, WorldSize - along * 0.7f}, .radius = 16, .fallsOff = true});
    }
    return pass;
}

} // namespace

int main() {
    FOWGrid grid(Side);
    const FogPass pass = Pass();
    const std::atomic<bool> going = true;
    std::vector<Pixel> from(static_cast<std::size_t>(Side) * Side);
    std::vector<Pixel> to(from.size());
    from[Side * Side / 2].r = 255;

    const double ratio = Bench::Ratio(Bench::Repeat([&] {
                                          grid.UpdateBuffer(pass, going);
                                          benchmark::DoNotOptimize(grid.mBuffer0.data());
                                      }),
                                      Bench::Repeat([&] {
                                          BoxBlurTwice(from, to);
                                          benchmark::DoNotOptimize(from.data());
                                      }));
    // The fog must really have been revealed around the first character, at (20, 242): texel (40 − 3, 484 + 3).
    const std::size_t centre = static_cast<std::size_t>(487) * Side + 37;
    if (grid.mBuffer0[centre].b == 0) {
        return 1;
    }
    Bench::AtMost("world/fog_update_over_two_box_blurs", ratio, 3);
}
