#include "bindings/render/RenderBindings.h"

#include "bindings/assets/AssetBindings.h"
#include "platform/host/Window.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Graphics.h"
#include "tests/support/lua/LuaTest.h"

namespace Nimbus {
namespace {

struct RenderBindingsTest : LuaTest {
    RenderBindingsTest() : LuaTest({BindAssets, BindRender}) {
        RegisterRenderComponents();
        RegisterParticleComponents();
        Window::Open({.width = 8, .height = 8, .offScreen = true});
    }
};

TEST_F(RenderBindingsTest, AScriptSetsUpAPicture) {
    Run(R"(
        Window.SetResolution(32, 16, false)
        local eye = Entity.New("eye")
        eye.Tag = "MainCamera"
        eye:AddComponent("Camera").backgroundColor = Color(0, 0, 1, 1)

        local effect = Entity.New("effect")
        effect.Transform.Position = Camera.Main:ScreenToWorld(Vector3(24, 8, 3))
        local particles = effect:AddComponent("ParticleSystem")
        particles.startSpeed = 0
        particles:Emit(1)

        local shared = Material.New("Nimbus/UI")
        local renderer = effect:AddComponent("ParticleSystemRenderer")
        renderer.SharedMaterial = shared
        renderer.OwnMaterial.Shader = Shader.Find("Nimbus/Effect Tinted")
        renderer.OwnMaterial:SetColor("_TintColor", Color(0.5, 0, 0, 0.5))
        assert(not shared:HasProperty("_TintColor"))

        Lighting.fog = true
        assert(Lighting.fog)
    )");
    Step();
    const auto picture = Graphics::CaptureScreen();
    EXPECT_EQ(picture->GetPixel(24, 8), Colors::Red);
    EXPECT_EQ(picture->GetPixel(8, 8), Colors::Blue);
    EXPECT_THAT(ErrorOf("Material.New('Nope')"), testing::HasSubstr("no shader \"Nope\""));
}

TEST_F(RenderBindingsTest, ASpriteRendererReachesScriptsAsItself) {
    Run(R"(
        local renderer = Entity.New("sign"):AddComponent("SpriteRenderer")
        assert(tostring(getmetatable(renderer)) == "SpriteRenderer")
        renderer.color = Color(1, 0, 0, 1)
        assert(renderer.color == Color(1, 0, 0, 1) and renderer.sprite == nil)
    )");
}

} // namespace
} // namespace Nimbus
