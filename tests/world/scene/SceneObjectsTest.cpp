/*
 * Exercises objects that live in or act on the world scene: components that switch other objects
 * off, the camera backdrop, a developer's test character and the story gear. Activation order
 * matters in several tests, because a component looks up its names or children once it becomes
 * active. Holders are therefore kept inactive until their fields and children are in place. The
 * character tests then compare the names and model ids that end up on the character's data.
 */
#include "engine/camera/NBSceneCamera.h"
#include "platform/core/Entity.h"
#include "platform/render/Camera.h"
#include "tests/world/scene/WorldFixture.h"
#include "ui/content/images/TextureAssets.h"
#include "world/characters/NBBaseCharacter.h"
#include "world/characters/NBNPC.h"
#include "world/characters/NBPlayer.h"
#include "world/scene/PlayStoryGear.h"
#include "world/scene/SceneBackground.h"
#include "world/switch/SceneFacade.h"

namespace Nimbus {
namespace {

using SceneObjects = WorldFixture<>;

TEST_F(SceneObjects, AComponentKeepsTheSceneRootOffWhileItLivesUnderItsName) {
    Entity& root = Entity::Create("CJ");
    Entity& first = Entity::Create("first");
    first.AddComponent<DeActiveScene>();
    Entity& second = Entity::Create("second");
    second.AddComponent<DeActiveScene>();
    Step();
    EXPECT_FALSE(root.IsActiveSelf());
    // One holder leaving is not enough while another still lives; the root comes back when the
    // second goes.
    first.DestroyNow();
    EXPECT_FALSE(root.IsActiveSelf());
    second.DestroyNow();
    EXPECT_TRUE(root.IsActiveSelf());
}

TEST_F(SceneObjects, AComponentThatOutlivesTheWorldSceneLeavesWithoutIt) {
    const Entity& root = Entity::Create("CJ");
    Entity& holder = Entity::Create("holder");
    holder.AddComponent<DeActiveScene>();
    Step();
    ASSERT_FALSE(root.IsActiveSelf());
    // With the world scene gone before its holder, the component must not reach for it on the way
    // out, and so the root stays off.
    scene.reset();
    holder.DestroyNow();
    EXPECT_FALSE(root.IsActiveSelf());
}

TEST_F(SceneObjects, AnotherComponentSwitchesItsNamedObjectOffAtItsStart) {
    Entity& target = Entity::Create("Far");
    Entity& holder = Entity::Create("holder");
    // Inactive while the path is filled in, so that the component starts with "Far" already set.
    holder.SetActive(false);
    auto& hide = holder.AddComponent<HideOtherGameObject>();
    hide.objPath = "Far";
    holder.SetActive(true);
    Step();
    EXPECT_FALSE(target.IsActiveSelf());
    // This call undoes what the start did and shows the target again.
    hide.Desotry();
    EXPECT_TRUE(target.IsActiveSelf());
}

TEST_F(SceneObjects, TheBackdropSizesItsCameraByItsTextureAndLetsTheSceneDrawOverIt) {
    NBSceneCamera& rig = AddCameraRig();
    scene->Regiest(NBEngine::objRoot(), Ref<NBSceneCamera>(&rig));
    Entity& backdrop = Entity::Create("backdrop");
    // The backdrop stays inactive until its picture and camera are children of it, because
    // activation is when the component finds both and changes the main camera.
    backdrop.SetActive(false);
    Entity& picture = Entity::Create("EudBG");
    picture.SetParent(&backdrop);
    auto& texture = picture.AddComponent<TextureAssets>();
    Entity& view = Entity::Create("Camera");
    view.SetParent(&backdrop);
    auto& camera = view.AddComponent<Camera>();
    auto& background = backdrop.AddComponent<SceneBG>();
    backdrop.SetActive(true);
    ASSERT_EQ(background.m_texture.Get(), &texture);
    ASSERT_EQ(background.m_camera.Get(), &camera);
    ASSERT_TRUE(rig.main);
    EXPECT_EQ(rig.main->clearMode, ClearMode::DepthOnly);

    texture.width = 512;
    // With a texture 512 wide the camera's size becomes 1.06; the call below, with a width of 0,
    // brings it to 0.53.
    background.SetSceneCameraFlags(true);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 1.06f);
    texture.width = 0;
    background.SetSceneCameraFlags(false);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 0.53f);
    EXPECT_EQ(rig.main->clearMode, ClearMode::Color);
    backdrop.SetActive(false);
    EXPECT_EQ(rig.main->clearMode, ClearMode::Color);
    background.SetSceneCameraFlags(true);
    // The backdrop is already inactive here, so this changes nothing and the camera keeps
    // DepthOnly. It takes a real change from active to inactive, as in the next pair of calls, to
    // restore Color.
    backdrop.SetActive(false);
    EXPECT_EQ(rig.main->clearMode, ClearMode::DepthOnly);
    backdrop.SetActive(true);
    backdrop.SetActive(false);
    EXPECT_EQ(rig.main->clearMode, ClearMode::Color);

