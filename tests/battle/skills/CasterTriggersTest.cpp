/*
 * Tests the triggers that act on the caster itself: animations, effects and sounds, costs in HP
 * and power, buffs, wind-ups, summons, turning and moves. Play and Cast run a script with given
 * targets and table cells, Step advances the frames, and the tests read the queued show actions,
 * HP, position or random draws that result. HP, power and position carry over from one cast to the
 * next within a test, so the order of the steps counts.
 */
#include "tests/battle/skills/SkillTest.h"

#include <array>

namespace Vantor {

using Presentation = SkillTest;
using Resources = SkillTest;
using Movement = SkillTest;

TEST_F(Presentation, TriggersQueueTheirShowActions) {
    // The call skilleffect(0) shows nothing, and hidebody(300) with a plain number adds nothing.
    // So the checks find one effect shown, one removed and a single hiding. DamageEffect and
    // Invisible are names of cells, and their values come from the last argument.
    Play(R"(delay(0) { animation(21); skilleffect(0); skilleffect(DamageEffect); stopskilleffect();
                       playaudio(4, 0.5, 1); stopaudio(); hidebody(Invisible); hidebody(300); };)",
         {}, {{"DamageEffect", "6"}, {"Invisible", "300|1500"}});
    EXPECT_THAT(shown.TakeAnimations(), ElementsAre(EAnimName::Cast1));
    const auto effects = shown.Take(ShowActionType::Skill);
    ASSERT_THAT(effects, SizeIs(2));
    EXPECT_EQ(std::get<std::uint32_t>(effects[0].CustomDatas), 6);
    EXPECT_EQ(effects[1].State, ShowActionState::Remove);
    const auto sounds = shown.Take(ShowActionType::Audio);
    ASSERT_THAT(sounds, SizeIs(2));
    EXPECT_THAT(std::get<ShowActionAudioInfo>(sounds[0].CustomDatas),
                testing::FieldsAre(4, 0.5, BattleAudioType::Hurt));
    EXPECT_EQ(sounds[1].State, ShowActionState::Remove);
    const auto hidden = shown.Take(ShowActionType::HideBody);
    ASSERT_THAT(hidden, SizeIs(1));
    EXPECT_THAT(std::get<std::vector<std::string>>(hidden[0].CustomDatas), ElementsAre("300", "1500"));
}

TEST_F(Presentation, AnimationVariantsTakeTurnsAcrossGroups) {
    for (const std::uint32_t animation : {21, 22, 23}) {
        tables.Add(CfgSkillAnimation{.GroupId = 1, .Animation = animation});
    }
    tables.Add(CfgSkillAnimation{.GroupId = 2, .AttachEffect = 6, .Animation = 4, .Audio1 = 7, .Audio2 = 8},
               CfgSkillAnimation{.GroupId = 2, .Animation = 5});
    // The two calls for group 1 use the first two of its three rows, and group 2 then begins at
    // its own first row. Only that row has an effect and sounds, so 6, 7 and 8 come once.
    Play("delay(0) { skillanimation(1); skillanimation(1); skillanimation(2); skillanimation(2); };", {});
    using enum EAnimName;
    EXPECT_THAT(shown.TakeAnimations(), ElementsAre(Cast1, Cast2, Attack1, Attack2));
    EXPECT_THAT(Effects(), ElementsAre(6));
    EXPECT_THAT(Sounds(), ElementsAre(7, 8));

    // A caster in impact shows no animation, neither from a group nor by number.
    hero.MovementStateInfo().SetInImpact(true);
    Play("skillanimation(1); animation(4);", {});
    EXPECT_THAT(shown.TakeAnimations(), IsEmpty());
}

