#include "bindings/uimessages/UIMessageBindings.h"
#include "bindings/platform/PlatformBindings.h"
#include "bindings/ui/UiBindings.h"
#include "bindings/widgets/WidgetBindings.h"
#include "framework/routines/CoroutineManager.h"
#include "platform/widgets/LayoutRect.h"
#include "tests/support/lua/LuaTest.h"
#include "tests/ui/windows/UiRoot.h"
#include "ui/content/delays/Delay.h"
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
        DelayDisplayManager::DestroyInstance();
    }
};

TEST_F(UIMessageBindingsTest, BothFormsOfTheMessageDataAndTheWaitDataAreMadeByScripts) {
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
    SetGlobal("window", static_cast<BaseWindow*>(&window));
    Run(R"(NBWindowManager.instance:Open(window, WaitWinData("", 30, false)))");
    EXPECT_TRUE(NBWindowManager::instance().IsWindowOpened(&window));
    NBWindowManager::instance().Close(&window);
    EXPECT_FALSE(Run<bool>("return NBWindowManager.instance:IsWindowOpened(window)"));
}

TEST_F(UIMessageBindingsTest, ADelayThatAScriptAddsIsCountedByTheClientsManager) {
    Delay& delay = Entity::Create("effect").AddComponent<Delay>();
    SetGlobal("delay", &delay);
    Run("DelayDisplayManager.instance:AddDelayItem(delay)");
    EXPECT_EQ(DelayDisplayManager::instance().Count(), 1U);
}

} // namespace
} // namespace Nimbus
