/*
 * Opens battles and compares what the world shows with what the model in shown holds. The usual
 * path is SetUp, listeners, then StartGame or Open: fighters are created, fightStart comes with
 * step 0 when they stand in place, and with step 1 when the battle ticks. Other tests disturb that
 * path with missing tables, a refused set-up, a second start, a reset half-way, a worker thread or
 * a scene or dialogue that is still awaited. Signals are recorded in lists, so their order and
 * number are checked as well as the final state.
 */
#include "base/Format.h"
#include "battle/model/UserInfo.h"
#include "battle/skills/SkillInfo.h"
#include "engine/camera/NBSceneCamera.h"
#include "engine/objects/NBEngine.h"
#include "tables/managers/DBConfigManager.h"
#include "tests/battle/view/ShownBattle.h"
#include "tests/support/scene/TestScene.h"
#include "ui/framework/windows/NBComponent.h"

#include <limits>
#include <thread>

namespace Vantor {
namespace {

using namespace testing;
using namespace Nimbus;

using Opening = ShownBattle;

TEST_F(Opening, ShowsOneFighterPerModelFighterWherePlacedAndStartsOnlyAtTheEnd) {
    SetUp(4);
    // Appearances and starts share one list, so their order relative to each other is checked too.
    std::vector<std::string> events;
    std::vector<std::uint32_t> created;
    shown.FightSignal().createFightCharacter().AddListener(
        [&](UserInfo* fighter, const FightObjectEudData&, const CfgHeroBase&) { created.push_back(fighter->GetId()); });
    shown.FightSignal().fightCharacterAppear().AddListener(
        [&](std::uint32_t id) { events.push_back("appear " + std::to_string(id)); });
    shown.FightSignal().fightStart().AddListener([&](std::uint32_t step) {
        events.push_back(Format("start {0} tick {1} frame {2}", step, world.IsTick(), LogicFrame()));
    });
    ASSERT_TRUE(Open());

    std::vector<std::uint32_t> ids = CampIds(FightCamp::Atk);
    const std::vector<std::uint32_t> defenders = CampIds(FightCamp::Def);
    ids.insert(ids.end(), defenders.begin(), defenders.end());
    ASSERT_EQ(ids.size(), 12u);
    // The world lists its fighters in the order of creation. Against the model's camps only the
    // set of ids is compared, as this test fixes no order between them.
    EXPECT_EQ(world.GetAllFightCharacterList(), created);
    EXPECT_THAT(created, UnorderedElementsAreArray(ids));
    std::vector<std::string> expected;
    for (const std::uint32_t id : created) {
        expected.push_back("appear " + std::to_string(id));
    }
    // Both steps come before the first logic frame. At step 0 the world does not tick yet; at step
    // 1 it already does.
    expected.push_back("start 0 tick False frame 0");
    expected.push_back("start 1 tick True frame 0");
    EXPECT_EQ(events, expected);

    for (NBFightCharacter* character : Visible()) {
        const CharacterInfo& fighter = *character->Info();
        const CharacterPtr sc = character->sc();
        ASSERT_TRUE(sc);
        EXPECT_EQ(character->ID(), fighter.GetId());
        // The link holds both ways: the character knows its body, and the body's data leads back
        // to the same character.
        EXPECT_EQ(sc->Data().AsObject<NBFightCharacter>().get(), character);
        // Creatures that stand close push each other a little.
        EXPECT_NEAR(sc->Position().x, fighter.Position().X.ToFloat(), 0.1f) << fighter.GetId();
        EXPECT_NEAR(sc->Position().z, fighter.Position().Z.ToFloat(), 0.1f) << fighter.GetId();
        EXPECT_EQ(scene->GetCharacterById(fighter.GetId()), sc);
        EXPECT_TRUE(sc->Visible());
        EXPECT_EQ(character->IdType(), fighter.TypeId());
    }
    EXPECT_TRUE(world.Center());
}

TEST_F(Opening, TheCameraFliesInOnTheFirstClipOfItsGroup) {
    NBSceneCamera& rig = AddCameraRig();
    // The rig is registered before the battle opens, so that the flight finds a camera to move.
    scene->Regiest(NBEngine::objRoot(), &rig);
    SetUp(4);
    ASSERT_TRUE(Open());
    // Clip 2 flies from (12, 14, -26) to where the group's row puts the camera, (0, 11, -21), in 2 s.
    RunFrames(15);
    // Fifteen frames of 33 ms are about half a second, a part of the 2 s flight. The bounds leave
    // 0.5 at both ends of the way from x 12 to 0, so a camera that never left or one that jumped
    // to its goal fails.
    const Vector3 flying = rig.GetEntity().GetTransform().LocalPosition();
    EXPECT_GT(flying.x, 0.5f);
    EXPECT_LT(flying.x, 11.5f);
    EXPECT_GT(flying.y, 11);
    RunFrames(90);
    // By now at least 105 frames, about 3.5 s, have passed, so the flight is over and the position
    // must be exact.
    EXPECT_EQ(rig.GetEntity().GetTransform().LocalPosition(), Vector3(0, 11, -21));
}

TEST_F(Opening, WaitsForTheBattleTablesBeforeStartingTheModel) {
    SetUp(4);
    // The tables' manager is a shared instance, so the flag has to be true again before the test
    // ends.
    DBConfigManager::Instance().SetIsFightCfgLoaded(false);
    world.StartGame();
    RunFrames(20);
    EXPECT_TRUE(world.GetAllFightCharacterList().empty());
    // Not only the view waits: the model has not begun its battle either.
    EXPECT_TRUE(shown.IsEnd());
    DBConfigManager::Instance().SetIsFightCfgLoaded(true);
    // No second StartGame is needed, as the first one is still waiting and goes on by itself.
    EXPECT_TRUE(RunUntil([&] { return world.IsTick(); }));
    EXPECT_EQ(world.GetAllFightCharacterList().size(), 12u);
}

TEST_F(Opening, ASetUpThatTheModelRefusesEndsWithNoWinnerAndTheNextBattleRuns) {
    // A defender with an attacker's id, as a server might send it.
    const Sandbox::SeriesPlan::Lists sides{{{1, 2}, {3, 4}}};
    const Sandbox::SeriesPlan plan{.mode = 4, .seconds = 90, .battles = {sides}};
    // The number 1049 identifies the battle and comes back in the error text below.
    Sandbox::BattleSetup setup = SampleCatalog().Build(plan, 1049)[0];
    // The first defender takes the id of the second attacker, so the clash is between the camps
    // and not within one.
    setup.sides[1].mutable_vecbatfighter(0)->set_idrole(setup.sides[0].vecbatfighter(1).idrole());
    SetUpSeries(shown, {setup});
    world.SetIsRun(true);
    std::vector<std::string> events;
    shown.FightSignal().fightStart().AddListener(
        [&](std::uint32_t step) { events.push_back(Format("start {0}", step)); });
    shown.FightSignal().fightEnd().AddListener([&](FightManage* manager, std::uint32_t camp, std::uint32_t seconds) {
        events.push_back(Format("end {0} {1} {2}", manager == &shown, camp, seconds));
    });
    // The sample resets within the signal, while the opening that raised it still runs.
    shown.FightSignal().dealFightEnd().AddListener([&](std::uint32_t camp, std::uint32_t seconds) {
        events.push_back(Format("dealt {0} {1}", camp, seconds));
        Start(world.Reset(true));
    });
    world.StartGame();
    RunFrames(10);
    // No start is raised at all. The end comes first and its handling second, both with camp 0,
    // which is neither side, and 0 seconds.
    EXPECT_THAT(events, ElementsAre("end True 0 0", "dealt 0 0"));
    EXPECT_FALSE(world.IsTick());
    EXPECT_TRUE(world.GetAllFightCharacterList().empty());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("two fighters have the id"), "battle 1049 does not start"));

