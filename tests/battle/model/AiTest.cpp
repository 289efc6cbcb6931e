/*
 * Drives one fighter's decisions tick by tick against a small fixed line-up and reads back what it
 * did. A scripted controller offers the skills and records the casts, the event double records
 * what corrections would hear, and the log capture holds the errors. An ordinary tick may end in a
 * cast, while an ultimate's tick is checked through the mark it leaves on the skill. Fighters
 * don't move by ticking: tests that need a walk step the movement themselves. State carries over
 * from tick to tick within a test, so the order of the calls matters.
 */
#include "battle/model/ai/AiSystem.h"
#include "battle/skills/SkillInfo.h"
#include "tests/battle/model/ModelTest.h"
#include "tests/support/allocations/Allocations.h"

namespace Vantor {
namespace {

using testing::SizeIs;

// The hero stands at the centre, so distances can be read off the positions: near is 5 away, far
// 10, and ally about 11.3. Near is in slot 1, and far shares slot 2 with the hero, which the slot
// rules depend on. The controller is looked up from the hero and so has to be declared after it.
struct Ai : ModelTest {
    // The first tick of a fighter just starts its state and casts nothing. Spending it here lets
    // the first cast of a test come from its own first tick.
    Ai() {
        events.listening = false;
        Tick();
    }

    void Tick(AiTickAction action = AiTickAction::Normal) { AiSystem().TickUser(hero, FrameTime, action); }

    /// Unless the row says otherwise it picks one target at any distance.
    SkillInfo& Learn(CfgSkillBase row) {
        // Skills are numbered from 1 in the order they are learned; the log checks and the buffs
        // that grant a skill refer to these numbers. A distance of 0 turns into -1, even when a
        // test writes the 0 itself.
        row.ID = ++lastSkillId;
        row.MarkNum = std::max(row.MarkNum, 1U);
        row.TriggerDistance = row.TriggerDistance == 0 ? -1 : row.TriggerDistance;
        return AddSkill(hero, row);
    }

    /// The targets of the cast that one tick makes.
    std::vector<std::uint32_t> CastAt(SkillInfo& skill) {
        // The skill becomes the sole offer and older casts are dropped, so the first entry belongs
        // to this tick. An empty result means that no cast was made, which is also how a hero who
        // starts walking looks.
        controller.offers = {&skill};
        controller.casts.clear();
        Tick();
        return controller.casts.empty() ? std::vector<std::uint32_t>() : Ids(controller.casts[0].targets);
    }

    // Reads the mark that the ultimate's tick leaves on the skill; the tick may also leave an
    // earlier mark standing.
    bool IsReady(const SkillInfo& ultimate) {
        Tick(AiTickAction::BigSkill);
        return ultimate.ActiveSkillState();
    }