    background.SetEffect(0);
    EXPECT_EQ(background.GetEffectID(), 0u);
    background.SetTexture(4321);
    EXPECT_EQ(background.TextureId(), 4321u);
}

TEST_F(SceneObjects, WithoutItsTemplateTheSceneHasNoBackdrop) {
    scene->SetSceneBG(20008, 0);
    EXPECT_EQ(scene->m_SceneBG(), nullptr);
    EXPECT_EQ(scene->GetSceneBgId(), 0u);
    EXPECT_EQ(scene->GetSceneBgEffectId(), 0u);
    // Without a backdrop this call has to do nothing rather than use the null one.
    scene->SetSceneBgActive(true);
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("100122")));
}

TEST_F(SceneObjects, TheDevelopersTestCharacterStandsDressedNearTheOrigin) {
    SwithcSceneCompleteCommand::BattleDisplayTest();
    const auto character = std::dynamic_pointer_cast<SceneCharacter>(scene->GetElementById(134000));
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(character->Name(), "测试对象");
    EXPECT_EQ(character->Position(), Vector3(1, 1, 1));
    const auto npc = character->Data().AsObject<NBBaseCharacter>();
    ASSERT_NE(npc, nullptr);
    EXPECT_EQ(npc->bodyModelId(), 200001u);
    EXPECT_EQ(npc->mHeadModelId, 3008u);
    EXPECT_EQ(npc->mBackModelId, 3007u);
    EXPECT_NEAR(character->Direction().y, 90, 1e-3);
}

TEST_F(SceneObjects, TheStoryGearDressesTheHeroOnEveryExitAndIsDisarmedByTheFirstEntry) {
    auto hero = std::make_shared<SceneCharacter>(ESceneObjectType::MainPlayer, scene.get(), nullptr, "hero");
    hero->SetID(61);
    scene->mainChar = hero;
    const auto player = NBPlayer::New(hero);
    // A mount is set so that its removal on exit can be seen.
    player->mMountId = 230001;
    Entity& holder = Entity::Create("gear");
    auto& gear = holder.AddComponent<PlayStoryGear>();
    gear.defaultID = 12;
    Step();
    EXPECT_TRUE(gear.triggleEnable);
    EXPECT_EQ(gear.gearType, "PlayStoryGear");
    EXPECT_EQ(gear.ID, 12u);
    gear.NBOnTriggerEnter(nullptr, {});
    EXPECT_FALSE(gear.triggleEnable);
    // Entry has disarmed the gear, yet the exit still dresses the hero: the flag does not guard
    // this path. The name is built from the hero's id, 61, and goes to both the scene character
    // and its data.
    gear.NBOnTriggerExit(nullptr, {});
    EXPECT_EQ(hero->Name(), "玩家_61");
    EXPECT_EQ(player->mName, "玩家_61");
    EXPECT_EQ(player->bodyModelId(), 200001u);
    EXPECT_EQ(player->mHeadModelId, 3008u);
    EXPECT_EQ(player->mBackModelId, 3007u);
    EXPECT_EQ(player->mMountId, 0u);

    // With repetition allowed, entry leaves the gear armed.
    gear.isTriggerRepeat = true;
    gear.triggleEnable = true;
    gear.NBOnTriggerEnter(nullptr, {});
    EXPECT_TRUE(gear.triggleEnable);
    // A hero whose data is no player is left as he is.
    hero->SetData(NBNPC::New(hero));
    hero->SetName("npc");
    gear.NBOnTriggerExit(nullptr, {});
    EXPECT_EQ(hero->Name(), "npc");
}

} // namespace
} // namespace Nimbus
