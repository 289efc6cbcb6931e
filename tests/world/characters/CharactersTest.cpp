/*
 * Binds game characters such as NPCs, players, guides, eudemons, buildings and events to scene
 * characters, and checks the names, looks, places and colliders they end up with. New() binds to a
 * scene character the test made, while Create() makes one and puts it in the current scene. The
 * scene character owns its game character through its data, and the link back does not keep it
 * alive. The fixture acts as the game world, so a test can make the scene vanish by clearing
 * sceneShown. Models arrive over several frames; tests call Dressed() before they look at parts.
 */
#include "engine/scene/WorldPorts.h"
#include "resources/loading/NBResourceBase.h"
#include "tables/records/BuildingTables.h"
#include "tables/records/CharacterTables.h"
#include "tables/records/ModelTables.h"
#include "tables/records/SceneTables.h"
#include "tests/engine/scene/SceneFixture.h"
#include "tests/support/tables/TestTables.h"
#include "world/characters/NBBuild.h"
#include "world/characters/NBGuidePlayer.h"
#include "world/characters/NBNPC.h"
#include "world/characters/NBPlayer.h"
#include "world/characters/NBRiskEvent.h"
#include "world/explore/tables/ExplorationTables.h"

namespace Nimbus {
namespace {

using namespace testing;
using namespace NBAvatarPartType;

/// The model ids of the tables below: 7002 stands in for 7001 at low detail, and 7003 for 7004, which has no face.
enum : std::uint32_t { Faced = 7001, LowFaced = 7002, LowFaceless = 7003, Faceless = 7004, Bare = 7005 };

class Characters : public SceneFixture<EngineTest>, public GameWorld {
protected:
    Characters() {
        // The one row of faces gives the body, back, head and both hands distinct roles to check
        // and has no mount. The two model rows below lead from a low-detail id to a full one: 7002
        // to 7001, which has this face, and 7003 to 7004, which has none.
        tables.Add(CfgModelFace{.id = Faced,
                                .bodyModelId = Sample::Trainer,
                                .skinMatId = 4017,
                                .backModelId = Sample::Pack,
                                .headModelId = Sample::Hat,
                                .mountId = 0,
                                .lHandModelId = Sample::Staff,
                                .rHandModelId = Sample::Staff},
                   CfgSceneModel{.id = LowFaced, .lowmodelid = Faced},
                   CfgSceneModel{.id = LowFaceless, .lowmodelid = Faceless});
        EXPECT_TRUE(Load());
    }

    // The factories ask for the scene here, so clearing the flag makes them behave as if none were
    // loaded, while the fixture keeps its own.
    NBScene* Scene() override { return sceneShown ? scene.get() : nullptr; }

    // The character knows the scene but is not in its list, so a test can see whether New() adds
    // it.
    CharacterPtr Unplaced(std::uint32_t id = 0) {
        auto character = std::make_shared<SceneCharacter>(ESceneObjectType::Npc, scene.get(), nullptr, "someone");
        character->SetID(id);
        return character;
    }

    /// The factories leave their characters where they were made, at the origin, a hair under the ground there.
    void ExpectUnsnapped(const SceneCharacter& character) const {
        // The query starts at a height of 50, and FixTerrainHeight replaces y with the height of
        // the ground there.
        Vector3 ground(0, 50, 0);
        ASSERT_TRUE(scene->FixTerrainHeight(ground));
        // The ground at the origin must not be at 0, or a height of 0 below could not tell an
        // untouched character from a snapped one.
        ASSERT_NE(ground.y, 0);
        EXPECT_EQ(character.Position().y, 0) << character.Name();
    }

    bool InScene(const CharacterPtr& character) const {
        return std::ranges::find(scene->charList, character) != scene->charList.end();
    }

    static std::vector<int> Types(const SceneCharacter& character) {
        std::vector<int> types;
        for (const AvatarPartPtr& part : character.TAvatar()->AvatarParts) {
            types.push_back(part->Apd()->Type());
        }
        return types;
    }

