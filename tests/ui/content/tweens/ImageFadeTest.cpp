/*
 * Tests an image wipe that animates two float properties of a material. The wipe can be triggered
 * by enabling the image, by the arrival of its material or by a direct call, and the tests vary
 * which of these comes first. They hand the material over themselves through OnMaterialLoaded, so
 * its arrival is a step of the test. Time is then advanced in uneven frames to stop just before or
 * after the delay and the end.
 */
#include "platform/render/Shader.h"
#include "platform/render/ShaderDefinition.h"
#include "tests/ui/content/tweens/TweenTest.h"
#include "ui/content/tweens/NBUIImageFade.h"
#include "ui/framework/controls/NBImage.h"

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Stands for the wipe material: a shader that declares the two shares and draws nothing.
std::shared_ptr<Material> WipeMaterial() {
    // Both shares default to 0.5, a value at neither end of a wipe, so a 0 or 1 read later was
    // written by the fade. The shader is shared between calls, while each call makes a new
    // material.
    static const ShaderDefinition definition{
        .name = "Test/Wipe", .properties = {{"_LhorizontalA", Vector4(0.5f)}, {"_RhorizontalA", Vector4(0.5f)}}};
    static const auto shader = std::make_shared<Shader>(definition);
    return std::make_shared<Material>(shader);
}

class ImageFadeTest : public TweenTest {
protected:
    ImageFadeTest() {
        image.GetEntity().SetActive(false);
        fade.moveSeconds = 0.4f;
        fade.delay = 0.2f;
    }

    // Both readers go through the fade's own material, so they need OnMaterialLoaded to have been
    // called with one.
    float Left() const { return fade.material->GetFloat("_LhorizontalA"); }
    float Right() const { return fade.material->GetFloat("_RhorizontalA"); }

    NBImage& image = Add<NBImage>({0, 0, 50, 50});
    NBUIImageFade& fade = image.GetEntity().AddComponent<NBUIImageFade>();
};

TEST_F(ImageFadeTest, AnEnabledImageWipesOnceItsMaterialArrives) {
    image.GetEntity().SetActive(true);
    // The wipe is due but has no material yet; this flag keeps the request until the material
    // arrives.
    EXPECT_TRUE(fade.needExcute);
    const std::shared_ptr<Material> loaded = WipeMaterial();
    fade.OnMaterialLoaded(loaded);
    ASSERT_TRUE(fade.mateLoaded);
    EXPECT_EQ(image.material, fade.material);
    EXPECT_NE(image.material, loaded) << "each image wipes its own copy";
    EXPECT_EQ(Left(), 0);
    EXPECT_EQ(Right(), 0);
    Tick(1, 0.19f);
    EXPECT_EQ(Left(), 0) << "the delay";
    // The wipe starts in the frame that ends the delay, and runs for the whole of it.
    Tick(1, 0.06f);
    EXPECT_NEAR(Left(), ApplyEase(Ease::Default, 0.15f), 1e-3f);
    EXPECT_EQ(Right(), 0);
    // 0.06 + 0.34 = 0.4 seconds, the full length of the wipe.
    Tick(1, 0.34f);
    EXPECT_FLOAT_EQ(Left(), 1);
    EXPECT_EQ(loaded->GetFloat("_LhorizontalA"), 0.5f);
}

TEST_F(ImageFadeTest, EnablingWithTheMaterialLoadedWipesAgainUnlessItIsManual) {
    fade.OnMaterialLoaded(WipeMaterial());
    // Given before enabling, so that the 0 read afterwards comes from the new wipe.
    fade.SetValue(0.7f);
    image.GetEntity().SetActive(true);
    EXPECT_EQ(Left(), 0) << "started from the left edge at once";
    EXPECT_FALSE(fade.needExcute);
    Tick(1, 0.19f);
    EXPECT_EQ(Left(), 0) << "the delay";
    Tick(1, 0.06f);
    EXPECT_NEAR(Left(), ApplyEase(Ease::Default, 0.15f), 1e-3f);
    Tick(1, 0.34f);
    EXPECT_FLOAT_EQ(Left(), 1);

    image.GetEntity().SetActive(false);
    fade.isAuto = false;
    image.GetEntity().SetActive(true);
    // 0.3 seconds outlast the delay of 0.2, so a wipe started by enabling would show by now.
    Tick(3);
    EXPECT_FLOAT_EQ(Left(), 1);
}

TEST_F(ImageFadeTest, TheInverseWipeRunsFromTheRightAndCallsBackAtItsEnd) {
    fade.isAuto = false;
    fade.inverseDirection = true;
    image.GetEntity().SetActive(true);
    fade.OnMaterialLoaded(WipeMaterial());
    EXPECT_FALSE(fade.needExcute);
    std::vector<std::string> calls;
    fade.Exculate([&calls] { calls.push_back("wiped"); });
    EXPECT_EQ(Left(), 1);
    EXPECT_EQ(Right(), 1);
    // A direct call does not wait for the delay: 0.21 / 0.4 = 0.525 of the wipe has run. Left
    // stays at 1 while Right falls from 1 to 0.
    Tick(1, 0.21f);
    EXPECT_NEAR(Right(), 1 - ApplyEase(Ease::Default, 0.525f), 1e-3f);
    EXPECT_EQ(Left(), 1);
    EXPECT_THAT(calls, IsEmpty());
    Tick(1, 0.2f);
    EXPECT_FLOAT_EQ(Right(), 0);
    EXPECT_THAT(calls, ElementsAre("wiped"));
    Tick(3);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(ImageFadeTest, WithoutItsMaterialOrItsPropertiesNothingWipes) {
    image.GetEntity().SetActive(true);
    fade.OnMaterialLoaded(nullptr);
    EXPECT_FALSE(fade.mateLoaded);
    Tick(10);
    EXPECT_EQ(image.material, nullptr);

    // This material has no shader and so none of the two properties.
    fade.OnMaterialLoaded(std::make_shared<Material>());
    Tick(10);
    EXPECT_EQ(fade.material->GetFloat("_LhorizontalA"), 0) << "a value the shader lacks is never set";
}

} // namespace
} // namespace Nimbus
