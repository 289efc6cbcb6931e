/*
 * Opens and closes windows through NBWindowManager and checks three results together: the order of
 * the UI signals, the state of layers and cells, and what is seen and clicked on the rendered
 * screen. The fixture offers two full-screen windows, A and B, and a dialog C, in distinct colours
 * and with a button that records clicks. Hearing turns signals into words such as "open A", and
 * Take() empties its list, so an expectation covers what came since the last read. Several tests
 * change windows from inside a signal, a click or a hook, to check that the manager copes with
 * being called again while it is at work.
 */
#include "engine/objects/NBEngine.h"
#include "platform/widgets/controls/Selectable.h"
#include "tests/support/ui/UiRoot.h"
#include "tests/support/widgets/WidgetTest.h"
#include "ui/framework/windows/CommonUISignal.h"
#include "ui/framework/windows/NBUIGlobals.h"
#include "ui/framework/windows/NBWindowManager.h"

namespace Nimbus {
namespace {

using namespace Colors;
using testing::ElementsAre;
using testing::IsEmpty;

// Centre lies inside the dialog, which spans 75 to 125 on both axes; Corner lies outside it and
// shows what is behind.
constexpr Vector2 Centre{100, 100};
constexpr Vector2 Corner{10, 10};
const Rect DialogArea{75, 75, 50, 50};
constexpr float FarEnough = 10000;

/// Listens to the UI signals for as long as it lives.
struct Hearing final : Trackable {
    Hearing() {
        CommonUISignal& signals = CommonUISignal::Instance();
        const std::pair<CommonUISignal::WindowSignal*, std::string> kinds[] = {{&signals.OnWindowOpen(), "open"},
                                                                               {&signals.OnWindowClose(), "close"},
                                                                               {&signals.OnWindowActive(), "show"},
                                                                               {&signals.OnWindowDisActive(), "hide"}};
        for (const auto& [signal, word] : kinds) {
            // The listener holds its own copy of the word, because the array kinds is gone once
            // the constructor returns.
            signal->AddListener(
                {this, [this, word](BaseWindow* window) { heard.push_back(word + " " + window->name); }});
        }
        // A refresh concerns no single window, so its listener takes no argument and the entry
        // carries no name.
        signals.OnWindowRefresh().AddListener({this, [this] { heard.push_back("refresh"); }});
    }

    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
};

/// Closes itself, and is destroyed, as soon as it is switched on or off.
class Fleeting final : public BaseWindow {
public:
    void onEnable() override { Leave(); }
    void onDisable() override { Leave(); }

    bool armed = false;

private:
    void Leave() {
        // The flag is cleared before Close, because closing switches the window off and would
        // bring onDisable back here. Nothing of the window is touched after the call, since it
        // destroys the window.
        if (std::exchange(armed, false)) {
            NBWindowManager::instance().Close(this, true);
        }
    }
};

class WindowManagerTest : public WidgetTest {
protected:
    // The UI root is built before the other members, whose initializers already create windows in
    // it.
    WindowManagerTest() : app(BuildUiRoot(canvas.GetEntity())) {
        // Windows stand up to 100000 units in front of the canvas.
        camera.farClipPlane = FarEnough;
        // C is the one fixture window that must not hide what lies below it.
        c.isFullScreen = false;
        Step();
    }
    ~WindowManagerTest() override { ResetWindowFramework(); }

    /// A window whose button fills it and reports its clicks.
    BaseWindow& Window(const std::string& name, Color color, std::optional<Rect> area = std::nullopt) {
        BaseWindow& window = MakeWindow(name, color, area);
        // The name is captured by copy, since the click may come long after the caller's string
        // has gone.
        window.GetEntity().FindChild("Content")->AddComponent<Button>().onClick.Add(
            {&hearing, [this, name] { clicks.push_back(name); }});
        return window;
    }

    /// Two full-screen windows and a dialog, opened bottom to top.
    void OpenThree() {
        manager.Open(&a);
        manager.Open(&b);
        manager.Open(&c);
        // Drops the signals of the opening itself, so a test hears what follows it.
        hearing.Take();
        Step();
    }