    events.clear();
    // The reset was started inside the signal and needs a few frames to run out before the next
    // set-up.
    RunFrames(3);
    EXPECT_FALSE(world.IsRun());
    SetUp(4);
    ASSERT_TRUE(Open());
    // The listeners outlive the reset, so the new battle is recorded in the list that was just
    // cleared.
    EXPECT_THAT(events, ElementsAre("start 0", "start 1"));
}

TEST_F(Opening, ASecondStartDuringTheOpeningLeavesItToRunOnce) {
    SetUp(4);
    std::vector<std::uint32_t> created;
    std::vector<std::uint32_t> starts;
    shown.FightSignal().createFightCharacter().AddListener(
        [&](UserInfo* fighter, const FightObjectEudData&, const CfgHeroBase&) { created.push_back(fighter->GetId()); });
    shown.FightSignal().fightStart().AddListener([&](std::uint32_t step) { starts.push_back(step); });
    world.StartGame();
    RunFrames(1);
    // After one frame all twelve fighters exist but the battle does not tick yet, so the next
    // StartGame falls into the middle of the opening.
    ASSERT_EQ(created.size(), 12u);
    world.StartGame();
    ASSERT_TRUE(RunUntil([&] { return world.IsTick(); }));
    // An opening that ran twice would have created 24 fighters and raised each step twice.
    EXPECT_EQ(created.size(), 12u);
    EXPECT_EQ(world.GetAllFightCharacterList(), created);
    EXPECT_THAT(starts, ElementsAre(0, 1));

    // An opening that a reset stopped half-way is no bar to the next one.
    Start(world.Reset(true));
    RunFrames(3);
    SetUp(4);
    world.StartGame();
    RunFrames(1);
    Start(world.Reset(true));
    RunFrames(3);
    SetUp(4);
    // Cleared after the stopped opening, so that the count is that of the last opening alone.
    created.clear();
    EXPECT_TRUE(Open());
    EXPECT_EQ(created.size(), 12u);
}

