#include "tests/ui/content/ui3d/Ui3dFixture.h"
#include "ui/content/tweens/AutoAdjustCamSize.h"
#include "ui/content/ui3d/ModelRTTMgr.h"

namespace Nimbus {
namespace {

/// The fit measures on the 2nd to the 19th frame after the camera object wakes.
constexpr int FittedFrames = 20;

class CameraFit : public Ui3dTest {
protected:
    AutoAdjustCamSize* Fit(const SingleModelRTT& unit) { return unit.RTTGo()->GetComponent<AutoAdjustCamSize>(); }

    ModelRTTMgr& mgr = ModelRTTMgr::mgr();
    RawImage& image = Entity::Create("image").AddComponent<RawImage>();
};

TEST_F(CameraFit, AHeadCentredModelGetsAFitThatShowsItFromItsHeadUp) {
    const auto unit = mgr.AddSingleModel(Sample::Trainer, &image);
    ASSERT_TRUE(AwaitLoaded(unit->ObjectModel()));
    const AutoAdjustCamSize* fit = Fit(*unit);
    ASSERT_NE(fit, nullptr);
    EXPECT_EQ(fit->m_camera.Get(), unit->GetCamera());
    EXPECT_EQ(fit->m_Xmodel, unit->ObjectModel());
    EXPECT_FALSE(fit->m_bIsWhole);
    EXPECT_FALSE(fit->m_bIsCareZ);
    const float standing = unit->ObjectModel()->LocalPosition().y;
    Step(FittedFrames);

    // The camera stays level with the head, and the view reaches just to the top of the hat.
    EXPECT_FLOAT_EQ(unit->ObjectModel()->LocalPosition().y, standing);
    EXPECT_LT(unit->GetCamera()->orthographicSize, 0.8f);
    const OpaqueArea area = FindOpaque(*unit->Texture());
    EXPECT_GE(area.top, 500);
    EXPECT_EQ(area.bottom, 0);
}

TEST_F(CameraFit, AWholeBodyStandsOnItsMiddleAndTheViewReachesItsTop) {
    const auto unit = mgr.AddSingleModelWhole(Sample::Trainer, &image);
    ASSERT_TRUE(AwaitLoaded(unit->ObjectModel()));
    ASSERT_NE(Fit(*unit), nullptr);
    EXPECT_TRUE(Fit(*unit)->m_bIsWhole);
    Step(FittedFrames);

    // The measured box is the meshes and 0.1 about the feet: of height H, its middle moves to the camera, so the
    // feet stand at -H / 2 and the top at H / 2 - 0.05, which is the camera's half height.
    const float feet = unit->ObjectModel()->LocalPosition().y;
    EXPECT_LT(feet, -0.8f);
    EXPECT_NEAR(unit->GetCamera()->orthographicSize, -feet - 0.05f, 2e-3f);
    const OpaqueArea area = FindOpaque(*unit->Texture());
    EXPECT_GE(area.top, 500);
    EXPECT_NEAR(area.CentreX(), 255.5f, 20);
}

TEST_F(CameraFit, AFullPlacementFitsOnlyWhenAskedAndKeepsOneFitForLaterPlacements) {
    const ModelRTTMgr::Placement narrow{.cameraSize = 0.3f, .pos = {0, -0.7f, 3}, .rotate = {0, 180, 0}};
    const auto plain = mgr.AddModelRTT(Sample::Trainer, &image, 64, narrow);
    ASSERT_TRUE(AwaitLoaded(plain->ObjectModel()));
    Step(FittedFrames);
    EXPECT_EQ(Fit(*plain), nullptr);
    EXPECT_EQ(plain->GetCamera()->orthographicSize, 0.3f);

    ModelRTTMgr::Placement fitted = narrow;
    fitted.useCameraCom = true;
    const auto unit = mgr.AddModelRTT(Sample::Trainer, &image, 64, fitted);
    ASSERT_TRUE(AwaitLoaded(unit->ObjectModel()));
    const AutoAdjustCamSize* fit = Fit(*unit);
    ASSERT_NE(fit, nullptr);
    EXPECT_EQ(fit->m_camera.Get(), unit->GetCamera());
    EXPECT_TRUE(fit->m_bIsWhole);
    EXPECT_TRUE(fit->m_bIsCareZ);
    Step(FittedFrames);
    // Whole: the body is moved to stand on its middle, below the given -0.7, and the view grows to take it in.
    const float feet = unit->ObjectModel()->LocalPosition().y;
    EXPECT_LT(feet, -0.71f);
    EXPECT_GE(unit->GetCamera()->orthographicSize, -feet - 0.05f - 2e-3f);
    const OpaqueArea area = FindOpaque(*unit->Texture());
    EXPECT_GT(area.left, 0);
    EXPECT_LT(area.right, 63);

    const ModelPtr other = NBU3dModel::Create("other", Sample::Trainer);
    ASSERT_TRUE(AwaitLoaded(other));
    unit->ShowObjModel(other, &image, fitted);
    EXPECT_EQ(unit->RTTGo()->GetComponents<AutoAdjustCamSize>().size(), 1u);
    EXPECT_EQ(Fit(*unit)->m_Xmodel, other);
}

} // namespace
} // namespace Nimbus
