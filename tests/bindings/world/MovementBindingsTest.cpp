/*
 * Runs a Lua script against the movement bindings to check that following can be started, queried
 * and ended from scripts. The fixture hands LuaTest the bind functions and then starts the sample
 * scene engine, since the script builds characters with NBEngine.resMgr. Control goes from the
 * test through Run into Lua, where failed asserts surface as script errors. Follow entries live in
 * one shared manager and are looked up by the follower's ID.
 */
#include "bindings/framework/FrameworkBindings.h"
#include "bindings/loading/LoadingBindings.h"
#include "bindings/scene/SceneBindings.h"
#include "bindings/world/WorldBindings.h"
#include "engine/audio/AudioManager.h"
#include "tests/support/lua/LuaTest.h"
#include "tests/support/scene/TestScene.h"

namespace Nimbus {
namespace {

struct MovementScripts : LuaTest {
    MovementScripts() : LuaTest({BindFramework, BindLoading, BindScene, BindWorld, BindWorldMovement}) {
        StartSampleSceneEngine();
    }
    ~MovementScripts() override { AudioManager::DestroyInstance(); }
};

TEST_F(MovementScripts, FollowAndUnfollowByDataElementOrId) {
    // The follower is the key: with fox (41) already following leader, a second Follow with
    // another target leaves the first entry in place, so UnFollow has to come before a new target.
    // UnFollow takes either the element or its ID. Data without elements makes Follow raise an
    // error, hence the pcall.
    Run(R"(
        local scene = NBScene.New()
        local leader = SceneCharacter.New(ESceneObjectType.Npc, scene, NBEngine.resMgr, "leader")
        local fox = SceneCharacter.New(ESceneObjectType.Eudemon, scene, NBEngine.resMgr, "fox")
        fox.ID = 41
        local data = NBFollowMoveData.New()
        assert(data.Distance == 3 and data.Yaw == 3 and data.TargetElement == nil)
        data = NBFollowMoveData.New(leader, fox, 2.5, -10)
        assert(data.FollowElement == fox and data.Distance == 2.5 and data.Yaw == -10)
        data.Distance = 1.25
        local manager = NBFollowMoveManager.instance
        assert(manager == NBFollowMoveManager.instance)
        manager:Follow(data)
        assert(manager:IsFollow(41) and manager:GetFollowData(41).Distance == 1.25)
        local other = SceneCharacter.New(ESceneObjectType.Npc, scene, NBEngine.resMgr, "other")
        manager:Follow(other, fox, 1, 1)
        assert(manager:GetFollowData(41).TargetElement == leader)
        manager:UnFollow(fox)
        assert(not manager:IsFollow(41) and manager:GetFollowData(41) == nil)
        manager:Follow(leader, fox, 1, 1)
        manager:UnFollow(41)
        assert(not manager:IsFollow(41))
        assert(not pcall(function() manager:Follow(NBFollowMoveData.New()) end))
        -- Without a main character there is nothing to walk or stop.
        MainCharWalkManager.Clear()
        MainCharWalkManager.Goon()
        MainCharWalkManager.ReviseMove(true)
        assert(ActionHelper.PlayAction and AnimationHelper.PlayClip and AnimationHelper.PlayAnimationClip)
    )");
}

} // namespace
} // namespace Nimbus
