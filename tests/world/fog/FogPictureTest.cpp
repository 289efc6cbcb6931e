/*
 * Draws the fog over a green square and compares pixels in the three cases: visible, explored
 * earlier and never seen. Revealers enter through FOWLogic, the worker's passes fill the texture,
 * and FOWRender shows it on a quad in front of the green one. The passes have to be awaited before
 * a pixel means anything.
 */
#include "framework/routines/CoroutineManager.h"
#include "platform/core/Transform.h"
#include "tests/support/graphics/GraphicsTest.h"
#include "world/fog/FOWLogic.h"
#include "world/fog/FOWRender.h"
#include "world/fog/FOWSystem.h"
#include "world/fog/Registration.h"

namespace Nimbus {
namespace {

/// A green square of 16 units under the fog, whose 16 texels a side the camera shows at 4 pixels each.
class FogPicture : public GraphicsTest {
protected:
    FogPicture() {
        CoroutineManager::Init(Entity::Create().AddComponent<TestHost>());
        RegisterWorldFogComponents();
        AddFlatCamera();
        AddShape(QuadMesh(), ColoredMaterial(Colors::Green), {0, 0, 1}, {8, 8, 1});
        FOWSystem& fog = FOWSystem::instance();
        // Set before Init(), which builds the grid from this size. With 16 texels over 16 units a
        // texel is one unit wide, and no blur, blend or offset moves the expected spots.
        fog.textureSize = 16;
        fog.blurIterations = 0;
        fog.textureBlendTime = 0;
        fog.radiusOffsetX = 0;
        fog.radiusOffsetY = 0;
        FOWLogic::instance().Init(16, 0, 0);
        MeshRenderer& quad = AddShape(QuadMesh(), Material::Create("Nimbus/Fog Of War"), {0, 0, 0}, {8, 8, 1});
        render = &quad.GetEntity().AddComponent<FOWRender>();
    }
    ~FogPicture() override { FOWLogic::instance().Dispose(); }

    /// Steps until the worker has finished another recomputation and it is drawn.
    void RunPass() {
        FOWSystem& fog = FOWSystem::instance();
        ASSERT_TRUE(StepUntil([&] { return fog.state() != FOWSystem::State::Blending; }));
        ASSERT_TRUE(StepUntil([&] { return fog.state() == FOWSystem::State::Blending; }));
        // One more frame, because the upload that ends the wait still has to be drawn.
        Step();
    }

    FOWRender* render = nullptr;
};

TEST_F(FogPicture, TheFogIsDarkButWhereARevealerStandsAndLighterWhereOneWas) {
    // Texel (4, 4) is world (−4, −4), at about pixel (18, 18); texel (12, 12) is (4, 4), at about (50, 50).
    FOWLogic::instance().AddTempRevealer({-4, 0, -4}, 2, 100000);
    FOWLogic::instance().AddTempRevealer({4, 0, 4}, 2, 100);
    RunPass();
    Step(1, 0.2f);
    // 200 ms exceed the second revealer's 100, so it ends, while the first has plenty left.
    FOWLogic::instance().Update(200);
    RunPass();
    // The first of these passes may have been asked for before the upkeep. The second is sure to
    // run without the ended revealer.
    RunPass();
    SaveScreenshot("world_fog_revealed");

    EXPECT_THAT(PixelAt(18, 18), LooksLike(Colors::Green, 0.05f));
    const Color explored = render->exploredColor;
    // Ordinary alpha blending of the explored colour over green, which is what the quad should
    // show where a revealer once stood.
    const Color under = Colors::Green * (1 - explored.a) + explored * explored.a;
    EXPECT_THAT(PixelAt(50, 50), LooksLike(under, 0.05f));
    EXPECT_THAT(PixelAt(60, 4), LooksLike(Colors::Black, 0.05f));
    EXPECT_THAT(PixelAt(4, 60), LooksLike(Colors::Black, 0.05f));
}

} // namespace
} // namespace Nimbus