TEST_F(Resources, BloodCostNeverKillsByRounding) {
    // The cost is given in thousandths of the HP that the caster has at that moment.
    Play("skillbloodcost(BloodCost);", {}, {{"BloodCost", "250"}});
    EXPECT_EQ(Hp(hero), 750);
    EXPECT_EQ(buffs.events.back().type, CorrectEvent::SkillCostHp);
    EXPECT_EQ(std::get<Fix64>(buffs.events.back().value), Fix(250));
    // 750 thousandths of 2 HP is 1.5. Rounded up to 2 it would kill, but the exact cost leaves
    // 0.5, so the caster keeps 1 HP.
    SetHp(hero, 2);
    Play("skillbloodcost(BloodCost);", {}, {{"BloodCost", "750"}});
    EXPECT_EQ(Hp(hero), 1);
    // A cost that leaves nothing is paid in full.
    SetHp(hero, 813);
    Play("skillbloodcost(BloodCost);", {}, {{"BloodCost", "1000"}});
    EXPECT_EQ(Hp(hero), 0);
}

/// Notes what each HP change asks of the battle's handler.
class HpRequests : public SkillTest {
protected:
    struct Request {
        CharacterInfo* owner;
        CharacterInfo* sender;
        Operate_Type opType;
        Fix64 value;
        /// Crit, flow text, skill damage, damage buffs.
        std::array<bool, 4> flags;
    };

    void OnHpChange(CharacterInfo& owner, CharacterInfo* sender, Operate_Type opType, Fix64 tVal, bool bCrit,
                    bool showFlowText, bool skillDamage, bool bearChangeDamageBuff) override {
        // Noted before the base class acts on it, so the list holds the amount asked for and not
        // the HP that really moved.
        requests.push_back({&owner, sender, opType, tVal, {bCrit, showFlowText, skillDamage, bearChangeDamageBuff}});
        // The request is passed on, or HP would stay as it was and the checks on it would fail.
        SkillTest::OnHpChange(owner, sender, opType, tVal, bCrit, showFlowText, skillDamage, bearChangeDamageBuff);
    }

    std::vector<Request> requests;
};

// The cost and the payout are no skill damage, but show their numbers and meet the damage buffs as a hit does.
TEST_F(HpRequests, CostAndLifestealShowTheirTextAndMeetDamageBuffs) {
    SetHp(hero, 813);
    hero.SetBloodSuckNum(Fix(37.5));
    Play("skillbloodcost(BloodCost); skillbloodsuck();", {}, {{"BloodCost", "250"}});
    // 813 × 0.25 = 203.25, which the HP floors to 204.
    const auto asked = [&](Fix64 value) {
        return testing::FieldsAre(&hero, &hero, OT_Relative, value, ElementsAre(false, true, false, true));
    };
    EXPECT_THAT(requests, ElementsAre(asked(Fix(-203.25)), asked(Fix(37.5))));
    // The payout of 37.5 is floored to 37, so 813 - 204 + 37 = 646.
    EXPECT_EQ(Hp(hero), 646);
    // The stored amount is cleared when it is paid, so it cannot be paid a second time.
    EXPECT_EQ(hero.BloodSuckNum(), Fix64::Zero);
}

// A heal shows its number but is never a critical one; only a treatment counts as skill damage.
TEST_F(HpRequests, HealsAreNeverCriticalAndOnlyATreatmentIsSkillDamage) {
    UserInfo& ally = AddAttacker(At(1, 5));
    ally.ActualProperty().SetHpMax(OT_Absolute, Fix64(1700));
    // The ally lacks 1699 HP, yet the request below carries the whole 2125: the amount is not cut
    // to the room left before the handler sees it.
    SetHp(ally, 1);
    SetHp(hero, 500);
    // The target's 1700 HP at most times 1250 / 1000.
    Fix64 heal;
    EXPECT_TRUE(GfxSkillSystem::CalSkillDamage(
        hero, hero, ally, {.skillCampId = FightCamp::Atk, .damageFriendType = 1, .power = Fix(1250)}, heal));
    // A plain hit of 100, of which 250 / 1000 comes back to the attacker at once, before the hit lands.
    Fix64 damage;
    EXPECT_TRUE(GfxSkillSystem::CalSkillDamage(
        hero, hero, foe, {.damageEnemyType = 1, .power = Fix64::Thousand, .mustBe = 1, .bloodSucking = Fix64(250)},
        damage));
    EXPECT_THAT(
        requests,
        ElementsAre(testing::FieldsAre(&ally, &hero, OT_Relative, Fix(2125), ElementsAre(false, true, true, true)),
                    testing::FieldsAre(&hero, &hero, OT_Relative, Fix(25), ElementsAre(false, true, false, true)),
                    testing::FieldsAre(&foe, &hero, OT_Relative, Fix(-100), ElementsAre(false, true, true, true))));
}