TEST_F(Opening, AnImitateBattleWaitsForItsSceneWithoutLimit) {
    SetUp(FightModes::Imitate);
    world.StartGame();
    // About 6.6 s at 33 ms a frame. The fighters are there, attackers before defenders, but
    // neither the tick nor the centre is.
    RunFrames(200);
    std::vector<std::uint32_t> ids = CampIds(FightCamp::Atk);
    const std::vector<std::uint32_t> defenders = CampIds(FightCamp::Def);
    ids.insert(ids.end(), defenders.begin(), defenders.end());
    EXPECT_EQ(world.GetAllFightCharacterList(), ids);
    EXPECT_FALSE(world.IsTick());
    EXPECT_FALSE(world.Center());
    world.SetIsImitateSceneSwitchComplete(true);
    EXPECT_TRUE(RunUntil([&] { return world.IsTick(); }));
}

TEST_F(Opening, AWorkerInitialisesTheManagerButLeavesTheListenersToTheMainThread) {
    SetUp(4);
    // The worker is joined before anything else touches the world, so the two threads never call
    // it at the same time.
    std::thread worker([&] { world.Init(); });
    worker.join();
    // The model is started directly, not through the world. Its signals are raised, and the empty
    // list shows that no listener was there to make visible fighters.
    ASSERT_TRUE(shown.StartGame());
    EXPECT_TRUE(world.GetAllFightCharacterList().empty());
    shown.Reset(false);

    // The main thread's first call adds them, once.
    world.Init();
    // A repeated call on the same thread must change nothing.
    world.Init();
    ASSERT_TRUE(Open());
    EXPECT_EQ(world.GetAllFightCharacterList().size(), 12u);
}