    // The order of these members matters: the windows need the root behind app, and their buttons
    // register with hearing as owner, so both must be constructed before a, b and c.
    NBApplication& app;
    NBWindowManager& manager = NBWindowManager::instance();
    Hearing hearing;
    std::vector<std::string> clicks;
    BaseWindow& a = Window("A", Red);
    BaseWindow& b = Window("B", Green);
    BaseWindow& c = Window("C", Blue, DialogArea);
};

TEST_F(WindowManagerTest, AFullScreenWindowHidesWhatLiesBelowItAndTakesTheClicksAroundADialog) {
    manager.Open(&a);
    manager.Open(&b);
    // The new window is announced and shown before the one it covers is hidden, and the refresh
    // comes once at the end of each opening.
    EXPECT_THAT(hearing.Take(), ElementsAre("open A", "show A", "refresh", "open B", "show B", "hide A", "refresh"));
    manager.Open(&c);
    // C is not full screen, so neither window below it changes and no "hide" follows.
    EXPECT_THAT(hearing.Take(), ElementsAre("open C", "show C", "refresh"));
    Step();
    SaveScreenshot("windows_dialog_over_full_screen");

    EXPECT_THAT(PixelAt(Centre), LooksLike(Blue));
    EXPECT_THAT(PixelAt(Corner), LooksLike(Green));
    EXPECT_FALSE(a.GetEntity().IsActiveSelf());
    EXPECT_EQ(manager.topFullScreenWindown(), &b);
    // C is the third window in its layer, at index 2, so it sorts two steps above the 100 of the
    // bottom one.
    EXPECT_EQ(c.mCanvas->sortingOrder, 100 + 2 * BaseWindow::SortingStep);
    Click(Centre);
    Click(Corner);
    // The first click lands on the dialog. The second falls beside it and reaches B, not the
    // hidden A.
    EXPECT_THAT(clicks, ElementsAre("C", "B"));

    manager.Close(&c);
    // Closing announces "close" without a "hide"; B was visible already, so it gets no new "show"
    // either.
    EXPECT_THAT(hearing.Take(), ElementsAre("close C", "refresh"));
    manager.Close(&b);
    EXPECT_THAT(hearing.Take(), ElementsAre("close B", "show A", "refresh"));
    EXPECT_EQ(manager.topFullScreenWindown(), &a);
    Step();
    EXPECT_THAT(PixelAt(Centre), LooksLike(Red));
    Click(Centre);
    EXPECT_THAT(clicks.back(), "A");
}

TEST_F(WindowManagerTest, OpeningAFullScreenWindowOnTopHidesTheRestTopDownAndRefreshesOnce) {
    OpenThree();
    BaseWindow& d = Window("D", White);
    manager.Open(&d);
    // The walk goes from the top down, C before B. A is missing because B had already hidden it.
    EXPECT_THAT(hearing.Take(), ElementsAre("open D", "show D", "hide C", "hide B", "refresh"));

    BaseWindow& under = Window("E", Grey);
    // The last argument is the position in the layer: 0 puts E at the very bottom, beneath
    // full-screen windows.
    manager.Open(&under, {}, 0, nullptr, 0);
    // E counts as opened although it was never made visible.
    EXPECT_FALSE(under.Active());
    EXPECT_TRUE(manager.IsWindowOpened(&under));
    EXPECT_EQ(app.popuplayer->GetTargetDeep(&under), 0);
    // D was at 3 above A, B and C; inserting E at the bottom moves it up to 4.
    EXPECT_EQ(d.deep(), 4);
}

TEST_F(WindowManagerTest, AWindowThatDestroysItselfInItsOwnClickLeavesTheOneBelowWorking) {
    OpenThree();
    // This second listener runs after the one that records the click, so "C" is noted before the
    // window is destroyed in the middle of its own button's signal.
    c.GetEntity().FindChild("Content")->GetComponent<Button>()->onClick.Add(
        {&hearing, [this] { manager.Close(&c, true); }});
    Click(Centre);
    Step();
    EXPECT_THAT(PixelAt(Centre), LooksLike(Green));
    Click(Centre);
    // The second click at the same point reaches B, so the destroyed dialog no longer takes input.
    EXPECT_THAT(clicks, ElementsAre("C", "B"));
    EXPECT_EQ(manager.CellCount(), 2U);
    EXPECT_EQ(app.popuplayer->numChildren(), 2);
    // A is at 0 and B at 1, with no gap or leftover from C.
    EXPECT_EQ(b.deep(), 1);
}

TEST_F(WindowManagerTest, CloseAllSparesTheAlwaysLayerAndEveryWindowOpensAgain) {
    BaseWindow& kept = Window("K", Yellow, Rect{0, 0, 20, 20});
    kept.isFullScreen = false;
    manager.Open(&kept, {}, 0, app.alwayslayer.Get());
    BaseWindow& neverShown = Window("N", White);
    // Asking for the cell creates one for a window that was never opened, so CloseAll(true) has
    // such a window to deal with too.
    manager.GetUICell(&neverShown);
    OpenThree();

    manager.CloseAll(false);
    // The windows close from the bottom up, without a "show" between them: closing B does not
    // briefly bring back A.
    EXPECT_THAT(hearing.Take(), ElementsAre("close A", "close B", "close C"));
    EXPECT_TRUE(manager.IsWindowOpened(&kept));
    EXPECT_FALSE(manager.IsWindowOpened(&c));
    Step();
    // Nothing is left at the centre, while K, a square from 0 to 20, still covers the corner.
    EXPECT_THAT(PixelAt(Centre), LooksLike(Black));
    EXPECT_THAT(PixelAt(Corner), LooksLike(Yellow));

    // The windows were closed but not destroyed, so the same objects can be opened a second time.
    OpenThree();
    Step();
    EXPECT_THAT(PixelAt(Centre), LooksLike(Blue));
    // The point (50, 150) lies outside both the dialog and K, so B shows there.
    EXPECT_THAT(PixelAt(Vector2(50, 150)), LooksLike(Green));

    manager.CloseAll(true);
    EXPECT_TRUE(neverShown.IsDestroyed());
    EXPECT_TRUE(c.IsDestroyed());
    EXPECT_FALSE(kept.IsDestroyed());
    // The one remaining cell is K's; that of N went although N was never shown.
    EXPECT_EQ(manager.CellCount(), 1U);
}

TEST_F(WindowManagerTest, HooksThatOpenAndCloseDuringARefreshLeaveTheLayerConsistent) {
    BaseWindow& late = Window("L", White, Rect{0, 0, 20, 20});
    late.isFullScreen = false;
    // Showing B closes C and opens another dialog: both change the layer that is being walked.
    CommonUISignal::Instance().OnWindowActive().AddListener({&hearing, [&](BaseWindow* window) {
                                                                 // The check for C keeps this from repeating: once C
                                                                 // is closed, a further signal for B changes nothing.
                                                                 if (window == &b && manager.IsContains(&c)) {
                                                                     manager.Close(&c);
                                                                     manager.Open(&late);
                                                                 }
                                                             }});
    manager.Open(&a);
    manager.Open(&c);
    manager.Open(&b);
    // C is gone and the new dialog stands above B, although both changes came while B's opening
    // was still refreshing the layer.
    EXPECT_THAT(app.popuplayer->Children(), ElementsAre(&a, &b, &late));
    EXPECT_TRUE(late.Active());
    EXPECT_TRUE(b.Active());
    EXPECT_FALSE(a.Active());
    EXPECT_FALSE(c.Active());
    EXPECT_EQ(manager.topFullScreenWindown(), &b);
}

TEST_F(WindowManagerTest, AWindowThatClosesItselfWhenARefreshSwitchesItIsNotAnnouncedAfterwards) {
    // The type belongs to these tests, so it is registered before AddComponent needs it.
    ComponentType::Register<Fleeting>();
    const auto fleeting = [](const char* name) -> Fleeting& {
        Entity& entity = Entity::Create(name, &NBUIGlobals::app->removelayer->GetEntity());
        entity.SetLayer(ELayer::Layer_UI);
        auto& window = entity.AddComponent<Fleeting>();
        window.HideOnCreate();
        window.name = name;
        return window;
    };
    // Shown by the refresh of its own opening.
    Fleeting& shown = fleeting("S");
    manager.Open(&a);
    hearing.Take();
    // Arming waits until creation is over; otherwise a switch made while the window is set up
    // could use up the flag before Open.
    shown.armed = true;
    manager.Open(&shown);
    // The window leaves inside its own onEnable, so "show S" is never sent. One refresh belongs to
    // the nested Close and the other to the Open around it.
    EXPECT_THAT(hearing.Take(), ElementsAre("open S", "close S", "refresh", "refresh"));
    EXPECT_TRUE(shown.IsDestroyed());
    // A was not even hidden for a moment, as no "hide A" was heard.
    EXPECT_TRUE(a.Active());

    // Hidden by a full-screen window opened above it.
    Fleeting& hidden = fleeting("H");
    // Still unarmed, H opens normally and covers A; arming it afterwards makes its next switch,
    // the hiding by B, the one that closes it.
    manager.Open(&hidden);
    hidden.armed = true;
    hearing.Take();
    manager.Open(&b);
    // "close H" stands where "hide H" would have been, since the window is gone before its hiding
    // could be announced.
    EXPECT_THAT(hearing.Take(), ElementsAre("open B", "show B", "close H", "refresh", "refresh"));
    EXPECT_TRUE(hidden.IsDestroyed());
    EXPECT_FALSE(a.Active());
    EXPECT_TRUE(NBWindowManager::UICell::opened3DWindow.empty());
    // The cells of A and B remain; those of S and H went with their windows.
    EXPECT_EQ(manager.CellCount(), 2U);
}

TEST_F(WindowManagerTest, AWindowClosedByItsDataIsNeitherAnnouncedNorReadAsOpened) {
    manager.Open(&a);
    hearing.Take();
    // The signal fires while Open hands over the data, before the window is announced, so the
    // listener can still turn the opening down.
    b.DataChangeSignal().AddListener({&hearing, [this] {
                                          if (b.data() == Value("refused")) {
                                              manager.Close(&b);
                                          }
                                      }});
    manager.Open(&b, Value("refused"));
    // B is announced as closed without ever having been announced as opened. A is not hidden by
    // it.
    EXPECT_THAT(hearing.Take(), ElementsAre("close B", "refresh", "refresh"));
    EXPECT_FALSE(manager.IsWindowOpened(&b));
    EXPECT_TRUE(a.Active());

    // Other data passes the listener, and the earlier refusal leaves nothing behind that would
    // stop a normal opening.
    manager.Open(&b, Value("taken"));
    EXPECT_THAT(hearing.Take(), ElementsAre("open B", "show B", "hide A", "refresh"));
    EXPECT_TRUE(manager.IsWindowOpened(&b));
}

TEST_F(WindowManagerTest, FlagGroupsCloseAndOpenByTheSameNumber) {
    // The third argument is the group number that CloseByFlag and OpenWithUIFlag match.
    manager.Open(&a, {}, 3);
    manager.Open(&b, {}, 3);
    manager.Open(&c, {}, 1);
    manager.CloseByFlag(3, false);
    EXPECT_TRUE(manager.IsContains(&c));
    EXPECT_FALSE(manager.IsContains(&a));
    manager.CloseByFlag(1, false);
    hearing.Take();

    // Group 3 is not the bit set 0b11: the window of group 1 stays closed.
    manager.OpenWithUIFlag(3);
    // The windows of the group reopen one after the other, each with its own refresh, so A is
    // shown and then hidden again by B.
    EXPECT_THAT(hearing.Take(), ElementsAre("open A", "show A", "refresh", "open B", "show B", "hide A", "refresh"));
    manager.CloseByFlag(3, true);
    EXPECT_TRUE(a.IsDestroyed());
    EXPECT_TRUE(b.IsDestroyed());
    // C was closed without being destroyed, so its cell stays.
    EXPECT_EQ(manager.CellCount(), 1U);
}

TEST_F(WindowManagerTest, AWindowMovedToAnotherLayerLeavesTheOldListAndUncoversWhatItHid) {
    OpenThree();
    // Opening a window that is already open in another layer moves it there; the popup layer drops
    // from three children to two.
    manager.Open(&c, {}, 0, app.baselayer.Get());
    EXPECT_EQ(app.popuplayer->numChildren(), 2);
    EXPECT_TRUE(b.Active());
    manager.Open(&b, {}, 0, app.baselayer.Get());
    // B is full screen, but in the base layer it no longer hides A in the popup layer.
    EXPECT_TRUE(a.Active());
    EXPECT_EQ(a.deep(), 0);
    EXPECT_THAT(app.baselayer->Children(), ElementsAre(&c, &b));
}

TEST_F(WindowManagerTest, AnOptimizedWindowHidesByLayerAndIsNotContainedWhileHidden) {
    a.Optimize = true;
    // The box stands for a window's content and gets the UI layer, so that the change to the
    // hidden layer and back can be read from it.
    Graphic& inside = AddBox({0, 0, 10, 10}, White, &a);
    inside.GetEntity().SetLayer(ELayer::Layer_UI);
    manager.Open(&a);
    manager.Open(&b);
    // The entity stays active; the window disappears because its content changes layer and its
    // canvas is disabled.
    EXPECT_TRUE(a.GetEntity().IsActiveSelf());
    EXPECT_EQ(inside.GetEntity().Layer(), Canvas::HiddenLayer);
    EXPECT_FALSE(a.mCanvas->Enabled());
    // Without a layer, the question is whether the window is visible; with one, whether it is in
    // that layer's list. A hidden optimized window therefore gives two answers.
    EXPECT_FALSE(manager.IsContains(&a));
    EXPECT_TRUE(manager.IsContains(&a, app.popuplayer.Get()));
    manager.Close(&b);
    EXPECT_EQ(inside.GetEntity().Layer(), 5);
    EXPECT_TRUE(manager.IsContains(&a));
    Step();
    EXPECT_THAT(PixelAt(Vector2(5, 5)), LooksLike(White));
}

TEST_F(WindowManagerTest, ClosingAWindowThatDestroysItselfForgetsItsCell) {
    a.isDestory = true;
    // Closing a window that was never opened does nothing, even with isDestory set: it survives,
    // and the signals below begin with its opening.
    manager.Close(&a);
    EXPECT_FALSE(a.IsDestroyed());
    manager.Open(&a);
    // No destroy argument is passed; the window's own flag is enough, and its cell goes with it.
    manager.Close(&a);
    EXPECT_TRUE(a.IsDestroyed());
    EXPECT_EQ(manager.CellCount(), 0U);
    EXPECT_THAT(hearing.Take(), ElementsAre("open A", "show A", "refresh", "close A", "refresh"));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

} // namespace
} // namespace Nimbus
