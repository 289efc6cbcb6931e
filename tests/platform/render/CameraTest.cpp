/*
 * Draws small scenes and reads pixels back to check a camera's conversions, culling, stacking,
 * targets, hooks and effects. The fixture supplies one flat camera; a test adds shapes or further
 * cameras, calls Step to draw a frame and then reads the result, so a change to the scene shows
 * only after the next Step. Hooks carries a test's own callbacks into the middle of that frame.
 * What goes wrong inside a frame is logged, and the tests collect it with TakeErrors.
 */
#include "platform/render/DrawList.h"
#include "platform/render/Geometry.h"
#include "platform/render/Light.h"
#include "platform/render/PostProcess.h"
#include "tests/support/engine/Near.h"
#include "tests/support/graphics/GraphicsTest.h"

namespace Nimbus {
namespace {

using namespace Colors;
using testing::ElementsAre;
using testing::HasSubstr;

class CameraTest : public GraphicsTest {
protected:
    // Sees 8 units across 64 pixels from z = -10, so a unit is 8 pixels and the origin lies at
    // (32, 32). The pixel positions in the tests rest on this. It exists before any camera that a
    // test adds.
    Camera& camera = AddFlatCamera();
};

/// Runs whatever a test gives it at each of a camera's hooks.
class Hooks final : public Component, public CameraHooks, public ImageEffect, public Overlay {
public:
    // Overlay needs the component it belongs to. Component is the first base and so is already
    // constructed when its reference is passed on.
    Hooks() : Overlay(static_cast<Component&>(*this)) {}

    void OnPreRender() override { before(); }
    void OnPostRender() override { after(); }
    void OnOverlay() override { overlay(); }
    void OnRenderImage(const std::shared_ptr<RenderTexture>& source, RenderTexture& destination) override {
        effect(*source, destination);
    }

    // A test sets only those it needs. The others are still called in each frame, so a call to an
    // empty Delegate has to be harmless.
    Delegate<void()> before;
    Delegate<void()> after;
    Delegate<void()> overlay;
    Delegate<void(RenderTexture&, RenderTexture&)> effect;
};

TEST_F(CameraTest, DrawsPointsWhereItsConversionsSay) {
    camera.GetTransform().SetPosition({3, 6, -7});
    camera.GetTransform().LookAt({0, 0, 0});
    // A camera's scale must not reach its view: stretched 40 times, the small cube would cover far
    // more than the 30 pixels allowed below.
    camera.GetTransform().SetLocalScale({40, 1, 1});
    const Vector3 point(2, 1, 0.5f);
    AddShape(CubeMesh(), ColoredMaterial(Red), point, Vector3(0.4f));
    for (const bool orthographic : {true, false}) {
        camera.orthographic = orthographic;
        Step();
        // The z of this result carries the depth, which ScreenToWorld needs to find the way back
        // to the same point.
        const Vector3 onScreen = camera.WorldToScreen(point);
        EXPECT_GT(onScreen.x, 32);
        EXPECT_GT(onScreen.y, 32);
        EXPECT_THAT(PixelAt(camera, point), LooksLike(Red));
        EXPECT_LT(CountPixels(Red), 30);
        EXPECT_THAT(camera.ScreenToWorld(onScreen), IsNear(point.x, point.y, point.z));
        const Ray ray = camera.ScreenRay(onScreen);
        EXPECT_THAT(ray.PointAt(glm::distance(ray.origin, point)), IsNear(point.x, point.y, point.z));
    }
}

TEST_F(CameraTest, StacksByDepthWithMasksAndClearModes) {
    Camera& below = AddFlatCamera();
    below.depth = -1;
    below.cullingMask = 1 << 3;
    below.backgroundColor = Blue;
    camera.cullingMask = 1 << 31;
    AddShape(QuadMesh(), ColoredMaterial(Red), {0, 0, 0}, Vector3(4)).GetEntity().SetLayer(3);
    AddShape(QuadMesh(), ColoredMaterial(Green), {0, 0, 5}, Vector3(2)).GetEntity().SetLayer(31);
    AddShape(QuadMesh(), ColoredMaterial(White), {0, 0, -5}, Vector3(8));

    // Red spans pixels 16 to 47 at z = 0, green 24 to 39 behind it at z = 5, and white is on a
    // layer neither camera draws. With the depth cleared, green covers red in the middle; with
    // nothing cleared, red's nearer depth hides green; with the colour cleared too, nothing of the
    // lower camera is left.
    for (const auto& [mode, middle, ring, edge] :
         {std::tuple(ClearMode::DepthOnly, Green, Red, Blue), std::tuple(ClearMode::Nothing, Red, Red, Blue),
          std::tuple(ClearMode::Color, Green, Black, Black)}) {
        camera.clearMode = mode;
        Step();
        EXPECT_THAT(PixelAt(32, 32), LooksLike(middle));
        EXPECT_THAT(PixelAt(44, 32), LooksLike(ring));
        EXPECT_THAT(PixelAt(2, 2), LooksLike(edge));
    }
}

TEST_F(CameraTest, MainIsTheLiveOneWithTheTag) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& second = AddFlatCamera();
    second.GetEntity().SetTag("MainCamera");
    camera.GetEntity().SetTag("MainCamera");
    // Both carry the tag, and the camera made first wins although it was tagged last.
    EXPECT_EQ(Camera::Main(), &camera);
    camera.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &second);
}