TEST_F(Resources, PowerGoesToShotsAndFromUltimates) {
    // Fired as a shot, the skill brings 70 power. The same skillpower(1), played below in a skill
    // of the default kind, adds nothing.
    Script("skillpower(1); skillpower(0);", 2);
    Cast(hero, Learn(hero, {{"ReplyPower", "1000"}}, {.DisplayType = 2}));
    EXPECT_EQ(Power(hero), 70);
    Play("skillpower(1);", {}, {{"ReplyPower", "1000"}});
    EXPECT_EQ(Power(hero), 70);

    Script("skillpower(0);");
    // A type 5 skill that stands under a type 1 parent. Its skillpower(0) takes away the 70 left
    // by the earlier casts, which the same trigger did not do in the shot above.
    SkillInfo& replacement = Learn(hero, {}, {.TriggerType = 5});
    replacement.SetParentSkill(&Learn(hero, {}, {.TriggerType = 1}));
    Cast(hero, replacement);
    EXPECT_EQ(Power(hero), 0);
}

TEST_F(Resources, ASkillBuffLastsUntilItsRemovalOrTheActionsEnd) {
    AddBuff({.ID = 3, .Group = 102, .ChangeType = 1, .ChangeValue = 50});
    Play("addskillbuff(3, 1000); delay(100) { removeskillbuff(); };", {});
    EXPECT_EQ(hero.ActualProperty().Atk(), Fix(150));
    EXPECT_THAT(TakeDraws(), SizeIs(2));
    Step(2);
    EXPECT_EQ(hero.ActualProperty().Atk(), Fix(100));

    // The removal is set for later than the action lasts, so after 20 frames it is the end of the
    // action that has taken the buff away.
    Play("addskillbuff(3, 1000); delay(2000) { removeskillbuff(); };", {});
    Step(20);
    EXPECT_FALSE(hero.BuffStateInfo().HaveBuff(3));
    // The late removal comes when the buff is already gone, and the controller must still end up
    // without a current one.
    Step(20);
    EXPECT_FALSE(Controller(hero).GetCurBuff());

    // Drops the draws of the second cast, which nothing has read, so that the next count is for
    // the third cast alone.
    TakeDraws();
    // The reset comes first, so no buff is given, and there is one draw instead of the two of the
    // first cast.
    Play("resetskill(1, 0); addskillbuff(3, 1000);", {});
    EXPECT_THAT(TakeDraws(), SizeIs(1));
    EXPECT_FALSE(hero.BuffStateInfo().HaveBuff(3));
}

TEST_F(Resources, ABumpBuffTripsTheWindUp) {
    tables.Add(CfgSkillHitStatus{.ID = 1, .HitParam1 = 500, .HitStatus = 6});
    // Param is the chance: a roll from 0 to 999 trips the caster when it is at most this number,
    // so 999 is certain. Param3 lists the slots that the buff applies to.
    GiveBuff(foe, hero, {.ID = 3, .Group = 211, .Param = 999, .Param2 = 1, .Param3 = "5|2"});
    TakeDraws();
    Play("preparedelay(0) { skilleffect(1); };", {});
    // A skill whose slot is not listed makes no roll at all. This matters because an extra draw
    // would shift the random results that follow.
    EXPECT_THAT(TakeDraws(), IsEmpty());
    Play("resetskill(1, 0); preparedelay(0) { skilleffect(2); };", {});
    // This cast is rolled for, and it trips even behind a resetskill. The body of the wind-up
    // still runs, as effect 2 shows.
    EXPECT_THAT(TakeDraws(), SizeIs(1));
    EXPECT_TRUE(hero.MovementStateInfo().InImpact());
    EXPECT_THAT(Effects(), ElementsAre(1, 2));
}