    UserInfo& hero = AddFighter({.id = 1, .slot = 2});
    UserInfo& ally = AddFighter({.id = 2, .at = At(8, 8)});
    UserInfo& near = AddFighter({.id = 11, .camp = 2, .at = At(0, -5), .slot = 1});
    UserInfo& far = AddFighter({.id = 12, .camp = 2, .at = At(0, -10), .hp = 500, .slot = 2});
    ScriptedController& controller = ControllerOf(hero);
    std::uint32_t lastSkillId = 0;
};

TEST_F(Ai, WalksIntoRangeAndCastsWithoutAllocatingOnTheWay) {
    SkillInfo& blow = Learn({.MarkParam2 = 1, .TriggerDistance = 2});
    EXPECT_THAT(CastAt(blow), IsEmpty());
    // The tick that starts the walk lies before the count, and the show manager is detached so
    // that it takes no part in it. Nine steps with three kinds of decision must then allocate
    // nothing; the tenth step brings the target into reach.
    hero.SetShowActionManager(nullptr);
    const std::size_t allocations = AllocationCount();
    for (int frame = 0; frame < 9; ++frame) {
        StepMovement();
        for (const auto action : {AiTickAction::Normal, AiTickAction::BuffSkill, AiTickAction::BigSkill}) {
            Tick(action);
        }
    }
    EXPECT_EQ(AllocationCount(), allocations);
    StepMovement();
    EXPECT_THAT(CastAt(blow), ElementsAre(11));
    EXPECT_EQ(controller.casts[0].point, near.Position());
}

// Whatever the skill's own reach of 2, a big boss is in reach from 6.5 on, so the hero casts without a step.
TEST_F(Ai, ABigBossTargetIsReachedFromSixAndAHalf) {
    near.SetEudType(EudType::BigBoss);
    near.MovementStateInfo().SetPosition(At(0, -6.5));
    EXPECT_THAT(CastAt(Learn({.MarkParam2 = 1, .TriggerDistance = 2})), ElementsAre(11));
    EXPECT_FALSE(hero.MovementStateInfo().IsMoving());
}

// The first mark parameter chooses the camp and the second the rule within it. An unknown number
// in either, such as camp 6 or rule 17, finds nobody instead of falling back to a default.
TEST_F(Ai, TargetRulesAndTheirFallbacks) {
    EXPECT_THAT(CastAt(Learn({.MarkParam1 = 2})), ElementsAre(1));
    EXPECT_THAT(CastAt(Learn({.MarkParam1 = 6})), IsEmpty());
    EXPECT_THAT(CastAt(Learn({.MarkParam2 = 17})), IsEmpty());
    EXPECT_THAT(CastAt(Learn({.MarkParam2 = 4})), ElementsAre(11));
    EXPECT_THAT(CastAt(Learn({.MarkParam2 = 5})), ElementsAre(12));
    SkillInfo& opposite = Learn({.MarkParam2 = 12});
    EXPECT_THAT(CastAt(opposite), ElementsAre(12));
    // No opponent stands in slot 5, yet the rule that took fighter 12 for slot 2 still finds a
    // target, fighter 11.
    hero.ActualProperty().SetPos(5);
    EXPECT_THAT(CastAt(opposite), ElementsAre(11));
    EXPECT_THAT(CastAt(Learn({.MarkParam2 = 16})), ElementsAre(12));
    // The enchantment turns the hero against its own side: the same rule now takes the ally, not
    // the hero itself, and the cast is recorded for camp 2.
    hero.SetStateFlag(OT_AddBit, CST_High_Enchantment);
    EXPECT_THAT(CastAt(opposite), ElementsAre(2));
    EXPECT_EQ(controller.casts[0].camp, 2);
}

// The figures are spread so that neighbouring rules give different answers. After the wounds, 12
// has the least HP with 500, while 14 has the most with 1500 yet stands at half its life: rule 5
// takes 12, and rules 4 and 6 take 14. Rules 1 and 2 take 11 and 14, the nearest at 5 and the
// farthest at 11.
TEST_F(Ai, EachRuleNumberRunsItsOwnQuery) {
    UserInfo& back = AddFighter({.id = 13, .camp = 2, .at = At(0, -7), .hp = 800, .atk = 900, .def = 1, .slot = 3});
    UserInfo& last = AddFighter({.id = 14, .camp = 2, .at = At(0, -11), .hp = 3000, .atk = 1, .def = 9, .slot = 4});
    Set(near, CharacterPropertyType::Def, 5);
    Set(far, CharacterPropertyType::Def, 20);
    near.SetPower(OT_Relative, Fix64(5), 0);
    Hurt(near, 1);
    Hurt(back, 240);
    Hurt(last, 1500);
    // The index is the rule number. Rule 0 is random, so its entry depends on how many numbers
    // were drawn before it; it has to stay first in the loop.
    const std::uint32_t targetByRule[] = {12, 11, 14, 12, 14, 12, 14, 13, 14, 13, 12, 11, 12, 12, 14, 12, 12};
    for (std::uint8_t rule = 0; rule < std::size(targetByRule); ++rule) {
        EXPECT_THAT(CastAt(Learn({.MarkParam2 = rule})), ElementsAre(targetByRule[rule])) << "rule " << int{rule};
    }

    // With the front row gone, 3 and 16 take the nearest, and 13 takes nobody.
    Kill(near);
    Kill(far);
    EXPECT_THAT(CastAt(Learn({.MarkParam2 = 3})), ElementsAre(13));
    EXPECT_THAT(CastAt(Learn({.MarkParam2 = 16})), ElementsAre(13));
    EXPECT_THAT(CastAt(Learn({.MarkParam2 = 13})), IsEmpty());
}

TEST_F(Ai, CampCodeFiveIsBothCampsButTheAsker) {
    EXPECT_THAT(CastAt(Learn({.MarkParam1 = 5, .MarkParam2 = 1})), ElementsAre(11));
    EXPECT_THAT(CastAt(Learn({.MarkParam1 = 5, .MarkParam2 = 2})), ElementsAre(2));
    EXPECT_THAT(CastAt(Learn({.MarkParam1 = 4, .MarkParam2 = 1})), ElementsAre(2));
}

// Leftover time, target and decision state are planted first, and the tick has to clear them while
// moving from state 0 to 1. The skill on offer isn't cast in that tick.
TEST_F(Ai, TheFirstTickStartsTheStateAfresh) {
    SkillInfo& skill = Learn({.MarkParam2 = 1});
    hero.AiStateInfo().ChangeToState(0);
    hero.AiStateInfo().SetTime(500);
    hero.AiStateInfo().SetTarget(&far);
    hero.AiStateInfo().AiDatas().m_CurAiState = 1;
    EXPECT_THAT(CastAt(skill), IsEmpty());
    EXPECT_EQ(hero.AiStateInfo().Time(), 0);
    EXPECT_EQ(hero.AiStateInfo().Target(), nullptr);
    EXPECT_EQ(hero.AiStateInfo().AiDatas().m_CurAiState, 0);
    EXPECT_EQ(hero.AiStateInfo().CurState(), 1);
}

// The reach includes its limit: at a distance of 4, a reach of 4 is enough and 1 is not. The reach
// of 0 is stored as -1.
TEST_F(Ai, AnUltimateAimedAtAMarkNeedsItInReachUnlessItsReachIsBelowOne) {
    hero.SetPower(OT_Absolute, Fix64(1000), 0);
    // The mark of type 5 lies 4 away.
    EXPECT_TRUE(IsReady(Learn({.TriggerType = 1, .MarkType = 5, .TriggerDistance = 0})));
    EXPECT_FALSE(IsReady(Learn({.TriggerType = 1, .MarkType = 5, .TriggerDistance = 1})));
    EXPECT_TRUE(IsReady(Learn({.TriggerType = 1, .MarkType = 5, .TriggerDistance = 4})));
}

// The result of the cast helper is ignored, since it is the aimed point that counts. Type 8 aims
// at near's own place; type 7 lands at 8, between near at 5 and far at 10.
TEST_F(Ai, AreaSkillsAimBetweenTheOpponentsOrAtOneOfThem) {
    tables.AddDisplay(1, {{"TriggerParam1", "3"}});
    for (const auto& [markType, point] : {std::pair<std::uint8_t, Fix64Vector3>(7, At(0, -8)), {8, At(0, -5)}}) {
        CastAt(Learn({.MarkType = markType, .DisplayID = 1}));
        ASSERT_EQ(controller.casts.size(), 1U);
        EXPECT_EQ(controller.casts[0].point, point);
    }
}

TEST_F(Ai, AnUltimateOrAGrantedSkillWithoutAPointIsLoggedAndNotUsed) {
    SkillInfo& ultimate = Learn({.TriggerType = 1, .MarkType = 9});
    hero.SetPower(OT_Absolute, Fix64(1000), 0);
    EXPECT_FALSE(IsReady(ultimate));

    // Mark type 7 found its point above with a display row, which this skill doesn't have. The
    // same tick must log it and still cast the other granted skill.
    Learn({.MarkType = 7});
    SkillInfo& next = Learn({.MarkType = 1});
    AddBuff(hero, hero, {.ID = 1, .Group = 263, .Param = 3});
    AddBuff(hero, hero, {.ID = 2, .Group = 263, .Param = 2});
    Tick(AiTickAction::BuffSkill);
    ASSERT_EQ(controller.casts.size(), 1U);
    EXPECT_EQ(controller.casts[0].skill, &next);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Skill 1 "), HasSubstr("Skill 2 ")));
}

// A taunt may force even an ally as the target, against the skill's own rule. Once that ally is
// dead, the lock takes over. Setting the lock's skill position to 7 frees this skill from it, and
// its rule picks the nearest opponent again.
TEST_F(Ai, TauntComesBeforeLockWhileItsTargetLives) {
    SkillInfo& skill = Learn({.MarkParam2 = 1});
    hero.SetStateFlag(OT_AddBit, CST_Taunt | CST_LockTarget);
    hero.BuffStateInfo().SetTauntTarget(&ally);
    hero.BuffStateInfo().SetLockTarget(&far);
    EXPECT_THAT(CastAt(skill), ElementsAre(2));
    Kill(ally);
    EXPECT_THAT(CastAt(skill), ElementsAre(12));
    hero.BuffStateInfo().SetLockTargetSkillPos(7);
    EXPECT_THAT(CastAt(skill), ElementsAre(11));
    // The controller has nothing else to offer, so the same unusable skill comes back again and
    // again. The tick must give up with one error.
    EXPECT_THAT(CastAt(Learn({.TriggerType = 4})), IsEmpty());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("keeps choosing skill 2")));
}

