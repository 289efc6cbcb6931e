/*
 * Runs a fade effect over a model of two sheets and checks it three ways: by the effect's own
 * alpha, by the material each sheet carries and by the pixels the camera sees. A test calls Init
 * to record the sheets, starts a fade or sets the alpha, and then lets fixed steps pass. A frame
 * lasts as long as a fixed step, so a count of frames is a count of alpha changes. Both callbacks
 * write to one list, which shows how a fade ended and in what order the notes came.
 */
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Shader.h"
#include "tests/support/graphics/GraphicsTest.h"
#include "ui/content/look/FadeEffect.h"
#include "ui/content/look/Registration.h"

namespace Nimbus {
namespace {

using testing::ElementsAre;

constexpr float FixedStep = 0.02f;
const PropertyId MainColor("_Color");
const PropertyId AlphaProperty("_Alpha");

/// A model of a red and a blue sheet, both named "Body", before a white wall; one fixed step a frame.
class Fade : public GraphicsTest {
protected:
    Fade() {
        RegisterFadeAndBloomComponents();
        Time::SetFixedDelta(FixedStep);
        AddShape(QuadMesh(), ColoredMaterial(Colors::White), {0, 0, 6}, Vector3(20, 20, 1));
        model = &Entity::Create("Model");
        // The model stays inactive while it is put together, so the shader path and both callbacks
        // are set before the effect first becomes active.
        model->SetActive(false);
        red = Sheet(Colors::Red, -2);
        blue = Sheet(Colors::Blue, 2);
        effect = &model->AddComponent<FadeEffect>();
        effect->newShaderPath = "Nimbus/Fade";
        effect->OnFadeComplete.AddListener([this] { heard.push_back("complete"); });
        effect->OnFadeEffectFinsh = [this](FadeEffect*, bool finished) {
            heard.push_back(finished ? "finished" : "stopped");
        };
        model->SetActive(true);
    }
    ~Fade() override {
        // The effect outlives the fixture's notes.
        effect->OnFadeEffectFinsh = nullptr;
        // The fixed delta is static state, so it is put back, or the next test would run with this
        // one's step.
        Time::SetFixedDelta(Time::DefaultFixedDelta);
    }

    MeshRenderer* Sheet(Color color, float x) {
        MeshRenderer& sheet = AddShape(QuadMesh(), ColoredMaterial(color), {x, 0, 5}, Vector3(3, 3, 1));
        sheet.GetEntity().SetName("Body");
        sheet.GetEntity().SetParent(model);
        return &sheet;
    }
    void Steps(int count) { Step(count, FixedStep); }
    static float AlphaOf(const Renderer& renderer) { return renderer.SharedMaterial()->GetColor(MainColor).a; }
    Color RedSpot() { return PixelAt(camera, {-2, 0, 5}); }
    Color BlueSpot() { return PixelAt(camera, {2, 0, 5}); }

