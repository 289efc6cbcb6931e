/*
 * Pins the rules by which the buff engine files, stacks, changes, wears out and removes buffs,
 * down to exact draws and rounding. The fixture is itself a BuffWorld, so a test defines table
 * rows, gives them through the engine, lets frames pass and then reads the fighters, the logged
 * errors, the shown actions or the random draws. Draws, errors and actions pile up until they are
 * taken, so a test that counts them first empties what its own setup left. A removed group stops
 * counting at once, but its effect on the fighter lasts until TickRemove() stops it. Where cases
 * would disturb one another, they get worlds of their own.
 */
#include "tests/battle/buffs/BuffWorld.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const CfgSkillBuff Stun{.Group = 203};
const CfgSkillBuff Marker{.Group = 999};

/// Five pulses of 50 over the group's time.
CfgSkillBuff Poison() {
    // The 50 is 500 per mille of an attack of 100.
    return {.Group = 301, .Times = 5, .HpAttrOddrs = 500, .DamageType = DamageKind::Physical};
}

class BuffRulesTest : public testing::Test, public BuffWorld {
protected:
    // Give() sends from foe; rules that compare senders or camps need a free choice of sender.
    GroupPtr GiveFrom(CharacterInfo& sender, std::uint32_t group, CharacterInfo& target) {
        return engine.AddBuffGroup(&sender, &target, group, Fix64::Zero, {}, 0, 0);
    }

    /// The first draw that a fresh battle makes.
    static int FirstDraw() {
        // The prediction holds only while new worlds start from the same random state and the
        // engine's first draw uses the same bound of 1001.
        BuffWorld probe;
        return probe.random.Next(1001);
    }
};

TEST_F(BuffRulesTest, TheChancePassesWhenTheDrawIsAtMostIt) {
    const int draw = FirstDraw();
    for (const auto& [per, filed] : {std::pair{draw, true}, {draw - 1, false}, {draw + 1, true}}) {
        BuffWorld world;
        // Define() turns a Per of 0 into 1000, so draw - 1 must not come to 0 here.
        const std::uint32_t group = world.Define({Marker}, {.Per = per});
        EXPECT_EQ(world.Give(group) != nullptr, filed) << per;
        EXPECT_THAT(world.TakeDraws(), ElementsAre(draw));
    }
}

TEST_F(BuffRulesTest, ADeadTargetDrawsBeforeItIsRefused) {
    Kill(hero);
    TakeDraws();
    // With DieRelieve 1 the dead hero is refused and with 0 the group is filed, yet both cost one
    // draw. A check moved ahead of the draw would shift the random numbers that follow.
    for (const auto& [dieRelieve, filed] : {std::pair<std::uint8_t, bool>{1, false}, {0, true}}) {
        const std::uint32_t group = Define({Marker}, {.DieRelieve = dieRelieve});
        EXPECT_EQ(Give(group) != nullptr, filed) << int{dieRelieve};
        EXPECT_EQ(TakeDraws().size(), 1u) << int{dieRelieve};
    }
}

TEST_F(BuffRulesTest, PliesAreFiledOneByOneUnderOneDraw) {
    // Three plies meet a cap of two: the third is refused, and the caller still gets the last one
    // that was filed, not null.
    const std::uint32_t three = Define({Marker}, {.SupperPointTimes = 2, .Plies = 3});
    const GroupPtr last = Give(three);
    EXPECT_EQ(Count(three), 2u);
    EXPECT_EQ(last, hero.BuffStateInfo().GetAllBuffs().GetTempList().back().back());
    EXPECT_EQ(TakeDraws().size(), 1u);

    // Define() leaves this zero as it is, and the engine files one group for it.
    const std::uint32_t none = Define({Marker}, {.Plies = 0});
    Give(none);
    EXPECT_EQ(Count(none), 1u);
}

TEST_F(BuffRulesTest, PliesBeyondAThousandAreNamedAndCut) {
    // The cap of 5000 keeps the stacking rule out of the way, so that only the limit on plies cuts
    // 1003 down to 1000.
    const std::uint32_t huge = Define({Marker}, {.ID = 4321, .SupperPointTimes = 5000, .Plies = 1003});
    Give(huge);
    EXPECT_EQ(Count(huge), 1000u);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("buff group 4321 has 1003 plies; 1000 are used"));

    const std::uint32_t most = Define({Marker}, {.SupperPointTimes = 5000, .Plies = 1000});
    Give(most);
    EXPECT_EQ(Count(most), 1000u);
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

