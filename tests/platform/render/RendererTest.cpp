/*
 * Builds small scenes from quads, cubes, sprites, panels and skinned models, runs frames with
 * Step, then reads single pixels or counts those of one colour. The picture is 64 by 64 pixels at
 * 8 pixels a unit, so the view spans -4 to 4 around the origin and expected counts follow from
 * sizes in units. Panel puts its own runs into the draw list, while AddSkinnedQuad makes a model
 * whose height is set by its two bones. Tests change the scene, call Step and then look, since the
 * picture is that of the last frame.
 */
#include "platform/animation/Animation.h"
#include "platform/assets/Mesh.h"
#include "platform/render/DrawList.h"
#include "platform/render/Light.h"
#include "platform/render/Sprite.h"
#include "tests/support/allocations/Allocations.h"
#include "tests/support/engine/Near.h"
#include "tests/support/graphics/GraphicsTest.h"

namespace Nimbus {
namespace {

using namespace Colors;
using testing::ElementsAre;
using testing::HasSubstr;

class RendererTest : public GraphicsTest {
protected:
    // Made along with the fixture, so a view exists before a test adds its first shape.
    Camera& camera = AddFlatCamera();
};

/// Submits as a canvas does: several runs of one geometry, which must keep their order.
class Panel final : public Drawable {
public:
    void AddSquare(float halfSize, Color color) {
        // Corners are given in units of halfSize, so a halfSize of 1 makes a square 2 units wide,
        // which is 16 pixels.
        const auto corner = [&](float x, float y) { return Vertex{{x * halfSize, y * halfSize, 0}, color}; };
        geometry.AddQuad(corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1));
    }

    void Submit(DrawList& list) override {
        // A quad is six indices, so each square becomes an item of its own. All items share one
        // geometry, order and position, so a later square covers an earlier one only if the list
        // keeps the order in which they were added.
        for (std::size_t first = 0; first < geometry.Indices().size(); first += 6) {
            list.Add({.geometry = &geometry,
                      .firstIndex = first,
                      .indexCount = 6,
                      .localToWorld = GetTransform().LocalToWorld(),
                      .clip = clip,
                      .sortingOrder = order},
                     GetTransform().Position());
        }
    }

