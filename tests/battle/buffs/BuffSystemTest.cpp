/*
 * Runs the buff engine through whole sequences: filing under the coexistence rules, delayed
 * starts, follow-up groups, corrections that fire on events, removal and reset. The tests build
 * rows with Define() or Listen(), drive the engine by giving groups, raising events and passing
 * frames, and then read the fighters, the log or the draws. Several pin an order of steps or a
 * guard against endless recursion, so their numbers depend on the sequence inside the engine.
 */
#include "tests/battle/buffs/BuffWorld.h"

#include "tests/support/allocations/Allocations.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const CfgSkillBuff Stun{.Group = 203};

class BuffSystemTest : public testing::Test, public BuffWorld {};

TEST(BuffCoexistenceTest, WhatIsLeftOfFourTries) {
    // With a cap of three. An unknown rule refuses.
    const std::pair<std::uint8_t, std::uint32_t> cases[] = {{0, 3}, {1, 1}, {2, 1}, {3, 1}, {4, 1},
                                                            {5, 1}, {6, 1}, {7, 3}, {8, 0}};
    // Each pair is a rule and the groups left under it: 0 and 7 stack up to the cap, and 1 to 6
    // keep a single group.
    for (const auto& [rule, left] : cases) {
        BuffWorld world;
        const std::uint32_t group = world.Define({Stun}, {.Sort = 2, .Coexist = rule, .SupperPointTimes = 3});
        for (int i = 0; i < 4; ++i) {
            world.Give(group);
        }
        EXPECT_EQ(world.Count(group), left) << int{rule};
        // A refused try costs its draw as well.
        EXPECT_EQ(world.TakeDraws().size(), 4u);
    }
}

TEST_F(BuffSystemTest, ADelayedGroupStartsLateAndItsFollowUpDrawsTwice) {
    const std::uint32_t followUp = Define({{.Group = 999}});
    Give(Stun, {.EndBuffGroup = followUp, .Delay = 200});
    TakeDraws();
    Pass(100);
    EXPECT_FALSE(hero.IsControlState());
    Pass(100);
    EXPECT_TRUE(hero.IsControlState());
    // Ticks without TickRemove(), unlike Pass(), to look between the end of the group and its
    // stop.
    engine.Tick(hero, Fix64(1000));
    EXPECT_TRUE(hero.IsControlState()) << "in force until the removed buffs are stopped";
    engine.TickRemove();
    EXPECT_FALSE(hero.IsControlState());
    EXPECT_EQ(Count(followUp), 1u);
    EXPECT_EQ(TakeDraws().size(), 2u);
}

TEST_F(BuffSystemTest, DamageAndTheSendersDeathEndTheBuffsThatSaySo) {
    Give({.Group = 206, .OverType = OverType::DamageTaken, .OverParam = 200});
    Give({.Group = 209, .OverType = OverType::SenderDies});
    for (const bool asleep : {true, false}) {
        // The first loss of 125 per mille leaves 200 - 125 = 75 of the sleep, and the second uses
        // that up.
        hero.SetHp(&foe, OT_Relative, Fix64(-125), false, false, false, false);
        Pass(1);
        EXPECT_EQ(hero.IsHaveStateFlag(CST_Sleep), asleep);
    }
    EXPECT_TRUE(hero.IsHaveStateFlag(CST_Taunt));
    Kill(foe);
    Pass(1);
    EXPECT_FALSE(hero.IsHaveStateFlag(CST_Taunt));
}

TEST_F(BuffSystemTest, BadRowsAreNamedAndTheRestStillWorks) {
    EXPECT_EQ(Give(77), nullptr);
    // The list starts with an id that has no row, then come a buff of an unknown group and a stun
    // with a bad sign. The stun still takes.
    Give(Define({{.Group = 5}, {.Sign = "1|x", .Group = 203}}, {.BuffGroup = "88|"}));
    EXPECT_TRUE(hero.IsControlState());
    EXPECT_THAT(log.TakeErrors(), ElementsAre("buff group数据错误77", "buff 数据错误88",
                                              HasSubstr("\"x\" is no number"), "buff类型缺失5"));
}

TEST_F(BuffSystemTest, ATargetWithoutAnEngineIsRefused) {
    hero.SetBuffSystem(nullptr);
    EXPECT_EQ(Give(Stun), nullptr);
}

TEST_F(BuffSystemTest, ACorrectionThatRaisesItsOwnEventIsCutOff) {
    // Giving the group raises event 22, whose action gives the group again. With Define()'s usual
    // cap of nine, the stacking rule would end this before the depth guard does.
    const std::uint32_t group = Define({{.Group = 999}}, {.SupperPointTimes = 100'000});
    Listen({.TriggerType = 22, .TriggerParam2 = "-1"}, {.ResultType = 3, .ResultData = static_cast<int>(group)});
    Give(group);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("more than 200 deep")));
    // With the correction gone an ordinary application must work again, so the guard may not stay
    // tripped.
    hero.CorrectStateInfo().Reset();
    EXPECT_NE(Give(group), nullptr);
}

TEST_F(BuffSystemTest, AStopThatReplacesItsOwnGroupIsCutOff) {
    // BuffID names the group itself: stopping one files the group anew, which replaces the one in
    // force and leaves that to be stopped next.
    const std::uint32_t group = Define({{.Group = 256, .BuffID = 7}}, {.ID = 7, .Coexist = Coexist::ReplaceType});
    Kill(foe);
    Give(group, &foe);
    Give(group, &foe);
    engine.TickRemove();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("further stops")));
}

