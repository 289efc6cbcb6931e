/*
 * Drives whole battle series through the client and checks what the test server, the log and the
 * listeners get from them. GameClient::SendCreateBattle has the server send a series, while
 * SampleSeries builds one that a test can alter and feed itself. Check fights belong to
 * FightCheckSystem and finish later, so the tests wait with RunUntil for IsRuning, PoolSize or
 * concluded before they judge. A battle to be shown goes through shown instead and adds to
 * entered. Two failure tests run a further series at the end: it must work, and a pool of one then
 * shows that the failed manager was used again.
 */
#include "battle/flow/ShowActionManager.h"
#include "battle/skills/SkillConfigManager.h"
#include "sandbox/battles/BattleReplay.h"
#include "tables/managers/DBConfigManager.h"
#include "tests/battle/flow/client/ClientFixture.h"

#include <nlohmann/json.hpp>

namespace Vantor {
namespace {

using namespace testing;

Series SampleSeries(std::uint32_t instance) {
    return SampleCatalog().Build(SampleCatalog().Plan(instance), 1);
}

TEST_F(BattleClient, ASeriesOfThreeRunsFromSetUpToConclusion) {
    std::vector<std::uint32_t> winners;
    SharedFighters kept;
    // The listener stays attached for the whole series, so winners gets one entry per battle and
    // kept gathers both sides of all three.
    shown.FightSignal().fightResult().AddListener(
        [&](std::uint32_t winCamp, std::uint32_t, const SharedFighters& attackers, const SharedFighters& defenders) {
            winners.push_back(winCamp);
            kept.insert(kept.end(), attackers.begin(), attackers.end());
            kept.insert(kept.end(), defenders.begin(), defenders.end());
        });
    ExpectTheNextSeriesToWork();
    EXPECT_THAT(concluded, ElementsAre(7001, 7002, 7003));
    // The first winner is left open here; the loop over the results compares all three with the
    // server's.
    EXPECT_THAT(winners, ElementsAre(_, 2, 1));
    EXPECT_THAT(entered, IsEmpty());
    EXPECT_FALSE(FightCheckSystem::Instance().IsRuning());

    // The fighters can still be read, although their battles are long reset.
    const auto count = [&](auto test) {
        return std::ranges::count_if(kept, [&](const auto& user) { return test(*user); });
    };
    // 3 battles * 2 sides * 6 fighters = 36; summoned creatures have a SummonID other than 0 and
    // are counted apart.
    EXPECT_EQ(count([](UserInfo& user) { return user.SummonID() == 0; }), 36);
    EXPECT_GT(count([](UserInfo& user) { return user.SummonID() != 0 && user.CombatStatisticInfo().Damage > 0; }), 0);
    // Three battles that each wipe out a side of six leave at least 18 dead.
    EXPECT_GE(count([](UserInfo& user) { return user.IsDead(); }), 18);
    EXPECT_GT(count([](UserInfo& user) { return Fix64::Abs(user.Position().Z) < Fix64(3); }), 0);
    EXPECT_GT(count([](UserInfo& user) { return user.CombatStatisticInfo().DotDamage > 0; }), 0);

    const auto results = server.Results();
    for (std::uint32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(results[i].sturesult().ucwincamp(), winners[i]);
        EXPECT_EQ(results[i].sturesult().ncurbattletimes(), i + 1);
        EXPECT_LT(results[i].sturesult().dwtotaltime(), 90u);
        EXPECT_EQ(results[i].stufightgroup(0).idfightgroup(), Sandbox::PlayerId);
        EXPECT_THAT(results[i].stufightgroup(1).stfighterlist(), SizeIs(6));
        EXPECT_THAT(results[i].stubattlesteplist(), IsEmpty());
    }
    // The game server checks each battle from the series that it sent and the end message that it received.
    std::string lines;
    for (const Sandbox::BattleRecord& record : server.Records()) {
        EXPECT_THAT(record.series, SizeIs(3));
        lines += record.ToLine() + "\n";
    }
    const Sandbox::RecordsChecked checked = Sandbox::CheckRecords(lines);
    EXPECT_EQ(checked.alike, 3u);
    EXPECT_THAT(checked.failures, IsEmpty());

    std::string kinds;
    // The kinds of battle 7002 are strung together in the order in which they arrived, so the
    // pattern below checks their order and their number at once.
    for (const auto& statistic : server.Statistics()) {
        if (statistic.battleId == 7002) {
            kinds += std::to_string(statistic.kind);
            const auto json = nlohmann::json::parse(statistic.json);
            // Camp 2 won battle 7002, so the side record with winFlag 1 has to be the defenders'.
            if (statistic.kind == 4 && json["winFlag"] == 1) {
                EXPECT_GT(json["bigSkillCount"], 0);
                EXPECT_EQ(json["campName"], "防守方");
            }
        }
    }
    EXPECT_THAT(kinds, MatchesRegex("2{12}3{12,}441"));

    // The request for 9 goes out first, yet the fourth result equals that of battle 2, so 9 has
    // added none before it.
    SendBattleEnd(9);
    SendBattleEnd(2);
    ASSERT_TRUE(RunUntil([&] { return concluded.size() == 4; }));
    EXPECT_EQ(server.Results()[3].SerializeAsString(), results[1].SerializeAsString());

    ExpectTheNextSeriesToWork();
    EXPECT_EQ(FightCheckSystem::Instance().PoolSize(), 1u);
}

TEST_F(BattleClient, CheckFightsWaitForTheirDataAndIgnoreLateMessages) {
    SkillConfigManager::Instance().Clear();
    GameClient::SendCreateBattle(1);
    ASSERT_TRUE(RunUntil([] { return FightCheckSystem::Instance().IsRuning(); }));
    // The final packet of the third battle arrives while the check is already running, and so has
    // to be dropped with an error instead of disturbing it.
    const Sandbox::GamePacket last = SampleSeries(1)[2].Packets().back();
    NetworkHelper::GameSocket().ReadPacketsFromNetData(last.Recorded());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("is dropped")));

