/*
 * Checks that a press, or on a touch device each touch that begins, adds one effect to the alert
 * layer at that point. The fixture builds a small UI root by hand, and the effect reaches its
 * layer through the global application, so that root has to be active first. Tests count the
 * layer's children to see how many effects were played.
 */
#include "ui/content/input/TouchEffect.h"
#include "engine/effects/NBU3dEffect.h"
#include "engine/objects/NBEngine.h"
#include "framework/core/HardWareManager.h"
#include "tests/support/engine/Near.h"
#include "tests/support/scene/TestScene.h"
#include "tests/support/widgets/WidgetTest.h"
#include "ui/content/input/Registration.h"
#include "ui/framework/windows/NBApplication.h"
#include "ui/framework/windows/NBUIGlobals.h"
#include "ui/framework/windows/Registration.h"

namespace Nimbus {
namespace {

/// A UI root whose alert layer fills the 200 x 200 canvas, with the touch effect on its camera.
class TouchEffectTest : public WidgetTest {
protected:
    TouchEffectTest() {
        StartSceneEngine();
        RegisterWindowComponents();
        RegisterInputComponents();
        Entity& root = Entity::Create("UIRoot", &canvas.GetEntity());
        // Kept inactive until the alert layer and the camera are set, so that activating it finds
        // both in place.
        root.SetActive(false);
        root.AddComponent<LayoutRect>().Stretch();
        Entity& layer = Entity::Create("alert", &root);
        layer.AddComponent<LayoutRect>().Stretch();
        alert = &layer.AddComponent<DisplayObjectContainer>();
        NBApplication& app = root.AddComponent<NBApplication>();
        app.alertlayer = *alert;
        app.uiCamera = camera;
        root.SetActive(true);
        effect = &camera.GetEntity().AddComponent<TouchEffect>();
        Step();
    }
    // The hub is a singleton, so a touch flag left on would carry over to later tests.
    ~TouchEffectTest() override { HardWareManager::instance().isTouchDevice = false; }

    // The fixture puts nothing into the layer, so its children are just the effects played.
    std::size_t Sparkles() const { return alert->GetEntity().Children().size(); }

    DisplayObjectContainer* alert = nullptr;
    TouchEffect* effect = nullptr;
};

TEST_F(TouchEffectTest, APressPlaysTheSparkleAtThePointerInTheAlertLayer) {
    Press({130, 70});
    ASSERT_EQ(Sparkles(), 1u);
    // The centre of the canvas is (100, 100), so (130, 70) becomes (130 - 100, 70 - 100) = (30,
    // -30).
    EXPECT_THAT(Vector3(effect->point, 0), IsNear(30, -30, 0)) << "the layer's pivot is its centre";
    const Transform& sparkle = alert->GetEntity().Children()[0]->GetTransform();
    EXPECT_THAT(sparkle.LocalPosition(), IsNear(30, -30, 0));
    EXPECT_EQ(sparkle.GetEntity().Layer(), ELayer::Layer_ModelRTT);
    MoveTo({150, 150}, 3);
    Release();
    EXPECT_EQ(Sparkles(), 1u) << "only a press plays it";
    TakeErrors();
}

TEST_F(TouchEffectTest, OnATouchScreenEveryTouchThatBeginsPlaysOne) {
    HardWareManager::instance().isTouchDevice = true;
    // Both touches begin in the same frame, so playing only the first would leave the count at 1.
    Input::InjectTouch(1, {20, 20}, true);
    Input::InjectTouch(2, {180, 180}, true);
    Step();
    EXPECT_EQ(Sparkles(), 2u);
    Input::InjectTouch(1, {25, 25}, true);
    Step();
    EXPECT_EQ(Sparkles(), 2u) << "a touch that moves plays nothing";
    TakeErrors();
}

TEST_F(TouchEffectTest, WithoutAUiRootNothingPlays) {
    // The layer itself still exists; only the way to it through the global is gone.
    NBUIGlobals::app = nullptr;
    Press({130, 70});
    EXPECT_EQ(Sparkles(), 0u);
}

} // namespace
} // namespace Nimbus
