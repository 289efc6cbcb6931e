#include "engine/objects/NBEngine.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/LayoutRect.h"
#include "resources/loading/NBResourceManager.h"
#include "tests/ui/content/containers/ContainersFixture.h"
#include "ui/content/containers/NBUIAvatarContainer.h"

namespace Nimbus {
namespace {

using namespace testing;

constexpr int ScreenPixels = 200 * 200;
constexpr Color Backdrop{0.1f, 0.2f, 0.9f, 1};
constexpr Color Veil{0.85f, 0.15f, 0.1f, 1};

/// The trainer in a window of the screen, and other windows stacked below and above it. A window that stands above
/// another in the screen's order stands behind it in depth, as the windows of a higher layer do.
class AvatarOrder : public ContainersTest {
protected:
    AvatarOrder() {
        container.isFix = true;
        container.Init(NBEngine::resMgr());
        container.UpdateAvatar(Sample::Trainer, 0, 0, 0, 0, 0, 0, nullptr,
                               [this](std::shared_ptr<NBAvatar>) { loaded = true; });
    }

    /// A full-screen window of one colour, sorted at `order`, `behind` pixels farther from the camera than the root.
    Canvas& AddWindow(int order, Color colour, float behind) {
        auto& window = Add<Canvas>({0, 0, 200, 200});
        window.SetOverridesSorting(true);
        window.sortingOrder = order;
        LayoutRect& rect = LayoutRect::Of(window);
        const Vector3 at = rect.AnchoredPosition3D();
        rect.SetAnchoredPosition3D({at.x, at.y, behind});
        AddBox({0, 0, 200, 200}, colour, &window);
        return window;
    }

    /// The pixels where the trainer shows over his window's backdrop.
    int TrainerPixels() { return ScreenPixels - CountPixels(Backdrop) - CountPixels(Veil); }

    Canvas& window = AddWindow(10, Backdrop, 0);
    NBUIAvatarContainer& container = Add<NBUIAvatarContainer>({25, 20, 150, 160}, &window);
    bool loaded = false;
};

TEST_F(AvatarOrder, AModelDrawsInItsWindowsOrderAboveThoseBelowAndUnderThoseAbove) {
    // Below in order, and nearer the camera than the model.
    AddWindow(5, Veil, -300);
    ASSERT_TRUE(StepUntil([&] { return loaded; }));
    Step();
    const int shown = TrainerPixels();
    // The trainer is 160 pixels tall and about a fifth as wide.
    EXPECT_GT(shown, 2000);
    EXPECT_EQ(CountPixels(Veil), 0) << "the window below is hidden by the one that shows the model";

    Canvas& above = AddWindow(20, Veil, 300);
    Step();
    EXPECT_EQ(CountPixels(Veil), ScreenPixels) << "the window above covers the model, though it stands behind it";

    // A depth that the window sets takes the model above the other.
    container.SetDeep(21);
    Step();
    EXPECT_GT(TrainerPixels(), shown / 2);
    EXPECT_LT(CountPixels(Veil), ScreenPixels - shown / 2);
    above.sortingOrder = 30;
    Step();
    EXPECT_EQ(CountPixels(Veil), ScreenPixels);
}

TEST_F(AvatarOrder, AModelFollowsItsWindowsOrderAndHidesWithIt) {
    AddWindow(20, Veil, 300);
    ASSERT_TRUE(StepUntil([&] { return loaded; }));
    Step();
    EXPECT_EQ(CountPixels(Veil), ScreenPixels);
    // As the window manager moves the window to the top.
    window.sortingOrder = 25;
    Step();
    EXPECT_GT(TrainerPixels(), 2000);
    container.GetEntity().SetActive(false);
    Step();
    EXPECT_EQ(TrainerPixels(), 0) << "the model goes with its container";
}

} // namespace
} // namespace Nimbus