    // Waits until the clothing part carries the wanted model and the whole character reports done.
    // Checking the model id matters after a rebuild, when the previous body may still be there.
    bool Dressed(const SceneCharacter& character, std::uint32_t body) {
        const bool arrived = RunUntil([&] {
            const AvatarPartPtr cloth = character.GetAvatarPartByType(CLOTH);
            return cloth && cloth->Apd()->ModelID == body && character.IsDone();
        });
        // Further frames let changes that follow the loading, such as collider swaps, take effect
        // before the parts are read. They run even if the model did not arrive.
        RunFrames(30);
        return arrived;
    }

    TestTables tables;
    Wiring wiring{*this};
    // Cleared by tests that need the factories to find no scene.
    bool sceneShown = true;
};

TEST_F(Characters, ABoundCharacterIsTheDataOfItsSceneCharacterAndMakesItsLookOnFirstRead) {
    const CharacterPtr sc = Unplaced(61);
    const GameCharacterPtr character = NBBaseCharacter::New(sc);
    // The link is made by New itself: the data of the scene character is the very object returned.
    EXPECT_EQ(sc->Data().AsObject<NBBaseCharacter>(), character);
    EXPECT_EQ(character->speed, 12);
    EXPECT_EQ(character->ID(), 61u);
    EXPECT_EQ(character->skinMatId(), 0u);
    EXPECT_EQ(character->bodyModelId(), 0u);
    const SkinInfoPtr body = character->bodyModelInfo();
    ASSERT_NE(body, nullptr);
    // The second read returns the same object, so a holder of the look sees later changes to it.
    EXPECT_EQ(character->bodyModelInfo(), body);
    character->SetSkinMatId(4017);
    character->SetBodyModelId(Sample::Trainer);
    // The setters write through to the look that was already handed out; it need not be read
    // again.
    EXPECT_EQ(*body->mats->Find("Obj_Skin"), 4017u);
    EXPECT_EQ(body->modelID, Sample::Trainer);
    character->SetID(67);
    // The id lives on the scene character, so setting it on the game character changes it there.
    EXPECT_EQ(sc->ID(), 67u);
    EXPECT_THROW(NBBaseCharacter::New(nullptr), std::invalid_argument);
}

TEST_F(Characters, TheNameIsTheSceneObjectsAndIsKeptWithoutOne) {
    const CharacterPtr sc = Unplaced();
    const GameCharacterPtr character = NBBaseCharacter::New(sc);
    EXPECT_EQ(character->name(), "someone");
    character->SetName("Mira");
    EXPECT_EQ(sc->Name(), "Mira");
    character->SetSc(nullptr);
    // The name outlives the link but the id does not: without a scene character it reads 0.
    EXPECT_EQ(character->name(), "Mira");
    EXPECT_EQ(character->ID(), 0u);
    const GameCharacterPtr unnamed = NBBaseCharacter::New(Unplaced());
    unnamed->SetSc(nullptr);
    // Nobody set this name through the game character, so the scene object's "someone" is not kept
    // and the name reads empty.
    EXPECT_EQ(unnamed->name(), "");
}

TEST_F(Characters, TheSceneCharacterOwnsItsGameCharacterAndNotTheOtherWayRound) {
    CharacterPtr sc = Unplaced(71);
    // A weak pointer is all that is held here; the object survives this statement because the
    // scene character's data owns it.
    const std::weak_ptr<NBNPC> npc = NBNPC::New(sc);
    const std::weak_ptr<SceneCharacter> body = sc;
    ASSERT_FALSE(npc.expired());
    // Dropping the last owner of the scene character must free both. If the game character owned
    // it in return, neither would expire.
    sc.reset();
    EXPECT_TRUE(body.expired());
    EXPECT_TRUE(npc.expired());

    // A character that a script keeps beyond its scene character reads it as gone.
    CharacterPtr kept = Unplaced(73);
    const auto player = NBPlayer::New(kept);
    player->SetName("Tam");
    ASSERT_EQ(player->sc(), kept);
    kept.reset();
    // The player is still held by the test, so it lives on and must read its scene character as
    // null instead of as a dangling pointer.
    EXPECT_EQ(player->sc(), nullptr);
    EXPECT_EQ(player->ID(), 0u);
    EXPECT_EQ(player->name(), "Tam");
}

TEST_F(Characters, TheSignalsAreMadeOnceAndCarryAnId) {
    const GameCharacterPtr character = NBBaseCharacter::New(Unplaced());
    NBGameObjectSignal& signals = character->signals();
    EXPECT_EQ(&character->signals(), &signals);
    // The signals of a character are of the derived type, although they are returned as the base.
    EXPECT_NE(dynamic_cast<CharacterSignal*>(&signals), nullptr);
    std::vector<std::uint32_t> heard;
    signals.Appear().AddListener([&](std::uint32_t id) { heard.push_back(id); });
    // Adding 1000 tells the two signals apart in one list: 47 arrives as 1047.
    signals.DisAppear().AddListener([&](std::uint32_t id) { heard.push_back(id + 1000); });
    signals.Appear().Dispatch(43);
    signals.DisAppear().Dispatch(47);
    // Nobody listens to this signal, so 53 must not turn up in the list.
    signals.MainModelFinish().Dispatch(53);
    EXPECT_THAT(heard, ElementsAre(43u, 1047u));
}

TEST_F(Characters, AnNpcRowPlacesNamesAndDressesItsNpcFromTheFaceOfItsLowModel) {
    // The row names the low-detail model 7002; its look is found by going to 7001 and from there
    // to the face row.
    const CfgNpcBase row{.id = 4021, .name = "Guard", .modelId = LowFaced, .cellx = 12, .dir = 95, .celly = 20};
    const CharacterPtr sc = Unplaced();
    const auto npc = NBNPC::New(sc, &row);
    EXPECT_EQ(sc->ID(), 4021u);
    // The scene object's name gets the id appended, while mName keeps the name as the row has it.
    EXPECT_EQ(sc->Name(), "Guard_4021");
    EXPECT_EQ(npc->mName, "Guard");
    Vector3 ground(12, 50, 20);
    ASSERT_TRUE(scene->FixTerrainHeight(ground));
    // The ground here is clearly above 0, so the height checked below proves that the character
    // was placed on it.
    EXPECT_GT(ground.y, 0.01f);
    EXPECT_NEAR(sc->Position().x, 12, 1e-4);
    EXPECT_NEAR(sc->Position().y, ground.y, 1e-4);
    // The row's celly is the z coordinate of the world, and its dir is the turn about the y axis.
    EXPECT_NEAR(sc->Position().z, 20, 1e-4);
    EXPECT_NEAR(sc->Direction().y, 95, 1e-3);
    EXPECT_TRUE(InScene(sc));
    EXPECT_EQ(npc->mHeadModelId, Sample::Hat);
    // The face row has a staff for both hands, but an NPC leaves them out, so three parts remain
    // below.
    EXPECT_EQ(npc->mLHandModelId, 0u);
    ASSERT_TRUE(Dressed(*sc, Sample::Trainer));
    EXPECT_THAT(Types(*sc), UnorderedElementsAre(CLOTH, HEAD, BACK));
}

TEST_F(Characters, AnNpcRowWithoutAFaceWearsTheLowModelItselfAndANullRowOnlyBinds) {
    const CfgNpcBase row{.id = 4022, .name = "Smith", .modelId = LowFaceless};
    const auto npc = NBNPC::New(Unplaced(), &row);
    // 7003 leads to 7004, which has no face row, so 7004 itself becomes the body.
    EXPECT_EQ(npc->bodyModelId(), Faceless);
    const CharacterPtr sc = Unplaced(88);
    const auto plain = NBNPC::New(sc, nullptr);
    EXPECT_EQ(sc->Data().AsObject<NBNPC>(), plain);
    // Without a row the id stays as it was, and the character is not added to the scene.
    EXPECT_EQ(sc->ID(), 88u);
    EXPECT_FALSE(InScene(sc));
    // Model 7004 is not examined any further here, so errors about it are dropped.
    TakeErrors();
}

TEST_F(Characters, CreatedNpcsNeedAFaceRowAndReportTheIdTheyWereGiven) {
    const auto npc = NBNPC::Create(5011, LowFaced, "Porter");
    EXPECT_EQ(npc->ID(), 5011u);
    // Create keeps the plain name; the id is not appended as it is for a table row.
    EXPECT_EQ(npc->name(), "Porter");
    const CharacterPtr sc = npc->sc();
    ASSERT_NE(sc, nullptr);
    EXPECT_EQ(sc->Type(), ESceneObjectType::Npc);
    EXPECT_EQ(sc->Layer(), ELayer::Layer_GameObject);
    EXPECT_EQ(npc->bodyModelId(), Sample::Trainer);
    EXPECT_TRUE(InScene(sc));
    ASSERT_TRUE(Dressed(*sc, Sample::Trainer));
    EXPECT_EQ(sc->Data().AsObject<NBNPC>(), npc);
    ExpectUnsnapped(*sc);

    // Nothing but the scene could own the scene character of one that stays out of it, so that goes at once.
    const std::size_t entities = EntityCount();
    const auto lost = NBNPC::Create(5012, LowFaceless, "Ghost");
    // Unlike New with a row, Create does not fall back to the bare model. The message names 7003,
    // the id that was passed, not the 7004 it leads to.
    EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith("NPC模型外观配置CfgModelFace中找不到ID:7003的配置")));
    EXPECT_EQ(lost->sc(), nullptr);
    EXPECT_EQ(lost->ID(), 0u);
    // The returned object keeps its name but has lost its scene character, so its id reads 0.
    EXPECT_EQ(lost->name(), "Ghost");
    EXPECT_EQ(lost->bodyModelId(), 0u);
    // The one entry is the porter's; the failed NPC was not added.
    EXPECT_EQ(scene->charList.size(), 1u);
    // Gives the engine frames in which to remove the dropped entity before the count is compared.
    RunFrames(2);
    EXPECT_EQ(EntityCount(), entities);
}

