/*
 * Checks, mostly from Lua, how players, guides, NPCs and exploration events attach themselves to a
 * SceneCharacter. Each script creates a scene and a character, wraps the character in a data
 * object, and then asserts that the two sides point at each other and share name and ID. Two tests
 * go on in C++, where they compare the logged errors and, for the guide, wait for an avatar part
 * to load.
 */
#include "bindings/world/WorldBindings.h"
#include "bindings/explore/ExploreBindings.h"
#include "bindings/framework/FrameworkBindings.h"
#include "bindings/loading/LoadingBindings.h"
#include "bindings/scene/SceneBindings.h"
#include "engine/audio/AudioManager.h"
#include "tests/support/lua/LuaTest.h"
#include "tests/support/scene/TestScene.h"

namespace Nimbus {
namespace {

struct WorldScripts : LuaTest {
    WorldScripts() : LuaTest({BindExplore, BindFramework, BindLoading, BindScene, BindWorld}) {
        StartSampleSceneEngine();
    }
    // The audio manager is a single shared instance, so it is taken down here, before the LuaTest
    // base is destroyed, and does not carry over into the next test.
    ~WorldScripts() override { AudioManager::DestroyInstance(); }
};

// The model and skin IDs are two views of bodyModelInfo: setting them changes the info, and
// replacing the info changes both. Name and ID pass through to the character. Once sc is nil the
// name is still there, but the ID reads 0.
TEST_F(WorldScripts, GiveASceneCharacterAPlayerWithItsLookAndSignals) {
    Run(R"(
        local scene = NBScene.New()
        local sc = SceneCharacter.New(ESceneObjectType.OtherPlayer, scene, NBEngine.resMgr, "stranger")
        local player = NBPlayer.New(sc)
        assert(sc.Data == player and player.sc == sc and player.speed == 12)
        assert(player.bodyModelId == 0 and player.skinMatId == 0)
        player.bodyModelId = 210000
        player.skinMatId = 4008
        assert(player.bodyModelInfo.modelID == 210000 and player.bodyModelInfo.mats.Obj_Skin == 4008)
        player.bodyModelInfo = NBSkinInfo.Create(220001, 0)
        assert(player.bodyModelId == 220001 and player.skinMatId == 0)
        player.name = "Ann"
        player.ID = 77
        player.VIPLevel = 3
        player.Level = 41
        player.mountId = 230001
        assert(sc.Name == "Ann" and sc.ID == 77 and player.VIPLevel == 3 and player.Level == 41)
        local heard
        player.signals.Appear:AddListener(function(id) heard = id end)
        player.signals.Appear:Dispatch(player.ID)
        assert(heard == 77 and player.signals == player.signals)
        player.sc = nil
        assert(player.name == "Ann" and player.ID == 0 and player.SetCharaterCtrl2BoxCtrl == nil)
    )");
}

// RealMoney gets 5000000000, which does not fit in 32 bits, and GameMoney gets -3, so the binding
// must keep wide and signed numbers intact. SetCharaterCtrl2BoxCtrl has to stay callable after the
// character is detached.
TEST_F(WorldScripts, KeepTheMainPlayersAccount) {
    Run(R"(
        local scene = NBScene.New()
        local sc = SceneCharacter.New(ESceneObjectType.MainPlayer, scene, NBEngine.resMgr, "hero", ELayer.Layer_MainPlayer)
        local hero = NBMainPlayer.New(sc)
        assert(not hero.IsAutoFindRold and hero.AccountID == 0 and hero.GameMoney == 0)
        hero.IsAutoFindRold = true
        hero.AccountID = 1000001
        hero.ServerID = 9
        hero.CreateTime = 1767000000
        hero.RealMoney = 5000000000
        hero.GameMoney = -3
        assert(hero.IsAutoFindRold and hero.AccountID == 1000001 and hero.ServerID == 9)
        assert(hero.CreateTime == 1767000000 and hero.RealMoney == 5000000000 and hero.GameMoney == -3)
        hero:SetCharaterCtrl2BoxCtrl()
        hero.sc = nil
        hero:SetCharaterCtrl2BoxCtrl()
        local npc = NBNPC.New(SceneCharacter.New(ESceneObjectType.Npc, scene, NBEngine.resMgr, "npc"))
        assert(npc.sc.Data == npc and npc.name == "npc")
    )");
}

// The number 31 given to the guide becomes both its ID and its name. The script returns the
// character so that C++ can go on watching it after Lua has finished.
TEST_F(WorldScripts, DressAGuideThroughTheAssemblersDefaults) {
    const auto sc = Run<CharacterPtr>(R"(
        local scene = NBScene.New()
        local sc = SceneCharacter.New(ESceneObjectType.Guide, scene, NBEngine.resMgr, "guide")
        local guide = NBGuidePlayer.New(sc, 31)
        assert(sc.Data == guide and sc.Name == "31" and guide.ID == 31)
        guide.bodyModelId = 210000
        guide.headModelId = 210001
        NBAvatarManager.UpdateAvatar(sc)
        NBAvatarManager.UpdateAvatar(sc.TAvatar, NBSkinInfo.Create(210000, 0))
        NBAvatarManager.UpdateAvatar(sc, false, nil)
        return sc
    )");
    // The head part is not there at once, so the engine is stepped until it exists and carries
    // model 210001. The null check covers the steps before that.
    ASSERT_TRUE(StepUntil([&] {
        const AvatarPartPtr head = sc->GetAvatarPartByType(NBAvatarPartType::HEAD);
        return head && head->Apd()->ModelID == 210001;
    }));
    // Without a world scene there is none to join.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("character 31 (31) has no scene")));
}

TEST_F(WorldScripts, MakeAnExplorationEventFromItsRow) {
    Run(R"(
        local scene = NBScene.New()
        local sc = SceneCharacter.New(ESceneObjectType.RiskEvent, scene, NBEngine.resMgr, "event")
        local row = CfgExplorationEvent.New()
        row.id = 40213
        row.npc_name = "守卫"
        row.npc_dir = 211.5
        local event = NBRiskEvent.New(sc, row)
        assert(sc.Data == event and event.ID == 40213 and sc.Name == "守卫" and event.name == "守卫")
        assert(not sc.VisibleBody and math.abs(sc.Direction.y - 211.5) < 1e-3)
        event:SetCharaterCtrl2BoxCtrl()
    )");
    // The message holds the ID first and the name second, both taken from the row. ElementsAre
    // also demands that this is the only error.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("character 40213 (守卫) has no scene")));
}

} // namespace
} // namespace Nimbus