TEST_F(CameraTest, LeavesOutWhatIsOutOfView) {
    const auto material = ColoredMaterial(Red);
    // The view ends 4 units from the centre and a cube reaches half a unit. At 4.4 it begins at
    // 3.9 and shows in the last column; at 4.6 it begins at 4.1 and is left out. The last two lie
    // behind the camera and beyond its far plane.
    for (const Vector3& position : {Vector3(4.4f, 0, 0), {4.6f, 0, 0}, {0, -4.6f, 0}, {0, 0, -11}, {0, 0, 1000}}) {
        AddShape(CubeMesh(), material, position);
    }
    Step();
    EXPECT_EQ(Graphics::Statistics().drawCalls, 1);
    EXPECT_THAT(PixelAt(63, 32), LooksLike(Red));
}

TEST_F(CameraTest, TargetTextureShowsUprightWithItsClearBackground) {
    Camera& portrait = AddFlatCamera();
    portrait.depth = -1;
    portrait.cullingMask = 1 << 12;
    portrait.backgroundColor = Clear;
    portrait.targetTexture = RenderTexture::Create({16, 16, true});
    // Fills the upper left quarter of the texture only, so a flipped picture would show red in
    // another corner. Elsewhere the clear background lets the blue through.
    AddShape(QuadMesh(), ColoredMaterial(Red), {-2, 2, 0}, Vector3(4)).GetEntity().SetLayer(12);
    camera.cullingMask = 1;
    camera.backgroundColor = Blue;
    const auto picture = Material::Create(ShaderNames::Interface);
    picture->SetTexture("_MainTex", portrait.targetTexture);
    AddShape(QuadMesh(), picture, {}, Vector3(8));
    Step();
    EXPECT_THAT(PixelAt(10, 54), LooksLike(Red));
    EXPECT_THAT(PixelAt(10, 10), LooksLike(Blue));
    EXPECT_THAT(PixelAt(54, 54), LooksLike(Blue));
}

