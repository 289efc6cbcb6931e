#include "platform/render/Graphics.h"
#include "tests/ui/content/ui3d/Ui3dFixture.h"
#include "ui/content/ui3d/ModelRTTMgr.h"

namespace Nimbus {
namespace {

using namespace testing;

constexpr int Side = 128;

/// The trainer's capsule is 1.7 high with a radius of 0.35: fitted to 0.7 it stands 1.4 high, feet at its origin.
const ModelRTTMgr::Placement Facing{.cameraSize = 1, .pos = {0, -0.7f, 3}, .rotate = {0, 180, 0}};

class ModelRTT : public Ui3dTest {
protected:
    ModelRTTMgr& mgr = ModelRTTMgr::mgr();
};

TEST_F(ModelRTT, DrawsTheTrainerWholeAndCentredOnAClearTextureThatTheImageShows) {
    RawImage& image = AddImage();
    const auto unit = mgr.AddModelRTT(Sample::Trainer, &image, Side, Facing);
    ASSERT_TRUE(AwaitLoaded(unit->ObjectModel()));
    // On the model layer, but in front of the camera: what the texture must not show.
    MeshRenderer& stray = AddShape(CubeMesh(), ColoredMaterial(Colors::Red), {10.8f, 0.8f, 3}, Vector3(0.3f));
    Step(2);

    EXPECT_EQ(unit->RTTGo()->Name(), "ModelRTTGo0");
    EXPECT_EQ(unit->Texture()->Name(), "RTTTexture0");
    EXPECT_TRUE(unit->RTTGo()->IsActive());
    // Built as number 0, then placed as number 1.
    EXPECT_EQ(unit->RTTGo()->GetTransform().LocalPosition(), Vector3(10, 0, 0));
    EXPECT_EQ(unit->GetCamera()->cullingMask, 1 << 12);
    EXPECT_EQ(image.MainTexture(), unit->Texture());
    EXPECT_EQ(unit->ObjectModel()->Layer(), ELayer::Layer_ModelRTT);
    EXPECT_EQ(stray.GetEntity().Layer(), 0);

    const OpaqueArea area = FindOpaque(*unit->Texture());
    // Feet at y -0.7 of a view from -1 to 1, row 19.2; the top of the capsule at 0.7, row 108.8.
    EXPECT_NEAR(area.bottom, 19.2f, 2);
    EXPECT_NEAR(area.top, 108.8f, 2.5f);
    EXPECT_NEAR(area.CentreX(), 63.5f, 5);
    EXPECT_GT(area.left, 8);
    EXPECT_LT(area.right, Side - 8);
    SaveScreenshot("model-rtt");
}

} // namespace
} // namespace Nimbus
