/*
 * Checks the planar shadow of a player, the turning that goes with it, and the control that sets
 * up a shadow receiver and projector for a light. The base fixture looks straight down on a white
 * ground, so a shadow can be measured by counting pixels that are no longer white. The shadow
 * level in the shared quality settings steers all of it: level 2 gives real shadows and level 1
 * the simple form. The receiver tests build on the same fixture and wait for the receiver's
 * material to load before they start.
 */
#include "engine/look/Shadows.h"
#include "engine/objects/NBEngine.h"
#include "platform/core/Input.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "platform/render/Shadows.h"
#include "tests/engine/look/LookWorld.h"
#include "tests/support/content/TestContent.h"
#include "tests/support/engine/Near.h"
#include "tests/support/graphics/GraphicsTest.h"

namespace Nimbus {
namespace {

using namespace testing;
using namespace QualitySetting;

constexpr float Sixtieth = 1 / 60.0f;

/// Seen from above: a white ground, a toon box standing on it with a player shadow, and the scene's light.
class Shadows : public GraphicsTest {
protected:
    static bool Boot() {
        InstallAssets({{"prefab/4012_receiver.json", R"({"type": "Material", "shader": "Nimbus/Shadow Receiver"})"}});
        return true;
    }

    Shadows() {
        Camera& camera = AddFlatCamera();
        camera.GetTransform().SetPosition({0, 10, 0});
        camera.GetTransform().SetEulerAngles({90, 0, 0});
        // The quad is turned to lie flat and scaled to 20, so it serves as the ground under the
        // camera, which looks down from a height of 10.
        AddShape(QuadMesh(), ColoredMaterial(Colors::White), {0, 0, 0}, Vector3(20))
            .GetTransform()
            .SetEulerAngles({90, 0, 0});
        Entity& lights = Entity::Create("DefaultLigth", &NBEngine::objRoot()->GetEntity());
        light = Entity::Create("Directional light", &lights).AddComponent<Light>();
        light->GetTransform().SetEulerAngles({50, 0, 0});
        // A toon shader's planar shadow is switched for all its materials at once.
        Shader::Require(ShaderNames::Toon)->SetMaximumDetail(Shader::AnyDetail);
    }

    // The detail limit sits on the shared shader and outlives the test, so it is put back for
    // whatever draws with it next.
    ~Shadows() override { Shader::Require(ShaderNames::Toon)->SetMaximumDetail(Shader::AnyDetail); }

    PlayerShadow& AddPlayer() {
        Entity& player = Entity::Create("player");
        // The player is inactive until its body has mesh and material, because PlayerShadow
        // gathers its materials from what is there when it comes alive.
        player.SetActive(false);
        Entity& body = Entity::Create("body", &player);
        body.GetTransform().SetLocalPosition({0, 1, 0});
        SkinnedMeshRenderer& skin = body.AddComponent<SkinnedMeshRenderer>();
        skin.SetSharedMesh(CubeMesh());
        skin.SetSharedMaterial(Material::Create(ShaderNames::Toon));
        PlayerShadow& shadow = player.AddComponent<PlayerShadow>();
        player.SetActive(true);
        return shadow;
    }

    // Pixels within 0.9 of white, less those within 0.1, leave the shades between. If 1060 pixels
    // pass the wide test and 1000 of them are bare ground, the result is 60. Pixels close to black
    // fail both tests and are not counted.
    int DarkPixels() { return CountPixels(Colors::White, 0.9f) - CountPixels(Colors::White, 0.1f); }

    // Members are initialised in the order they are declared, so the assets are installed before
    // look and world are built. Moving this line down would change that.
    bool booted = Boot();
    FreshLook look;
    LookWorld world;
    GameQualitySettings& settings = GameQualitySettings::instance();
    Ref<Light> light;
};

TEST_F(Shadows, TheShadowLevelSwitchesThePlanarShadow) {
    PlayerShadow& shadow = AddPlayer();
    // Nobody hands the light to the player, so it has to find it by itself.
    EXPECT_EQ(shadow.m_light.Get(), light.Get());
    ASSERT_THAT(shadow.m_matList, SizeIs(1));
    EXPECT_NE(shadow.m_matList[0], nullptr);

    settings.SetQualityByType(QualitySettingType::Shadows, 2);
    Step(2);
    SaveScreenshot("look_shadow_real");
    const int withShadow = DarkPixels();
    EXPECT_GT(withShadow, 40);
    EXPECT_EQ(shadow.m_matList[0]->GetVector("_ShadowProjDir"), Vector4(light->GetTransform().Forward(), 0));

    settings.SetQualityByType(QualitySettingType::Shadows, 1);
    Step(2);
    SaveScreenshot("look_shadow_simple");
    // Comparing with the earlier count avoids a fixed limit: if 100 dark pixels were seen before,
    // fewer than 25 may remain.
    EXPECT_LT(DarkPixels(), withShadow / 4);
    EXPECT_EQ(shadow.m_matList[0]->GetShader()->MaximumDetail(), 800);
}

TEST_F(Shadows, ThePlayerTurnsAt900DegreesASecondUnlessShadowsAreSimple) {
    PlayerShadow& shadow = AddPlayer();
    Transform& player = shadow.GetTransform();
    settings.SetQualityByType(QualitySettingType::Shadows, 1);
    Input::InjectKey(Key::Right, true);
    // The key is held, but at level 1 the player does not turn.
    Step(3, Sixtieth);
    EXPECT_THAT(player.Forward(), IsNear(0, 0, 1));

    settings.SetQualityByType(QualitySettingType::Shadows, 2);
    Step(5, Sixtieth);
    // At 900 degrees a second a step of 1/60 second turns 15 degrees, so five steps give 75 and
    // the sixth reaches 90. The three steps after that must not overshoot.
    EXPECT_NEAR(player.EulerAngles().y, 75, 0.5f);
    Step(1, Sixtieth);
    EXPECT_THAT(player.Forward(), IsNear(1, 0, 0));
    Step(3, Sixtieth);
    EXPECT_THAT(player.Forward(), IsNear(1, 0, 0));
    // The injected key counts as held until it is released.
    Input::InjectKey(Key::Right, false);
}

TEST_F(Shadows, WithoutALightThePlayerStillTurns) {
    // The light goes at once and before the player is made, so the player's search finds nothing.
    light->GetEntity().DestroyNow();
    PlayerShadow& shadow = AddPlayer();
    EXPECT_FALSE(shadow.m_light);
    settings.SetQualityByType(QualitySettingType::Shadows, 2);
    Input::InjectKey(Key::Left, true);
    // Ten steps would allow 150 degrees, but the turn ends at 90, facing left.
    Step(10, Sixtieth);
    Input::InjectKey(Key::Left, false);
    EXPECT_THAT(shadow.GetTransform().Forward(), IsNear(-1, 0, 0));
    // Without a light the material is not given a projection direction of its own.
    EXPECT_EQ(shadow.m_matList[0]->FindOwn("_ShadowProjDir"), nullptr);
}

class ShadowReceivers : public Shadows {
protected:
    ShadowReceivers() {
        control.meshTree = std::make_shared<MeshTree>();
        control.meshTree->SetMesh(QuadMesh());
        settings.SetQualityByType(QualitySettingType::Shadows, 2);
        // The material arrives some steps after the control is created, and the tests rely on it
        // being there when they call StartShadow.
        EXPECT_TRUE(StepUntil([this] { return control.meshRecievermat != nullptr; }));
    }

