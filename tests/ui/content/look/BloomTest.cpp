#include "platform/render/Shader.h"
#include "tests/support/graphics/GraphicsTest.h"
#include "tests/ui/content/FieldsCheck.h"
#include "ui/content/look/PartBloom.h"
#include "ui/content/look/Registration.h"

namespace Nimbus {
namespace {

/// The flat camera sees a grey sheet over its whole view, and a bloom on it.
class Bloom : public GraphicsTest {
protected:
    Bloom() {
        RegisterFadeAndBloomComponents();
        AddShape(QuadMesh(), ColoredMaterial(Color(0.6f, 0.6f, 0.6f, 1)), {0, 0, 5}, Vector3(20, 20, 1));
        Entity& lens = camera.GetEntity();
        lens.SetActive(false);
        bloom = &lens.AddComponent<PartBloom>();
        bloom->BloomShader = Shader::Find(ShaderNames::Bloom);
        bloom->bloomFactor = 0.75f;
        bloom->bloomColor = Color(1, 0.5f, 0.25f, 1);
        lens.SetActive(true);
    }

    Camera& camera = AddFlatCamera();
    PartBloom* bloom = nullptr;
};

TEST_F(Bloom, ALayoutSetsEverySettingByName) {
    ExpectSettable(*bloom, {{"samplerScale", {1.5}},
                            {"samplerRadius", {2.25}},
                            {"colorThreshold", {Color(0.25f, 0.5f, 0.75f, 1)}},
                            {"bloomColor", {Color(1, 0.5f, 0, 1)}},
                            {"bloomFactor", {0.125}},
                            {"blurNum", {std::int64_t{3}}},
                            {"UseBloom", {false}}});
}

// Above the threshold of 0.5 is 0.1 everywhere, which each blur keeps; the accumulator sums one 0.1 per blur.
TEST_F(Bloom, EachBlurAddsTheBrightPartOnceInTheBloomColour) {
    struct Case {
        int blurNum;
        float sum;
    };
    for (const Case test : {Case{2, 0.2f}, Case{3, 0.3f}, Case{1, 0.1f}}) {
        bloom->blurNum = test.blurNum;
        Step();
        const Color pixel = PixelAt(21, 40);
        EXPECT_NEAR(pixel.r, 0.6f + test.sum * 0.75f, 0.02f) << test.blurNum;
        EXPECT_NEAR(pixel.g, 0.6f + test.sum * 0.5f * 0.75f, 0.02f) << test.blurNum;
        EXPECT_NEAR(pixel.b, 0.6f + test.sum * 0.25f * 0.75f, 0.02f) << test.blurNum;
    }
    EXPECT_FALSE(bloom->cameraRenderTex) << "released after the frame";
}

TEST_F(Bloom, NoBlurNoSwitchOrNoShaderLeavesTheImageAsItWas) {
    const auto unchanged = [&](const char* why) {
        Step();
        EXPECT_THAT(PixelAt(21, 40), LooksLike(Color(0.6f, 0.6f, 0.6f, 1), 0.01f)) << why;
    };
    bloom->blurNum = 0;
    unchanged("no blur");
    bloom->blurNum = -4;
    unchanged("a negative count");
    bloom->blurNum = 2;
    bloom->UseBloom = false;
    unchanged("switched off");
    bloom->UseBloom = true;
    bloom->BloomMat = nullptr;
    unchanged("no material");
}

TEST_F(Bloom, AHugeCountStillBlursAtOnePixelAndGlows) {
    bloom->blurNum = 40;
    Step();
    EXPECT_GT(PixelAt(21, 40).r, 0.6f + 0.2f * 0.75f);
}

TEST_F(Bloom, TheGlowOfASmallBrightPatchSpreadsIntoTheDarkAroundIt) {
    AddShape(QuadMesh(), ColoredMaterial(Colors::White), {0, 0, 4}, Vector3(1, 1, 1));
    AddShape(QuadMesh(), ColoredMaterial(Colors::Black), {0, 0, 4.5f}, Vector3(6, 6, 1));
    bloom->UseBloom = false;
    Step();
    const float before = PixelAt(32 + 9, 32).r;
    bloom->UseBloom = true;
    Step();
    SaveScreenshot("part_bloom");
    EXPECT_LT(before, 0.02f);
    EXPECT_GT(PixelAt(32 + 9, 32).r, before + 0.03f);
}

// A 24-pixel white square in the middle of a black screen. Two blurs end at an eighth of the size, whose spread stops
// well short of a corner 20 pixels off; blurs down to a single pixel spread the square's average everywhere.
TEST_F(Bloom, TheGlowReachesAsFarAsTheSmallestBlur) {
    AddShape(QuadMesh(), ColoredMaterial(Colors::White), {0, 0, 4}, Vector3(3, 3, 1));
    AddShape(QuadMesh(), ColoredMaterial(Colors::Black), {0, 0, 4.5f}, Vector3(20, 20, 1));
    struct Case {
        int blurNum;
        bool cornerGlows;
    };
    for (const Case test : {Case{2, false}, Case{8, true}}) {
        bloom->blurNum = test.blurNum;
        Step();
        EXPECT_GT(PixelAt(32, 32).r, 0.99f) << test.blurNum;
        EXPECT_EQ(PixelAt(0, 0).r > 0.02f, test.cornerGlows) << test.blurNum;
        EXPECT_EQ(PixelAt(63, 63).r > 0.02f, test.cornerGlows) << test.blurNum;
    }
}

} // namespace
} // namespace Nimbus