TEST_F(Characters, WithoutASceneTheFactoriesLogAndKeepNoSceneCharacter) {
    sceneShown = false;
    const std::size_t entities = EntityCount();
    const auto npc = NBNPC::Create(5013, LowFaced, "Porter");
    const auto fox = NBEudemon::Create(6014, Sample::Fox, "Ember");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("character 5013 (Porter) has no scene"),
                                          HasSubstr("character 6014 (Ember) has no scene")));
    // Both factories still return an object, so callers must test sc() and not the result for
    // null.
    EXPECT_EQ(npc->sc(), nullptr);
    EXPECT_EQ(fox->sc(), nullptr);
    EXPECT_EQ(fox->name(), "Ember");
    RunFrames(2);
    EXPECT_EQ(EntityCount(), entities);
}

TEST_F(Characters, ACreatedEudemonWearsItsModelWithoutAFaceRow) {
    const auto fox = NBEudemon::Create(6013, Sample::Fox, "Ember");
    const CharacterPtr sc = fox->sc();
    ASSERT_NE(sc, nullptr);
    EXPECT_EQ(sc->Type(), ESceneObjectType::Eudemon);
    EXPECT_EQ(sc->Name(), "Ember");
    EXPECT_EQ(fox->ID(), 6013u);
    EXPECT_TRUE(InScene(sc));
    // No face row exists for the fox, so its model id is used directly as the body.
    ASSERT_TRUE(Dressed(*sc, Sample::Fox));
    ExpectUnsnapped(*sc);
}

