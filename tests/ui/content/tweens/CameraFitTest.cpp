/*
 * Checks how an orthographic camera's size is fitted to a model, frame by frame. The fixture links
 * a camera and an empty model to the fit component, and each test moves the model or camera, ticks
 * and reads orthographicSize. The result depends on the number of frames already counted, so the
 * order and count of ticks in a test matter.
 */
#include "engine/objects/NBU3dModel.h"
#include "tests/support/scene/TestScene.h"
#include "tests/ui/content/tweens/TweenTest.h"
#include "ui/content/tweens/AutoAdjustCamSize.h"

namespace Nimbus {
namespace {

/// A model without renderers, whose bounds are the smallest box of 0.1 around its origin.
class CameraFitTest : public TweenTest {
protected:
    CameraFitTest() {
        StartSceneEngine();
        fitCamera.orthographic = true;
        fitCamera.GetTransform().SetPosition({0, 0.5f, -10});
        model->GameObject()->GetTransform().SetPosition({0, 2, 0});
        fit.camera(&fitCamera);
        fit.model(model);
    }

    void PlaceModel(float y) { model->GameObject()->GetTransform().SetPosition({0, y, 0}); }

    // The fit is added to this camera's entity, so the camera must stay declared before it.
    Camera& fitCamera = Entity::Create("model camera").AddComponent<Camera>();
    ModelPtr model = NBU3dModel::Create("model", 0);
    AutoAdjustCamSize& fit = fitCamera.GetEntity().AddComponent<AutoAdjustCamSize>();
};

TEST_F(CameraFitTest, TheSizeGrowsToTheModelOnTheSecondToTheNineteenthFrameAndNeverShrinks) {
    fitCamera.orthographicSize = 0.25f;
    Tick();
    EXPECT_FLOAT_EQ(fitCamera.orthographicSize, 0.25f) << "the first frame only counts";
    Tick();
    // The top of the box, 2.05, above the camera's 0.5.
    EXPECT_NEAR(fitCamera.orthographicSize, 1.55f, 1e-4f);
    // Here the top is only 1.05 - 0.5 = 0.55 above the camera, less than the size already reached,
    // so 1.55 stays.
    PlaceModel(1);
    Tick();
    EXPECT_NEAR(fitCamera.orthographicSize, 1.55f, 1e-4f);
    PlaceModel(3.25f);
    // Frames 4 to 19. The box top is at 3.3, which gives 3.3 - 0.5 = 2.8.
    Tick(16);
    EXPECT_NEAR(fitCamera.orthographicSize, 2.8f, 1e-4f) << "the nineteenth frame";
    // This would ask for 4.55, but frames 20 to 22 no longer measure, though they are still
    // counted.
    PlaceModel(5);
    Tick(3);
    EXPECT_NEAR(fitCamera.orthographicSize, 2.8f, 1e-4f);
    EXPECT_EQ(fit.currentFrame, 22);
}

TEST_F(CameraFitTest, AWholeModelStandsOnItsMiddleAndANarrowViewFitsItsWidth) {
    fit.isWhole(true);
    PlaceModel(-3);
    fitCamera.GetTransform().SetPosition({0, 0, -10});
    Tick(2);
    // The box is 0.1 high and the camera is at 0, so the model leaves -3 and stands half a height
    // down, at -0.05.
    EXPECT_FLOAT_EQ(model->GameObject()->GetTransform().LocalPosition().y, -0.05f);
    // Below the camera, the half width over the aspect wins: 0.05 on a square screen.
    EXPECT_NEAR(fitCamera.orthographicSize, 0.05f, 1e-4f);
}

TEST_F(CameraFitTest, WithoutACameraNothingIsCounted) {
    fit.camera(nullptr);
    Tick(3);
    EXPECT_EQ(fit.currentFrame, 0);
}

} // namespace
} // namespace Nimbus