TEST_F(Opening, AFighterIdThatComesAgainKeepsItsFirstVisibleFighter) {
    SetUp(4);
    ASSERT_TRUE(Open());
    NBFightCharacter* first = world.GetFightCharacter(CampIds(FightCamp::Def)[0]);
    const CharacterPtr firstBody = first->sc();
    const std::size_t characters = scene->charList.size();

    // The defenders of the same set-up are made again, as the next round of an imitate battle does.
    const std::shared_ptr<CharacterInfo> old = first->SharedInfo();
    // The pointer taken above keeps the old fighter alive, so the new one cannot get the same
    // address. The comparison of Info with the model's fighter below therefore tells new from old.
    shown.Users().RemoveUserByCamp(FightCamp::Def);
    bool haveBoss = false;
    shown.CharacterManage().CreateFightObject(shown.FightModel().CurBattleTimes, 0, false, haveBoss);

    const std::uint32_t id = CampIds(FightCamp::Def)[0];
    EXPECT_EQ(world.GetFightCharacter(id), first);
    // The view and its body stay while the fighter behind them changes. Neither the world's list
    // nor the scene's grows.
    EXPECT_EQ(first->sc(), firstBody);
    EXPECT_EQ(first->Info(), shown.Users().GetUser(id));
    EXPECT_EQ(world.GetAllFightCharacterList().size(), 12u);
    EXPECT_EQ(scene->charList.size(), characters);
}

/// The model part's height: the boss entrance puts the others out of sight.
float ModelDepth(const NBFightCharacter& character) {
    const CharacterPtr sc = character.sc();
    // The mount is asked for first, and the clothes stand in for fighters that have none.
    AvatarPartPtr part = sc->GetAvatarPartByType(NBAvatarPartType::MOUNT);
    part = part ? part : sc->GetAvatarPartByType(NBAvatarPartType::CLOTH);
    // NaN equals nothing, so a fighter without either part fails the comparison instead of passing
    // as height 0.
    return part ? part->LocalPosition().y : std::numeric_limits<float>::quiet_NaN();
}

TEST_F(Opening, ABossEntersAloneAndTheBattleWaitsForTheEndOfItsDialogue) {
    constexpr std::uint32_t Boss = 12;
    SetUp(FightModes::BossDamage, {1, 2, 3}, {Boss});
    std::vector<std::uint32_t> starts;
    shown.FightSignal().fightStart().AddListener([&](std::uint32_t step) { starts.push_back(step); });
    world.StartGame();
    ASSERT_TRUE(RunUntil([&] { return !starts.empty(); }));
    const CharacterPtr boss = world.GetFightCharacter(CampIds(FightCamp::Def)[0])->sc();
    std::optional<float> entrance;
    boss->AnimAction = [&](EAnimName anim) {
        if (anim == EAnimName::Appear) {
            // Read when the clip is played, since the speed may differ once the entrance is over.
            entrance = PlayingSpeed(*boss);
        }
    };
    // The entrance and the dialogue's start take less than two seconds.
    RunFrames(60);
    // Still only step 0 after 60 frames: the entrance has ended, but nothing starts the battle
    // until the dialogue is reported as done.
    ASSERT_THAT(starts, ElementsAre(0));
    // The entrance plays at its own speed, whatever the boss's attack speed.
    EXPECT_EQ(entrance, 1.0f);
    EXPECT_FALSE(world.IsTick());
    for (NBFightCharacter* character : Visible()) {
        const bool boss = character->Info()->IsAreaBoss();
        EXPECT_EQ(ModelDepth(*character), boss ? 0 : -9999) << character->FighterId();
    }

    world.BossDialogEnd();
    // The call itself does not start the battle; the next frame does.
    EXPECT_FALSE(world.IsTick());
    RunFrames(1);
    EXPECT_TRUE(world.IsTick());
    EXPECT_THAT(starts, ElementsAre(0, 1));
    // The end of the dialogue also brings the hidden fighters back from -9999 to height 0.
    for (NBFightCharacter* character : Visible()) {
        EXPECT_EQ(ModelDepth(*character), 0) << character->FighterId();
    }
}

