/*
 * Tests three parts of the guide: a veil with a hole over a target, an operation that waits for a
 * guide to end, and a camera effect that closes a mask over the picture. The veil follows its
 * target once per frame, so the tests change the layout, step, and then read mesh, hits and
 * pixels. The operations meet their end through a signal shared by the whole process, and the
 * effect is read back through the material it writes while drawing.
 */
#include "config/ModuleSignals.h"
#include "platform/assets/Texture.h"
#include "platform/core/FieldValue.h"
#include "platform/render/Material.h"
#include "platform/widgets/Events.h"
#include "tests/support/widgets/WidgetTest.h"
#include "ui/content/guide/GuideHighlightMask.h"
#include "ui/content/guide/GuideOper.h"
#include "ui/content/guide/MaskEffect.h"
#include "ui/content/guide/Registration.h"

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

/// A veil over a whole 1280 x 720 screen, with a button-sized target of 200 x 100 in the middle.
class HighlightMaskTest : public WidgetTest {
protected:
    // Anchors at opposite corners with a size delta of zero stretch the veil over its whole
    // parent.
    HighlightMaskTest() : WidgetTest(1280, 720) {
        RegisterGuideComponents();
        button.SetColor(Colors::Green);
        button.GetRect().SetSizeDelta({200, 100});
        mask.GetRect().SetAnchors({0, 0}, {1, 1});
        mask.GetRect().SetSizeDelta({0, 0});
        mask.SetColor(Colors::Red);
        Step();
    }

    std::vector<Vector2> Corners() const {
        std::vector<Vector2> corners;
        for (const Vertex& vertex : mask.GetMesh().Vertices()) {
            corners.emplace_back(vertex.position);
        }
        return corners;
    }
    // Only the front hit counts: a click that passes through the hole finds the button first, even
    // though the veil spans the same point.
    bool MaskTakes(Vector2 point) const {
        const std::vector<Hit> hits = Events::FindHits(point);
        return !hits.empty() && hits.front().entity.Get() == &mask.GetEntity();
    }

    // Members are built before the constructor body runs, so both graphics exist when it
    // configures them. The veil is added second and so lies over the button.
    Graphic& button = Add<Graphic>({0, 0, 0, 0});
    GuideHighlightMask& mask = Add<GuideHighlightMask>({0, 0, 0, 0});
};

TEST_F(HighlightMaskTest, FourBandsLeaveAHoleTheSizeOfTheTargetThroughWhichAloneTheClickPasses) {
    button.GetRect().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    button.GetRect().SetAnchoredPosition({0, 0});
    mask.arrow = button.GetRect();
    Step();
    // Positions are relative to the middle of the screen. Each of the four bands has four vertices
    // of its own, 16 in all, so corners shared by two bands appear twice; other tests index into
    // this order.
    const std::vector<Vector2> expected{
        {-640, -360}, {-640, 360}, {-100, 50},  {-100, -50}, // left
        {-640, 360},  {-100, 50},  {100, 50},   {640, 360},  // top
        {100, 50},    {640, 360},  {640, -360}, {100, -50},  // right
        {640, -360},  {100, -50},  {-100, -50}, {-640, -360} // bottom
    };
    EXPECT_THAT(Corners(), ElementsAreArray(expected));
    EXPECT_EQ(mask.size, Vector2(200, 100));

    EXPECT_FALSE(MaskTakes({640, 360}));
    EXPECT_TRUE(MaskTakes({490, 360}));
    // On the screen the hole spans 540 to 740 in x and 310 to 410 in y, so this point is 5 inside
    // on both axes and (539, 305) is outside on both.
    EXPECT_FALSE(MaskTakes({545, 315})) << "just inside the corner";
    EXPECT_TRUE(MaskTakes({539, 305}));
    EXPECT_THAT(PixelAt(640, 360), LooksLike(Colors::Green));
    EXPECT_THAT(PixelAt(735, 405), LooksLike(Colors::Green));
    EXPECT_THAT(PixelAt(490, 360), LooksLike(Colors::Red));
    EXPECT_THAT(PixelAt(640, 420), LooksLike(Colors::Red));
}

