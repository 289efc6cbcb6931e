#include "app/GameInstanceBindings.h"
#include "app/GameInstance.h"
#include "app/StartUpHandler.h"
#include "tests/support/lua/LuaTest.h"
#include "ui/content/waiting/WaitMsgManager.h"

namespace Nimbus {
namespace {

class GameInstanceBindingsTest : public LuaTest {
protected:
    GameInstanceBindingsTest() : LuaTest({&BindClient}) {}
};

TEST_F(GameInstanceBindingsTest, LetsScriptsSetTheTimesAndReachTheRegistryAndTheManagers) {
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

TEST_F(GameInstanceBindingsTest, ScriptsWaitOnTheOneWaitStateOfTheClient) {
    Run("GameInstance.waitMsg:Show(1012, 5); GameInstance.waitMsg:Show(1044, 5)");
    EXPECT_THAT(WaitMsgManager::Instance().SendCmds(), testing::ElementsAre(1012u, 1044u));
    Run("GameInstance.waitMsg:Hide(false, 1012)");
    EXPECT_THAT(WaitMsgManager::Instance().SendCmds(), testing::ElementsAre(1044u));
    EXPECT_FALSE(Run<bool>("return GameInstance.waitMsg:GetIsFinish()"));
}

TEST_F(GameInstanceBindingsTest, RaisesAScriptListenerThroughTheEngineSignalSet) {
    Run(R"(
        heard = 0
        GameInstance.signals.engine.started:AddListener(function() heard = heard + 1 end)
    )");
    GameInstance::signals().engine.started().Dispatch();
    EXPECT_EQ(Run<int>("return heard"), 1);
}

TEST_F(GameInstanceBindingsTest, LetsScriptsReachTheStartUpObject) {
    EXPECT_TRUE(Run<bool>("return StartUpHandler.PlatformRoot == nil"));
    RegisterStartUpComponents();
    Entity::Create("Platform").AddComponent<StartUpHandler>();
    EXPECT_EQ(Run<std::string>("return StartUpHandler.PlatformRoot.Name"), "Platform");
    // What the start-up has filled in at once.
    EXPECT_TRUE(Run<bool>("return ServiceInfo.RunModeLua"));
    EXPECT_EQ(Run<std::string>("return ServiceInfo.persistentDataPathNoHead"), folder / "data/resource");
}

} // namespace
} // namespace Nimbus
