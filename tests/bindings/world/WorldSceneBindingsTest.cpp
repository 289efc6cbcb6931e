/*
 * Checks the script view of a world scene: its default state, its signals and the scene switch
 * that GameClient.EnterScene sets off. The fixture is both the Lua environment and the GameWorld,
 * and returns its own NBGameScene from Scene(). The script reaches the same scene object through a
 * global, so changes made by client code show up in its asserts.
 */
#include "bindings/framework/FrameworkBindings.h"
#include "bindings/net/NetBindings.h"
#include "bindings/scene/SceneBindings.h"
#include "bindings/world/WorldBindings.h"
#include "engine/audio/AudioManager.h"
#include "engine/objects/NBEngine.h"
#include "tests/support/lua/LuaTest.h"
#include "tests/support/scene/TestScene.h"
#include "world/scene/NBGameScene.h"
#include "world/scene/SceneModels.h"
#include "world/scene/SceneSignal.h"

namespace Nimbus {
namespace {

struct WorldSceneScripts : LuaTest, GameWorld {
    WorldSceneScripts() : LuaTest({BindFramework, BindNet, BindScene, BindWorld, BindWorldScenes}) {
        StartSampleSceneEngine();
        // Members are initialized before this body runs, so the scene exists and the wiring is in
        // place by the time the scene is registered and handed to Lua.
        scene->Regiest(NBEngine::objRoot(), nullptr);
        SetGlobal("scene", scene);
        SetGlobal("signals", SharedFrom(&SceneSignal::Instance()));
    }
    ~WorldSceneScripts() override { AudioManager::DestroyInstance(); }

    NBScene* Scene() override { return scene.get(); }

    std::shared_ptr<NBGameScene> scene = NBGameScene::Create();
    GameWorld::Wiring wiring{*this};
};

TEST_F(WorldSceneScripts, ReachTheWorldScenesStateItsSignalsAndTheSwitchOfTheScripts) {
    // EnterScene moves mainType from None to WorldMazeScene but leaves gameTimeAppoint at 3. The
    // listener records each switch as template/map: first 1003/1003 from EnterScene, then 3/3 from
    // GoCharScene. The joined list is the assert's message on failure.
    Run(R"(
        assert(scene.showElementRadius == 14 and scene.gameTimeForNewPlayerGuide == 100 and scene.isLoadCompate)
        assert(scene.mainType == SceneMainType.None and scene.m_bShowChangeLoading and scene.isCreateCompate)
        local bounds = scene:GetCJBone()
        assert(#bounds == 4 and bounds[1] == -1 and bounds[4] == -1)
        assert(scene:GetCJObj() == nil and scene:GetSceneBgId() == 0 and scene.m_SceneBG == nil)
        scene.gameTimeAppoint = 3
        scene:SetMaxTrainer(2)
        local heard = {}
        signals.switchScene:AddListener(function(template, map) heard[#heard + 1] = template .. "/" .. map end)
        GameClient.EnterScene(0x106, 1003)
        assert(scene.mainType == SceneMainType.WorldMazeScene and scene.gameTimeAppoint == 3)
        signals:GoCharScene()
        assert(heard[1] == "1003/1003" and heard[2] == "3/3", table.concat(heard, " "))
        assert(NBSceneConst.CJRes == "CJ" and ETags.Tag_DarkMine == "DarkMine")
        assert(SCENE_ELEMENT_DYMICID.STATIC_ELEMENT == 2000)
        assert(scene.sceneStatus.m_luaConfig == nil)
    )");
}

} // namespace
} // namespace Nimbus
