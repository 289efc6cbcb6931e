/*
 * Draws a small lit scene from above, steps the engine and reads pixels back to check lights, fog,
 * light maps and several kinds of shadow. The fixture picks its light so that open ground comes
 * out at 0.8 and ground without the sun at 0.2, and many expected colours are worked out from
 * these two. Tests change the scene or the global Lighting and Quality settings, call Step and
 * then look, because pixels and draw counts belong to the frame drawn last. One test needs no
 * scene and checks how a MeshTree finds triangles.
 */
#include "platform/assets/Mesh.h"
#include "platform/core/FieldValue.h"
#include "platform/render/Shadows.h"
#include "tests/support/graphics/GraphicsTest.h"

namespace Nimbus {
namespace {

using namespace Colors;

/// White ground seen from above, and a sun that shines down and towards +x.
class LightingTest : public GraphicsTest {
protected:
    // The members below have initialisers, so camera, ground and sun exist by the time this body
    // places them.
    LightingTest() {
        camera.GetTransform().SetPosition({0, 10, 0});
        camera.GetTransform().SetEulerAngles({90, 0, 0});
        ground.GetTransform().SetEulerAngles({90, 0, 0});
        sun.GetTransform().SetEulerAngles({45, 90, 0});
        // The sun meets the ground at 45 degrees, which scales its light by 1 / sqrt(2); the
        // factor sqrt(2) cancels that and leaves 0.6. The ambient light brings the other 0.2 of
        // Lit, and the division by 1.2 makes up for the gain with which the ground shows it.
        sun.intensity = 0.6f * std::sqrt(2.0f);
        Lighting::Current().ambient = White * (0.2f / 1.2f);
        Quality::Current().level = 1;
        Quality::Current().shadowDistance = 15;
    }

    Color GroundAt(float x, float z = 0) { return PixelAt(camera, {x, 0, z}); }
    /// Its shadow falls around x = 2.
    static MeshRenderer& AddFloatingCube(std::string_view shader = ShaderNames::Unlit) {
        // At 45 degrees the shadow moves one unit along +x for each unit of height. The unit cube
        // spans heights 1.5 to 2.5, so its shadow runs from x = -0.5 + 1.5 = 1 to x = 0.5 + 2.5 =
        // 3, clear of the cube itself.
        return AddShape(CubeMesh(), ColoredMaterial(Red, shader), {0, 2, 0});
    }

    static constexpr Color Lit = White * 0.8f;
    static constexpr Color Shaded = White * 0.2f;