TEST_F(Resources, ABumpBuffForSlotMinusOneTripsEverySkill) {
    tables.Add(CfgSkillHitStatus{.ID = 1, .HitParam1 = 500, .HitStatus = 6});
    // The same buff with -1 in place of the list now rolls for the first cast too, which the test
    // above left alone.
    GiveBuff(foe, hero, {.ID = 3, .Group = 211, .Param = 999, .Param2 = 1, .Param3 = "-1"});
    TakeDraws();
    Play("preparedelay(0) { skilleffect(1); };", {});
    EXPECT_THAT(TakeDraws(), SizeIs(1));
    EXPECT_TRUE(hero.MovementStateInfo().InImpact());
}

// The third roll of seed 1 is 511 with the bound 1000 and 512 with 1001.
TEST_F(Resources, ABumpRollsUpToNineHundredNinetyNine) {
    tables.Add(CfgSkillHitStatus{.ID = 1, .HitParam1 = 500, .HitStatus = 6});
    std::uint32_t buffId = 3;
    // The roll of 511 fails against a chance of 510 and passes at 511, so the limit itself still
    // trips.
    for (const auto& [chance, trips] : {std::pair(510, false), {511, true}}) {
        // A new caster each time, because one already in impact from the round before could not
        // show whether this cast trips it.
        UserInfo& caster = AddAttacker(At(-3, 5));
        GiveBuff(caster, caster, {.ID = ++buffId, .Group = 211, .Param = chance, .Param2 = 1, .Param3 = "-1"});
        Script("preparedelay(0) { skilleffect(1); };");
        SkillInfo& skill = Learn(caster);
        // The seed is set after the set-up, and two rolls are then used up, so that the bump meets
        // the third.
        random.SetSeed(1, true);
        random.Next(1000);
        random.Next(1000);
        // Empties the record of those two rolls, so that only the bump's own is left to check.
        TakeDraws();
        Cast(caster, skill, {});
        EXPECT_THAT(TakeDraws(), ElementsAre(511));
        EXPECT_EQ(caster.MovementStateInfo().InImpact(), trips) << chance;
    }
}

TEST_F(Resources, ASummonNeedsATargetAndJoinsHalfASecondLater) {
    Play("summonobject();", {});
    EXPECT_THAT(context.Summons(), IsEmpty());
    const SkillInfo& skill = Play("summonobject();", {&foe, &hero});
    // Of the two targets only the first goes into the summons, and there is one summons, not one
    // for each target.
    EXPECT_THAT(context.Summons(), ElementsAre(testing::FieldsAre(&hero, &foe, skill.SkillId())));
    // For seven frames the caster is alone in its camp, and the summoned fighter joins in the
    // eighth.
    Step(7);
    EXPECT_THAT(Characters().UserMgr().CampUsers(FightCamp::Atk), SizeIs(1));
    Step();
    EXPECT_THAT(Characters().UserMgr().CampUsers(FightCamp::Atk), SizeIs(2));
}

TEST_F(Movement, FaceToFollowsItsPointEveryFrame) {
    UserInfo& near = AddDefender(At(3, 5));
    Play("faceto(NearestEnemy);", {&foe});
    // From (0, 5) the yaw is 90 toward +x and 180 toward -z. When the near defender dies, the next
    // frame finds foe at (0, -5) as the nearest and turns the caster there.
    EXPECT_THAT(Yaw(hero), IsAbout(90, 0.5));
    Kill(near);
    Step();
    EXPECT_THAT(Yaw(hero), IsAbout(180, 0.5));

    UserInfo& first = AddDefender(At(-3, 5));
    Play("faceto(1);", {&first, &foe});
    Kill(first);
    Step();
    // Unlike the search for the nearest, a named target is kept after its death. The caster faces
    // 270, toward (-3, 5), and not foe, which is still in the list.
    EXPECT_THAT(Yaw(hero), IsAbout(270, 0.5));
}

