/*
 * Renders a wall that is half white and half black and reads one pixel on either side of the edge
 * to tell whether the blur and the post-processing took effect. A sharp edge reads close to 1 and
 * 0, a blurred one moves both values inwards, and a flattened picture makes them nearly equal.
 * Settings take effect in the picture after a Step, so the tests run one between a change and the
 * next reading.
 */
#include "engine/camera/NBSceneCamera.h"
#include "engine/look/GaussianBlur.h"
#include "platform/render/PostProcess.h"
#include "platform/render/Shader.h"
#include "tests/engine/look/LookWorld.h"
#include "tests/support/graphics/GraphicsTest.h"

namespace Nimbus {
namespace {

using namespace testing;

/// The rig's main camera looks at a wall whose left half is white and right half black.
class LookPictures : public GraphicsTest {
protected:
    LookPictures() {
        AddShape(QuadMesh(), ColoredMaterial(Colors::White), {-5, 0, 5}, Vector3(10, 20, 1));
        AddShape(QuadMesh(), ColoredMaterial(Colors::Black), {5, 0, 5}, Vector3(10, 20, 1));
        world.app = Entity::Create("app");
        Step();
    }

    /// Just left and right of the edge, on the middle row.
    std::pair<float, float> AtTheEdge() { return {PixelAt(30, 32).r, PixelAt(34, 32).r}; }

    // The order of these members matters: look registers the components before the rig is built,
    // and main refers into rig. On the way out world is unwired before look destroys the
    // singletons.
    FreshLook look;
    LookWorld world;
    NBSceneCamera& rig = AddCameraRig();
    Camera& main = *rig.main;
};

TEST_F(LookPictures, TheBlurSoftensTheEdgeWhileItIsOn) {
    ASSERT_THAT(AtTheEdge(), Pair(FloatNear(1, 0.03f), FloatNear(0, 0.03f)));
    GaussianBlur& blur = main.GetEntity().AddComponent<GaussianBlur>();
    blur.shader = Shader::Find(ShaderNames::Blur);
    blur.downSample = 2;
    blur.BlurRadius = 2;
    Step();
    SaveScreenshot("look_blur");
    const auto [left, right] = AtTheEdge();
    // The sharp edge was within 0.03 of 1 and 0, so these bounds lie outside that tolerance and
    // need a real change.
    EXPECT_LT(left, 0.95f);
    EXPECT_GT(right, 0.05f);

    rig.SetBlur(false);
    Step();
    EXPECT_THAT(AtTheEdge(), Pair(FloatNear(1, 0.03f), FloatNear(0, 0.03f)));
    rig.SetBlur(true);
    Step();
    EXPECT_LT(AtTheEdge().first, 0.95f);
}

TEST_F(LookPictures, ABlurWithoutShaderPassesThePictureOnAndATinyOneStillDraws) {
    GaussianBlur& blur = main.GetEntity().AddComponent<GaussianBlur>();
    Step();
    EXPECT_THAT(AtTheEdge(), Pair(FloatNear(1, 0.03f), FloatNear(0, 0.03f)));

    blur.shader = Shader::Find(ShaderNames::Blur);
    blur.downSample = 40;
    // A negative iteration count goes with the huge downSample; the blur must still draw and log
    // no error.
    blur.iteration = -1;
    Step();
    // One pixel is left, so the whole screen has one colour.
    EXPECT_NEAR(PixelAt(4, 32).r, PixelAt(60, 32).r, 0.03f);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(LookPictures, EachQualityLevelSwitchesThePostProcessingOfTheCurrentCamera) {
    main.GetEntity().AddComponent<PostProcessLayer>();
    PostProcessLayerItem& item = main.GetEntity().AddComponent<PostProcessLayerItem>();
    PostProcessLayerManager::Instance().SetItemEnable(&item, true);
    // Contrast 0 pulls white and black to the same tone. With the volume at work the two pixels
    // differ by less than 0.1, without it by about 1.
    Entity::Create("volume").AddComponent<PostProcessVolume>().contrast = 0;
    for (const auto& [level, flattened] : {std::pair(3, true), std::pair(2, false), std::pair(1, false)}) {
        SettingManager::instance().SetQualityLevel(level);
        Step();
        SaveScreenshot("look_quality_" + std::to_string(level));
        const auto [left, right] = AtTheEdge();
        EXPECT_EQ(std::abs(left - right) < 0.1f, flattened) << level;
    }
}

} // namespace
} // namespace Nimbus