TEST_F(Ai, ASkillWithAnUnknownMarkIsSkippedForTheNext) {
    // A braced list is evaluated from left to right, so the skill with the unknown mark is number
    // 1 and is offered first. One tick both logs it and casts the second.
    controller.offers = {&Learn({.MarkType = 9}), &Learn({.MarkType = 5})};
    Tick();
    ASSERT_EQ(controller.casts.size(), 1U);
    EXPECT_EQ(controller.casts[0].point, At(0, -4));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Skill 1 ")));
}

TEST_F(Ai, StandsStillWhenNewWoundedOrControlled) {
    SkillInfo& skill = Learn({.MarkParam2 = 1});
    hero.AiStateInfo().ChangeToState(0);
    EXPECT_THAT(CastAt(skill), IsEmpty());
    hero.MovementStateInfo().SetInImpactShow(true);
    // Eleven ticks pass in the wait, the eleventh ending it without a cast; the twelfth decides
    // again.
    for (int tick = 1; tick <= 12; ++tick) {
        EXPECT_EQ(CastAt(skill).empty(), tick < 12);
    }
    // Being frozen does more than hold back the cast: it also throws away a passive skill that was
    // waiting.
    hero.SetPassiveSkill(&skill);
    hero.SetStateFlag(OT_AddBit, CST_Frozen);
    EXPECT_THAT(CastAt(skill), IsEmpty());
    EXPECT_EQ(hero.PassiveSkill(), nullptr);
}