// Only a colour target is drawn with several samples: a depth target that asks for them is drawn single-sampled, as
// its shadow or depth is read straight from the texture.
TEST_F(CameraTest, ADepthTargetAskingForSamplesIsDrawnWithoutThem) {
    // Depth comes first because its pixels are checked: the shapes and cameras of one pass are
    // still there in the next.
    for (const PixelFormat pixels : {PixelFormat::Depth, PixelFormat::Shadow}) {
        Camera& depthCamera = AddFlatCamera();
        depthCamera.depth = -1;
        depthCamera.cullingMask = 1 << 12;
        const auto texture = RenderTexture::Create({16, 16, false, pixels, 4});
        depthCamera.targetTexture = texture;
        AddShape(QuadMesh(), ColoredMaterial(Red), {-2, 0, 0}, Vector3(4)).GetEntity().SetLayer(12);
        camera.cullingMask = 1;
        const auto picture = Material::Create(ShaderNames::Interface);
        picture->SetTexture("_MainTex", texture);
        AddShape(QuadMesh(), picture, {}, Vector3(8));
        EXPECT_NO_THROW(Step()) << static_cast<int>(pixels);
        EXPECT_THAT(TakeErrors(), ElementsAre()) << static_cast<int>(pixels);
        if (pixels == PixelFormat::Depth) {
            // The quad, 10 units from the camera, lies near its near plane on the left; the right is cleared to the
            // far plane.
            EXPECT_LT(PixelAt(16, 32).r, 0.05f);
            EXPECT_GT(PixelAt(48, 32).r, 0.95f);
        }
    }
}

// The texture is shown on the screen while it is drawn to, as a window shows a model: reading it back then used to
// give a frame drawn before, a half-drawn one or none, when the renderer drew on threads of its own.
TEST_F(CameraTest, ATextureReadAfterAStepHoldsWhatThatStepDrew) {
    Camera& portrait = AddFlatCamera();
    portrait.depth = 1;
    portrait.cullingMask = 1 << 12;
    portrait.backgroundColor = Clear;
    const auto texture = RenderTexture::Create({128, 128, true});
    portrait.targetTexture = texture;
    camera.cullingMask = 1;
    const auto picture = Material::Create(ShaderNames::Interface);
    picture->SetTexture("_MainTex", texture);
    AddShape(QuadMesh(), picture, {}, Vector3(8));
    MeshRenderer& bar = AddShape(QuadMesh(), ColoredMaterial(Red), {}, {0.5f, 8, 1});
    bar.GetEntity().SetLayer(12);

    // 16 texels to a unit: the bar covers the texels whose centres lie from (x + 3.75) * 16 to (x + 4.25) * 16.
    const std::tuple<float, int, int> steps[] = {{-2.7f, 17, 24},  {0.4f, 66, 73},  {-1.15f, 42, 49},
                                                 {3.1f, 110, 117}, {-0.6f, 50, 57}, {1.95f, 91, 98}};
    // No two of these ranges overlap, so a picture left from an earlier step cannot pass. For x =
    // -2.7 the bar runs from 16.8 to 24.8, which holds the centres 17.5 to 24.5, columns 17 to 24.
    for (const auto& [x, left, right] : steps) {
        bar.GetTransform().SetPosition({x, 0, 0});
        Step();
        const std::string pixels = Graphics::ReadPixels(*texture);
        std::vector<int> covered;
        for (int column = 0; column < texture->Width(); ++column) {
            // Four bytes to a texel with alpha last, in row 64, half way up: column 17 is at (64 *
            // 128 + 17) * 4 + 3 = 32839. The cast below matters where char is signed, as 255 would
            // read as -1.
            const std::size_t alpha = (static_cast<std::size_t>(64 * texture->Width() + column) * 4) + 3;
            if (static_cast<unsigned char>(pixels[alpha]) > 128) {
                covered.push_back(column);
            }
        }
        ASSERT_FALSE(covered.empty()) << x;
        EXPECT_EQ(covered.front(), left) << x;
        EXPECT_EQ(covered.back(), right) << x;
        // With the first and last column right, a count of 8 also rules out gaps between them.
        EXPECT_EQ(covered.size(), 8u) << x;
    }
}