TEST_F(HighlightMaskTest, MovingOrResizingTheTargetRebuildsOnTheNextFrame) {
    mask.arrow = button.GetRect();
    Step();
    const std::uint32_t built = mask.MeshRevision();
    Step(3);
    EXPECT_EQ(mask.MeshRevision(), built) << "a still target costs nothing";

    // With the pivot at the top left, a 120 x 80 target at (-300, 200) reaches right to -180 and
    // down to 120. The mask's center is that pivot point, not the middle of the hole.
    button.GetRect().SetPivot({0, 1});
    button.GetRect().SetAnchoredPosition({-300, 200});
    button.GetRect().SetSizeDelta({120, 80});
    Step();
    EXPECT_GT(mask.MeshRevision(), built);
    EXPECT_EQ(mask.center, Vector2(-300, 200));
    // The hole hangs from the target's pivot, its top left.
    EXPECT_EQ(Corners()[2], Vector2(-300, 200));
    EXPECT_EQ(Corners()[8], Vector2(-180, 200));
    EXPECT_EQ(Corners()[11], Vector2(-180, 120));
}

TEST_F(HighlightMaskTest, TextureCoordinatesFollowTheSpriteAndAreZeroWithoutOne) {
    mask.arrow = button.GetRect();
    Step();
    for (const Vertex& vertex : mask.GetMesh().Vertices()) {
        EXPECT_EQ(vertex.uv, Vector2(0, 0));
    }
    auto texture = std::make_shared<Texture>(4, 4);
    mask.SetSprite(Sprite::FromTexture(texture));
    Step();
    const std::vector<Vertex>& vertices = mask.GetMesh().Vertices();
    EXPECT_EQ(vertices[0].uv, Vector2(0, 0));
    // Coordinates are the position within the whole veil, so the sprite is spread over all bands
    // as one picture and the hole cuts a piece out. Vertex 2 is the hole's top left corner.
    EXPECT_EQ(vertices[2].uv, Vector2(0.5f - 100.0f / 1280, 0.5f + 50.0f / 720));
    EXPECT_EQ(vertices[0].color, Colors::Red);
}

TEST_F(HighlightMaskTest, ALayoutSetsTheImageAndTheMaskByName) {
    // Layouts reach these fields by string, the inherited color as well as the mask's own, so a
    // renamed field has to keep its registered name.
    mask.SetField("color", FieldValue{Color(0, 0, 0, 0.75f)});
    mask.SetField("arrow", FieldValue{Ref<Object>(button.GetRect())});
    mask.SetField("size", FieldValue{Vector2(3, 4)});
    EXPECT_EQ(mask.GetColor(), Color(0, 0, 0, 0.75f));
    EXPECT_EQ(mask.arrow.Get(), &button.GetRect());
    EXPECT_EQ(mask.size, Vector2(3, 4));
}

TEST_F(HighlightMaskTest, WithoutATargetTheVeilCoversEverythingAndTakesEveryClick) {
    Step();
    // A single quad replaces the four bands while there is no target.
    EXPECT_EQ(mask.GetMesh().Vertices().size(), 4u);
    EXPECT_TRUE(mask.IsRaycastLocationValid({640, 360}, camera));
    EXPECT_TRUE(MaskTakes({640, 360}));
    EXPECT_THAT(PixelAt(640, 360), LooksLike(Colors::Red));
    mask.DoUpdate();
    EXPECT_EQ(mask.size, Vector2(10, 10));
}

using GuideOperTest = EngineTest;

TEST_F(GuideOperTest, OneGuideOverEndsEveryWaitingGuideWhateverItsId) {
    std::vector<std::string> ended;
    const auto first = std::make_shared<GuideOper>(7);
    const auto second = std::make_shared<GuideOper>(8);
    const auto idle = std::make_shared<GuideOper>(9);
    for (const auto& oper : {first, second, idle}) {
        oper->OperationCompleteSignal().AddListener(
            [&ended](const OperPtr& done) { ended.push_back(done->ToString()); });
    }
    first->Execute();
    second->Execute();
    // The payload 3 matches none of the ids 7, 8 and 9, yet both started guides end, in the order
    // they were started.
    ModuleSignals::instance().GetSignal("OpersSignal", "GuideOver").Dispatch({Value(3)});
    EXPECT_THAT(ended, ElementsAre("GuideOper id = 7", "GuideOper id = 8"));
    EXPECT_EQ(first->GuideId(), 7);
    ModuleSignals::instance().GetSignal("OpersSignal", "GuideOver").Dispatch({});
    EXPECT_EQ(ended.size(), 2u) << "each ends once, and one never started never listens";
}

