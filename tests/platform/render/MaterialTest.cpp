/*
 * Puts materials on a quad that fills a view of 64 by 64 pixels and checks the colours its shaders
 * produce, along with how materials keep, copy and decode their values. Most tests go through
 * Shown, which assigns the material, draws a frame and reads one pixel of the middle row. Others
 * inspect the frame further by pixel counts or by world positions. The last test restarts the
 * engine to see that assets can be drawn in a second window.
 */
#include "platform/assets/Levels.h"
#include "platform/assets/Mesh.h"
#include "platform/host/Window.h"
#include "platform/render/Light.h"
#include "platform/render/Sprite.h"
#include "tests/support/content/TestContent.h"
#include "tests/support/graphics/GraphicsTest.h"

namespace Nimbus {
namespace {

using namespace Colors;
using testing::HasSubstr;
using testing::ThrowsMessage;

class MaterialTest : public GraphicsTest {
protected:
    // The material stays on the quad afterwards, so a test can also call this just to draw and
    // then read other pixels of the same frame.
    Color Shown(const std::shared_ptr<Material>& material, int x = 32) {
        quad.SetSharedMaterial(material);
        Step();
        return PixelAt(x, 32);
    }

    Camera& camera = AddFlatCamera();
    MeshRenderer& quad = AddShape(QuadMesh(), nullptr, {}, Vector3(8));
};

std::shared_ptr<Texture> LeftAndRight(Color left, Color right) {
    auto texture = std::make_shared<Texture>(2, 1, left);
    // Point sampling keeps the two halves from blending, so any pixel shows one colour or the
    // other.
    texture->SetSampling({TextureFilter::Point});
    texture->SetPixel(1, 0, right);
    return texture;
}

TEST_F(MaterialTest, EveryShaderCompilesPlainAndWithAllItsFeatures) {
    MeshData data = QuadMesh()->Data();
    // Ties the four corners of the quad to bone 0 with full weight, and one bind pose goes with
    // that one bone.
    data.skin.assign(4, {{0}, {1}});
    data.bindPoses = {Matrix4()};
    auto& skin = Entity::Create("skin").AddComponent<SkinnedMeshRenderer>();
    skin.SetSharedMesh(std::make_shared<Mesh>(data));
    skin.lightmapIndex = 0;
    // Light map, soft sun shadows and a spot are set up together, so that the shaders are drawn
    // with these features switched on.
    Lighting::Current().lightmaps = {{LeftAndRight(Red, Red)}};
    Quality::Current().level = 1;
    Entity::Create("sun").AddComponent<Light>().shadows = LightShadows::Soft;
    Entity::Create("spot").AddComponent<Light>().type = LightType::Spot;
    const Texture source(1, 1);
    for (const auto& shader : Shader::All()) {
        const auto material = std::make_shared<Material>(shader);
        for (int pass = 0; pass < shader->PassCount(); ++pass) {
            // The plain case: a fresh material with no value set, pass by pass.
            Graphics::Blit(source, *Graphics::Screen(), material.get(), pass);
        }
        material->SetKeyword("_PETRIFIED", true);
        material->SetFloat("_Cutoff", 0.5f);
        material->SetVector("_ShadowProjDir", {0, -1, 0, 0});
        skin.SetSharedMaterial(material);
        Step();
        // A pass that failed to draw would leave the count below the number of passes.
        EXPECT_GE(Graphics::Statistics().drawCalls, shader->PassCount()) << shader->Name();
    }
}

TEST_F(MaterialTest, ValuesOutliveAChangeOfShaderAndCanBeCopied) {
    const auto material = ColoredMaterial(Red);
    material->SetShader(Shader::Find("Nimbus/Effect Tinted"));
    // The red is still stored under _Color, but the new shader does not declare that property. It
    // falls back to its own tint, whose half values are doubled and show as white.
    EXPECT_FALSE(material->HasProperty("_Color"));
    EXPECT_EQ(material->GetColor("_TintColor"), Grey.WithAlpha(0.5f));
    EXPECT_THAT(Shown(material), LooksLike(White));

    const auto other = Material::Create(ShaderNames::Unlit);
    // The copy brings the stored _Color along as well, and the unlit shader does use it.
    other->CopyPropertiesFrom(*material);
    EXPECT_THAT(Shown(other), LooksLike(Red));
}

TEST_F(MaterialTest, TextureScaleAndOffsetPickTheFrame) {
    const auto material = Material::Create(ShaderNames::Unlit);
    // Set before the texture, so the scale also has to survive SetTexture. It shows the left half
    // of the texture over the whole quad: even pixel 60 has u = 0.47 and is red.
    material->SetTextureScale("_MainTex", {0.5f, 1});
    material->SetTexture("_MainTex", LeftAndRight(Red, Green));
    EXPECT_THAT(Shown(material, 60), LooksLike(Red));
    // Now u runs from 1.5 to 2, which is the right half one repeat further on; pixel 3 has u =
    // 1.53.
    material->SetTextureOffset("_MainTex", {1.5f, 0});
    EXPECT_THAT(Shown(material, 3), LooksLike(Green));
}

TEST_F(MaterialTest, APropertySetsTheDepthTest) {
    // This quad is nearer to the camera than the effect, so it hides the effect whenever depth is
    // tested.
    AddShape(QuadMesh(), ColoredMaterial(Blue), {0, 0, -1});
    const auto effect = Material::Create("Nimbus/Effect Additive");
    effect->SetColor("_TintColor", {0.5f, 0, 0, 0.5f});
    // With 4 the effect stays hidden, with 8 it adds its red to the blue in front, and the unknown
    // 99 acts like 4.
    for (const auto& [test, seen] : {std::pair(4, Blue), {8, {1, 0, 1}}, {99, Blue}}) {
        effect->SetInt("_ZTestPreEffect", test);
        EXPECT_THAT(Shown(effect), LooksLike(seen));
    }
}

TEST_F(MaterialTest, ToonHasStoneSpecularRimAndFading) {
    Entity::Create("sun").AddComponent<Light>().intensity = 0.6f;
    const auto toon = ColoredMaterial({0.5f, 0, 0}, ShaderNames::Toon);
    EXPECT_THAT(Shown(toon), LooksLike({0.5f, 0, 0}));
    toon->SetKeyword("_PETRIFIED", true);
    EXPECT_THAT(Shown(toon), LooksLike(White * 0.37f));
    // The stone keyword has to go first, or it would carry over to the next shader.
    toon->SetKeywords({});
    toon->SetShader(Shader::Find("Hidden/Toon/Variants/Mobile Specular"));
    // The highlight adds 0.15 to each channel. The base colour has no green, so the checks below
    // read green to see the highlight alone.
    EXPECT_THAT(Shown(toon), LooksLike({0.65f, 0.15f, 0.15f}));

    quad.GetTransform().SetEulerAngles({0, 80, 0});
    // Turned 80 degrees away, the quad loses the specular light; the rim variant below brightens
    // it at this same angle.
    EXPECT_LT(Shown(toon).g, 0.02f);
    toon->SetShader(Shader::Find("Hidden/Toon/Variants/Mobile Specular Rim"));
    EXPECT_GT(Shown(toon).g, 0.15f);

    quad.GetTransform().SetEulerAngles({0, 0, 0});
    toon->SetColor(Red.WithAlpha(0.25f));
    Step();
    // Fading drops whole pixels instead of blending: at alpha 0.25 about three quarters of them
    // show the black background.
    EXPECT_NEAR(CountPixels(Black), 64 * 64 * 3 / 4, 64);
}

TEST_F(MaterialTest, ASkinOverrideBlendsOverTheMaterialBeforeIt) {
    Entity::Create("sun").AddComponent<Light>().intensity = 0.6f;
    const auto skin = ColoredMaterial(Blue, "Nimbus/Skin Override");
    skin->SetFloat("_Alpha", 0.5f);
    // The second material draws the quad again over the first, so the order in this list decides
    // which one is blended on top.
    quad.SetSharedMaterials({ColoredMaterial(Red), skin});
    Step();
    EXPECT_THAT(PixelAt(32, 32), LooksLike({0.5f, 0, 0.5f}));
}

TEST_F(MaterialTest, ADisturbedDecorationLeansAboveItsFoot) {
    const auto grass = Material::Create("Nimbus/Disturbed");
    // The scene has no light, so emission makes the quad visible.
    grass->SetColor("_Emission", White);
    grass->SetVector("_TargetWorldPos", {10, 0, 0, 0});
    quad.GetTransform().SetLocalScale(Vector3(4));
    Shown(grass);
    // The quad reaches from -2 to 2, so x = 3.5 is covered only because its upper part has moved
    // towards +x. That uncovers x = -1 at the same height, while near the foot x = -1 stays
    // covered.
    EXPECT_THAT(PixelAt(camera, {3.5f, 1.5f, 0}), LooksLike(White));
    EXPECT_THAT(PixelAt(camera, {-1, 1.5f, 0}), LooksLike(Black));
    EXPECT_THAT(PixelAt(camera, {-1, -1.8f, 0}), LooksLike(White));
}

TEST_F(MaterialTest, AScreenOverlayCoversWhatIsInFrontOfIt) {
    AddShape(QuadMesh(), ColoredMaterial(Blue), {0, 0, -1});
    const auto overlay = Material::Create("Nimbus/Screen Overlay");
    overlay->SetColor("_TintColor", Red.WithAlpha(0.25f));
    // The tint's alpha of 0.25 counts double, so the overlay mixes half and half with the blue
    // quad, though that one is nearer.
    EXPECT_THAT(Shown(overlay), LooksLike({0.5f, 0, 0.5f}));
    EXPECT_THAT(PixelAt(1, 62), LooksLike({0.5f, 0, 0}));
}

TEST_F(MaterialTest, InterfaceShadersGreyWipeAndMask) {
    // Red becomes its share of brightness, 0.3, in each channel.
    EXPECT_THAT(Shown(ColoredMaterial(Red, "Nimbus/UI Grey")), LooksLike(White * 0.3f));

    const auto wipe = Material::Create("Nimbus/UI Wipe");
    wipe->SetFloat("_LhorizontalA", 0.25f);
    Shown(wipe);
    // A quarter of the 64 columns stays visible.
    EXPECT_EQ(CountPixels(White), 16 * 64);

    const auto mask = Material::Create("Nimbus/UI Mask");
    mask->SetTexture("_MainTex1", LeftAndRight(Clear, White));
    EXPECT_THAT(Shown(mask, 10), LooksLike(Black));
    // Half a turn swaps the halves of the mask, so pixel 10 on the left now gets the white one.
    mask->SetFloat("_Angle", 180);
    EXPECT_THAT(Shown(mask, 10), LooksLike(White));
}

TEST_F(MaterialTest, DecodesFromContentAndNamesWhatIsWrong) {
    const auto assets =
        MakeBundle({{"m.json", R"({"type": "Material", "shader": "Nimbus/Unlit", "queue": 2100,
        "keywords": ["A"], "properties": {"_Color": "#FFFF00", "_MainTex_ST": [2, 2, 0, 0], "_Cutoff": 1,
        "_MainTex": {"asset": "t.png"}}})"},
                    {"s.json", R"({"type": "Sprite", "texture": {"asset": "t.png"}, "rect": [1, 0, 1, 2]})"},
                    {"t.png", SolidPng(2, 2, {0, 1, 1})}})
            ->LoadAll();
    const auto material = std::dynamic_pointer_cast<Material>(assets.at(0));
    // Yellow from the material times cyan from the texture leaves green, so both values must have
    // arrived.
    EXPECT_THAT(Shown(material), LooksLike(Green));
    EXPECT_EQ(material->TextureScale(), Vector2(2));
    EXPECT_EQ(material->Queue(), 2100);
    EXPECT_TRUE(material->HasKeyword("A"));
    // The rectangle is given in pixels and comes back as a share of the 2 by 2 texture.
    EXPECT_EQ(std::dynamic_pointer_cast<Sprite>(assets.at(1))->UvRect(), (Rect{0.5f, 0, 0.5f, 1}));

