/*
 * Checks how NBSceneCamera changes what is seen: a black screen that shows at once and fades away
 * over some frames, character layers that move between cameras, and cameras switched by name. The
 * black screen is judged by a pixel of the white wall behind it, the rest by culling masks and
 * enabled flags.
 */
#include "platform/core/Entity.h"
#include "tests/engine/camera/CameraWorld.h"
#include "tests/support/graphics/GraphicsTest.h"

namespace Nimbus {
namespace {

using namespace testing;

// A culling mask has one bit for each layer, so the two layers are joined with a bitwise or.
constexpr int CharacterLayers = (1 << ELayer::Layer_GameObject) | (1 << ELayer::Layer_MainPlayer);
/// White under the translucent grey of the black screen; the overlay shader doubles a tint's alpha.
constexpr Color Dimmed{0.598f, 0.598f, 0.598f};

/// The rig looks at a white wall, with a black screen in front of it.
class CameraLayers : public GraphicsTest {
protected:
    CameraLayers() {
        AddShape(QuadMesh(), ColoredMaterial(Colors::White), {0, 0, 5}, Vector3(20));
        // A child of the camera, one unit in front of it, so it stays between the camera and the
        // wall at 5.
        Entity& black = Entity::Create("black", &camera.GetEntity());
        black.GetTransform().SetLocalPosition({0, 0, 1});
        MeshRenderer& cover = black.AddComponent<MeshRenderer>();
        cover.SetSharedMesh(QuadMesh());
        cover.SetSharedMaterial(ColoredMaterial(Colors::White, "Nimbus/Screen Overlay"));
        // Starts hidden, so the first picture is the bare wall.
        black.SetActive(false);
        camera.m_CameraBlack = black.GetTransform();
        Step();
    }

    Color Middle() { return PixelAt(32, 32); }

    // The comma expression runs the engine's start as an initialiser, ahead of world, which needs
    // it.
    bool booted = (StartSceneEngine(), true);
    CameraWorld world;
    NBSceneCamera& camera = world.camera;
};

TEST_F(CameraLayers, TheBlackScreenShowsAndFadesOut) {
    ASSERT_THAT(Middle(), LooksLike(Colors::White));
    camera.SetCameraBlack(true);
    Step();
    EXPECT_THAT(Middle(), LooksLike(Dimmed));
    SaveScreenshot("camera_black");

    camera.SetCameraBlack(false);
    Step(3);
    EXPECT_GT(Middle().r, Dimmed.r + 0.02f);
    // The object must stay active while it fades, or the fade could not be seen; it is switched
    // off at the end.
    EXPECT_TRUE(camera.m_CameraBlack->GetEntity().IsActiveSelf());
    Step(5);
    EXPECT_FALSE(camera.m_CameraBlack->GetEntity().IsActiveSelf());
    EXPECT_THAT(Middle(), LooksLike(Colors::White));
}

TEST_F(CameraLayers, ShowingDuringAFadeEndsItAndShowsAgainAtOnce) {
    camera.SetCameraBlack(true);
    Step();
    camera.SetCameraBlack(false);
    Step(2);
    camera.SetCameraBlack(true);
    EXPECT_TRUE(camera.m_CameraBlack->GetEntity().IsActiveSelf());
    // In the test above a fade is over within eight steps. Ten steps would therefore let a fade
    // that had not been stopped hide the screen again.
    Step(10);
    EXPECT_THAT(Middle(), LooksLike(Dimmed));

    // Fading one that is not shown still runs its course and hides it: shown again by other code during the fade,
    // it is seen fading and is hidden at the end.
    Entity& black = camera.m_CameraBlack->GetEntity();
    black.SetActive(false);
    camera.SetCameraBlack(false);
    Step(2);
    black.SetActive(true);
    Step();
    EXPECT_GT(Middle().r, Dimmed.r + 0.02f);
    EXPECT_LT(Middle().r, Colors::White.r - 0.02f);
    Step(10);
    EXPECT_FALSE(black.IsActiveSelf());
    EXPECT_THAT(Middle(), LooksLike(Colors::White));
}

TEST_F(CameraLayers, WithoutAnObjectOrRendererNothingHappens) {
    camera.m_CameraBlack = Entity::Create("bare").GetTransform();
    camera.SetCameraBlack(true);
    // A missing renderer is not added; the call just leaves the object without one.
    EXPECT_FALSE(camera.m_CameraBlack->GetEntity().GetComponent<Renderer>());
    camera.m_CameraBlack = nullptr;
    camera.SetCameraBlack(true);
    Step();
    EXPECT_THAT(Middle(), LooksLike(Colors::White));
}

TEST_F(CameraLayers, CharacterLayersMoveBetweenTheMainAndTheFrontCamera) {
    // Every camera starts with a different mask, so bits that are lost or moved by mistake show
    // up.
    camera.main->cullingMask = 1;
    camera.preCamera->cullingMask = 1 << ELayer::Layer_PreEffect;
    camera.topCamera->cullingMask = 0;
    // The second call must change nothing: the bits are set and cleared, not toggled.
    for (int twice = 0; twice < 2; ++twice) {
        camera.SetFightCameraLayer(false);
        EXPECT_EQ(camera.main->cullingMask, 1);
        EXPECT_EQ(camera.preCamera->cullingMask, (1 << ELayer::Layer_PreEffect) | CharacterLayers);
    }
    camera.SetFightCameraLayer(true);
    EXPECT_EQ(camera.main->cullingMask, 1 | CharacterLayers);
    EXPECT_EQ(camera.preCamera->cullingMask, 1 << ELayer::Layer_PreEffect);
    EXPECT_EQ(camera.topCamera->cullingMask, 0);
}

TEST_F(CameraLayers, CamerasSwitchByTheirEntitysName) {
    camera.CameraEnable({"PreCamera", false});
    EXPECT_FALSE(camera.preCamera->Enabled());
    // A list without the flag, one whose first value is not a name and one with an unknown name
    // are all passed over, so the camera stays off.
    for (const ValueList& ignored : {ValueList{"PreCamera"}, ValueList{7, true}, ValueList{"nobody", true}}) {
        camera.CameraEnable(ignored);
    }
    EXPECT_FALSE(camera.preCamera->Enabled());
    camera.CameraEnable({"PreCamera", true});
    EXPECT_TRUE(camera.preCamera->Enabled());
}

} // namespace
} // namespace Nimbus