TEST_F(Characters, AGuideWearsEveryPartOfItsFaceRowHandsIncludedAndJoinsTheSceneOnce) {
    const auto guide = NBGuidePlayer::Create(Faced, 8123);
    const CharacterPtr sc = guide->sc();
    ASSERT_NE(sc, nullptr);
    EXPECT_EQ(sc->Type(), ESceneObjectType::Guide);
    EXPECT_EQ(sc->Layer(), ELayer::Layer_GameObject);
    // A guide is given no name, so its id in digits serves as one.
    EXPECT_EQ(sc->Name(), "8123");
    EXPECT_EQ(guide->ID(), 8123u);
    EXPECT_EQ(sc->Data().AsObject<NBGuidePlayer>(), guide);
    // Counting, rather than looking it up, would show a guide that was added to the scene twice.
    EXPECT_EQ(std::ranges::count(scene->charList, sc), 1);
    ExpectUnsnapped(*sc);
    // The hands are taken from the face row here, unlike for an NPC, which is why five parts are
    // expected below.
    EXPECT_EQ(guide->mLHandModelId, Sample::Staff);
    EXPECT_EQ(guide->skinMatId(), 4017u);
    ASSERT_TRUE(Dressed(*sc, Sample::Trainer));
    EXPECT_THAT(Types(*sc), UnorderedElementsAre(CLOTH, HEAD, BACK, LHAND, RHAND));

    // Without a row the model is the body, and the low-detail table is not asked.
    const auto plain = NBGuidePlayer::Create(LowFaced, 8124);
    // An NPC would turn 7002 into 7001 and find a face; the guide looks for 7002 itself, finds
    // none and wears it as it is.
    EXPECT_EQ(plain->bodyModelId(), LowFaced);
    EXPECT_EQ(plain->mHeadModelId, 0u);
    const auto fox = NBGuidePlayer::Create(Sample::Fox, 8125);
    ASSERT_TRUE(Dressed(*fox->sc(), Sample::Fox));
    EXPECT_THAT(Types(*fox->sc()), ElementsAre(CLOTH));
    TakeErrors();

    sceneShown = false;
    const auto lost = NBGuidePlayer::Create(Faced, 8126);
    // The id appears twice because the guide's name is its id.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("character 8126 (8126) has no scene")));
    EXPECT_EQ(lost->sc(), nullptr);
}

