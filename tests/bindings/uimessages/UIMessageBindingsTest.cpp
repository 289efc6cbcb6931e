/*
 * Tests the message, waiting, delay and loading windows where Lua and the client share them:
 * objects made or opened on one side are checked on the other. The fixture builds a window root
 * and a coroutine host, and tears down the window framework and the delay manager after each test.
 * The loading tests define a small GameUtility table in Lua, whose answer decides whether the
 * community line is shown.
 */
#include "bindings/uimessages/UIMessageBindings.h"
#include "bindings/platform/PlatformBindings.h"
#include "bindings/ui/UiBindings.h"
#include "bindings/widgets/WidgetBindings.h"
#include "config/PlatformConfig.h"
#include "framework/routines/CoroutineManager.h"
#include "platform/widgets/LayoutRect.h"
#include "platform/widgets/text/Text.h"
#include "tests/support/lua/LuaTest.h"
#include "tests/support/ui/UiRoot.h"
#include "ui/content/delays/Delay.h"
#include "ui/content/loading/LoadingUI.h"
#include "ui/content/messages/MessageView.h"
#include "ui/content/waiting/WaitWin.h"
#include "ui/framework/windows/NBUIGlobals.h"
#include "ui/framework/windows/NBWindowManager.h"

namespace Nimbus {
namespace {

struct UIMessageBindingsTest : LuaTest {
    UIMessageBindingsTest() : LuaTest({BindPlatform, BindWidgets, BindUi, BindUIMessages}) {
        CoroutineManager::Init(&Entity::Create("routines").AddComponent<TestHost>());
        BuildUiRoot(Entity::Create("Canvas"));
    }
    ~UIMessageBindingsTest() override {
        ResetWindowFramework();
        // Drops the counted delays with the manager, so the next test starts from a fresh
        // instance.
        DelayDisplayManager::DestroyInstance();
    }
};

TEST_F(UIMessageBindingsTest, BothFormsOfTheMessageDataAndTheWaitDataAreMadeByScripts) {
    // The two forms differ by one boolean: six arguments give a message that can be closed, and
    // seven, with the extra flag, one that cannot. Both confirm and neither cancels. The trailing
    // nils still count as arguments.
    Run(R"(
        local closable = MessageViewData.New("t", "m", false, true, nil, nil)
        assert(closable.IsClose and not closable.IsCancel and closable.IsConfirm)
        assert(closable.DefautWidth == 600 and closable.DefautHeight == 280)
        local bare = MessageViewData.New("t", "m", false, false, true, nil, nil)
        assert(not bare.IsClose and not bare.IsCancel and bare.IsConfirm)
        local wait = WaitWinData("请稍候", 7, true)
        assert(wait.des == "请稍候" and wait.delay == 7 and wait.imediate)
    )");
}

TEST_F(UIMessageBindingsTest, AWindowThatAScriptOpensIsOpenForTheClientToo) {
    Entity& entity = Entity::Create("WaitWin", &NBUIGlobals::app->removelayer->GetEntity());
    entity.AddComponent<LayoutRect>();
    WaitWin& window = entity.AddComponent<WaitWin>();
    window.HideOnCreate();
    // The cast hands Lua the window as a BaseWindow, the type the window manager works with.
    SetGlobal("window", static_cast<BaseWindow*>(&window));
    Run(R"(NBWindowManager.instance:Open(window, WaitWinData("", 30, false)))");
    EXPECT_TRUE(NBWindowManager::instance().IsWindowOpened(&window));
    // Closing from C++ and asking from Lua checks the shared state in the other direction.
    NBWindowManager::instance().Close(&window);
    EXPECT_FALSE(Run<bool>("return NBWindowManager.instance:IsWindowOpened(window)"));
}

TEST_F(UIMessageBindingsTest, ADelayThatAScriptAddsIsCountedByTheClientsManager) {
    Delay& delay = Entity::Create("effect").AddComponent<Delay>();
    SetGlobal("delay", &delay);
    Run("DelayDisplayManager.instance:AddDelayItem(delay)");
    EXPECT_EQ(DelayDisplayManager::instance().Count(), 1U);
}

/// A loading window with its community line "LoadSceneUI/ComunityInfo", shown once.
LoadingUI& ShowLoadingWindow() {
    Entity& entity = Entity::Create("Loading", &NBUIGlobals::app->removelayer->GetEntity());
    entity.AddComponent<LayoutRect>();
    // The inner call makes the parent first, which gives the path LoadSceneUI/ComunityInfo that
    // the tests look up.
    Entity& line = Entity::Create("ComunityInfo", &Entity::Create("LoadSceneUI", &entity));
    line.AddComponent<LayoutRect>();
    // A text of its own lets a test tell an untouched line from one that was filled in.
    line.AddComponent<Text>().SetText("社区");
    LoadingUI& loading = entity.AddComponent<LoadingUI>();
    loading.HideOnCreate();
    loading.Show(nullptr, "", 0, nullptr);
    return loading;
}

struct CommunityCase {
    int serverType;
    const char* shown;
};

TEST_F(UIMessageBindingsTest, AnOfficialPackageShowsTheCommunityLineOfItsServerType) {
    // Marks the scripts as ready, so that the window can ask GameUtility.
    scripts.IsInitDone = true;
    Run("GameUtility = {JudgeOfficialPackage = function() return true end}");
    // Without a string table each text shows its id.
    for (const CommunityCase& community : {CommunityCase{0, "{5163}"}, CommunityCase{2, "{100040028}"}}) {
        // Set before the window is shown, because the line's text depends on it: type 0 gives
        // {5163} and type 2 gives {100040028}.
        PlatformConfig::instance().ServerType = community.serverType;
        LoadingUI& loading = ShowLoadingWindow();
        Step();
        const Entity& line = *loading.GetEntity().FindChild("LoadSceneUI/ComunityInfo");
        EXPECT_TRUE(line.IsActiveSelf());
        EXPECT_EQ(line.GetComponent<Text>()->GetText(), community.shown);
        // Each round makes a new window, so the old one is hidden first.
        loading.Hide();
    }
    // The config is a singleton, so the value is put back to 0 for later tests.
    PlatformConfig::instance().ServerType = 0;
}

TEST_F(UIMessageBindingsTest, APackageTheScriptsDoNotCallOfficialHidesTheCommunityLine) {
    scripts.IsInitDone = true;
    Run("GameUtility = {JudgeOfficialPackage = function() return false end}");
    const LoadingUI& loading = ShowLoadingWindow();
    Step();
    const Entity& line = *loading.GetEntity().FindChild("LoadSceneUI/ComunityInfo");
    EXPECT_FALSE(line.IsActiveSelf());
    // The line keeps its first text, so it was hidden without being filled in.
    EXPECT_EQ(line.GetComponent<Text>()->GetText(), "社区");
}

} // namespace
} // namespace Nimbus