TEST_F(Movement, AChaseActsOnArrivalAndMayRunBack) {
    Script("normalskillmove(2, 20, 4) { stopmove(); skilleffect(1); delay(100) { runback(1); }; };");
    SkillInfo& skill = Learn(hero, {}, {.ActionCD = 1000, .MoveType = 2});
    Cast(hero, skill, {&foe});
    EXPECT_EQ(skill.SkillState(), SkillState::Move);
    // Foe is 10 away and the chase ends at 4. Six units at a speed of 20 take 0.3 seconds, which
    // falls in the fifth frame.
    EXPECT_THAT(EffectFrames(5), ElementsAre(5));
    EXPECT_EQ(skill.SkillState(), SkillState::Action);
    EXPECT_LE(Fix64Vector3::Distance(hero.Position(), foe.Position()), Fix(4));
    Step(2);
    EXPECT_EQ(hero.Position(), At(0, 5));
    // Running back toward +z leaves the caster at yaw 0, with its back to foe.
    EXPECT_EQ(Yaw(hero), Fix64::Zero);
}

TEST_F(Movement, ALeapTakesItsTimeUnlessStopped) {
    // For a leap the second argument is a time and not a speed, so the landing comes in the eighth
    // frame whatever the distance.
    Play("normalskillmove(1, 500, 4) { skilleffect(1); };", {&foe});
    EXPECT_THAT(EffectFrames(9), ElementsAre(8));
    EXPECT_THAT(Fix64Vector3::Distance(hero.Position(), foe.Position()), IsAbout(4, 0.3));

    const Fix64Vector3 start = hero.Position();
    // The stop follows in the same script, so this leap does not move the caster at all.
    Play("normalskillmove(1, 500, -3); stopmove();", {&foe});
    Step(3);
    // With no target and no time the body runs at once, on the spot.
    Play("normalskillmove(1, 0, 1) { skilleffect(1); };", {});
    EXPECT_THAT(Effects(), ElementsAre(1));
    Step(3);
    EXPECT_EQ(hero.Position(), start);
}

// A leap of no time has no speed to cross its six units at: the leaper stays and goes straight on to its body.
TEST_F(Movement, ALeapOfNoTimeStaysWhereItIs) {
    Play("normalskillmove(1, 0, 4) { skilleffect(1); };", {&foe});
    EXPECT_THAT(Effects(), ElementsAre(1));
    Step(3);
    EXPECT_EQ(hero.Position(), At(0, 5));
}

TEST_F(Movement, TeleportsVisitEachTargetOnce) {
    UserInfo& other = AddDefender(At(6, 0));
    // There are three rounds for two targets, yet each loses 100 only once: a target already
    // visited is not taken again.
    Play("circle(3, 0) { teleportskillmove(0, 0, 1) { $damage; }; };", {&foe, &other}, {{"TriggerArea", "5"}});
    EXPECT_EQ(Hp(foe), 900);
    EXPECT_EQ(Hp(other), 900);
    EXPECT_THAT(Effects(), ElementsAre(99));

    // The 4 is the distance from foe: the caster ends at z = -9, with foe at z = -5.
    Play("teleportskillmove(1, 4, 0);", {&foe});
    EXPECT_THAT(hero.Position(), IsAboutAt(At(0, -9)));
}

