/*
 * Runs windows and components whose behaviour lives in Lua and checks which hooks reach the script
 * and in what order. The recorder script defines a global class Bag whose hooks append to the
 * table calls; Calls() reads and empties that table, so an expectation covers what happened since
 * the previous read. Tests that go through NBWindowManager build a UI root first. The notch tests
 * share the same Lua setup, add a LuaMain that reports an offset of 30 along x, and compare the
 * panel's layout offsets after the component has started.
 */
#include "bindings/framework/FrameworkBindings.h"
#include "bindings/ui/UiBindings.h"
#include "platform/widgets/layout/Layout.h"
#include "tests/support/lua/LuaTest.h"
#include "tests/support/ui/UiRoot.h"
#include "ui/framework/windows/BangPhoneAdapt.h"
#include "ui/framework/windows/NBWindowManager.h"

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A script class whose every hook notes its name, with the argument when there is a number.
constexpr const char* Recorder = R"(
    calls = {}
    Bag = {}
    function Bag.New(transfer) return setmetatable({}, {__index = Bag}) end
    function Bag:LuaComponentInit() table.insert(calls, "init") end
    for _, hook in ipairs({"onAwake", "OnStart", "onEnable", "onDisable", "onDestroy", "onAddStage",
                           "onRemoveStage", "OnShow", "OnHide", "OnRenderDeep"}) do
        Bag[hook] = function(self, argument)
            assert(self.LuaComponentInit, "the table comes first")
            table.insert(calls, type(argument) == "number" and hook .. " " .. argument or hook)
        end
    end)";

class ScriptWindowsTest : public LuaTest {
protected:
    ScriptWindowsTest() : LuaTest({BindFramework, BindUi}) {
        RegisterWidgetComponents();
        Run(Recorder);
    }
    // The window manager is reached through a static instance, so the framework is reset here to
    // keep one test's windows out of the next.
    ~ScriptWindowsTest() override { ResetWindowFramework(); }

    std::vector<std::string> Calls() {
        auto calls = Run<std::vector<std::string>>("return calls");
        // The hooks look up the global calls at each insertion, so they write to this new table
        // from the next hook on.
        Run("calls = {}");
        return calls;
    }

    /// A window of the class "Bag", not yet awake.
    NBLuaWindow& Window(bool optimize) {
        Entity& entity = Entity::Create("bag");
        // Waking waits until the entity is switched on, which leaves time to set Optimize and the
        // script class first. Added to an active entity, the window could wake without them.
        entity.SetActive(false);
        auto& window = entity.AddComponent<NBLuaWindow>();
        window.Optimize = optimize;
        window.luaTransfer().ReigstWithTableString("Bag");
        return window;
    }

    DisplayObjectContainer& layer = Entity::Create("layer").AddComponent<DisplayObjectContainer>();
};

TEST_F(ScriptWindowsTest, AnOptimizedWindowHearsEnablingFromTheStageAndOthersFromTheEngine) {
    NBLuaWindow& plain = Window(false);
    plain.GetEntity().SetActive(true);
    // The engine's activation brings onEnable here; joining the layer below then brings no second
    // one.
    EXPECT_THAT(Calls(), ElementsAre("init", "onAwake", "onEnable"));
    layer.AddChild(&plain);
    layer.RemoveChild(&plain);
    // The recorder appends a numeric argument to the hook's name: the window is the layer's first
    // child, so its depth reads "OnRenderDeep 0".
    EXPECT_THAT(Calls(), ElementsAre("onAddStage", "OnRenderDeep 0", "onRemoveStage"));

    NBLuaWindow& optimized = Window(true);
    optimized.GetEntity().SetActive(true);
    // Switching the entity on wakes an optimized window but does not enable it; onEnable has to
    // wait for AddChild.
    EXPECT_THAT(Calls(), ElementsAre("init", "onAwake"));
    layer.AddChild(&optimized);
    optimized.GetEntity().SetActive(false);
    optimized.GetEntity().SetActive(true);
    layer.RemoveChild(&optimized);
    // Switching the entity off and on while on the stage leaves no trace in this list: the single
    // onEnable comes from AddChild and the single onDisable from RemoveChild.
    EXPECT_THAT(Calls(), ElementsAre("onEnable", "onAddStage", "OnRenderDeep 0", "onDisable", "onRemoveStage"));
    optimized.GetEntity().DestroyNow();
    // The window was already disabled when it left the stage, so destruction adds no second
    // onDisable.
    EXPECT_THAT(Calls(), ElementsAre("onDestroy"));
}