    // Initialised after the base fixture is complete and before the constructor body, which fills
    // in its mesh tree. The entity owns the component, so a reference is enough.
    ShadowRecieverControl& control = Entity::Create("ground").AddComponent<ShadowRecieverControl>();
};

TEST_F(ShadowReceivers, StartOnceWithTheLevelsLightShadows) {
    // The subscription outlives this body, so it owns what it fills.
    const auto told = std::make_shared<std::vector<std::string>>();
    EngineLog::Subscribe([told](const std::string& message, const std::string&, LogKind kind) {
        if (kind == LogKind::Log) {
            told->push_back(message);
        }
    });
    Transform& target = Entity::Create("target").GetTransform();
    control.StartShadow(light.Get(), &target);
    EXPECT_THAT(*told, Contains("light : Directional light"));
    ASSERT_TRUE(control.meshReciever && control.lightProjector);
    EXPECT_EQ(light->shadows, LightShadows::Soft);
    EXPECT_EQ(control.lightProjector->target.Get(), &target);
    EXPECT_EQ(control.lightProjector->targetBounds.Extents(), Vector3(40, 0, 40));
    Entity& receiver = control.meshReciever->GetEntity();
    EXPECT_EQ(receiver.Layer(), ELayer::Layer_MainPlayer);
    EXPECT_TRUE(receiver.IsActiveSelf());
    EXPECT_EQ(receiver.GetComponent<MeshRenderer>()->SharedMaterial(), control.meshRecievermat);
    EXPECT_NE(control.meshRecievermat, nullptr);

    Light& other = Entity::Create("other").AddComponent<Light>();
    control.StartShadow(&other, &target);
    // A second start while the shadow is running is ignored, so the projector keeps its first
    // light.
    EXPECT_EQ(control.lightProjector->light.Get(), light.Get());

    // Disabling hides the receiver but keeps the object, so the reference taken above stays valid
    // and enabling shows it again.
    control.DisableShadow(light.Get());
    EXPECT_FALSE(receiver.IsActiveSelf());
    EXPECT_EQ(light->shadows, LightShadows::None);
    control.EnableShadow(light.Get());
    EXPECT_TRUE(receiver.IsActiveSelf());

    control.ShadowBounds({1, 2, 3}, {5, 5, 5});
    // The second argument is taken as half the size, so 5 gives a box 10 across.
    EXPECT_EQ(control.lightProjector->targetBounds.Extents(), Vector3(5));
    control.ShadowControl({0, 0, 0}, 30);
    EXPECT_EQ(control.lightProjector->farClipPlane, 30);
}

TEST_F(ShadowReceivers, ADeletedShadowStartsAgainWithNewObjects) {
    control.StartShadow(light.Get(), nullptr);
    const Ref<MeshShadowReceiver> first = control.meshReciever;
    control.DeleteShadow(light.Get());
    // The objects are gone after a step, which the reference shows by turning false.
    Step();
    EXPECT_FALSE(first);
    EXPECT_FALSE(control.isShow);
    EXPECT_EQ(light->shadows, LightShadows::None);
    settings.SetQualityByType(QualitySettingType::Shadows, 1);
    control.StartShadow(light.Get(), nullptr);
    ASSERT_TRUE(control.meshReciever);
    // At level 1 the new receiver is created all the same, but left inactive.
    EXPECT_FALSE(control.meshReciever->GetEntity().IsActiveSelf());
}

TEST_F(ShadowReceivers, WithoutAMeshTreeOnlyTheLightChanges) {
    control.meshTree = nullptr;
    control.StartShadow(light.Get(), nullptr);
    // The shadow counts as shown even though there is no mesh to build a receiver from, and
    // enabling it again must cope with the absent receiver.
    EXPECT_TRUE(control.isShow);
    EXPECT_FALSE(control.meshReciever);
    control.EnableShadow(light.Get());
    EXPECT_EQ(light->shadows, LightShadows::Soft);
}

} // namespace
} // namespace Nimbus