TEST_F(Movement, ASprintEndsShortOfOrBeyondItsTarget) {
    UserInfo& inTheWay = AddDefender(At(1, 0));
    const Cells dash{{"MoveParam", "20"},
                     {"TraceWidth", "2"},
                     {"TraceDamage", "1"},
                     {"MaxDamageTimes", "1"},
                     {"ReplyPower", "1000"}};
    const auto sprint = [&](const char* distance) {
        Cells cells = dash;
        cells["MoveDis"] = distance;
        Play("$sprintskillmove { skilleffect(1); };", {&foe}, cells);
        Step(12);
        EXPECT_THAT(Effects(), ElementsAre(99));
        return hero.Position();
    };
    // A negative distance counts beyond the target, so -2 ends at z = -7 with foe at z = -5. The
    // defender in the way is 1 off the line, within the width, and is hit once in passing.
    EXPECT_THAT(sprint("-2"), IsAboutAt(At(0, -7)));
    EXPECT_EQ(Hp(inTheWay), 900);
    EXPECT_EQ(Hp(foe), 900);
    EXPECT_EQ(Power(hero), 70);
    // The caster now stands 2 from foe, already closer than 3, so it stays. With a distance of 1
    // it then comes back from the far side to z = -6.
    EXPECT_THAT(sprint("3"), IsAboutAt(At(0, -7)));
    EXPECT_THAT(sprint("1"), IsAboutAt(At(0, -6)));
    // Exactly at its distance it has no way to go.
    hero.MovementStateInfo().SetPosition(At(0, -6));
    EXPECT_EQ(sprint("1"), At(0, -6));
}

TEST_F(Movement, OnlyASprintGivesUpItsPassAtAnotherOpponent) {
    AddDefender(At(1, 0));
    const Cells cells{{"TraceWidth", "30"}, {"TraceDamage", "2"}, {"TraceDamageInterval", "200"}, {"MoveParam", "1"}};
    Play("$moveskillmove;", {&foe}, cells);
    Step(4);
    // Two strikes in four frames, spaced by the interval of 200.
    EXPECT_EQ(Hp(foe), 800);
    Play("$sprintskillmove;", {&foe}, cells);
    Step(4);
    // The 500 lost here are five strikes, in the same four frames that gave the move two. With
    // another opponent inside the width, the interval does not hold the sprint back.
    EXPECT_EQ(Hp(foe), 300);
}

TEST_F(Movement, ADashGoesThroughItsLastTarget) {
    Play("$moveskillmove;", {&foe}, {{"MoveParam", "40"}, {"TargetRandomType", "1"}});
    Step(7);
    // This is 2.75 past foe at z = -5. Without TargetRandomType the second dash runs on to 7 past
    // it.
    EXPECT_THAT(hero.Position().Z, IsAbout(-7.75, 0.01));
    EXPECT_THAT(Effects(), testing::Contains(99));

    // Back to the start, so that both dashes set out from the same place.
    hero.MovementStateInfo().SetPosition(At(0, 5));
    Play("$moveskillmove;", {&foe}, {{"MoveParam", "40"}});
    Step(20);
    EXPECT_THAT(hero.Position().Z, IsAbout(-12, 0.1));
    EXPECT_THAT(Effects(), IsEmpty());
}

TEST_F(Movement, AMoveSurvivesTheReuseOfItsFighter) {
    // An imitate battle replaces its defenders between two rounds, and their scripts run on.
    const std::pair<const char*, CharacterList> cases[] = {
        {"normalskillmove(2, 1, 1);", {}}, {"$moveskillmove;", {&hero}}, {"$sprintskillmove;", {&hero}}};
    for (const auto& [move, targets] : cases) {
        Script(move);
        // The skill is learned anew each round, because the round before has put a new fighter in
        // foe's place.
        Cast(foe, Learn(foe, {{"MoveParam", "1"}, {"TraceDamage", "1"}}), targets, At(8, 8));
        // One frame gets the move under way before its fighter is replaced.
        Step();

        Characters().UserMgr().RemoveUserByCamp(FightCamp::Def);
        // The new defender has to take over the very same object, or the running script would not
        // meet a changed fighter and the test would prove nothing. It also keeps the reference foe
        // usable in the next round.
        ASSERT_EQ(&AddDefender(At(0, -5)), &foe);
        Step(2);

        // The move that is still running reports the skill it cannot find in the new fighter, once
        // and not again in the second frame.
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("a skill in its slot"))) << move;
    }
}

} // namespace Vantor