TEST_F(BuffSystemTest, AFireCountsAndCoolsDownEvenWhenItsRollFails) {
    // TriggerPer is left at 0 below, so the seed must give draws above 0 for the rolls to fail.
    random.SetSeed(54321, true);
    const CorrectInfo& correction = Listen({.TriggerType = 2}, {.ResultType = 5}, {.MaxTimes = 2, .Interval = 100});
    for (int frame = 0; frame < 6; ++frame) {
        Raise(2);
        AdvanceClock();
    }
    // With frames of 66 it fires at 0 and, once the 100 have passed, at 132. The limit of two then
    // ends it without further draws.
    EXPECT_EQ(correction.TriggerTimes(), 2u);
    EXPECT_EQ(correction.TriggerTime(), 2 * FrameTime);
    EXPECT_EQ(TakeDraws().size(), 2u);
    EXPECT_FALSE(hero.IsDead());
    EXPECT_FALSE(engine.HaveTriggerCorrect(hero, CorrectEvent::Dodge));
}

TEST_F(BuffSystemTest, AChanceOfZeroPassesOnADrawOfZero) {
    Listen({.TriggerType = 2}, {.ResultType = 5}, {.TriggerPer = 0});
    Raise(2);
    EXPECT_THAT(TakeDraws(), ElementsAre(0));
    EXPECT_TRUE(hero.IsDead());
}

TEST_F(BuffSystemTest, RaisingAnEventAllocatesNothing) {
    random.SetSeed(1, false);
    Listen({.TriggerType = 24, .TriggerParam = 2}, {.ResultType = 10, .ResultData = 1});
    const std::size_t before = AllocationCount();
    Raise(24, {&foe, 2u});
    EXPECT_EQ(AllocationCount(), before);
    // Shows that the action did run, so the unchanged allocation count is not that of an event
    // nobody heard.
    EXPECT_EQ(hero.CritNum(), 1);
}

TEST_F(BuffSystemTest, ARemovalBySignSkipsTheGroupThatMovesUp) {
    const std::uint32_t group = Define({{.Sign = "4", .Main = 1, .Group = 999}}, {.SupperPointTimes = 12, .Plies = 12});
    Give(group);
    EXPECT_EQ(TakeDraws().size(), 1u) << "the plies share one draw";

    // Each removal moves the next group into the freed place while the walk goes on to the one
    // after, so every other one of the 12 stays.
    engine.RemoveSameSignBuffs(hero, 4, 0);
    EXPECT_EQ(Count(group), 6u);
    engine.RemoveBuffGroupById(hero, group, 0);
    EXPECT_EQ(Count(group), 0u);
}

TEST_F(BuffSystemTest, TypesTickLastFirstAndBuffsStopNewestFirst) {
    Give({.Group = 201}, {.Type = 9});
    Give(Define({{.Group = 202}, {.Group = 203}}, {.Type = 3}));
    shown.Take(ShowActionType::Buff);

    Pass(1000);

    std::vector<std::uint32_t> stopped;
    for (const ShowActionInfo& action : shown.Take(ShowActionType::Buff)) {
        stopped.push_back(std::get<BuffHandle>(action.CustomDatas)->Data().Group);
    }
    // Type 9 stops before type 3 although it was given first, and within the group of two the
    // later buff goes first.
    EXPECT_THAT(stopped, ElementsAre(201, 203, 202));
}

TEST_F(BuffSystemTest, TheEndGroupOfAMainBuffStillMeetsTheOldGroup) {
    // In sort 5 the ending group still holds its place when the end group is tried, so that one is
    // refused; sort 6 is free.
    for (const std::uint32_t sort : {5u, 6u}) {
        const std::uint32_t end = Define({{.Group = 999}}, {.Sort = sort, .Coexist = Coexist::UniqueSort});
        Give({.Main = 1, .Group = 203}, {.Sort = 5, .MainEndBuffGroup = end});
        engine.RemoveSameGroupBuffs(hero, 203);
        EXPECT_EQ(Count(end), sort == 5 ? 0u : 1u);
    }
}

TEST_F(BuffSystemTest, AFullStackIsCountedByTypeAndCappedById) {
    const std::uint32_t followUp = Define({{.Group = 999}});
    const std::uint32_t group =
        Define({Stun}, {.Type = 3, .SupperPointTimes = 2, .MaxTimesBuffGroup = "0|" + std::to_string(followUp)});
    const CorrectInfo& full = Listen({.TriggerType = 4}, {.ResultType = 10});
    Give(Stun, {.Type = 3});

    // The first round brings type 3 to two groups, which fills the stack. The second makes three
    // of the type and fires nothing, and the third is refused because the id already has two.
    for (int i = 0; i < 3; ++i) {
        Give(group);
        EXPECT_EQ(full.TriggerTimes(), 1u);
    }
    EXPECT_EQ(Count(group), 2u);
    EXPECT_EQ(Count(followUp), 1u);
}

TEST_F(BuffSystemTest, AnActiveGroupCanBeAppliedAgainAfterItHasEnded) {
    const std::uint32_t active = Define({Stun}, {.Active = 1});
    Give(active);
    Pass(1000);

    engine.ActiveBuffs(hero, hero, 1, 0, 0);
    engine.ActiveBuffs(foe, hero, 2, 0, 0);

    EXPECT_EQ(Count(active), 2u);
}

TEST_F(BuffSystemTest, AResetRecyclesNoRecordThatIsStillHeld) {
    const BuffHandle held(*Give(Stun)->BuffDatas()[0]);
    shown.actions.clear();
    foe.BuffStateInfo().Reset();
    hero.BuffStateInfo().Reset();

    Give({.Group = 999});

    EXPECT_EQ(held->Data().Group, Stun.Group);
    EXPECT_EQ(held->Parent()->BuffDatas().at(0), held.buff);
}

} // namespace
} // namespace Vantor