TEST_F(Ai, TheFightStanceReturnsWhenTheWaitAfterAHitEnds) {
    SkillInfo& skill = Learn({.MarkParam2 = 1});
    controller.offers = {&skill};
    hero.MovementStateInfo().SetInImpactShow(true);
    for (int tick = 1; tick <= 11; ++tick) {
        Tick();
        const std::vector<EAnimName> expected = tick < 11 ? std::vector<EAnimName>{} : std::vector{EAnimName::Fight};
        EXPECT_EQ(shown.TakeAnimations(), expected) << tick;
        EXPECT_EQ(hero.MovementStateInfo().InImpactShow(), tick < 11) << tick;
    }
    EXPECT_THAT(controller.casts, IsEmpty());

    // A wait of exactly 671 ms ends it; 670 does not.
    const auto wait = [&](std::uint32_t delta) {
        hero.MovementStateInfo().SetInImpactShow(true);
        AiSystem().TickUser(hero, delta, AiTickAction::Normal);
        hero.AiStateInfo().SetTime(0);
        return shown.TakeAnimations();
    };
    EXPECT_THAT(wait(670), IsEmpty());
    EXPECT_THAT(wait(671), ElementsAre(EAnimName::Fight));
    EXPECT_THAT(controller.casts, IsEmpty());

    // Only the ordinary decision waits.
    hero.MovementStateInfo().SetInImpactShow(true);
    Tick(AiTickAction::Trigger);
    EXPECT_THAT(controller.casts, SizeIs(1));
}

