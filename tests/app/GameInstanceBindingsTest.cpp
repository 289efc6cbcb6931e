/*
 * Runs Lua snippets against the bound GameInstance table and compares the outcome with the C++
 * objects behind it. Data is checked in both directions: scripts write times, model fields and
 * listeners that C++ then reads or raises, and C++ state such as the start-up object is read from
 * scripts. An assert that fails inside a snippet concerns identity or presence on the script side,
 * while the EXPECT lines after it look at the C++ side. Snippets of one test share their Lua
 * globals, so a later Run can return what an earlier one stored.
 */
#include "app/GameInstanceBindings.h"
#include "app/EngineFacade.h"
#include "app/GameInstance.h"
#include "app/StartUpHandler.h"
#include "framework/actions/ActionProcessor.h"
#include "framework/core/EventManager.h"
#include "story/plot/DialogModel.h"
#include "tables/managers/StrDBConfigManager.h"
#include "tests/support/lua/LuaTest.h"
#include "ui/content/waiting/WaitMsgManager.h"

namespace Nimbus {
namespace {

class GameInstanceBindingsTest : public LuaTest {
protected:
    // The client's whole binding is handed to the base fixture, so the scripts here see the tables
    // that BindClient makes.
    GameInstanceBindingsTest() : LuaTest({&BindClient}) {}
};

TEST_F(GameInstanceBindingsTest, LetsScriptsSetTheTimesAndReachTheRegistryAndTheManagers) {
    // Comparing two lookups with == checks that a script gets the same object each time, not a new
    // wrapper that would be unequal to the first.
    Run(R"(
        GameInstance.ServerTime = 1234
        GameInstance.ClientTime = 99
        local signals = GameInstance.signals
        assert(signals:GetSignal("StatisticsSignal", "RegisterProcess") ==
               signals:GetSignal("StatisticsSignal", "RegisterProcess"))
        assert(signals.engine.started ~= nil and signals.commanUI.LockUI ~= nil)
        assert(GameInstance.mgrs.cfgGame ~= nil and GameInstance.mainChar ~= nil)
        assert(GameInstance.uim == UIManager.instance and GameInstance.LoginServiceIns == LoginService.instance)
        assert(GameInstance.mgrs.setting.SwitchQuality == SettingManager.instance.SwitchQuality)
        assert(GameInstance.mgrs.uiDynamicAtlas.SetSprite ~= nil)
    )");
    EXPECT_EQ(GameInstance::ServerTime(), 1234u);
    EXPECT_EQ(GameInstance::ClientTime(), 99u);
}

TEST_F(GameInstanceBindingsTest, LetsScriptsReachTheManagersModelsAndSetsThatTheContextHandsOut) {
    // The two OSS managers must be different objects, yet each must stay the same from one access
    // to the next. A signal set does not exist until its first GetSignal: ScriptTrials is nil
    // before it and holds that very signal afterwards.
    Run(R"(
        assert(GameInstance.configs == DBConfigManager.Instance)
        assert(GameInstance.mgrs.aliyunOSSMgr == AliyunOSSManager.instance)
        local bugup = GameInstance.mgrs.bugupOSSMgr
        assert(bugup ~= AliyunOSSManager.instance and bugup == GameInstance.mgrs.bugupOSSMgr)
        GameInstance.model.plot.IntervalTime = 2.75
        GameInstance.model.load.fontName = "wqy"
        assert(GameInstance.model.load.fontName == "wqy" and GameInstance.model.load.CurLoadOrder == 0)
        assert(GameInstance.signals.plot == DialogSignal.instance)
        assert(GameInstance.signals.SignalSets.ScriptTrials == nil)
        local trial = GameInstance.signals:GetSignal("ScriptTrials", "Ran")
        assert(GameInstance.signals.SignalSets.ScriptTrials:getSignal("Ran") == trial)
    )");
    EXPECT_FLOAT_EQ(DialogModel::Instance().m_intervalTime, 2.75f);
    EXPECT_EQ(GameInstance::model().load().fontName, "wqy");
}

TEST_F(GameInstanceBindingsTest, ScriptsReadAndReplaceTheStringTableHolder) {
    // The variable held is deliberately global, since the second snippet compares the new holder
    // with it. Keeping the old one referenced also means the new object cannot be mistaken for it.
    Run(R"(
        held = GameInstance.strConfigs
        assert(GameInstance.strConfig == held)
        GameInstance.strConfig = nil
    )");
    EXPECT_EQ(GameInstance::strConfig(), nullptr);
    // Asked for again, it is made anew.
    EXPECT_TRUE(Run<bool>("return GameInstance.strConfigs ~= held and GameInstance.strConfig ~= nil"));
}

TEST_F(GameInstanceBindingsTest, ScriptsHandleGlobalEventsAndPostToTheGraphicsInvoker) {
    // The handler listens to events 3 and 5. Event 5 is heard as "5:soul7", event 4 has no
    // handler, and after DelHandler(5) the second event 5 is lost while event 3 still arrives as
    // "3:kept2".
    Run(R"(
        heard = {}
        handler = function(event, word, number) heard[#heard + 1] = event .. ":" .. word .. number end
        GameInstance.eventMgr:AddHandler(handler, {3, 5})
        GameInstance.eventMgr:SendEvent(5, {"soul", 7})
        GameInstance.eventMgr:SendEvent(4, {"none", 0})
        GameInstance.eventMgr:DelHandler(5, handler)
        GameInstance.eventMgr:SendEvent(5, {"gone", 1})
        GameInstance.eventMgr:SendEvent(3, {"kept", 2})
        ran = 0
        GameInstance.mgrs.gfxInvoker:QueueAction(function() ran = ran + 1 end)
        GameInstance.mgrs.gfxInvoker:QueueAction(function() ran = ran + 10 end)
        waiting = GameInstance.mgrs.gfxInvoker.CurActionNum
    )");
    EXPECT_EQ(Run<std::vector<std::string>>("return heard"), (std::vector<std::string>{"5:soul7", "3:kept2"}));
    EXPECT_EQ(Run<int>("return waiting"), 2);
    // The argument limits how many queued actions run. With 1 only the first runs and ran is 1;
    // the call with 5 finds one left and brings it to 11, which also shows that the first did not
    // run again.
    GameInstance::mgrs().gfxInvoker().HandleActions(1);
    EXPECT_EQ(Run<int>("return ran"), 1);
    GameInstance::mgrs().gfxInvoker().HandleActions(5);
    EXPECT_EQ(Run<int>("return ran"), 11);
    // The handler for event 3 is still registered in the shared manager and points into this
    // test's Lua state, so it must not outlast the test.
    EventManager::instance().ClearAllHandler();
}

TEST_F(GameInstanceBindingsTest, ScriptsWaitOnTheOneWaitStateOfTheClient) {
    Run("GameInstance.waitMsg:Show(1012, 5); GameInstance.waitMsg:Show(1044, 5)");
    EXPECT_THAT(WaitMsgManager::Instance().SendCmds(), testing::ElementsAre(1012u, 1044u));
    // Hiding names one command, so 1044 stays in the list and the wait is not finished.
    Run("GameInstance.waitMsg:Hide(false, 1012)");
    EXPECT_THAT(WaitMsgManager::Instance().SendCmds(), testing::ElementsAre(1044u));
    EXPECT_FALSE(Run<bool>("return GameInstance.waitMsg:GetIsFinish()"));
}

TEST_F(GameInstanceBindingsTest, RaisesAScriptListenerThroughTheEngineSignalSet) {
    Run(R"(
        heard = 0
        GameInstance.signals.engine.started:AddListener(function() heard = heard + 1 end)
    )");
    // Raised from C++, so the listener added by the script must sit on the same signal object that
    // the C++ accessor returns.
    GameInstance::signals().engine.started().Dispatch();
    EXPECT_EQ(Run<int>("return heard"), 1);
}

TEST_F(GameInstanceBindingsTest, LetsScriptsReachTheStartUpObject) {
    EXPECT_TRUE(Run<bool>("return StartUpHandler.PlatformRoot == nil"));
    // The start-up component types are registered before one is added to an entity. Up to that
    // point PlatformRoot is nil, as the line above checks.
    RegisterStartUpComponents();
    Entity::Create("Platform").AddComponent<StartUpHandler>();
    EXPECT_EQ(Run<std::string>("return StartUpHandler.PlatformRoot.Name"), "Platform");
    // What the start-up has filled in at once.
    EXPECT_TRUE(Run<bool>("return ServiceInfo.RunModeLua"));
    EXPECT_EQ(Run<std::string>("return ServiceInfo.persistentDataPathNoHead"), folder / "data/resource");
}

} // namespace
} // namespace Nimbus