TEST_F(GuideOperTest, AStartedGuideSaysSoAndWaitsForItsEndWithNobodyElseHoldingIt) {
    std::vector<std::string> heard;
    {
        // The block drops the test's only pointer to the guide, so it has to be kept alive by its
        // own wait until the signal comes. The list lies outside the block because the listeners
        // write to it later.
        const auto guide = std::make_shared<GuideOper>(4);
        guide->OperationStartSignal().AddListener([&heard](const OperPtr&) { heard.push_back("started"); });
        guide->OperationCompleteSignal().AddListener([&heard](const OperPtr&) { heard.push_back("ended"); });
        guide->Execute();
    }
    EXPECT_THAT(heard, ElementsAre("started"));
    ModuleSignals::instance().GetSignal("OpersSignal", "GuideOver").Dispatch({});
    EXPECT_THAT(heard, ElementsAre("started", "ended"));
}

} // namespace
} // namespace Nimbus

namespace Nimbus {
namespace {

class MaskEffectTest : public WidgetTest {
protected:
    MaskEffectTest() {
        RegisterGuideComponents();
        camera.backgroundColor = Colors::Blue;
        // The settings have to be in place before the first frame, since the effect copies them to
        // its material when it starts.
        mask.UseMaterial = Material::Create("Nimbus/Screen Mask");
        mask.JustColor = Colors::Red;
        mask.Range = 1.25f;
        mask.Power = 0.5f;
    }

    float Rate() const { return mask.UseMaterial->GetFloat("_Rate"); }

    MaskEffect& mask = camera.GetEntity().AddComponent<MaskEffect>();
};

TEST_F(MaskEffectTest, TheMaskClosesInOverFourSecondsOfDrawingAndStartsAgainWhenEnabled) {
    // A frame of zero seconds runs the start without advancing the closing time.
    Step(1, 0);
    // Its start hands the settings to the material.
    EXPECT_EQ(mask.UseMaterial->GetColor("_Color"), Colors::Red);
    EXPECT_FLOAT_EQ(mask.UseMaterial->GetFloat("_Range"), 1.25f);
    EXPECT_FLOAT_EQ(mask.UseMaterial->GetFloat("_Power"), 0.5f);
    Step(1, 0.5f);
    // The rate is the drawn time over four seconds: 0.5 / 4 here, 2 / 4 after three more frames,
    // and 4.5 / 4 held at 1 after five more.
    EXPECT_FLOAT_EQ(Rate(), 0.125f);
    EXPECT_THAT(PixelAt(2, 2), LooksLike(Color(0.125f, 0, 0.875f), 0.03f));
    Step(3, 0.5f);
    EXPECT_FLOAT_EQ(Rate(), 0.5f);
    Step(5, 0.5f);
    EXPECT_FLOAT_EQ(Rate(), 1);
    EXPECT_THAT(PixelAt(2, 2), LooksLike(Colors::Red, 0.05f));
    // In the middle the edge is (0.005 * 1.4142 * 1.25) to the power 0.5.
    EXPECT_THAT(PixelAt(100, 100), LooksLike(Color(0.094f, 0, 0.906f), 0.03f)) << "the middle stays nearly clear";

    // Switching off resets the time, but the material keeps its last rate until the effect draws
    // again.
    mask.SetEnabled(false);
    EXPECT_EQ(mask.CurTime, 0);
    Step(2, 0.5f);
    EXPECT_FLOAT_EQ(Rate(), 1) << "not drawn while off";
    mask.SetEnabled(true);
    Step(1, 0.5f);
    EXPECT_FLOAT_EQ(Rate(), 0.125f);
}

TEST_F(MaskEffectTest, WithoutAMaterialTheImageIsLeftAlone) {
    mask.SetEnabled(false);
    mask.ResMaterial = nullptr;
    // With no source material, loading also replaces the one set by the fixture with null. Rate()
    // reads through that pointer and cannot be used from here on; CurTime shows instead that no
    // closing time passes.
    mask.LoadMaterial();
    EXPECT_EQ(mask.UseMaterial, nullptr);
    EXPECT_TRUE(mask.Enabled()) << "loading switches it on";
    Step(3, 0.5f);
    EXPECT_THAT(PixelAt(2, 2), LooksLike(Colors::Blue));
    EXPECT_EQ(mask.CurTime, 0);
}

} // namespace
} // namespace Nimbus
