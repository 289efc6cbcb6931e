/*
 * Builds avatar, effect and model containers from Lua with their trailing callbacks left out, then
 * steps the engine until the avatar's parts have loaded. The sample scene engine and the container
 * components must be set up before the script adds any container, and a coroutine host is supplied
 * for the routines.
 */
#include "app/GameInstanceBindings.h"
#include "framework/routines/CoroutineManager.h"
#include "tests/support/lua/LuaTest.h"
#include "tests/support/scene/TestScene.h"
#include "ui/content/containers/NBUIAvatarContainer.h"
#include "ui/content/containers/Registration.h"

namespace Nimbus {
namespace {

struct ContainerScripts : LuaTest {
    ContainerScripts() : LuaTest({BindClient}) {
        StartSampleSceneEngine();
        RegisterContainerComponents();
        CoroutineManager::Init(&Entity::Create("routines").AddComponent<TestHost>());
    }
};

TEST_F(ContainerScripts, DressTheAvatarAndPlayEffectsLeavingOutTheCallbacks) {
    // Both forms of UpdateAvatar are called, one with plain ids and one with an NBSkinInfo, and
    // each asks for body 210000 and head 210001. Playing effect 0 after 240002 leaves no current
    // effect.
    auto* avatar = Run<NBUIAvatarContainer*>(R"(
        local stage = Entity.New("stage")
        local avatar = stage:AddComponent("NBUIAvatarContainer")
        assert(avatar.minModelScale == 70 and avatar.RotateSpeed > 0.29 and avatar.uiDeep < -2000000000)
        assert(NBUIAvatarContainer.m_oneAniType == EAnimName.Attack1)
        avatar:Init(NBEngine.resMgr)
        avatar.isFix = true
        avatar.headModelId = 210001
        avatar:UpdateAvatar(210000, 0, avatar.headModelId, 0, 0, 0, 0)
        avatar:UpdateAvatar(NBSkinInfo.Create(210000, 0), 0, 210001, 0, 0, 0)
        avatar:PlayAnimation(EAnimName.Idle)
        avatar:SetDeep(12)
        local effects = stage:AddComponent("NBUIEffectContainer")
        assert(effects.layer == Layer.Layer_ModelRTT and not effects.isAutoUpdate and not effects.isDisableDestory)
        effects.isDisableDestory = true
        effects:Play(240002)
        effects:Play(0)
        assert(effects.effect == nil)
        local model = UIModel.New()
        local trainer = NBU3dModel.New("trainer", 210000)
        assert(model:Init(trainer) and model.m_ObjectModel == trainer and trainer.Layer == ELayer.Layer_UI_2D)
        return avatar
    )");
    // Stops here on null, since the lines below dereference the avatar.
    ASSERT_NE(avatar, nullptr);
    EXPECT_TRUE(avatar->isFix);
    // The depth starts below -2000000000, so 12 can only come from SetDeep.
    EXPECT_EQ(avatar->uiDeep, 12);
    ASSERT_TRUE(StepUntil([&] {
        // The head can be null until its part has loaded, hence the check before its model is
        // compared.
        const AvatarPartPtr head = avatar->TAvatar()->GetPartByType(NBAvatarPartType::HEAD);
        return head && head->Apd()->ModelID == Sample::Hat && avatar->IdResource() == Sample::Trainer;
    }));
}

} // namespace
} // namespace Nimbus