    Geometry geometry;
    std::optional<Rect> clip;
    int order = 0;
};

/// A unit quad whose bottom follows bone 0 and whose top follows bone 1, which rests at y = 0.5.
SkinnedMeshRenderer& AddSkinnedQuad(Color color = Red) {
    MeshData data = QuadMesh()->Data();
    for (const Vector3& position : data.positions) {
        // The comparison yields the bone index, 0 for the bottom vertices and 1 for the top ones,
        // at full weight.
        data.skin.push_back({{position.y > 0}, {1}});
    }
    // A bind pose undoes its bone's rest place. Bone 1 rests at y = 0.5, so its matrix moves by
    // -0.5 and the quad keeps its shape until a bone moves.
    data.bindPoses = {Matrix4(), ComposeMatrix({0, -0.5f, 0}, Quaternion(), Vector3(1))};
    Entity& root = Entity::Create("model");
    auto& renderer = root.AddComponent<SkinnedMeshRenderer>();
    renderer.SetSharedMesh(std::make_shared<Mesh>(data));
    renderer.SetSharedMaterial(ColoredMaterial(color));
    renderer.bones = {Entity::Create("hip", &root).GetTransform(), Entity::Create("head", &root).GetTransform()};
    renderer.bones[1]->SetLocalPosition({0, 0.5f, 0});
    return renderer;
}

TEST_F(RendererTest, ModelsLieBetweenCanvasesBySortingOrder) {
    auto& front = Entity::Create("front").AddComponent<Panel>();
    front.order = 10;
    front.GetTransform().SetPosition({0, 0, -1});
    front.AddSquare(1, Green);
    front.AddSquare(0.5f, White);
    auto& back = Entity::Create("back").AddComponent<Panel>();
    back.order = 5;
    // Smaller z is nearer the camera here, so this panel is the nearest of the three things and
    // still has to lie behind both others because its order 5 is the lowest.
    back.GetTransform().SetPosition({0, 0, -2});
    back.AddSquare(3, Blue);
    auto& model = AddShape(QuadMesh(), ColoredMaterial(Red), {}, Vector3(4));
    model.sortingOrder = 7;
    Step();
    // Half widths in pixels around the centre are 4 for white, 8 for green, 16 for red and 24 for
    // blue, so the four columns step outwards through one layer after another.
    EXPECT_THAT(PixelAt(32, 32), LooksLike(White));
    EXPECT_THAT(PixelAt(38, 32), LooksLike(Green));
    EXPECT_THAT(PixelAt(44, 32), LooksLike(Red));
    EXPECT_THAT(PixelAt(52, 32), LooksLike(Blue));

    // At order 0 the model no longer covers the back panel, although that panel's order is lower:
    // at z = -2 the panel is nearer to the camera.
    model.sortingOrder = 0;
    back.order = -5;
    // The rectangle is x, y, width and height, so it ends at x = 0 and cuts off the right half of
    // the front panel. Column 25 stays green and column 38 shows what lies behind.
    front.clip = Rect{-4, -4, 4, 8};
    Step();
    EXPECT_THAT(PixelAt(25, 32), LooksLike(Green));
    EXPECT_THAT(PixelAt(38, 32), LooksLike(Blue));
    // New orders and a new clip leave the vertices as they were, so the second frame must reuse
    // what the first one uploaded.
    EXPECT_EQ(Graphics::Statistics().uploads, 0);
}

TEST_F(RendererTest, TransparentThingsGoByQueueAndThenFromFarToNear) {
    AddShape(QuadMesh(), ColoredMaterial(Red, ShaderNames::Interface), {0, 0, -1});
    auto& far = AddShape(QuadMesh(), ColoredMaterial(Green, ShaderNames::Interface), {0, 0, 1});
    Step();
    EXPECT_THAT(PixelAt(32, 32), LooksLike(Red));
    // One queue later, the farther quad is drawn after the nearer one and covers it, so the queue
    // counts before the distance.
    far.SharedMaterial()->SetQueue(RenderQueue::Transparent + 1);
    Step();
    EXPECT_THAT(PixelAt(32, 32), LooksLike(Green));
}

TEST_F(RendererTest, BackFacesAreCulledEvenUnderAMirror) {
    // A scale of -1 reverses the winding of the triangles. The quad still faces the camera and
    // must show its full 8 by 8 pixels, whereas the one turned by 180 degrees shows its back and
    // vanishes.
    AddShape(QuadMesh(), ColoredMaterial(Red), {-2, 0, 0}, {-1, 1, 1});
    AddShape(QuadMesh(), ColoredMaterial(Green), {2, 0, 0}).GetTransform().SetEulerAngles({0, 180, 0});
    Step();
    EXPECT_EQ(CountPixels(Red), 64);
    EXPECT_EQ(CountPixels(Green), 0);
}

TEST_F(RendererTest, SkinFollowsBonesThatMoveAreReparentedOrDestroyed) {
    SkinnedMeshRenderer& skin = AddSkinnedQuad();
    Step();
    EXPECT_EQ(CountPixels(Red), 8 * 8);

    skin.bones[1]->SetLocalPosition({0, 3.5f, 0});
    Step();
    // The bottom stays at -0.5 and the top follows its bone to 3.5, which makes 4 units or 32
    // rows.
    EXPECT_EQ(CountPixels(Red), 8 * 32);
    EXPECT_THAT(skin.WorldBounds().Max(), IsNear(0.5f, 3.5f, 0));

    // The renderer's own place is out of view; where the bones are is what counts.
    skin.bones[0]->GetEntity().SetParent(nullptr);
    skin.bones[1]->GetEntity().SetParent(nullptr);
    skin.GetTransform().SetPosition({0, 100, 0});
    Step();
    EXPECT_EQ(CountPixels(Red), 8 * 32);

    skin.GetTransform().SetPosition({0, 1, 0});
    // With its bone gone, the top edge falls back on the renderer's own transform: 0.5 + 1 = 1.5.
    // From -0.5 that is 2 units, or 16 rows.
    skin.bones[1]->GetEntity().DestroyNow();
    Step();
    EXPECT_EQ(CountPixels(Red), 8 * 16);
}

TEST_F(RendererTest, EachSkinInAFrameKeepsItsOwnPose) {
    SkinnedMeshRenderer& tall = AddSkinnedQuad(Red);
    tall.GetTransform().SetPosition({-2, 0, 0});
    tall.bones[1]->SetLocalPosition({0, 2.25f, 0});
    SkinnedMeshRenderer& squat = AddSkinnedQuad(Green);
    squat.GetTransform().SetPosition({2, 0, 0});
    squat.bones[1]->SetLocalPosition({0, -0.25f, 0});
    // Both skins are posed within the same frame, so a pose that overwrote the other's would give
    // the two quads equal heights.
    Step(2);
    // From -0.5 up to 2.25 and up to -0.25, at 8 pixels a unit.
    EXPECT_EQ(CountPixels(Red), 8 * 22);
    EXPECT_EQ(CountPixels(Green), 8 * 2);
}

TEST_F(RendererTest, ACrossFadeShowsThePoseInBetween) {
    SkinnedMeshRenderer& skin = AddSkinnedQuad();
    auto& animation = skin.GetEntity().AddComponent<Animation>();
    for (const auto& [name, height] : {std::pair("Idle", 0.5f), std::pair("Run", 3.5f)}) {
        // A single key at time 0 holds the bone at one height for the whole clip, which leaves the
        // fade as the sole cause of movement. The track finds its bone by the child's name,
        // "head".
        const AnimationTrack track{"head", "", "localPosition", {0}, {{0, height, 0, 0}}};
        animation.AddClip(std::make_shared<AnimationClip>(std::vector{track}, WrapMode::Loop, 1), name);
    }
    animation.Play("Idle");
    Step();
    animation.CrossFade("Run", 1);
    Step(5, 0.1f);
    // Half a second into a fade of one second the bone is midway between 0.5 and 3.5, at 2. From
    // -0.5 that makes 2.5 units or 20 rows, give or take one row of 8 pixels.
    EXPECT_NEAR(CountPixels(Red), 8 * 20, 8);
    // This brings the fade to 1.1 seconds, past its end, so the second pose must hold alone.
    Step(6, 0.1f);
    EXPECT_EQ(CountPixels(Red), 8 * 32);
}

TEST_F(RendererTest, EachMaterialDrawsItsPartAndAFurtherOneDrawsTheLastAgain) {
    MeshData data = QuadMesh()->Data();
    // The quad is split along its diagonal into two triangles, one for each of the first two
    // materials.
    data.submeshes = {{0, 1, 2}, {2, 3, 0}};
    auto& renderer = AddShape(std::make_shared<Mesh>(data), nullptr, {}, Vector3(8));
    renderer.SetSharedMaterials(
        {ColoredMaterial(Red), ColoredMaterial(Green), ColoredMaterial(Blue.WithAlpha(0.5f), ShaderNames::Interface)});
    Step();
    EXPECT_THAT(PixelAt(5, 58), LooksLike(Red));
    // The third material has no part left and draws the last one again: half transparent blue over
    // green gives half of both.
    EXPECT_THAT(PixelAt(58, 5), LooksLike({0, 0.5f, 0.5f}));

    // An empty slot leaves its part undrawn, so the background shows there, and the slot after it
    // keeps its own part.
    renderer.SetSharedMaterials({nullptr, ColoredMaterial(Green)});
    Step();
    EXPECT_THAT(PixelAt(5, 58), LooksLike(Black));
    EXPECT_THAT(PixelAt(58, 5), LooksLike(Green));
}

TEST_F(RendererTest, OwnCopiesOfMaterialAndMeshLeaveTheSharedOnesAlone) {
    auto& changed = AddShape(QuadMesh(), ColoredMaterial(Red), {-2, 0, 0});
    AddShape(changed.SharedMesh(), changed.SharedMaterial(), {2, 0, 0});
    Step();
    const auto own = changed.OwnMaterial();
    own->SetColor(Green);
    EXPECT_EQ(changed.OwnMaterial(), own);
    // The mesh copy is drawn once before its data change, so the later SetData has to reach a mesh
    // that is already in use.
    changed.OwnMesh();
    Step();
    MeshData data = changed.OwnMesh()->Data();
    for (Vector3& position : data.positions) {
        position *= 2;
    }
    changed.OwnMesh()->SetData(data);
    Step();
    EXPECT_EQ(CountPixels(Red), 64);
    // Doubled positions make the changed quad 16 by 16 pixels. The other quad still has the shared
    // mesh and material and stays at 64 red ones.
    EXPECT_EQ(CountPixels(Green), 256);
}

// A fade hands each renderer of a new effect a copy to keep as its own: that costs the copy and nothing more.
TEST_F(RendererTest, AMaterialTakenAsOwnIsKeptWithoutAllocatingAndALaterSharedOneIsCopiedAgain) {
    auto& renderer = AddShape(QuadMesh(), ColoredMaterial(Red));
    renderer.SetSharedMaterials({ColoredMaterial(Red), ColoredMaterial(Blue)});
    const std::shared_ptr<Material> mine = ColoredMaterial(Green);
    // Counting starts after the materials exist, so their own allocations stay out of the
    // difference.
    const std::size_t before = AllocationCount();
    renderer.SetOwnMaterial(mine);
    EXPECT_EQ(AllocationCount() - before, 0u);
    EXPECT_EQ(renderer.OwnMaterial(), mine);

    // Slot 1 has no copy yet, so the first call makes one and the second must return the same.
    const std::shared_ptr<Material> secondOwn = renderer.OwnMaterial(1);
    EXPECT_NE(secondOwn, renderer.SharedMaterials()[0]);
    EXPECT_EQ(renderer.OwnMaterial(1), secondOwn);

    const std::shared_ptr<Material> shared = ColoredMaterial(Yellow);
    // Setting a shared material replaces what slot 0 held as its own, so the next OwnMaterial
    // copies the yellow one. The copy in slot 1 is untouched.
    renderer.SetSharedMaterial(shared);
    const std::shared_ptr<Material> copy = renderer.OwnMaterial();
    EXPECT_NE(copy, shared);
    EXPECT_EQ(copy->GetColor(), Yellow);
    EXPECT_EQ(renderer.OwnMaterial(1), secondOwn);
}

TEST_F(RendererTest, SpritesShowTheirRectangleAroundThePivotAndFollowPixelChanges) {
    const auto texture = std::make_shared<Texture>(2, 2, Blue);
    // Point sampling keeps the blue neighbours from bleeding into the single yellow pixel that the
    // sprite shows.
    texture->SetSampling({TextureFilter::Point});
    texture->SetPixel(1, 1, Yellow);
    auto& renderer = Entity::Create("sprite").AddComponent<SpriteRenderer>();
    renderer.sprite = Sprite::FromTexture(texture);
    renderer.sprite->rect = {1, 1, 1, 1};
    renderer.sprite->pivot = {0, 0};
    // One texture pixel at 0.5 pixels a unit is 2 units wide, or 16 screen pixels. With the pivot
    // in the corner the sprite covers 32 to 47 both ways, so (47, 47) is its last pixel.
    renderer.sprite->pixelsPerUnit = 0.5f;
    Step();
    EXPECT_EQ(CountPixels(Yellow), 256);
    EXPECT_THAT(PixelAt(47, 47), LooksLike(Yellow));

    // The tint multiplies the texture, so pure cyan comes out only if the pixel's change from
    // yellow to white has reached the picture.
    texture->SetPixel(1, 1, White);
    renderer.color = {0, 1, 1};
    Step();
    EXPECT_EQ(CountPixels({0, 1, 1}), 256);
}

TEST_F(RendererTest, TheTextureLimitDropsTheTopMipLevel) {
    const auto stripes = std::make_shared<Texture>(2, 2, White);
    stripes->SetSampling({TextureFilter::Point, TextureWrap::Clamp, true});
    stripes->SetPixel(0, 0, Black);
    stripes->SetPixel(0, 1, Black);
    AddShape(QuadMesh(), ColoredMaterial(White), {}, Vector3(8)).SharedMaterial()->SetTexture("_MainTex", stripes);
    // A 2 by 2 texture has one smaller level, a single pixel that averages black and white to
    // grey. A limit of 9 goes beyond the levels there are and must stop at that last one, and
    // going back to 0 must restore the stripes.
    for (const auto& [limit, right] : {std::pair(0, White), {1, Grey}, {9, Grey}, {0, White}}) {
        Quality::Current().textureLimit = limit;
        Step();
        EXPECT_THAT(PixelAt(50, 32), LooksLike(right)) << limit;
    }
}

TEST_F(RendererTest, BadIndicesAndNumbersDrawNothing) {
    auto& panel = Entity::Create("panel").AddComponent<Panel>();
    panel.AddSquare(4, Red);
    panel.geometry.EditIndices()[2] = 1'000'000;
    // This shape and the three after it, with no size, no mesh and a default material, are skipped
    // without an error.
    AddShape(CubeMesh(), ColoredMaterial(Red), {std::nanf(""), 0, 0});
    AddShape(CubeMesh(), ColoredMaterial(Red), {}, Vector3(0));
    AddShape(nullptr, ColoredMaterial(Red));
    AddShape(CubeMesh(), std::make_shared<Material>());
    Step(2);
    // Two frames ran with the bad index in place, yet exactly one error is expected, so the report
    // must not repeat with every frame.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("beyond its 4 vertices")));
    EXPECT_EQ(CountPixels(Black), 64 * 64);
}

} // namespace
} // namespace Nimbus