    // Each entry breaks one thing, and the error has to say which.
    for (const auto& [members, complaint] :
         {std::pair(R"("shader": "Nope")", "no shader \"Nope\""),
          {R"("queue": 1)", "needs a shader"},
          {R"("shader": "Nimbus/UI", "properties": {"_Color": []})", "\"_Color\""}}) {
        const std::string json = std::string(R"({"type": "Material", )") + members + "}";
        EXPECT_THAT([&] { AssetFromJson<Material>(json); }, ThrowsMessage<AssetError>(HasSubstr(complaint)));
    }
}

TEST_F(MaterialTest, AssetsOutliveTheirWindowAndDrawInTheNext) {
    const auto material = Material::Create(ShaderNames::Unlit);
    material->SetTexture("_MainTex", LeftAndRight(Green, Green));
    // Taken before the restart, since the quad belongs to the scene that goes away; from there on
    // the test uses neither quad nor camera of the fixture.
    const auto mesh = quad.SharedMesh();
    Shown(material);
    RestartEngine();
    Window::Open({.width = 64, .height = 64, .offScreen = true});
    AddFlatCamera();
    AddShape(mesh, material);
    Step(2);
    // The new quad is one unit wide, 8 by 8 pixels.
    EXPECT_EQ(CountPixels(Green), 64);
}

} // namespace
} // namespace Nimbus
