#include "world/fog/FOWGrid.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <map>
#include <utility>

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Pair;

using Texel = std::pair<int, int>;

const std::atomic<bool> going = true;

/// The texels whose visible value is not 0, by (column, row).
std::map<Texel, int> Lit(const FOWGrid& grid) {
    std::map<Texel, int> lit;
    for (int y = 0; y < grid.TextureSize(); ++y) {
        for (int x = 0; x < grid.TextureSize(); ++x) {
            if (const int value = grid.mBuffer1[y * grid.TextureSize() + x].r; value != 0) {
                lit[{x, y}] = value;
            }
        }
    }
    return lit;
}

std::map<Texel, int> Clear(std::initializer_list<Texel> texels) {
    std::map<Texel, int> clear;
    for (const Texel& texel : texels) {
        clear[texel] = 255;
    }
    return clear;
}

struct Reveal {
    int offsetX;
    int offsetY;
    std::map<Texel, int> expected;
};

TEST(FogGrid, ARevealClearsItsCircleWithinItsBoundsShiftedByTheOffsets) {
    // 10 texels over 8 units: p = (4.125, 5.125) and r = 1.5 × 1.25 × 1.2 = 2.25, so R² = nearest(5.0625) = 5. The
    // bounds end before x = 6, which the circle would reach.
    const std::vector<Reveal> reveals = {
        {0, 0, Clear({{4, 3}, {3, 4}, {4, 4}, {5, 4}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {3, 6}, {4, 6}, {5, 6}})},
        {-1, 2, Clear({{3, 5}, {2, 6}, {3, 6}, {4, 6}, {1, 7}, {2, 7}, {3, 7}, {4, 7}, {2, 8}, {3, 8}, {4, 8}})},
        {2, -2, Clear({{6, 1}, {5, 2}, {6, 2}, {7, 2}, {4, 3}, {5, 3}, {6, 3}, {7, 3}, {5, 4}, {6, 4}, {7, 4}})},
    };
    for (const Reveal& reveal : reveals) {
        FOWGrid grid(10);
        const FogPass pass{.worldSize = 8, .radiusOffsetX = reveal.offsetX, .radiusOffsetY = reveal.offsetY};
        grid.RevealUsingRadius({.position = {3.3f, 0, 4.1f}, .radius = 1.5f}, pass);
        EXPECT_EQ(Lit(grid), reveal.expected) << reveal.offsetX << ", " << reveal.offsetY;
    }
}

TEST(FogGrid, ACharactersRevealFadesTowardItsRimAndNeverDarkensATexel) {
    // 10 texels over 48 units: a radius of 16 spans r = 4 texels, R² = 16, and p = (4.52, 5.48) has its centre at
    // (5, 5). The value is trunc((1 − d / 16) × 255).
    FOWGrid grid(10);
    grid.mBuffer1[5 * 10 + 8].r = 120;
    grid.mBuffer1[5 * 10 + 6].r = 250;
    const FogPass pass{.worldSize = 48};
    grid.RevealUsingRadius({.position = {21.7f, 0, 26.3f}, .radius = 16, .fallsOff = true}, pass);
    const std::map<Texel, int> lit = Lit(grid);
    const std::vector<std::pair<Texel, int>> expected = {
        {{5, 5}, 255}, {{6, 5}, 250}, {{6, 6}, 223}, {{7, 6}, 175}, {{7, 7}, 127},
        {{8, 5}, 120}, {{8, 6}, 95},  {{8, 7}, 47},  {{2, 5}, 111}, {{5, 2}, 111},
    };
    for (const auto& [texel, value] : expected) {
        EXPECT_EQ(lit.at(texel), value) << texel.first << ", " << texel.second;
    }
    EXPECT_FALSE(lit.contains({9, 5}));
    EXPECT_FALSE(lit.contains({1, 5}));
    EXPECT_FALSE(lit.contains({8, 8}));
}

TEST(FogGrid, ARevealOfAnySizeOrPlaceStaysInsideTheGrid) {
    constexpr float Infinite = std::numeric_limits<float>::infinity();
    const std::vector<std::pair<RevealerValue, std::size_t>> reveals = {
        {{.position = {1e30f, 0, -1e30f}, .radius = 3}, 0}, {{.position = {std::nanf(""), 0, 2}, .radius = 1}, 0},
        {{.position = {2, 0, 2}, .radius = -4}, 0},         {{.position = {2, 0, 2}, .radius = 0}, 0},
        {{.position = {2, 0, 2}, .radius = Infinite}, 16},  {{.position = {2, 0, 2}, .radius = std::nanf("")}, 0},
    };
    for (const auto& [revealer, count] : reveals) {
        FOWGrid grid(4);
        grid.RevealUsingRadius(revealer, {.worldSize = 4});
        EXPECT_EQ(Lit(grid).size(), count) << revealer.position.x << " " << revealer.radius;
    }
}