    GameClient::SendCreateBattle(1);
    // The first check still holds its manager while it waits for the scripts, so the second one
    // needs another and the pool grows to 2.
    ASSERT_TRUE(RunUntil([] { return FightCheckSystem::Instance().PoolSize() == 2; }));
    EXPECT_THAT(concluded, IsEmpty());
    LoadSampleScripts();
    ASSERT_TRUE(RunUntil([&] { return concluded.size() == 6; }));
    // Both checks are released by the same loading of the scripts, so the order between their
    // battles is not fixed.
    EXPECT_THAT(concluded, UnorderedElementsAre(7001, 7002, 7003, 7004, 7005, 7006));
}

TEST_F(BattleClient, QuittingEndsAWorkerThatStillWaits) {
    // Without the fight tables the check cannot go on. The body ends while it is still running, so
    // ending it falls to the teardown.
    DBConfigManager::Instance().SetIsFightCfgLoaded(false);
    Feed(SampleSeries(1));
    EXPECT_TRUE(FightCheckSystem::Instance().IsRuning());
}

TEST_F(BattleClient, ASetUpThatCannotStartSendsNoResult) {
    Series series = SampleSeries(1);
    // The first fighter of side 1 takes an id that the other side already uses, and ids must be
    // unique within a battle.
    series[0].sides[1].mutable_vecbatfighter(0)->set_idrole(1101);
    Feed(series);
    ASSERT_TRUE(RunUntil([] { return !FightCheckSystem::Instance().IsRuning(); }));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("two fighters have the id 1101"), "battle 1 does not start"));
    ExpectTheNextSeriesToWork();
    EXPECT_THAT(server.Results(), SizeIs(3));
    // The server's own battles are numbered from 7001, whereas the refused one is battle 1, so a
    // statistic of it would show here.
    EXPECT_THAT(server.Statistics(), Each(Field(&Sandbox::BattleServer::Statistic::battleId, Gt(7000u))));
    EXPECT_EQ(FightCheckSystem::Instance().PoolSize(), 1u);
}

TEST_F(BattleClient, AnErrorInMidBattleSendsNoResultAndFreesTheManager) {
    Series series = SampleSeries(1);
    // The third set-up is held back until the listener is attached, so the series cannot be
    // complete before the error is in place.
    Feed({series[0], series[1]});
    FightCheckSystem::Instance().Fight()->FightSignal().startBigSkill().AddListener(
        [hasThrown = std::make_shared<bool>(false)](std::uint32_t) {
            if (!std::exchange(*hasThrown, true)) {
                throw std::runtime_error("broken rule");
            }
        });
    Feed({series[2]});
    ASSERT_TRUE(RunUntil([] { return !FightCheckSystem::Instance().IsRuning(); }));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(StartsWith("battle 1 failed in frame"), EndsWith("broken rule"))));
    ExpectTheNextSeriesToWork();
    EXPECT_THAT(server.Results(), SizeIs(3));
    EXPECT_EQ(FightCheckSystem::Instance().PoolSize(), 1u);
}