TEST_F(Characters, PlayersBuildingsAndMazeEventsStandOnBoxCollidersOnceDressed) {
    const CharacterPtr heroSc = Unplaced(9);
    const auto hero = NBMainPlayer::New(heroSc);
    // No body has been set yet; the swap to box colliders must work on the bare clothing part too.
    RunFrames(30);
    const AvatarPartPtr bare = heroSc->GetAvatarPartByType(CLOTH);
    EXPECT_FALSE(bare->CharCtrlEnable);
    EXPECT_TRUE(bare->BoxCtrlEnable);
    // A rebuild by the scripts brings a mount with its own controller, until the swap runs again.
    hero->SetBodyModelId(Sample::Trainer);
    hero->mMountId = Sample::Ram;
    NBAvatarManager::UpdateAvatar(heroSc);
    ASSERT_TRUE(Dressed(*heroSc, Sample::Trainer));
    // The rebuilt mount has its character controller back, which shows that the swap applies to
    // the parts present when it runs and must be repeated after a rebuild.
    EXPECT_TRUE(heroSc->GetAvatarPartByType(MOUNT)->CharCtrlEnable);
    hero->SetCharaterCtrl2BoxCtrl();

    const CfgBuildBaseInfo row{.building_type = 3, .building_name = "Mill", .model = Sample::Ram, .pos = {12, 0, 20}};
    const CharacterPtr mill = Unplaced();
    const auto build = NBBuild::New(mill, row);
    // The building's type becomes its id.
    EXPECT_EQ(mill->ID(), 3u);
    EXPECT_EQ(mill->Name(), "Mill");
    EXPECT_NEAR(mill->Position().x, 12, 1e-4);
    EXPECT_NEAR(mill->Position().z, 20, 1e-4);
    // The row's height is 0; the building stands on the ground there.
    Vector3 ground(12, 50, 20);
    ASSERT_TRUE(scene->FixTerrainHeight(ground));
    // Rules out ground at 0, where the row's own height would pass for the ground's.
    ASSERT_GT(std::abs(ground.y), 0.01f);
    EXPECT_NEAR(mill->Position().y, ground.y, 1e-4);
    EXPECT_TRUE(InScene(mill));
    ASSERT_TRUE(Dressed(*mill, Sample::Ram));

    const CharacterPtr gate = Unplaced();
    // Maze events keep their height; the scripts place them.
    gate->SetPosition(Vector3(12, 5, 20));
    const auto event = NBMazeEvent::New(gate, 90017);
    EXPECT_NEAR(gate->Position().y, 5, 1e-4);
    EXPECT_EQ(gate->Name(), "90017");
    EXPECT_EQ(gate->ID(), 90017u);
    EXPECT_TRUE(InScene(gate));
    event->SetBodyModelId(Sample::Fox);
    // A maze event comes without a look, so its body is set and built here as a script would do
    // it.
    NBAvatarManager::UpdateAvatar(gate);
    ASSERT_TRUE(Dressed(*gate, Sample::Fox));

    // The hero had its swap called again after the rebuild; the mill and the gate had no such call
    // from the test.
    for (const CharacterPtr& character : {heroSc, mill, gate}) {
        for (const AvatarPartPtr& part : character->TAvatar()->AvatarParts) {
            EXPECT_FALSE(part->CharCtrlEnable) << character->Name();
            EXPECT_TRUE(part->BoxCtrlEnable) << character->Name();
        }
    }
    // Clothing and mount: the loop above has therefore checked the ridden model as well.
    EXPECT_EQ(heroSc->TAvatar()->AvatarParts.size(), 2u);
    build->UnloadAssets();
    // The part remains after unloading, but its resource no longer holds an asset.
    EXPECT_FALSE(mill->GetAvatarPartByType(CLOTH)->DynResource()->Res());
}