TEST_F(ScriptWindowsTest, AComponentMakesItsTableFromItsClassNameOrForwardsNothing) {
    auto& silent = Entity::Create("silent").AddComponent<LuaComponent>();
    Step();
    // No class name was set, so no table is made even after a frame has passed.
    EXPECT_EQ(silent.luaTable(), nullptr);

    Entity& entity = Entity::Create("named");
    entity.SetActive(false);
    auto& named = entity.AddComponent<LuaComponent>();
    named.luaTableString = "Bag";
    entity.SetActive(true);
    Step();
    // OnStart needs the frame run by Step, whereas the first three entries come with activation.
    EXPECT_THAT(Calls(), ElementsAre("init", "onAwake", "onEnable", "OnStart"));
    layer.AddChild(&named);
    // A plain component hears that it joined the stage but, unlike a window, gets no OnRenderDeep.
    EXPECT_THAT(Calls(), ElementsAre("onAddStage"));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(ScriptWindowsTest, AClassThatGivesNoTableIsTriedOncePerHookUntilItDoes) {
    // The global ready is unset at first, so Late.New returns nil and counts the attempt in tries.
    Run(R"(tries = 0
           Late = {}
           function Late.New(transfer)
               tries = tries + 1
               if ready then return Bag.New(transfer) end
           end)");
    Entity& entity = Entity::Create("late");
    entity.SetActive(false);
    auto& component = entity.AddComponent<LuaComponent>();
    component.luaTableString = "Late";
    entity.SetActive(true);
    // Activation fires onAwake and onEnable, and each asks for the table once: two tries. No frame
    // has run, so OnStart has not added a third.
    EXPECT_EQ(Run<int>("return tries"), 2);
    // Two failed tries leave a single logged error, so the failure is not repeated in the log for
    // each hook.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Late.New")));

    Run("ready = true");
    layer.AddChild(&component);
    EXPECT_EQ(Run<int>("return tries"), 3);
    // The third try succeeds inside onAddStage. The new table is initialized and gets that hook,
    // but the missed onAwake and onEnable are not replayed.
    EXPECT_THAT(Calls(), ElementsAre("init", "onAddStage"));
}

TEST_F(ScriptWindowsTest, AScriptErrorInAHookIsLoggedAndTheWindowGoesOn) {
    // This replaces the recorder's OnShow, which is why OnShow is absent from the calls expected
    // below. The instances find their hooks through Bag, so the replacement reaches them.
    Run("function Bag:OnShow() error('broken show') end");
    NBLuaWindow& window = Window(false);
    window.GetEntity().SetActive(true);
    window.OnShow();
    window.OnHide();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken show")));
    EXPECT_THAT(Calls(), ElementsAre("init", "onAwake", "onEnable", "OnHide"));
}

TEST_F(ScriptWindowsTest, AThreeDimensionalViewCountsWhileItIsShown) {
    BuildUiRoot(Entity::Create("Canvas"));
    auto& view = MakeWindow<NBLuaWindow>("view", Colors::Red);
    view.SetIs3DView(true);
    auto& cover = MakeWindow<NBLuaWindow>("cover", Colors::Blue);
    NBWindowManager& manager = NBWindowManager::instance();
    manager.Open(&view);
    EXPECT_TRUE(NBWindowManager::UICell::opened3DWindow.contains(view.id()));
    manager.Open(&cover);
    // The static set holds ids of shown 3D windows, not of opened ones: the view is still open but
    // covered, so its id leaves until the cover closes.
    EXPECT_FALSE(NBWindowManager::UICell::opened3DWindow.contains(view.id()));
    manager.Close(&cover);
    EXPECT_TRUE(NBWindowManager::UICell::opened3DWindow.contains(view.id()));
    manager.Close(&view);
    EXPECT_TRUE(NBWindowManager::UICell::opened3DWindow.empty());
}

TEST_F(ScriptWindowsTest, ScriptsOpenAndCloseWindowsAndHearOfIt) {
    BuildUiRoot(Entity::Create("Canvas"));
    auto& below = MakeWindow<NBLuaWindow>("below", Colors::Red);
    auto& above = MakeWindow<NBLuaWindow>("above", Colors::Blue);
    // The script gets both windows as arguments. Opening above with flag 2 lets Close(2, true)
    // close and destroy it by that number, after which IsNull must hold for the variable that
    // still refers to it. The listener has heard two openings; uncovering below is not a third.
    // Closing through the cell ends with isShow false and a depth of -1.
    Run(R"(local below, above = ...
           local manager, heard = NBWindowManager.instance, {}
           CommonUISignal.Instance.OnWindowOpen:AddListener(function(window) table.insert(heard, window.name) end)
           manager:Open(below)
           manager:Open(above, "data", 2)
           assert(manager.topFullScreenWindown == above and above.data == "data" and above.UIFlag == 2)
           assert(not below.Active and manager:IsWindowOpened(below))
           manager:Close(2, true)
           assert(IsNull(above), "destroyed")
           assert(below.Active, "uncovered")
           assert(#heard == 2, #heard)
           local cell = manager:GetUICell(below)
           cell:Close()
           assert(not cell.isShow and below.deep == -1))",
        &below, &above);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

/// A panel that fills the screen but for its offsets, with a window whose mask is also its background.
class NotchTest : public ScriptWindowsTest {
protected:
    NotchTest() {
        Run(R"(LuaMain = {_IsBangPhone = function() return true end,
                         _BangPhoneGetOffset = function() return Vector2(30, 0) end})");
        // The adaptation does nothing while this is false, as the last test shows. The destructor
        // clears it again.
        scripts.IsInitDone = true;
        Entity& canvas = Entity::Create("canvas");
        canvas.AddComponent<LayoutRect>().SetSizeDelta({400, 200});
        // The panel stays off so that a test can change anchors or add a fitter before Start()
        // wakes the adaptation.
        panel.SetActive(false);
        panel.SetParent(&canvas);
        LayoutRect& rect = panel.AddComponent<LayoutRect>();
        rect.Stretch(5);
        Entity& mask = Entity::Create("WindowMask", &panel);
        mask.AddComponent<LayoutRect>().Stretch();
        window = &panel.AddComponent<BaseWindow>();
        // The background is the same rect as the child WindowMask. Widening it once for each role
        // would shift it by 60 instead of 30.
        window->windowBg = mask.GetComponent<LayoutRect>();
    }
    ~NotchTest() override { scripts.IsInitDone = false; }

    void Start() {
        panel.AddComponent<BangPhoneAdapt>();
        panel.SetActive(true);
        Step();
    }

    LayoutRect& Rect(const char* path = "") const { return *panel.FindChild(path)->GetComponent<LayoutRect>(); }

    Entity& panel = Entity::Create("panel");
    BaseWindow* window = nullptr;
};

TEST_F(NotchTest, ARightAnchoredPanelMovesInAndItsBackgroundsReachTheEdgeOnce) {
    Start();
    // The inset of 5 plus the notch offset of 30 gives 35 on the left; the right side keeps its
    // -5.
    EXPECT_EQ(Rect().OffsetMin(), Vector2(35, 5));
    EXPECT_EQ(Rect().OffsetMax(), Vector2(-5, -5));
    // The mask moves back by the same 30, so its left edge stays at 35 - 30 = 5 while the panel's
    // content moves in.
    EXPECT_EQ(Rect("WindowMask").OffsetMin(), Vector2(-30, 0));

    Rect().SetOffsets({0, 0}, {0, 0});
    panel.SetActive(false);
    panel.SetActive(true);
    // Enabling again puts back the recorded offsets. Adding the notch to the current ones would
    // give 30 here, or 65 had they not been zeroed.
    EXPECT_EQ(Rect().OffsetMin(), Vector2(35, 5));
    EXPECT_EQ(Rect().OffsetMax(), Vector2(-5, -5));
}

TEST_F(NotchTest, APanelShortOfTheRightEdgeStaysButIsRecorded) {
    // With its right anchor at half the width the panel does not reach the right edge, so it is
    // not shifted, yet the fields below are still filled in.
    Rect().SetAnchorMax({0.5f, 1});
    Start();
    const auto& adapt = *panel.GetComponent<BangPhoneAdapt>();
    EXPECT_TRUE(adapt._isBangPhone);
    EXPECT_EQ(adapt.minOffset, Rect().OffsetMin());
    EXPECT_EQ(adapt.maxOffset, Rect().OffsetMax());
}

TEST_F(NotchTest, AFittedPanelOnlyTakesTheAspectAndKeepsItsOffsetsWhenEnabledAgain) {
    panel.AddComponent<AspectFitter>();
    Start();
    EXPECT_FLOAT_EQ(panel.GetComponent<AspectFitter>()->ratio, BangPhoneAdapt::FittedAspect);
    const Vector2 before = Rect().OffsetMin();
    panel.SetActive(false);
    panel.SetActive(true);
    EXPECT_EQ(Rect().OffsetMin(), before);
    // A fitted panel takes no notch offset, so its mask has nothing to make up for and stays at 0.
    EXPECT_EQ(Rect("WindowMask").OffsetMin(), Vector2(0, 0));
}

TEST_F(NotchTest, NothingChangesBeforeTheScriptsHaveStarted) {
    scripts.IsInitDone = false;
    Start();
    // These are the offsets from Stretch(5), without the 30 of the notch.
    EXPECT_EQ(Rect().OffsetMin(), Vector2(5, 5));
    EXPECT_FALSE(panel.GetComponent<BangPhoneAdapt>()->_isBangPhone);
}

} // namespace
} // namespace Nimbus