TEST_F(Opening, ALaterWaveEntersTenBehindAndWalksIn) {
    constexpr std::uint32_t MultiWave = 262144;
    SetUp(MultiWave, {1, 2, 3}, {4, 5, 6});
    // Wave 2 of 3, so the opening treats it as a later wave and not as the first.
    shown.FightModel().CurBattleTimesTemp = 2;
    shown.FightModel().TotalBattleTimesTemp = 3;
    std::map<std::uint32_t, float> entered;
    shown.FightSignal().fightStart().AddOnce([&](std::uint32_t step) {
        for (NBFightCharacter* character : Visible()) {
            // Measured inside step 0, before the walk changes it. An attacker that the model puts
            // at z 3 is shown near z 13 here, which gives 10.
            entered[character->FighterId()] = character->sc()->Position().z - character->Info()->Position().Z.ToFloat();
        }
        EXPECT_EQ(step, 0u);
        EXPECT_FALSE(world.IsTick());
    });
    world.StartGame();
    ASSERT_TRUE(RunUntil([&] { return !entered.empty(); }));
    // Creatures that stand close push each other a little.
    for (const std::uint32_t id : CampIds(FightCamp::Atk)) {
        EXPECT_NEAR(entered[id], 10, 1) << id;
    }
    // Only the attackers walk in; the defenders stand at their places from the start.
    for (const std::uint32_t id : CampIds(FightCamp::Def)) {
        EXPECT_NEAR(entered[id], 0, 1) << id;
    }
    // Once the battle ticks the walk is over: the attackers have reached the model's positions and
    // face 180 degrees.
    ASSERT_TRUE(RunUntil([&] { return world.IsTick(); }));
    for (const std::uint32_t id : CampIds(FightCamp::Atk)) {
        const NBFightCharacter& character = *world.GetFightCharacter(id);
        EXPECT_NEAR(character.sc()->Position().z, character.Info()->Position().Z.ToFloat(), 1) << id;
        EXPECT_NEAR(character.sc()->Direction().y, 180, 0.01f) << id;
    }
}

class HeadBars : public ShownBattle, public WithParamInterface<std::uint32_t> {};

TEST_P(HeadBars, EveryFighterHasOneButInTheNarrowImitateBattle) {
    SetUp(GetParam());
    // Set for every mode, but needed by the narrow imitate battle, whose opening would otherwise
    // wait for its scene.
    world.SetIsImitateSceneSwitchComplete(true);
    ASSERT_TRUE(Open());
    for (NBFightCharacter* character : Visible()) {
        // The cast gives null both for a missing head face and for one of another type, so either
        // counts as no bar.
        const auto* head = dynamic_cast<const NBComponent*>(character->sc()->HeadFace());
        EXPECT_EQ(head != nullptr, GetParam() != FightModes::Imitate) << character->FighterId();
        if (head) {
            EXPECT_EQ(head->data().AsObject<NBFightCharacter>().get(), character);
        }
    }
}

// The wide imitate battle is included to show that the exception is for the narrow one alone.
INSTANTIATE_TEST_SUITE_P(Modes, HeadBars, Values(4, FightModes::Imitate, FightModes::WideImitate));

TEST_F(Opening, ASkillResourceThatIsNoIdIsReportedAndThePreloadGoesOn) {
    SetUp(4);
    ASSERT_TRUE(Open());
    const SkillInfo* skill = nullptr;
    for (NBFightCharacter* character : Visible()) {
        for (const auto& owned : character->Info()->SkillStateInfo().GetAllSkill()) {
            // Keeps the first skill found among all visible fighters; which one it is does not
            // matter, as its id is read back for the expected message.
            skill = skill ? skill : owned.get();
        }
    }
    ASSERT_TRUE(skill);
    SkillTexts& display = *skill->DisplayData();
    // The first value begins with digits but is not a number as a whole. The second is a
    // well-formed number for which no effect exists. Each takes a different way to its error.
    for (const auto& [key, value] : {std::pair{"TriggerEffect", "31x"}, std::pair{"TraceEffect", "987651"}}) {
        // Removed first, so that the new value replaces whatever the skill had under this key.
        display.Remove(std::string(key));
        display.Add(key, value);
    }
    world.PreLoadSkills();
    // The second error proves that the preload went on after the first value was rejected.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(Format("skill {0}: display value TriggerEffect \"31x\" is no id",
                                                           skill->SkillId())),
                                          HasSubstr("技能特效id不存在, id: 987651")));
}

} // namespace
} // namespace Vantor