TEST_F(Characters, ARiskEventTakesItsRowsIdNameAndFacingAndStandsHiddenOnBoxColliders) {
    // The row's model is for the scripts, which dress the event later.
    const CfgExplorationEvent row{.id = 30417, .npc_model = Sample::Ram, .npc_name = "灯笼", .npc_dir = 137.5f};
    const CharacterPtr sc = Unplaced();
    sc->SetPosition(Vector3(3, 5, -8));
    const auto event = NBRiskEvent::New(sc, row);
    EXPECT_EQ(sc->Data().AsObject<NBRiskEvent>(), event);
    EXPECT_EQ(sc->ID(), 30417u);
    EXPECT_EQ(sc->Name(), "灯笼");
    EXPECT_EQ(event->mName, "灯笼");
    EXPECT_NEAR(sc->Direction().y, 137.5, 1e-3);
    // The event keeps the height of 5 it was given; it is not set on the ground.
    EXPECT_NEAR(sc->Position().y, 5, 1e-4);
    EXPECT_FALSE(sc->VisibleBody());
    EXPECT_TRUE(InScene(sc));
    // The row's model is not applied: the body stays 0 until a script sets one.
    EXPECT_EQ(event->bodyModelId(), 0u);
    RunFrames(30);
    const AvatarPartPtr bare = sc->GetAvatarPartByType(CLOTH);
    EXPECT_FALSE(bare->CharCtrlEnable);
    EXPECT_TRUE(bare->BoxCtrlEnable);

    event->SetBodyModelId(Sample::Fox);
    event->mMountId = Sample::Ram;
    NBAvatarManager::UpdateAvatar(sc, {}, EBehaviourType::e_BehaviourType_RiskEvent);
    ASSERT_TRUE(Dressed(*sc, Sample::Fox));
    // The mount arrives with its own character controller, so the swap has to be called again
    // below.
    EXPECT_TRUE(sc->GetAvatarPartByType(MOUNT)->CharCtrlEnable);
    event->SetCharaterCtrl2BoxCtrl();
    for (const AvatarPartPtr& part : sc->TAvatar()->AvatarParts) {
        EXPECT_FALSE(part->CharCtrlEnable);
        EXPECT_TRUE(part->BoxCtrlEnable);
        // Hidden still holds after the rebuild: the new parts, the mount included, do not appear
        // by themselves.
        EXPECT_FALSE(part->Visible());
    }
    EXPECT_EQ(sc->TAvatar()->AvatarParts.size(), 2u);
}

} // namespace
} // namespace Nimbus