TEST_F(BuffRulesTest, ALevelledGroupStopsAtItsStackCap) {
    UserInfo& other = AddDefender(At(1, 2));
    const std::uint32_t group = Define({Marker}, {.Coexist = Coexist::LevelUp, .SupperPointTimes = 3});
    const GroupPtr first = Give(group);
    first->SetCountTime(Fix64(417));
    // Null does not mean that nothing happened: the level goes up to 2 and the time from 417 back
    // to 0. Of the next two calls, the first reaches level 3 and the second finds the cap.
    EXPECT_EQ(Give(group), nullptr);
    EXPECT_EQ(first->Level(), Fix64(2));
    EXPECT_EQ(first->CountTime(), Fix64::Zero);
    Give(group);
    Give(group);
    EXPECT_EQ(first->Level(), Fix64(3));
    EXPECT_EQ(Count(group), 1u);

    EXPECT_NE(GiveFrom(other, group, hero), nullptr) << "another sender's group is a group of its own";
    EXPECT_EQ(Count(group), 2u);
}

TEST_F(BuffRulesTest, ARefreshRestartsEveryStackAndTheCapStillHolds) {
    const std::uint32_t group = Define({Marker}, {.Coexist = Coexist::Refresh, .SupperPointTimes = 3});
    std::vector<GroupPtr> stacks;
    for (int i = 0; i < 3; ++i) {
        stacks.push_back(Give(group));
        Pass(130);
    }
    // By now the stacks have run 390, 260 and 130 of their 1000, so none has expired. The refused
    // fourth sets all three back to 0.
    EXPECT_EQ(Give(group), nullptr);
    for (const GroupPtr& stack : stacks) {
        EXPECT_EQ(stack->CountTime(), Fix64::Zero);
    }
    EXPECT_EQ(Count(group), 3u);
}

TEST_F(BuffRulesTest, TheSendersOwnGroupsOnAnyFighterKeepOutTheSecond) {
    UserInfo& friendOfHero = AddAttacker(At(1, 0));
    for (const std::uint8_t rule : {Coexist::UniqueSortPerSender, Coexist::UniqueTypePerSender}) {
        SCOPED_TRACE(int{rule});
        // A sort for each rule keeps the groups left from the first round out of the second.
        const std::uint32_t sort = 40 + rule;
        const std::uint32_t group = Define({Marker}, {.Sort = sort, .Coexist = rule});
        // Shares the first group's type and sort but has an id of its own, so a refusal cannot
        // rest on the id.
        const std::uint32_t sameKind = Define({Marker}, {.Type = group, .Sort = sort, .Coexist = rule});
        ASSERT_NE(Give(group), nullptr);
        EXPECT_EQ(GiveFrom(foe, sameKind, friendOfHero), nullptr);
        EXPECT_NE(GiveFrom(friendOfHero, sameKind, foe), nullptr) << "another sender";
        // The place is free as soon as the group is removed, with no TickRemove() in between.
        engine.RemoveBuffGroupById(hero, group, 0);
        EXPECT_NE(GiveFrom(foe, sameKind, friendOfHero), nullptr) << "once the first has gone";
    }
}

TEST_F(BuffRulesTest, AGroupRemovedBeforeItStartedIsNeverStopped) {
    Give(Stun);
    // After 66 of its delay of 500 this stun has not started and has set no control state.
    // Stopping it all the same would take away the state that the first stun holds.
    const GroupPtr waiting = Give(Stun, {.Delay = 500});
    Pass(66);
    engine.RemoveBuffGroup(hero, *waiting);
    engine.TickRemove();
    EXPECT_TRUE(hero.IsControlState()) << "the started stun still holds";
    EXPECT_FALSE(waiting->Star());
}

