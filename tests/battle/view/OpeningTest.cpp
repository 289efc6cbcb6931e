#include "base/Format.h"
#include "battle/model/UserInfo.h"
#include "tables/managers/DBConfigManager.h"
#include "tests/battle/view/ShownBattle.h"

#include <thread>

namespace Vantor {
namespace {

using namespace testing;
using namespace Nimbus;

using Opening = ShownBattle;

TEST_F(Opening, ShowsOneFighterPerModelFighterWherePlacedAndStartsOnlyAtTheEnd) {
    SetUp(4);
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
    EXPECT_EQ(world.GetAllFightCharacterList(), created);
    EXPECT_THAT(created, UnorderedElementsAreArray(ids));
    std::vector<std::string> expected;
    for (const std::uint32_t id : created) {
        expected.push_back("appear " + std::to_string(id));
    }
    expected.push_back("start 0 tick False frame 0");
    expected.push_back("start 1 tick True frame 0");
    EXPECT_EQ(events, expected);

    for (NBFightCharacter* character : Visible()) {
        const CharacterInfo& fighter = *character->Info();
        const CharacterPtr sc = character->sc();
        ASSERT_TRUE(sc);
        EXPECT_EQ(character->ID(), fighter.GetId());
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

TEST_F(Opening, WaitsForTheBattleTablesBeforeStartingTheModel) {
    SetUp(4);
    DBConfigManager::Instance().SetIsFightCfgLoaded(false);
    world.StartGame();
    RunFrames(20);
    EXPECT_TRUE(world.GetAllFightCharacterList().empty());
    EXPECT_TRUE(shown.IsEnd());
    DBConfigManager::Instance().SetIsFightCfgLoaded(true);
    EXPECT_TRUE(RunUntil([&] { return world.IsTick(); }));
    EXPECT_EQ(world.GetAllFightCharacterList().size(), 12u);
}

TEST_F(Opening, AnImitateBattleWaitsForItsSceneWithoutLimit) {
    SetUp(FightModes::Imitate);
    world.StartGame();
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
    std::thread worker([&] { world.Init(); });
    worker.join();
    ASSERT_TRUE(shown.StartGame());
    EXPECT_TRUE(world.GetAllFightCharacterList().empty());
    shown.Reset(false);

    // The main thread's first call adds them, once.
    world.Init();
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
    shown.Users().RemoveUserByCamp(FightCamp::Def);
    bool haveBoss = false;
    shown.CharacterManage().CreateFightObject(shown.FightModel().CurBattleTimes, 0, false, haveBoss);

    const std::uint32_t id = CampIds(FightCamp::Def)[0];
    EXPECT_EQ(world.GetFightCharacter(id), first);
    EXPECT_EQ(first->sc(), firstBody);
    EXPECT_EQ(first->Info(), shown.Users().GetUser(id));
    EXPECT_EQ(world.GetAllFightCharacterList().size(), 12u);
    EXPECT_EQ(scene->charList.size(), characters);
}

} // namespace
} // namespace Vantor