    Camera& camera = AddFlatCamera();
    Entity* model = nullptr;
    MeshRenderer* red = nullptr;
    MeshRenderer* blue = nullptr;
    FadeEffect* effect = nullptr;
    std::vector<std::string> heard;
};

TEST_F(Fade, AFadeOutStepsTheAlphaDownEachFixedStepAndLeavesTheCopiesOn) {
    // Holding the pointer keeps the sheet's own material alive, so a later comparison of addresses
    // cannot match a reused one.
    const std::shared_ptr<Material> own = red->SharedMaterial();
    effect->Init();
    effect->FadeOut(1, true);
    EXPECT_EQ(effect->CurAlpha(), 1);
    Steps(13);
    EXPECT_NEAR(effect->CurAlpha(), 1 - 13 * FixedStep, 1e-4f);
    EXPECT_NEAR(AlphaOf(*red), 1 - 13 * FixedStep, 1e-4f);
    EXPECT_NE(red->SharedMaterial(), own);
    EXPECT_EQ(red->SharedMaterial()->GetShader(), Shader::Find("Nimbus/Fade"));
    // The alpha is now 1 − 13 × 0.02 = 0.74, so about 0.26 of the white wall's green comes through
    // the red.
    const Color half = RedSpot();
    EXPECT_GT(half.g, 0.1f) << "the wall shows through";
    EXPECT_LT(half.g, 0.9f);

    // A fade of 1 second takes 50 steps. These make 48, so no note may have come yet; the next 4
    // pass the end with room for rounding.
    Steps(35);
    EXPECT_TRUE(heard.empty());
    Steps(4);
    EXPECT_THAT(heard, ElementsAre("complete", "finished"));
    EXPECT_EQ(effect->CurAlpha(), 0);
    EXPECT_THAT(RedSpot(), LooksLike(Colors::White));
    EXPECT_NE(red->SharedMaterial(), own);
}

TEST_F(Fade, AFadeInFromHalfwayRestoresEachSheetsOwnMaterial) {
    effect->Init();
    effect->SetAlpha(0.5f);
    EXPECT_NEAR(AlphaOf(*blue), 0.5f, 1e-6f);
    // The half second covers only the 0.5 that is left, in 25 steps of 0.02 each; 7 and then 20
    // steps go past it.
    effect->FadeIn(0.5f);
    Steps(7);
    EXPECT_NEAR(effect->CurAlpha(), 0.5f + 7 * FixedStep, 1e-4f);
    Steps(20);
    EXPECT_THAT(heard, ElementsAre("complete", "finished"));
    // Both sheets are called "Body", and each still gets its own material back.
    EXPECT_EQ(red->SharedMaterial()->GetShader(), Shader::Find(ShaderNames::Unlit));
    EXPECT_THAT(RedSpot(), LooksLike(Colors::Red));
    EXPECT_THAT(BlueSpot(), LooksLike(Colors::Blue));
}

TEST_F(Fade, AZeroFadeEndsAtOnceAndMovesTheAlpha) {
    effect->Init();
    // No step runs in this test, so a zero duration has to move the alpha and send both notes
    // inside the call itself.
    effect->FadeOut(0, false);
    EXPECT_EQ(effect->CurAlpha(), 0);
    EXPECT_EQ(AlphaOf(*red), 0);
    effect->FadeIn(0);
    EXPECT_EQ(effect->CurAlpha(), 1);
    EXPECT_THAT(heard, ElementsAre("complete", "finished", "complete", "finished"));
    EXPECT_EQ(red->SharedMaterial()->GetShader(), Shader::Find(ShaderNames::Unlit));
}

TEST_F(Fade, AFadeShorterThanAStepTakesOneStep) {
    effect->Init();
    effect->SetAlpha(0.25f);
    // A quarter of a step is still not zero: the end waits for the next fixed step, which must
    // land on 1 and not overshoot.
    effect->FadeIn(0.005f);
    EXPECT_TRUE(heard.empty());
    Steps(1);
    EXPECT_THAT(heard, ElementsAre("complete", "finished"));
    EXPECT_EQ(effect->CurAlpha(), 1);
}

TEST_F(Fade, SetAlphaOneStopsQuietlyAndDisablingStopsAloud) {
    effect->Init();
    effect->FadeOut(1, false);
    Steps(5);
    effect->SetAlpha(1);
    // Sixty steps are 1.2 seconds, longer than the whole fade, so one that was still running would
    // have reached its end and been noted.
    Steps(60);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(effect->CurAlpha(), 1);
    EXPECT_THAT(RedSpot(), LooksLike(Colors::Red));

    effect->FadeOut(1, false);
    Steps(10);
    effect->SetEnabled(false);
    Steps(60);
    // Stopped by disabling, the fade sends only the callback with false, and the alpha stays at 1
    // − 10 × 0.02 = 0.8.
    EXPECT_THAT(heard, ElementsAre("stopped"));
    EXPECT_NEAR(effect->CurAlpha(), 1 - 10 * FixedStep, 1e-4f);
}

TEST_F(Fade, AnIgnoredSheetKeepsItsMaterialAndAnUnrecordedSlotIsLeftAlone) {
    const std::shared_ptr<Material> blueOwn = blue->SharedMaterial();
    effect->AddIgnoreNodeList(&blue->GetTransform());
    effect->AddIgnoreNodeList(&blue->GetTransform());
    EXPECT_EQ(effect->m_IgnoreNode.size(), 1u);
    effect->Init();
    EXPECT_EQ(effect->m_FadeList.size(), 1u);
    // A slot added after the recording has no copy.
    const std::shared_ptr<Material> extra = ColoredMaterial(Colors::Green);
    red->SetSharedMaterials({red->SharedMaterial(), extra});
    effect->FadeOut(0, false);
    EXPECT_EQ(red->SharedMaterials()[1], extra);
    EXPECT_EQ(blue->SharedMaterial(), blueOwn);
    // Alpha 1 puts the recorded materials back, which must pass over the unrecorded slot just as
    // the fade out did.
    effect->SetAlpha(1);
    EXPECT_EQ(red->SharedMaterials()[1], extra);
    EXPECT_EQ(extra->GetColor(MainColor), Colors::Green);
    EXPECT_EQ(blue->SharedMaterial(), blueOwn);
}

TEST_F(Fade, WithoutAShaderOrRecordingNothingHappensAndAnEmptyModelStillEnds) {
    effect->newShaderPath.clear();
    effect->Init();
    effect->FadeOut(0, false);
    EXPECT_FALSE(effect->CanUse());
    EXPECT_TRUE(heard.empty());

    // No renderers at all: the alpha still runs to its end.
    Entity& empty = Entity::Create("Empty");
    auto& lone = empty.AddComponent<FadeEffect>();
    lone.mShader = Shader::Find("Nimbus/Fade");
    lone.Init();
    lone.FadeOut(0.1f, false);
    Steps(6);
    EXPECT_EQ(lone.CurAlpha(), 0);

    effect->newShaderPath = "No/Such Shader";
    effect->Init();
    EXPECT_FALSE(effect->CanUse());
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(Fade, TheOutlineVariantFadesThroughItsAlphaFloat) {
    Entity& entity = Entity::Create("Rim");
    MeshRenderer& sheet = AddShape(QuadMesh(), ColoredMaterial(Colors::Red), {0, 0, 5});
    sheet.GetEntity().SetParent(&entity);
    auto& rim = entity.AddComponent<AlphaFadeEffect>();
    EXPECT_EQ(rim.newShaderPath, AlphaFadeEffect::FadeShader);
    rim.Init();
    // 0.375 is exact in binary, so the float can be compared without a tolerance. The colour's
    // alpha staying at 1 shows that this variant does not fade through the colour.
    rim.SetAlpha(0.375f);
    EXPECT_EQ(sheet.SharedMaterial()->GetFloat(AlphaProperty), 0.375f);
    EXPECT_EQ(sheet.SharedMaterial()->GetColor(MainColor).a, 1);
}

} // namespace
} // namespace Nimbus