    Camera& camera = AddFlatCamera();
    MeshRenderer& ground = AddShape(QuadMesh(), Material::Create(ShaderNames::Scenery), {}, Vector3(8));
    Light& sun = Entity::Create("sun").AddComponent<Light>();
};

TEST_F(LightingTest, LightsReachOnlyTheirLayersAndSpotsOnlyTheirCone) {
    Step();
    EXPECT_THAT(GroundAt(0), LooksLike(Lit));

    // Clears bit 0, the layer of the ground, so the sun no longer reaches it and just the ambient
    // 0.2 stays.
    sun.cullingMask = ~1;
    auto& spot = Entity::Create("spot").AddComponent<Light>();
    spot.type = LightType::Spot;
    spot.color = Blue;
    spot.intensity = 2;
    spot.GetTransform().SetPosition({2, 5, 0});
    spot.GetTransform().SetEulerAngles({90, 0, 0});
    Step();
    EXPECT_THAT(GroundAt(2), LooksLike({0.2f, 0.2f, 0.7f}));
    // Two units beside the axis of a spot that hangs 5 high is about 22 degrees off, outside the
    // cone.
    EXPECT_THAT(GroundAt(0), LooksLike(Shaded));

    spot.cullingMask = 1 << 12;
    Step();
    EXPECT_THAT(GroundAt(2), LooksLike(Shaded));
}

TEST_F(LightingTest, FogGrowsWithDistanceWhileItIsOn) {
    // Assigning a whole new value resets the members not named here, so the fixture's ambient
    // light has to be carried over. The ground is 10 from the camera and the fog ends at 20, so
    // half is fog: 0.8 / 2 = 0.4, plus 0.5 in blue.
    Lighting::Current() = {.ambient = Lighting::Current().ambient, .fog = true, .fogColor = Blue, .fogEnd = 20};
    Step();
    EXPECT_THAT(GroundAt(0), LooksLike({0.4f, 0.4f, 0.9f}));
    Lighting::Current().fog = false;
    Step();
    EXPECT_THAT(GroundAt(0), LooksLike(Lit));
}

TEST_F(LightingTest, ACameraThatRefusesFogDrawsTheSameGroundClear) {
    Lighting::Current() = {.ambient = Lighting::Current().ambient, .fog = true, .fogColor = Blue, .fogEnd = 20};
    camera.allowFog = false;
    Step();
    EXPECT_THAT(GroundAt(0), LooksLike(Lit));
}

// Each camera picks the program that matches its own fog: a camera without fog that draws first in the frame, with
// the program it compiled while the level had none, leaves the next camera's ground fogged all the same.
TEST_F(LightingTest, FogSwitchedOnLaterShowsBehindACameraWithoutFog) {
    // A frame without fog comes first, so that programs for that state exist before the fog is
    // switched on.
    Step();
    Camera& clear = AddFlatCamera();
    clear.GetTransform().SetPosition({0, 10, 0});
    clear.GetTransform().SetEulerAngles({90, 0, 0});
    clear.depth = -1;
    clear.allowFog = false;
    // A target of its own keeps this camera's picture out of the pixels that GroundAt reads.
    clear.targetTexture = RenderTexture::Create({64, 64, true});

    // The point (3, 0, 0) lies sqrt(109) = 10.4403 from the camera: (10.4403 - 3) / 20 of the fog.
    Lighting::Current().fog = true;
    Lighting::Current().fogColor = Blue;
    Lighting::Current().fogStart = 3;
    Lighting::Current().fogEnd = 23;
    Step();
    // The fog share is 0.372, so the ground keeps 0.8 * 0.628 = 0.5024 and blue gains 0.372.
    // Measured by depth instead of distance, the share would be 0.35 and the ground 0.52, outside
    // the tolerance.
    EXPECT_THAT(GroundAt(3), LooksLike({0.5024f, 0.5024f, 0.8744f}, 0.01f));

    // The level's fog changes: (10.4403 - 5) / 18 of red.
    Lighting::Current().fogColor = Red;
    Lighting::Current().fogStart = 5;
    Step();
    EXPECT_THAT(GroundAt(3), LooksLike({0.8604f, 0.5582f, 0.5582f}, 0.01f));
}

TEST_F(LightingTest, ALevelsLightingLastsUntilItsOwnerGoes) {
    Entity& level = Entity::CreateTemplate("level");
    // A template does not apply its lighting; its copies do. With two of them alive, destroying
    // the older must not take away what the newer has set.
    level.AddComponent<LevelLighting>().SetField("fog", {true});
    EXPECT_FALSE(Lighting::Current().fog);
    Entity& older = level.Copy();
    Entity& newer = level.Copy();
    older.DestroyNow();
    EXPECT_TRUE(Lighting::Current().fog);
    newer.DestroyNow();
    EXPECT_FALSE(Lighting::Current().fog);
}

TEST_F(LightingTest, LightMapsGoByIndexOffsetAndSecondUvSet) {
    MeshData data = ground.SharedMesh()->Data();
    // Without the first set of coordinates, the lookup can succeed only through the second.
    data.uv.clear();
    ground.OwnMesh()->SetData(data);
    const auto map = std::make_shared<Texture>(4, 1, Blue * 0.5f);
    map->SetSampling({TextureFilter::Point});
    map->SetPixel(2, 0, Red * 0.5f);
    map->SetPixel(3, 0, Green * 0.5f);
    Lighting::Current().lightmaps = {{std::make_shared<Texture>(1, 1)}, {map}};
    ground.lightmapIndex = 1;
    // Scale 0.5 and offset 0.5 map the ground to the right half of the map. At x = -2, u is 0.25
    // and becomes 0.625, which is texel 2 of 4; at x = 2 it becomes 0.875, texel 3. The texels
    // hold half colours and show at full strength, so the map is doubled.
    ground.lightmapScaleOffset = {0.5f, 1, 0.5f, 0};
    Step();
    EXPECT_THAT(GroundAt(-2), LooksLike(Red));
    EXPECT_THAT(GroundAt(2), LooksLike(Green));

    // A channel of 0.5 stands for zero, so this direction lies along x, level with the ground, and
    // light from there counts half.
    const Color fromTheSide{1, 0.5f, 0.5f};
    Lighting::Current().lightmaps[1].direction = std::make_shared<Texture>(1, 1, fromTheSide);
    Step();
    EXPECT_THAT(GroundAt(2), LooksLike(Green * 0.5f));

    // The index of the ground stays 1 and now points past the end of the list; the ground then
    // goes back to the live lights.
    Lighting::Current().lightmaps.clear();
    Step();
    EXPECT_THAT(GroundAt(2), LooksLike(Lit));
}

TEST_F(LightingTest, TheSunCastsShadowsUnlessOneOfTheSwitchesIsOff) {
    MeshRenderer& cube = AddFloatingCube();
    sun.shadows = LightShadows::Hard;
    Step();
    EXPECT_THAT(GroundAt(2), LooksLike(Shaded));
    // The shadow is 2 by 1 units at 8 pixels a unit. The tolerance 0.3 is half the gap between 0.2
    // and 0.8, so a pixel on the edge counts for the side it is nearer to.
    EXPECT_NEAR(CountPixels(Shaded, 0.3f), 16 * 8, 24);
    // Shadow and cube together hide 3 square units of 64 pixels.
    EXPECT_NEAR(CountPixels(Lit), 64 * 64 - 3 * 64, 60);

    // Coarse enough for the width of the edge to show in pixels.
    Quality::Current().shadowDistance = 60;
    Step();
    const int hardCore = CountPixels(Shaded);
    sun.shadows = LightShadows::Soft;
    Step();
    EXPECT_THAT(GroundAt(2), LooksLike(Shaded));
    EXPECT_LT(CountPixels(Shaded), hardCore);

    // One switch is off at a time and goes back on before the next, so each has to stop the shadow
    // alone.
    for (bool* option : {&cube.castShadows, &ground.receiveShadows}) {
        *option = false;
        Step();
        EXPECT_THAT(GroundAt(2), LooksLike(Lit));
        *option = true;
    }
    Quality::Current().level = 0;
    Step();
    EXPECT_THAT(GroundAt(2), LooksLike(Lit));
}

TEST_F(LightingTest, ACasterOutOfViewIsDrawnForTheShadowOnlyIfItFallsInView) {
    sun.shadows = LightShadows::Soft;
    Step();
    // The ground, in view and in the shadow pass.
    EXPECT_EQ(Graphics::Statistics().drawCalls, 2);

    // Beside the view, and well inside the region that the shadow map covers, but its shadow falls further out.
    AddFloatingCube().GetTransform().SetPosition({0, 2, 9});
    // Up in the sun's way, where its shadow falls on the middle of the view.
    MeshRenderer& high = AddFloatingCube();
    // From a height of 20 the shadow lands 20 further along x, at 0, though the cube itself is far
    // outside the view.
    high.GetTransform().SetPosition({-20, 20, 0});
    Step();
    // The ground counts twice and the high cube once, in the shadow pass; the cube at z = 9 adds
    // nothing.
    EXPECT_EQ(Graphics::Statistics().drawCalls, 3);
    EXPECT_THAT(GroundAt(0), LooksLike(Shaded));
    EXPECT_THAT(GroundAt(-3), LooksLike(Lit));

    // Past the view's edge on the sun's side, where its shadow falls further on.
    high.GetTransform().SetPosition({6, 2, 0});
    Step();
    EXPECT_EQ(Graphics::Statistics().drawCalls, 2);
    EXPECT_THAT(GroundAt(0), LooksLike(Lit));
}

TEST_F(LightingTest, APlanarShadowDarkensOnceAndGoesWithTheLevelOfDetail) {
    const auto material = AddFloatingCube(ShaderNames::Toon).SharedMaterial();
    Step();
    EXPECT_THAT(GroundAt(2), LooksLike(Lit));

    material->SetVector("_ShadowProjDir", {sun.GetTransform().Forward(), 0});
    material->SetVector("_ShadowFadeParams", {10, 1, 0.5f, 0});
    material->GetShader()->SetMaximumDetail(1000);
    Step(2);
    // A line through the cube meets its surface twice, yet the ground must darken once: 0.8
    // becomes 0.4, not 0.2.
    EXPECT_THAT(GroundAt(2), LooksLike(Lit * 0.5f));

    // The limit sits on the shader, not on the material, and this lower one leaves the shadow out.
    material->GetShader()->SetMaximumDetail(800);
    Step();
    EXPECT_THAT(GroundAt(2), LooksLike(Lit));
}

TEST_F(LightingTest, BlobShadowsShowInOneCallWhileTheirManagerIsOn) {
    for (const float x : {-2.0f, 2.0f}) {
        Entity::Create("walker").AddComponent<BlobShadow>().GetTransform().SetPosition({x, 0, 0});
    }
    BlobShadowManager::Instance().SetEnabled(true);
    Step();
    EXPECT_THAT(GroundAt(-2), LooksLike(Lit * 0.5f));
    EXPECT_THAT(GroundAt(2), LooksLike(Lit * 0.5f));
    // This point is 0.45 off the centre on both axes and so 0.64 away from it: a round blob leaves
    // it lit, a square one would cover it.
    EXPECT_THAT(GroundAt(2.45f, 0.45f), LooksLike(Lit));
    // One call for the ground and one for both blobs.
    EXPECT_EQ(Graphics::Statistics().drawCalls, 2);

    BlobShadowManager::Instance().SetEnabled(false);
    Step();
    EXPECT_THAT(GroundAt(2), LooksLike(Lit));
}

TEST_F(LightingTest, AReceiverShowsShadowsOnUnlitGroundInsideItsProjector) {
    // Unlit ground takes no shadow from the sun itself, so what darkens here comes from the
    // receiver.
    ground.SetSharedMaterial(ColoredMaterial(White));
    sun.shadows = LightShadows::Soft;
    auto& projector = Entity::Create("projector").AddComponent<LightProjector>();
    projector.light = sun;
    projector.target = AddFloatingCube().GetTransform();
    auto& receiver = Entity::Create("receiver").AddComponent<MeshShadowReceiver>();
    receiver.meshTree = std::make_shared<MeshTree>();
    // The tree gets the mesh and transform of the ground, so that the triangles it finds lie where
    // the ground is drawn.
    receiver.meshTree->SetMesh(ground.SharedMesh());
    receiver.meshTransform = ground.GetTransform();
    receiver.projector = projector;
    Step();
    EXPECT_THAT(GroundAt(2), LooksLike(Grey));
    EXPECT_THAT(GroundAt(-2), LooksLike(White));

    // Moves the projector's region far from the ground, so the receiver finds no triangle to
    // darken.
    projector.targetBounds.center = {500, 0, 0};
    Step();
    EXPECT_THAT(GroundAt(2), LooksLike(White));
}

TEST(MeshTreeTest, FindsExactlyTheTrianglesInARegion) {
    MeshData data;
    data.submeshes.resize(1);
    for (int i = 0; i < 400; ++i) {
        for (const Vector3& corner : {Vector3(0), Vector3(0, 0, 0.5f), Vector3(0.5f, 0, 0)}) {
            // The index is taken before the corner is added, so it equals the place the corner is
            // about to get.
            data.submeshes[0].push_back(data.positions.size());
            // 7 and 20 share no factor, so a row of 20 visits each x once but in scattered order:
            // 0, 7, 14, 1 and so on.
            data.positions.push_back(Vector3(i * 7 % 20, 0, i / 20) + corner);
        }
    }
    MeshTree tree;
    tree.SetMesh(std::make_shared<Mesh>(data));
    std::vector<Vector3> corners;
    const Bounds region = Bounds::FromCorners({2.7f, -1, 9.7f}, {5.7f, 1, 13.7f});
    tree.Collect(region, corners);
    // Columns 3 to 5 and rows 10 to 13 fit in the region with their legs of 0.5, while column 2
    // ends at 2.5 and row 9 at 9.5, short of it. That makes 12 triangles of 3 corners.
    EXPECT_EQ(corners.size(), 3u * 3 * 4);
    EXPECT_TRUE(std::ranges::all_of(corners, [&](Vector3 corner) { return region.Contains(corner); }));
}

TEST_F(LightingTest, WaterFoamsInTheShallowsOnlyWithADepthTexture) {
    const auto water = ColoredMaterial(Blue, "Nimbus/05.Water Carton");
    water->SetFloat("_WaveScale", 0);
    AddShape(QuadMesh(), water, {0, 1, 0}, Vector3(8)).GetTransform().SetEulerAngles({90, 0, 0});
    // The top of the cube is at 0.9, just 0.1 under the water, while the bare ground lies a full
    // unit below it. Foam is seen in the green channel, which neither blue water nor the red cube
    // has.
    AddShape(CubeMesh(), ColoredMaterial(Red), {2, 0.4f, 0});
    auto& depth = camera.GetEntity().AddComponent<CameraDepth>();
    Step();
    EXPECT_LT(GroundAt(2).g, 0.05f);
    depth.SetRenderDepth(true);
    // Covers a flat camera without antialiasing and a perspective one with 4 samples, since depth
    // has to be read correctly in both.
    for (const int samples : {0, 4}) {
        Quality::Current().antiAliasing = samples;
        camera.orthographic = samples == 0;
        Step();
        EXPECT_GT(GroundAt(2).g, 0.9f);
        EXPECT_LT(GroundAt(-2).g, 0.05f);
    }
}

} // namespace
} // namespace Nimbus
