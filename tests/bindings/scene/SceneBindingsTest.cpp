#include "bindings/scene/SceneBindings.h"
#include "bindings/framework/FrameworkBindings.h"
#include "bindings/loading/LoadingBindings.h"
#include "bindings/render/RenderBindings.h"
#include "engine/audio/AudioManager.h"
#include "engine/camera/NBSceneCamera.h"
#include "engine/look/NBShaderCtrlManager.h"
#include "engine/look/QualitySettings.h"
#include "engine/look/QualityStates.h"
#include "engine/look/SettingManager.h"
#include "tests/support/lua/LuaTest.h"
#include "tests/support/scene/TestScene.h"

namespace Nimbus {
namespace {

struct SceneScripts : LuaTest {
    SceneScripts() : LuaTest({BindFramework, BindLoading, BindRender, BindScene}) { StartSampleSceneEngine(); }
    ~SceneScripts() override {
        AudioManager::DestroyInstance();
        SettingManager::DestroyInstance();
        QualitySetting::QualitySettingManager::DestroyInstance();
        QualitySetting::GameQualitySettings::DestroyInstance();
        NBShaderCtrlManager::DestroyInstance();
    }

    bool RunUntil(const std::string& condition) {
        return StepUntil(
            [&] { return Run<bool>("if scene then scene:Breathe() end return not not (" + condition + ")"); });
    }
};

TEST_F(SceneScripts, LoadTheTownDressAHeroAndWalk) {
    Run(R"(
        scene = NBScene.New()
        local function addHero()
            hero = SceneCharacter.New(ESceneObjectType.MainPlayer, scene, NBEngine.resMgr, "hero", ELayer.Layer_MainPlayer)
            hero.ID = 7
            hero.Position = Vector3(0, 0, -5)
            hero.Data = {level = 3}
            scene.mainChar = hero
            scene:AddCharacter(hero)
            local body = NBAvatarPartData.New(NBAvatarPartType.CLOTH, 210000, ESkeleton.eMount, ESkeleton.eMountZuo)
            hero:AddAvatarParts(function(avatar) dressed = avatar end, {body})
            while not dressed do coroutine.yield() end
        end
        local function walk()
            local calls = MoveCallBack.New()
            calls.onWalkArrived = function(who) arrived = who end
            hero:MoveTo(Vector3(3, 0, -5), 8, 160, 360, 0, calls)
        end
        scene:loadScene(NBSceneInfo.New(1, 1, 1001, "town"), NBQueue.New("switch"), walk,
                        function(_, fraction) progress = fraction end, addHero))");
    ASSERT_TRUE(RunUntil("arrived"));
    Run(R"(
        assert(arrived == hero and hero.IsMainChar and dressed == hero.TAvatar and hero:IsDone())
        assert(math.abs(hero.Position.x - 3) < 0.01 and math.abs(progress - 0.9) < 0.001)
        assert(scene:GetCharacterById(7).Data.level == 3 and scene.data.name == "town")
        local ground = Vector3(0, 9, -5)
        assert(scene:FixTerrainHeight(ground) and ground.y < 1)

        local clicked
        scene.sign.interactive:AddListener(function(kind, element) clicked = kind == 1 and element end)
        local body = hero:GetAvatarPartByType(NBAvatarPartType.CLOTH)
        assert(body.CurAnimName == EAnimName.Idle and body.Layer == 13)
        body.Behaviour:WeOnMouseUpAsButton(0, Vector3(0, 0, 0))
        assert(clicked == hero))");
}

TEST_F(SceneScripts, DressCharactersThroughTheAvatarAssembler) {
    Run(R"(
        scene = NBScene.New()
        scene:Regiest(NBEngine.objRoot, nil)
        rider = SceneCharacter.New(ESceneObjectType.Npc, scene, NBEngine.resMgr, "rider")
        walker = SceneCharacter.New(ESceneObjectType.Npc, scene, NBEngine.resMgr, "walker")
        rider.ID = 31
        walker.ID = 32
        scene:AddCharacter(rider)
        scene:AddCharacter(walker)
        skin = NBSkinInfo.Create(210000, 0)
        assert(skin.modelID == 210000 and skin.mats.Obj_Skin == 0 and NBSkinInfo.Create(5, 7).mats.Obj_Skin == 7)
        local clicks = BehaviourListener.New(rider)
        clicks.mouseUpAsButtonSignal:AddListener(function(button, _, target) clicked = button == 0 and target end)
        NBAvatarManager.UpdateAvatar(rider.TAvatar, skin, 230001, 210001, 0, 0, 210003, clicks,
                                     function(avatar) dressed = avatar end, EBehaviourType.e_BehaviourType_Npc)
        local info = NBAvatarInfo.New()
        info.bodyModelInfo = NBSkinInfo.Create(210000, 0)
        info.backModelId = 210002
        NBAvatarManager.New():UpdateAvatar(walker.TAvatar, info)
        NBAvatarManager.UpdateAnimResList(NBAvatarPartData.New(NBAvatarPartType.HEAD, 3)))");
    ASSERT_TRUE(RunUntil("dressed and walker:GetAvatarPartByType(NBAvatarPartType.BACK)"));
    Run(R"(
        assert(dressed == rider.TAvatar)
        local body = rider:GetAvatarPartByType(NBAvatarPartType.CLOTH)
        assert(body.Apd.TgtType == NBAvatarPartType.MOUNT and body.Apd.TgtSke == ESkeleton.eMountZuo)
        assert(rider:GetAvatarPartByType(NBAvatarPartType.RHAND).Apd.ModelID == 210003)
        assert(rider:GetAvatarPartByType(NBAvatarPartType.MOUNT).Apd.TgtType == NBAvatarPartType.None)
        skin.mats = {Obj_Skin = 4005}
        assert(body.Apd.Mats.Obj_Skin == 4005)
        body.Behaviour:WeOnMouseUpAsButton(0, Vector3(0, 0, 0))
        assert(clicked == rider)
        local walking = walker:GetAvatarPartByType(NBAvatarPartType.CLOTH)
        assert(walking.Apd.TgtType == NBAvatarPartType.None and walking.Apd.ModelID == 210000))");
}

TEST_F(SceneScripts, SteerTheCamera) {
    SetGlobal("rig", Ref<NBSceneCamera>(AddCameraRig()));
    Run(R"(
        scene = NBScene.New()
        scene:Regiest(NBEngine.objRoot, rig)
        local camera = scene.sceneCamera
        camera.m_Height = 4
        camera:CameraFollow(nil)
        camera:CameraLookatImmediately(Vector3(0, 1, 0))
        assert(camera:GetCameraPos().y == 5 and camera:GetTargetObj() == nil)
        camera:SetToImmed(Vector3(0, 2, 0), NBEngine.objRoot)
        Routine.Start(function()
            coroutine.yield(camera:PlayTo(Vector3(3, 0, 0), Vector3(0, 0, 0), 60, 30, 0.2, NBEngine.objRoot, 1))
            coroutine.yield()
            moved = camera:GetCameraPos().x == 3 and camera.preCamera.fieldOfView == 30
        end))");
    Step(12);
    Run("assert(moved)");
}

TEST_F(SceneScripts, AForgottenModelStillLoadsAndSoundsPlay) {
    Run(R"(
        NBU3dModel.New("fox", 220001, function(model) fox = model end, nil)
        collectgarbage()
        AudioManager.instance:Init(true, 1, true, 1)
        NBEngine.audioMgr:PlayAudioE(3, true, true))");
    ASSERT_TRUE(RunUntil("fox and AudioManager.instance:IsAudioSourcePlayingE(3)"));
    Run(R"(
        local prop = Entity.New("prop")
        fox:AttachGameObject(ESkeleton.eCapsuleTop, prop)
        assert(prop.Transform.Position.y > 0.3 and fox:GetAnimLength(EAnimName.Run) > 0))");
}

TEST_F(SceneScripts, SwitchTheLookAndTheRig) {
    SetGlobal("rig", Ref<NBSceneCamera>(AddCameraRig()));
    Run(R"(
        local settings = Nimbus.QualitySetting.GameQualitySettings.instance
        SettingManager.instance:SetQualityLevel(2)
        assert(settings:GetQualityByType(Nimbus.QualitySetting.QualitySettingType.Shader) == 1)
        settings:SetFogsetting(1)
        assert(settings:GetFogSetting() == 1 and not settings:GetCameraPostBloom())
        SettingManager.originHeight = 720
        SettingManager.ratio = 1.5
        SettingManager.HalfRes = true
        assert(SettingManager.HalfRes and SettingManager.originHeight == 720)

        rig:CameraEnable({"PreCamera", false})
        assert(not rig.preCamera.Enabled)
        rig:SetFightCameraLayer(false)
        assert(rig.preCamera.cullingMask == (2 ^ ELayer.Layer_GameObject + 2 ^ ELayer.Layer_MainPlayer))
        CameraHelper.SetCameraColor(rig.main, Color(1, 0, 0, 0.5))
        local fade = rig.Entity:GetComponent("CameraFade")
        assert(fade.CurrentScreenOverlayColor.r == 1)
        Routine.Start(function()
            coroutine.yield(CameraHelper.PlayCameraAni(77))
            ended = true
        end))");
    EXPECT_TRUE(RunUntil("ended"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("找不到镜头动画资源:77")));
}

TEST_F(SceneScripts, AVideoStepOfAnUnknownEffectStillStartsFinishesAndEnds) {
    Run(R"(
        told = {}
        local video = VideoOper(424242)
        video.pos = Vector3(0, 1, 0)
        video.onStartPlay = function() told[#told + 1] = "start" end
        video.onFinshPlay = function() told[#told + 1] = "finish" end
        video.OperationCompleteSignal:AddListener(function() told[#told + 1] = "result" end)
        video:Execute()
        assert(table.concat(told, " ") == "start finish result" and video.Step == Oper.END))");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("cant find Effect")));
}

} // namespace
} // namespace Nimbus