TEST_F(CameraTest, HooksRunInOrderAndOverlaysAfterAllCameras) {
    std::string order;
    auto& hooks = camera.GetEntity().AddComponent<Hooks>();
    hooks.before = [&] { order += "before "; };
    hooks.after = [&] { order += "after "; };
    // Writes nothing to its destination, which does not matter here: the blue camera covers the
    // whole screen afterwards.
    hooks.effect = [&](RenderTexture&, RenderTexture&) { order += "effect "; };
    hooks.overlay = [&] {
        order += "overlay";
        Graphics::DrawTexture({0, 0, 64, 16}, nullptr, Red.WithAlpha(0.5f));
    };
    Camera& last = AddFlatCamera();
    last.backgroundColor = Blue;
    Step();
    EXPECT_EQ(order, "before after effect overlay");
    EXPECT_THAT(PixelAt(5, 5), LooksLike({0.5f, 0, 0.5f}));
    EXPECT_THAT(PixelAt(5, 20), LooksLike(Blue));

    hooks.SetEnabled(false);
    Step();
    EXPECT_THAT(PixelAt(5, 5), LooksLike(Blue));
}

TEST_F(CameraTest, SurvivesHooksThatThrowDrawAgainOrDestroyIt) {
    camera.backgroundColor = Green;
    auto& hooks = camera.GetEntity().AddComponent<Hooks>();
    // Drawing from within a drawing camera is refused with an error, and the outer frame still
    // completes.
    hooks.before = [&] { camera.Render(); };
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("while another one does")));
    EXPECT_THAT(PixelAt(0, 0), LooksLike(Green));

    // Destroys the camera in the middle of its own frame, together with the component whose
    // callback is running. Black shows that neither this frame nor the green one before is left on
    // the screen.
    hooks.before = [&] { camera.GetEntity().DestroyNow(); };
    Step();
    EXPECT_THAT(PixelAt(0, 0), LooksLike(Black));
}

TEST_F(CameraTest, HooksCanRedirectTheImageAndDrawLinesOverIt) {
    camera.backgroundColor = Green;
    Geometry line;
    line.EditVertices() = {{{0, 0.51f, 0}, White}, {{1, 0.51f, 0}, White}};
    line.EditIndices() = {0, 1};
    const auto inverting = Material::Create(ShaderNames::VertexColor);
    // The result is the line's white times one minus what is there, plus nothing: over green (0,
    // 1, 0) that gives (1, 0, 1).
    inverting->SetInt("_SrcBlend", static_cast<int>(BlendFactor::OneMinusDestinationColor));
    inverting->SetInt("_DstBlend", static_cast<int>(BlendFactor::Zero));
    auto& hooks = camera.GetEntity().AddComponent<Hooks>();
    hooks.before = [&] { camera.targetTexture = Graphics::Temporary({32, 32, true, PixelFormat::HalfFloats}); };
    hooks.after = [&] {
        // Taking the texture out of the camera gives it back once the copy is done, and leaves the
        // camera without a target until the next frame's hook sets one. The second step shows that
        // this can repeat.
        Graphics::Blit(*std::exchange(camera.targetTexture, nullptr), *Graphics::Screen());
        Graphics::Draw({.geometry = &line, .lines = true, .material = inverting.get()},
                       Graphics::FlatProjection({0, 0, 1, 1}));
    };
    Step(2);
    EXPECT_THAT(PixelAt(20, 32), LooksLike({1, 0, 1}));
    // The line at 0.51 * 64 = 32.64 falls into row 32 and may change that one row of 64 pixels, no
    // more.
    EXPECT_GE(CountPixels(Green), 63 * 64);
}