TEST_F(BuffRulesTest, DamageWearsOutItsBuffsByItsShareOfMaximumHp) {
    // 131 / 997 is rounded to 2^-32 first, then taken 1000 times: 131.39418256 (not the ...25477 of 131000 / 997).
    UserInfo& tough = AddFighter({.camp = FightCamp::Atk, .at = At(2, 0), .hp = 997});
    // Only the second runs out: 200 - 131.39418256 leaves 68.60581744, which is the raw value
    // below divided by 2^32, while 131 would fall below zero.
    const GroupPtr worn = Give(Define({{.Group = 999, .OverType = OverType::DamageTaken, .OverParam = 200}}), &tough);
    const GroupPtr spent = Give(Define({{.Group = 999, .OverType = OverType::DamageTaken, .OverParam = 131}}), &tough);
    engine.ClearBuffsOnDamage(tough, Fix64(-131));
    EXPECT_EQ(worn->BuffDatas()[0]->OverParam(), Fix64::FromRaw(294'659'742'200));
    EXPECT_EQ(worn->BuffDatas().size(), 1u);
    EXPECT_THAT(spent->BuffDatas(), IsEmpty()) << "131.39 is more than 131";
}

// 125 of 1000 HP is exactly 125 per mille: it wears a sleep of 125 down to nothing, which ends it, and leaves a
// taunt of 126 with one.
TEST_F(BuffRulesTest, DamageThatWearsABuffDownToNothingEndsIt) {
    Give({.Group = 206, .OverType = OverType::DamageTaken, .OverParam = 125});
    const GroupPtr taunt = Give({.Group = 209, .OverType = OverType::DamageTaken, .OverParam = 126});
    // The loss goes through SetHp() here instead of a direct call to ClearBuffsOnDamage(), and the
    // frame after it lets the ended sleep be stopped before the flags are read.
    hero.SetHp(&foe, OT_Relative, Fix64(-125), false, false, false, false);
    Pass(1);
    EXPECT_FALSE(hero.IsHaveStateFlag(CST_Sleep));
    EXPECT_TRUE(hero.IsHaveStateFlag(CST_Taunt));
    EXPECT_EQ(taunt->BuffDatas()[0]->OverParam(), Fix64::One);
}

TEST_F(BuffRulesTest, AWaitingClearActsAtItsFirstTickOnceTheDamageTakenIsEnough) {
    for (const auto& [hurt, cleared] : {std::pair{516, false}, {517, true}, {803, true}}) {
        SCOPED_TRACE(hurt);
        BuffWorld world;
        const std::uint32_t flagged = world.Define({Marker}, {.ClearFlag = 6});
        world.Give(flagged);
        world.Give(flagged);
        world.hero.CombatStatisticInfo().HurtFix = Fix64(hurt);
        world.Give({.Group = 267, .Param = 6, .Param2 = 517}, {.Time = 5000});
        // The total is cleared before the first tick, so a clear that still happens shows that the
        // amount was settled when the group was given.
        world.hero.CombatStatisticInfo().HurtFix = Fix64::Zero;
        EXPECT_EQ(world.Count(flagged), 2u) << "nothing at the start";
        world.Pass(66);
        EXPECT_EQ(world.Count(flagged), cleared ? 0u : 2u);
        // A flagged group that arrives after the first tick stays: the count is 0 + 1 after a
        // clear and 2 + 1 without one.
        world.Give(flagged);
        world.Pass(66);
        EXPECT_EQ(world.Count(flagged), cleared ? 1u : 3u) << "at most once";
    }
}

TEST_F(BuffRulesTest, ChangersOfAGroupLookAtItsCampOrItsSender) {
    UserInfo& secondFoe = AddDefender(At(1, 2));
    UserInfo& friendOfHero = AddAttacker(At(1, 0));
    const std::uint32_t poison = Define({Poison()}, {.SupperPointTimes = 9, .Time = 4000});
    const GroupPtr fromFoe = GiveFrom(foe, poison, hero);
    const GroupPtr fromSecondFoe = GiveFrom(secondFoe, poison, hero);
    const GroupPtr fromFriend = GiveFrom(friendOfHero, poison, hero);
    const auto pulses = [](const GroupPtr& group) { return group->BuffDatas()[0]->TotalTimes(); };
    const auto interval = [](const GroupPtr& group) { return group->BuffDatas()[0]->Interval(); };

    // Group 260 looks at the camp of the poison's sender: both foes' poisons go from 5 to 5 + 3 =
    // 8 pulses, and the friend's stays at 5.
    GiveFrom(foe, Define({{.Group = 260, .Param = static_cast<int>(poison), .Param2 = 3}}, {.Time = 9000}), hero);
    EXPECT_EQ(std::tuple(pulses(fromFoe), pulses(fromSecondFoe), pulses(fromFriend)),
              std::tuple(Fix64(8), Fix64(8), Fix64(5)));
    // The time is divided by one less than the pulses: 4000 / (8 - 1) now, against 4000 / (5 - 1)
    // = 1000 before.
    EXPECT_EQ(interval(fromFoe), Fix64(4000) / Fix64(7));

    // Groups 261 and 264 look at the sender itself, so only foe's own poison changes: its time
    // becomes 4000 - 333 = 3667, and later its interval is set to 37.
    GiveFrom(foe, Define({{.Group = 261, .Param = static_cast<int>(poison), .Param2 = -333}}), hero);
    EXPECT_EQ(std::tuple(fromFoe->TotalTime(), fromSecondFoe->TotalTime(), fromFriend->TotalTime()),
              std::tuple(Fix64(3667), Fix64(4000), Fix64(4000)));

    GiveFrom(foe, Define({{.Group = 264, .Param = static_cast<int>(poison), .Param2 = 37}}), hero);
    EXPECT_EQ(std::tuple(interval(fromFoe), interval(fromSecondFoe), interval(fromFriend)),
              std::tuple(Fix64(37), Fix64(4000) / Fix64(7), Fix64(1000)));
}

TEST_F(BuffRulesTest, ACountChangerTakesItsPulsesBackWhenItEnds) {
    const GroupPtr poison = Give(Poison(), {.ID = 7, .Time = 4000});
    // 5 - 4 leaves one pulse, and dividing the time by one less than that would be a division by
    // zero, so the old interval stays. The changer lasts 132, which is just the two frames of 66
    // below.
    Give({.Group = 260, .Param = 7, .Param2 = -4}, {.Time = 132});
    const BuffInfo& buff = *poison->BuffDatas()[0];
    EXPECT_EQ(buff.TotalTimes(), Fix64::One);
    EXPECT_EQ(buff.Interval(), Fix64(1000)) << "one pulse keeps its interval";
    Pass(66);
    Pass(66);
    EXPECT_EQ(buff.TotalTimes(), Fix64(5));
    EXPECT_EQ(buff.Interval(), Fix64(1000));
}

TEST_F(BuffRulesTest, ABuffRemovedTwiceInOneGoIsStoppedOnce) {
    constexpr std::int32_t Camp = 3;
    Give(Stun);
    // Both buffs match the camp, so the stun can be reached more than once in one call. A second
    // stop would also use up the control state of the stun given before, which serves as the
    // witness.
    Give(Define({{.Main = 1, .Camp = Camp, .Group = 999}, {.Camp = Camp, .Group = 203}}));
    const std::int32_t camps[] = {Camp};
    engine.RemoveBadCampBuffs(hero, camps);
    engine.TickRemove();
    EXPECT_TRUE(hero.IsControlState()) << "the other stun still holds";
}

TEST_F(BuffRulesTest, OnlyAMainBuffShowsItsEndEffect) {
    Give(Define({{.Main = 1, .Group = 999, .EndEffect = 77}, {.Group = 999, .EndEffect = 78}}));
    // Drops the end effects shown so far, so that the list read below holds only those of this
    // group's end.
    shown.Take(ShowActionType::BuffEnd);
    Pass(1000);
    const std::vector<ShowActionInfo> ends = shown.Take(ShowActionType::BuffEnd);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(std::get<std::uint32_t>(ends[0].CustomDatas), 77u);
}

TEST_F(BuffRulesTest, TheUpdateSignalShowsABossItsIconsAndOthersTheirFlowTexts) {
    UserInfo& boss = AddFighter({.camp = FightCamp::Atk, .at = At(2, 0), .kind = EudType::BigBoss});
    std::vector<std::tuple<std::uint32_t, int, bool>> heard;
    const auto listen = [&](UserInfo& fighter) {
        fighter.BuffStateInfo().UpdateSignal().AddListener(
            [&](std::uint32_t id, std::uint8_t camp, bool state) { heard.emplace_back(id, camp, state); });
    };
    listen(boss);
    listen(hero);
    const std::uint32_t shownGroup = Define(
        {{.Camp = 4, .Group = 203, .FlowText = 1}, {.Camp = 9, .Group = 206, .FlowText = 1}, {.Camp = 5, .Group = 209}},
        {.IconId = 55});
    const std::uint32_t silent = Define({Marker});
    for (UserInfo* fighter : {&boss, &hero}) {
        Give(shownGroup, fighter);
        Give(silent, fighter);
    }
    // The boss hears the group's id with 9, the highest of the camps 4, 9 and 5. The hero hears
    // buff group 203 with its camp 4 and nothing for 206, although that has a flow text too. The
    // group with neither icon nor flow text is silent for both.
    EXPECT_THAT(heard, ElementsAre(std::tuple(shownGroup, 9, true), std::tuple(203u, 4, true)));
    heard.clear();
    engine.RemoveBuffGroupById(hero, shownGroup, 0);
    EXPECT_THAT(heard, ElementsAre(std::tuple(203u, 4, false)));
}

TEST_F(BuffRulesTest, RecycledRecordsServeOneGroupEach) {
    const std::uint32_t group = Define({Marker, Marker});
    Give(group);
    Give(group);
    // Shown actions can hold handles to buffs, and a record that is still held is not recycled, so
    // they must go before the resets.
    shown.Take(ShowActionType::Buff);
    foe.BuffStateInfo().Reset();
    hero.BuffStateInfo().Reset();
    const GroupPtr first = Give(group);
    const GroupPtr second = Give(group);
    EXPECT_NE(first, second);
    EXPECT_NE(first->BuffDatas()[1], second->BuffDatas()[0]);
    EXPECT_EQ(Count(group), 2u);
}

// A pool keeps at most 30 groups and 50 buffs between battles; what is recycled beyond that is let go.
TEST_F(BuffRulesTest, AFullPoolLetsGoOfTheRest) {
    const std::uint32_t id = Define({Marker});
    const CfgSkillBuffGroup& groupRow = *DBConfigManager::Instance().cfgSkillBuffGroupMgr().GetConfig(id);
    // More than either limit, so that both pools overflow.
    constexpr int Offered = 53;
    const auto kept = [](auto make, auto recycle) {
        std::vector<std::shared_ptr<void>> records;
        std::vector<std::weak_ptr<void>> watched;
        // Makes all records before the first is given back; otherwise the pool could hand the same
        // one out again and would never fill up.
        for (int i = 0; i < Offered; ++i) {
            records.push_back(make());
            watched.push_back(records.back());
        }
        for (std::shared_ptr<void>& record : records) {
            // Moves the test's only strong reference away, so a record that is alive afterwards is
            // kept by the pool alone.
            recycle(std::move(record));
        }
        std::vector<bool> alive;
        for (const std::weak_ptr<void>& record : watched) {
            alive.push_back(!record.expired());
        }
        return alive;
    };
    // The records recycled first are the ones kept: of 53 groups the first 30 live on and the last
    // 23 are gone.
    const auto firstAlive = [](int count) {
        std::vector<bool> alive(Offered, false);
        std::fill_n(alive.begin(), count, true);
        return alive;
    };

    BuffGroupInfoManage& groups = engine.GetBuffGroupInfoManage();
    const auto newGroup = [&] { return groups.NewBuffGroupInfo(foe, hero, groupRow, Fix64::Zero, {}, 0, 0); };
    const auto recycleGroup = [&](std::shared_ptr<void> group) {
        groups.RecycleBuffGroupInfo(std::static_pointer_cast<BuffGroupInfo>(std::move(group)));
    };
    EXPECT_EQ(kept(newGroup, recycleGroup), firstAlive(30));

    const std::shared_ptr<BuffGroupInfo> parent = newGroup();
    BuffInfoManage& buffs = engine.GetBuffInfoManage();
    const auto newBuff = [&] { return buffs.NewBuffInfo(*parent, foe, hero, Marker, {}); };
    const auto recycleBuff = [&](std::shared_ptr<void> buff) {
        buffs.RecycleBuffInfo(std::static_pointer_cast<BuffInfo>(std::move(buff)));
    };
    EXPECT_EQ(kept(newBuff, recycleBuff), firstAlive(50));
}

} // namespace
} // namespace Vantor