// Nothing shows a check fight, so it queues nothing to be shown: at the end of each of its three battles the queue
// is as empty as at the start.
TEST_F(BattleClient, ACheckFightQueuesNothingToShow) {
    // The check fight waits for the skill scripts, which gives the time to listen to it.
    SkillConfigManager::Instance().Clear();
    GameClient::SendCreateBattle(1);
    ASSERT_TRUE(RunUntil([] { return FightCheckSystem::Instance().IsRuning(); }));
    FightManage& check = *FightCheckSystem::Instance().Fight();
    // Held by the listener too, so the vector lives as long as the listener does.
    const auto ends = std::make_shared<std::vector<std::size_t>>();
    check.FightSignal().fightEnd().AddListener([ends](FightManage* fight, std::uint32_t, std::uint32_t) {
        std::size_t queued = 0;
        for (auto& kinds : fight->ShowActionManager().GetActions().GetTempList()) {
            for (const ShowActionManager::ActionList& actions : kinds.GetTempList()) {
                queued += actions.size();
            }
        }
        ends->push_back(queued);
    });
    LoadSampleScripts();
    ASSERT_TRUE(RunUntil([&] { return concluded.size() == 3; }));
    // Three entries are needed as well as three zeros: a listener that never ran would leave the
    // list empty and fail.
    EXPECT_THAT(*ends, ElementsAre(0u, 0u, 0u));
}

TEST_F(BattleClient, ASetUpWithoutSidesIsCalledOffEvenAfterABattleThatWasLeftUnfinished) {
    const Series series = SampleSeries(2);
    Feed(series);
    ASSERT_TRUE(shown.StartGame());
    shown.Reset(true);

    Sandbox::BattleSetup broken = series[0];
    broken.parameters.add_stuatkmagiclist()->set_idstatustype(1);
    const auto packets = broken.Packets();
    // Only the first and the last packet are sent, so the set-up is closed without the sides that
    // travel between them.
    NetworkHelper::GameSocket().ReadPacketsFromNetData(packets.front().Recorded() + packets.back().Recorded());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("without both sides")));
    EXPECT_EQ(upper.map, 0u);
    // Its cards would count in the next battle.
    EXPECT_THAT(shown.FightModel().AtkMagicList, IsEmpty());
}

TEST_F(BattleClient, TheModeDecidesWhoComputesABattle) {
    // Mode 4 is checked only if it is skipped. Mode 64 is checked without a skip, but only while
    // battle threads are allowed. Modes 512 and 8192 are not checked even when skipped.
    const struct {
        std::uint32_t mode;
        bool skip;
        bool threads;
        bool isChecked;
    } cases[] = {{4, false, true, false},   {4, true, true, true},    {64, false, true, true},
                 {64, false, false, false}, {512, true, true, false}, {8192, true, true, false}};
    for (const auto& each : cases) {
        Series series = SampleSeries(2);
        series[0].parameters.set_dwbatmode(each.mode);
        series[0].parameters.set_bskip(each.skip);
        // This setting outlives the round; the last row leaves it true for the waves below.
        ServiceInfo::RunBattleThread = each.threads;
        Feed(series);
        EXPECT_EQ(FightCheckSystem::Instance().IsRuning(), each.isChecked) << each.mode;
        // The battle is entered whether it is checked or not, and the exchange empties the list
        // for the next round.
        EXPECT_THAT(std::exchange(entered, {}), ElementsAre(1001));
        shown.Reset(true);
    }

    Series waves = SampleSeries(2);
    waves[0].parameters.set_dwbatmode(262144);
    waves[0].parameters.set_nbattletimes(5);
    waves[0].parameters.set_ncurbattletimes(2);
    Feed(waves);
    const FightModel& model = shown.FightModel();
    // The 5 and 2 that were sent land in the Temp fields, while TotalBattleTimes itself reads 1.
    EXPECT_THAT((std::array{model.TotalBattleTimesTemp, model.CurBattleTimesTemp, model.TotalBattleTimes}),
                ElementsAre(5, 2, 1));
    EXPECT_TRUE(shown.StartGame());
}

} // namespace
} // namespace Vantor