TEST_F(CameraTest, BlurSpreadsAlongItsOffsetsOnly) {
    AddShape(QuadMesh(), ColoredMaterial(White), {}, Vector3(4));
    const auto blur = Material::Create(ShaderNames::Blur);
    blur->SetVector("_offsets", {2, 0, 0, 0});
    camera.GetEntity().AddComponent<Hooks>().effect = [&](RenderTexture& source, RenderTexture& destination) {
        Graphics::Blit(source, destination, blur.get());
    };
    Step();
    EXPECT_THAT(PixelAt(32, 32), LooksLike(White));
    // The quad ends between pixels 47 and 48. The blur is even on both sides, so what the inner
    // pixel loses the outer one gains: 0.65 + 0.35 = 1. Row 48 is just as close to the upper edge
    // but stays black, as the offsets have no y.
    EXPECT_THAT(PixelAt(48, 32), LooksLike(White * 0.35f));
    EXPECT_THAT(PixelAt(47, 32), LooksLike(White * 0.65f));
    EXPECT_THAT(PixelAt(32, 48), LooksLike(Black));
}

TEST_F(CameraTest, BloomMakesOnlyBrightThingsGlowAndFollowsTheLiveVolume) {
    AddShape(QuadMesh(), ColoredMaterial(White), {-2.5f, 0, 0}, {1.5f, 4, 1});
    AddShape(QuadMesh(), ColoredMaterial(Red * 0.4f), {2.5f, 0, 0}, {1.5f, 4, 1});
    auto& layer = camera.GetEntity().AddComponent<PostProcessLayer>();
    auto& glowing = Entity::Create("scene").AddComponent<PostProcessVolume>();
    glowing.bloomIntensity = 1;
    glowing.bloomThreshold = 0.5f;
    Step();
    // The white bar ends at pixel 18, so green at 20 can only be its glow; the red bar has no
    // green. At 0.4 that bar stays under the threshold of 0.5 and must not light pixel 61 beside
    // it.
    EXPECT_GT(PixelAt(20, 32).g, 0.15f);
    EXPECT_LT(PixelAt(61, 32).r, 0.08f);

    // The newer volume takes over whole and is not mixed with the first: the glow at pixel 20
    // goes, and red 0.4 turns into a grey of 0.12.
    auto& grey = Entity::Create("interface").AddComponent<PostProcessVolume>();
    grey.saturation = 0;
    Step();
    EXPECT_THAT(PixelAt(20, 32), LooksLike(Black));
    EXPECT_THAT(PixelAt(52, 32), LooksLike(White * 0.12f));

    layer.SetEnabled(false);
    Step();
    EXPECT_THAT(PixelAt(52, 32), LooksLike(Red * 0.4f));
}

TEST_F(CameraTest, TemporariesAreReusedAndFreedWhenIdle) {
    Step();
    const int before = Graphics::CountObjects();
    auto first = Graphics::Temporary({8, 8});
    const RenderTexture* address = first.get();
    // While the first is held, a request for the same size must get another texture. Once it is
    // given back, the same one is handed out again.
    EXPECT_NE(Graphics::Temporary({8, 8}).get(), address);
    Graphics::ReadPixels(*first);
    first.reset();
    EXPECT_EQ(Graphics::Temporary({8, 8}).get(), address);
    EXPECT_GT(Graphics::CountObjects(), before);
    // Enough frames without use for the idle textures to be freed, down to the count taken at the
    // start.
    Step(40);
    EXPECT_EQ(Graphics::CountObjects(), before);
}

TEST_F(CameraTest, AntiAliasingSoftensEdges) {
    AddShape(QuadMesh(), ColoredMaterial(White), {}, Vector3(4)).GetTransform().SetEulerAngles({0, 0, 20});
    Step();
    // With one sample a pixel is either white or black, even along the tilted edges. With four,
    // the pixels an edge crosses are partly covered and turn grey, while the middle stays white.
    EXPECT_EQ(CountPixels(Grey, 0.3f), 0);
    Quality::Current().antiAliasing = 4;
    Step();
    EXPECT_GT(CountPixels(Grey, 0.3f), 40);
    EXPECT_THAT(PixelAt(32, 32), LooksLike(White));
}

} // namespace
} // namespace Nimbus