TEST_F(Ai, AnEmptyReachIsHeardOnceAtTheFirstNormalAttackThatFindsNobody) {
    // The nearest opponent stands 5 away.
    const struct {
        std::vector<int> reaches;
        int heard;
    } cases[] = {{{3, 4}, 1}, {{6, 4}, 1}, {{4, 6}, 1}, {{6, 11}, 0}, {{}, 0}};
    for (const auto& c : cases) {
        // Skills of the previous case would otherwise stay learned and be heard again.
        hero.SkillStateInfo().Reset(&context.SkillPool());
        for (const int reach : c.reaches) {
            Learn({.TriggerDistance = reach});
        }
        Learn({.Type = 1, .TriggerDistance = 1});
        events.raised.clear();
        events.listening = true;
        Tick();
        EXPECT_EQ(std::ranges::count(events.raised, CorrectEvent::NoEnemyInReach), c.heard) << &c - cases;
    }
    events.raised.clear();
    events.listening = false;
    Tick();
    EXPECT_THAT(events.raised, IsEmpty());
}

TEST_F(Ai, AFighterOutsideABattleIsLoggedAndLeftAlone) {
    controller.offers = {&Learn({.MarkParam2 = 1})};
    hero.SetBelongContextInfo(nullptr);
    Tick();
    hero.SetBelongContextInfo(&context);
    EXPECT_THAT(controller.casts, IsEmpty());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("fighter 1, which belongs to no battle")));
}

// From (3, 3) to (3.5, 3.5) is about 0.71, within 1, so the skill is cast and the far point goes
// back to zero. A zero far point is measured like any other: (0.5, 0.5) lies 0.71 from it, but (1,
// 0.5) lies 1.12 away, so the hero sets a new point and walks instead.
TEST_F(Ai, AMoveAwaySkillIsCastWithinOneOfItsFarPointAndForgetsIt) {
    SkillInfo& skill = Learn({.MoveType = 3, .MarkParam2 = 1});
    hero.MovementStateInfo().SetPosition(At(3, 3));
    hero.AiStateInfo().SetFarPos(At(3.5, 3.5));
    EXPECT_THAT(CastAt(skill), ElementsAre(11));
    EXPECT_EQ(hero.AiStateInfo().FarPos(), Fix64Vector3::Zero);
    // Near the centre, where the far point is zero, it is cast at once.
    hero.MovementStateInfo().SetPosition(At(0.5, 0.5));
    EXPECT_THAT(CastAt(skill), ElementsAre(11));
    hero.MovementStateInfo().SetPosition(At(1, 0.5));
    EXPECT_THAT(CastAt(skill), IsEmpty());
    EXPECT_EQ(hero.AiStateInfo().FarPos(), At(17, 23));
}

TEST_F(Ai, AMoveAwaySkillWaitsForAFarPointOutsideTheArena) {
    hero.MovementStateInfo().SetPosition(At(3, 3));
    SkillInfo& skill = Learn({.MoveType = 3, .MarkParam2 = 1});
    for (int frame = 0; frame < 60; ++frame) {
        ASSERT_THAT(CastAt(skill), IsEmpty());
        StepMovement();
    }
    // After 60 frames the hero has come to about 9 across, well short of 17, and the far point has
    // stayed the same throughout.
    EXPECT_EQ(hero.AiStateInfo().FarPos(), At(17, 23));
    EXPECT_THAT(hero.Position().X, IsAbout(9));
}