TEST(FogGrid, ARevealCentreRoundsHalvesToEven) {
    // p = (2.5, 0.5) and r = 1.2, so R² = 1 and only the centre clears: (2, 0), where halves away from zero would
    // give (3, 1).
    FOWGrid grid(4);
    grid.RevealUsingRadius({.position = {2.5f, 0, 0.5f}, .radius = 1}, {.worldSize = 4});
    EXPECT_THAT(Lit(grid), ElementsAre(Pair(Texel{2, 0}, 255)));
}

TEST(FogGrid, TheBlurTakesTheMeanOfNineWithTheEdgesRepeatedAndCarriesExplored) {
    FOWGrid grid(3);
    grid.mBuffer1[0].r = 90;
    grid.mBuffer1[8].r = 200;
    grid.mBuffer1[4].g = 77;
    grid.mBuffer2[4].b = 13;
    grid.BlurVisibility();
    std::vector<int> visible;
    for (const Pixel& texel : grid.mBuffer1) {
        visible.push_back(texel.r);
    }
    EXPECT_THAT(visible, ElementsAreArray({40, 20, 0, 20, 32, 44, 0, 44, 88}));
    EXPECT_EQ(grid.mBuffer1[4].g, 77);
    EXPECT_EQ(grid.mBuffer1[4].b, 13);
}

TEST(FogGrid, TheShownChannelsCatchUpWithTheWorkGridByTheBlend) {
    FOWGrid grid(2);
    grid.mBuffer0[0] = {200, 10, 1, 2};
    grid.mBuffer1[0] = {50, 91, 0, 0};
    grid.Blend(0.25f);
    EXPECT_EQ(grid.mBuffer0[0].r, 162);
    EXPECT_EQ(grid.mBuffer0[0].g, 30);
    EXPECT_EQ(grid.mBuffer1[0].r, 0);
    EXPECT_EQ(grid.mBuffer1[0].g, 91);
}

TEST(FogGrid, APassRevealsBlursMarksExploredAndMergesTheNewValues) {
    // One blur pass, an odd count, must keep the explored values of before: a cached 120 and 99, and 30 below a
    // blurred 56.
    FOWGrid grid(4);
    grid.mBuffer1[3 * 4 + 0].g = 120;
    grid.mBuffer1[1 * 4 + 2].g = 99;
    grid.mBuffer1[0 * 4 + 1].g = 30;
    grid.mBuffer1[2 * 4 + 2].r = 201;
    FogPass pass{.worldSize = 4, .blurIterations = 1, .catchUp = 1};
    pass.revealers.push_back({.position = {2.5f, 0, 0.5f}, .radius = 1});
    EXPECT_TRUE(grid.UpdateBuffer(pass, going));

    std::vector<int> visible;
    std::vector<int> explored;
    for (const Pixel& texel : grid.mBuffer0) {
        visible.push_back(texel.b);
        explored.push_back(texel.a);
    }
    EXPECT_THAT(visible, ElementsAreArray({0, 56, 56, 56, 0, 28, 28, 28, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_THAT(explored, ElementsAreArray({0, 56, 56, 56, 0, 28, 99, 28, 0, 0, 0, 0, 120, 0, 0, 0}));
    // The old channels caught up fully with the work grid of before.
    EXPECT_EQ(grid.mBuffer0[2 * 4 + 2].r, 201);
    EXPECT_EQ(grid.mBuffer0[3 * 4 + 0].g, 120);
}

} // namespace
} // namespace Nimbus

namespace Nimbus {
namespace {

TEST(FogGrid, APassThatIsToldToStopEndsBeforeItsNextBlur) {
    FOWGrid grid(3);
    grid.mBuffer1[0].r = 90;
    const std::atomic<bool> stopped = false;
    EXPECT_FALSE(grid.UpdateBuffer({.worldSize = 3, .blurIterations = 1000000000}, stopped));
    EXPECT_EQ(grid.mBuffer0[0].r, 90);
    EXPECT_EQ(grid.mBuffer0[0].b, 0);
}

} // namespace
} // namespace Nimbus
namespace Nimbus {
namespace {

TEST(FogGrid, ACentreThatTheOffsetsPushOutOfTheGridIsHeldOnItsEdge) {
    // p = (3.6, 3.6) and r = 1.2, so R² = 1 and only the centre clears. With the offsets (1, 0) the centre (5, 4) is
    // held at (3, 3), inside the bounds x 3 to 4 and z 2 to 4; near the origin (−1, 0) is held at (0, 0).
    FOWGrid held(4);
    held.RevealUsingRadius({.position = {3.6f, 0, 3.6f}, .radius = 1},
                           {.worldSize = 4, .radiusOffsetX = 1, .radiusOffsetY = 0});
    EXPECT_THAT(Lit(held), ElementsAre(Pair(Texel{3, 3}, 255)));
    FOWGrid low(4);
    low.RevealUsingRadius({.position = {0.4f, 0, 0.4f}, .radius = 1},
                          {.worldSize = 4, .radiusOffsetX = -1, .radiusOffsetY = 0});
    EXPECT_THAT(Lit(low), ElementsAre(Pair(Texel{0, 0}, 255)));
}

} // namespace
} // namespace Nimbus