TEST_F(Ai, TheUltimateIsReadyWithFullPowerAndATargetInRange) {
    tables.AddDisplay(1, {{"DamageEnemyType", "2"}});
    SkillInfo& ultimate = Learn({.TriggerType = 1, .MarkParam2 = 1, .TriggerDistance = 5, .DisplayID = 1});
    hero.SetPower(OT_Absolute, Fix64(999), 0);
    EXPECT_FALSE(IsReady(ultimate));
    hero.SetPower(OT_Relative, Fix64(1), 0);
    // Any one of these states blocks the ultimate, and removing it brings the mark back on the
    // next tick, since readiness is worked out anew.
    for (const std::int32_t state : {CST_Silent, CST_Taunt, CST_Low_Enchantment, CST_Sleep}) {
        hero.SetStateFlag(OT_AddBit, state);
        EXPECT_FALSE(IsReady(ultimate));
        hero.SetStateFlag(OT_RemoveBit, state);
        EXPECT_TRUE(IsReady(ultimate));
    }
    // Compares addresses: the skill points at the hero's own target list and doesn't hold a copy.
    EXPECT_EQ(ultimate.ActiveSkillTargets(), &hero.AiStateInfo().BigSkillTargets());

    near.MovementStateInfo().SetPosition(At(0, -6.5));
    // Near is now 6.5 away, past the reach of 5. With -1 the mark still stays up; with 0 it is
    // worked out again and falls, until near becomes a big boss, which is in reach from there.
    hero.SetBigSkillTimes(-1);
    EXPECT_TRUE(IsReady(ultimate));
    hero.SetBigSkillTimes(0);
    EXPECT_FALSE(IsReady(ultimate));
    near.SetEudType(EudType::BigBoss);
    EXPECT_TRUE(IsReady(ultimate));
}

// With the set-up's limit of two casts the mark follows the fighter's power after one cast, and stays as it was
// after two.
TEST_F(Ai, TheUltimatesMarkStaysOnceTheSetUpsLimitIsUsed) {
    SkillInfo& ultimate = Learn({.TriggerType = 1, .MarkParam2 = 1, .TriggerDistance = 5});
    hero.SetBigSkillTimes(2);
    for (const auto& [times, stillReady] : {std::pair(1U, false), {2U, true}}) {
        SCOPED_TRACE(times);
        // The mark has to be raised before what happens to it can be seen, and the first round
        // leaves it down. So the casts go back to 0 and the power to full before the round's own
        // values are set.
        ultimate.SetTimes(0);
        hero.SetPower(OT_Absolute, Fix64(1000), 0);
        EXPECT_TRUE(IsReady(ultimate));
        ultimate.SetTimes(times);
        hero.SetPower(OT_Absolute, Fix64(999), 0);
        EXPECT_EQ(IsReady(ultimate), stillReady);
    }
}

// Both wounded fighters are at 200 per mille, under the 300 asked for, and the one with more HP is
// reported: 200 against far's 100. The callback is set after the ordinary tick, so it sees just
// the ultimate's event.
TEST_F(Ai, CorrectionsHearOfAPriorityTargetAndOfAnEmptyReach) {
    SkillInfo& ultimate = Learn({.Type = 2, .TriggerType = 1, .MarkParam2 = 1, .Priority = 1, .PriorityParam = 300});
    Learn({.TriggerDistance = 4});
    UserInfo& wounded = AddDefender(At(9, 9));
    Hurt(wounded, 800);
    Hurt(far, 400);
    hero.SetPower(OT_Absolute, Fix64(1000), 0);
    events.listening = true;
    Tick();
    events.onEvent = [&](CorrectValue&, CorrectData data) { EXPECT_EQ(std::get<CharacterInfo*>(data[0]), &wounded); };
    EXPECT_TRUE(IsReady(ultimate));
    EXPECT_THAT(events.raised, ElementsAre(CorrectEvent::NoEnemyInReach, CorrectEvent::MeetBigSkill));
}

TEST_F(Ai, APriorityTargetHasLessLifePerMilleThanTheRowAsks) {
    // Both wounded fighters stand at exactly 250 per mille.
    UserInfo& wounded = AddDefender(At(9, 9));
    Hurt(wounded, 750);
    Hurt(far, 375);
    hero.SetPower(OT_Absolute, Fix64(1000), 0);
    events.listening = true;
    // The limit itself doesn't qualify: 250 per mille is not under 250, but it is under 251. The
    // ultimate is ready in both cases; a missing priority target merely keeps the event from being
    // raised.
    for (const auto& [priorityParam, heard] : {std::pair(250U, false), {251U, true}}) {
        SkillInfo& ultimate =
            Learn({.Type = 2, .TriggerType = 1, .MarkParam2 = 1, .Priority = 1, .PriorityParam = priorityParam});
        events.raised.clear();
        events.onEvent = [&](CorrectValue&, CorrectData data) {
            EXPECT_EQ(std::get<CharacterInfo*>(data[0]), &wounded);
        };
        EXPECT_TRUE(IsReady(ultimate));
        EXPECT_EQ(std::ranges::count(events.raised, CorrectEvent::MeetBigSkill), heard ? 1 : 0) << priorityParam;
    }
}

TEST_F(Ai, WithoutAPriorityOrWithTheIgnoringFlagEveryTargetQualifiesAndTheHealthiestWins) {
    Hurt(far, 375);
    hero.SetPower(OT_Absolute, Fix64(1000), 0);
    events.listening = true;
    CharacterInfo* heard = nullptr;
    events.onEvent = [&](CorrectValue&, CorrectData data) {
        if (!data.empty()) {
            heard = std::get<CharacterInfo*>(data[0]);
        }
    };
    EXPECT_TRUE(IsReady(Learn({.Type = 2, .TriggerType = 1, .MarkParam2 = 1, .Priority = 0})));
    EXPECT_EQ(heard, &near);
    heard = nullptr;
    // The row leaves its limit at 0, and no living fighter has less life than that, so nothing is
    // heard although the ultimate is ready. The flag lifts the condition, and near wins with 1000
    // HP against 125.
    SkillInfo& strict = Learn({.Type = 2, .TriggerType = 1, .MarkParam2 = 1, .Priority = 1});
    EXPECT_TRUE(IsReady(strict));
    EXPECT_EQ(heard, nullptr);
    hero.SetStateFlag(OT_AddBit, CST_IgnoreBigSkillHpPer);
    EXPECT_TRUE(IsReady(strict));
    EXPECT_EQ(heard, &near);
}

TEST_F(Ai, ARandomRuleTakesNoSameSlotFighterFirst) {
    // Hero and fighter 11 stand in slot 1. Seed 1 draws 0.085 × 2 after its first roll, which drops the nearer.
    hero.ActualProperty().SetPos(1);
    // The first roll is spent by hand so that the rule gets the seed's second number. Another draw
    // on the way to the choice would change the expected target.
    random.SetSeed(1, true);
    random.Next(1000);
    EXPECT_THAT(CastAt(Learn({.MarkParam2 = 0})), ElementsAre(12));
}

// The second skill is granted later than the first and is cast before it. Number 77 was not
// learned, so it is logged, and that doesn't stop the others from being cast. The ban names a
// skill by its sign, here 4, not by its number 2.
TEST_F(Ai, GrantedSkillsAreTriedNewestFirstUntilABannedOne) {
    SkillInfo& first = Learn({.MarkParam2 = 2});
    SkillInfo& second = Learn({.Sign = "4", .MarkType = 1});
    AddBuff(hero, hero, {.ID = 9, .Group = 263, .Param = 1});
    AddBuff(hero, hero, {.ID = 3, .Group = 263, .Param = 2});
    AddBuff(hero, hero, {.ID = 5, .Group = 263, .Param = 77});
    Tick(AiTickAction::BuffSkill);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("英雄缺少被动技能77"));
    hero.AddBanSkills("4");
    Tick(AiTickAction::BuffSkill);
    ASSERT_EQ(controller.casts.size(), 2U);
    EXPECT_EQ(controller.casts[0].skill, &second);
    EXPECT_EQ(controller.casts[1].skill, &first);
    EXPECT_THAT(Ids(controller.casts[1].targets), ElementsAre(12));
}

} // namespace

} // namespace Vantor
