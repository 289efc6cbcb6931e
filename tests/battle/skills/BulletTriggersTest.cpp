/*
 * Tests what scripts do with bullets: whom they aim at, when they strike, what damage, healing and
 * power comes of it, and when they end. A test gives one script to the caster and one to its
 * bullets, casts the skill, advances the battle by frames, and reads HP, effects and the bullets
 * still in play. Bullets act on their own once launched, so some tests end the cast or kill the
 * caster and check that the bullets carry on.
 */
#include "tests/battle/skills/SkillTest.h"

namespace Vantor {

class Shots : public SkillTest {
protected:
    SkillInfo& Shoot(std::uint8_t kind, const std::string& triggers, const std::string& bulletScript,
                     const CharacterList& targets, const Cells& cells = {}) {
        // Bullets left by an earlier call would otherwise be counted with the new ones, as some
        // tests shoot many times.
        Characters().BulletMgr().Reset();
        Script(triggers, kind, bulletScript);
        SkillInfo& skill = Learn(hero, cells, {.ActionCD = 1000, .DisplayType = kind});
        Cast(hero, skill, targets, At(4, 4));
        return skill;
    }

    /// Whom the bullets of these triggers are aimed at.
    CharacterList Aims(const std::string& triggers, const CharacterList& targets) {
        // Idle gives a bullet nothing to do and nothing that stops it, so the bullets are still
        // there to be read after the cast.
        Shoot(2, triggers, Idle, targets);
        CharacterList aims;
        for (const BulletInfo* bullet : Bullets()) {
            aims.push_back(bullet->Target());
        }
        return aims;
    }

    static constexpr const char* Idle = "section() {};";
    static constexpr const char* Flight = "section() { $tracedamage { stopbullet(); }; };";
    static constexpr const char* Beam = "section() { $linkdamage { stopbullet(); }; };";

    UserInfo& second = AddDefender(At(0, 0));
    UserInfo& third = AddDefender(At(6, -5));
    // Built from the two members above, so it has to be declared after them.
    const CharacterList foes{&foe, &second, &third};
};

TEST_F(Shots, ModesChooseTheirTargets) {
    EXPECT_EQ(Aims("tracebullet(0);", foes), foes);
    // Without targets the two triggers together launch a single bullet, and it aims at nobody.
    EXPECT_THAT(Aims("tracebullet(0); tracebullet(2);", {}), ElementsAre(nullptr));
    // There are four rounds for three foes. Mode 5 stops once each foe has had its bullet, and
    // mode 1 does the same in an order that the test leaves open. Mode 2 repeats, so a lone foe
    // gets all four.
    EXPECT_EQ(Aims("circle(4, 0) { tracebullet(5); };", foes), foes);
    EXPECT_THAT(Aims("circle(4, 0) { tracebullet(1); };", foes), testing::UnorderedElementsAreArray(foes));
    EXPECT_THAT(Aims("circle(4, 0) { fixedbullet(1); };", foes), testing::UnorderedElementsAreArray(foes));
    EXPECT_THAT(Aims("circle(4, 0) { tracebullet(2); };", {&foe}), SizeIs(4));
    // Modes 3 and 4 find their targets themselves, from a reach and a number. Mode 3 counts the
    // caster in, mode 4 gives only the foes, and a number of -1 launches nothing.
    EXPECT_THAT(Aims("tracebullet(3, 6, 2);", {}), ElementsAre(&hero, &second));
    EXPECT_THAT(Aims("tracebullet(4, 30, 3);", {}), testing::UnorderedElementsAreArray(foes));
    EXPECT_THAT(Aims("tracebullet(3, 30, -1);", {}), IsEmpty());

    foe.SetStateFlag(OT_AddBit, CST_Hide);
    // A trace bullet passes over the hidden foe, while a fixed one is still aimed at it.
    EXPECT_THAT(Aims("tracebullet(0);", foes), ElementsAre(&second, &third));
    EXPECT_THAT(Aims("fixedbullet(0);", foes), ElementsAre(&foe, &second));

    // Mode 4 picks at random, so the seed is set to make the pair repeatable.
    random.SetSeed(0, false);
    EXPECT_THAT(Aims("tracebullet(4, 30, 2);", {}), ElementsAre(&foe, &second));
}

// The caster turns at once, and only about the vertical, to where its first bullet flies.
TEST_F(Shots, TheCasterSnapsItsYawToTheFirstAim) {
    UserInfo& raised = AddDefender(At(6, 3, -5));
    // The raised defender comes first and so sets the yaw. The second bullet goes to foe, straight
    // ahead at 180 degrees, and must not turn the caster again.
    Shoot(2, "tracebullet(0);", Idle, {&raised, &foe});
    const std::vector<ShowActionInfo> faces = shown.Take(ShowActionType::Face);
    ASSERT_THAT(faces, Not(IsEmpty()));
    EXPECT_EQ(faces.back().Target, &hero);
    EXPECT_FALSE(std::get<bool>(faces.back().CustomDatas));
    // From (0, 5) to (6, -5): atan2(6, -10) is 149.04 degrees, which the fixed-point angle finds within half a
    // degree; the 3 units of height tilt nothing.
    EXPECT_THAT(Yaw(hero), IsAbout(149.04, 0.5));
    EXPECT_EQ(hero.MovementStateInfo().Rotate().X, Fix64::Zero);
}

TEST_F(Shots, HurtReturnPowerComesOnceForEachVolleyOfACast) {
    GiveBuff(hero, foe, {.ID = 5, .Group = 170, .ChangeType = 1, .ChangeValue = 30});
    Script("tracebullet(0);", 2, Idle);
    SkillInfo& skill = Learn(hero, {}, {.ActionCD = 1000, .DisplayType = 2});
    skill.SetTimes(3);
    Cast(hero, skill, {&foe});
    ASSERT_THAT(Bullets(), SizeIs(1));
    BulletInfo& bullet = *Bullets()[0];
    ASSERT_EQ(bullet.SkillTimes(), 3U);
    const SkillStrike strike{.damageEnemyType = 1, .power = Fix(100), .mustBe = 1};
    // The first strike of the volley brings 30 power and the second brings none, though both
    // succeed and both are counted.
    for (const int power : {30, 30}) {
        Fix64 damage;
        EXPECT_TRUE(GfxSkillSystem::CalSkillDamage(bullet, hero, foe, strike, damage));
        EXPECT_EQ(Power(hero), power);
    }
    // The volley is counted under its slot plus 10000 times its cast number.
    EXPECT_EQ(Controller(hero).AddBulletTrigger(skill.SkillPos() + 30000), 3U);
}

TEST_F(Shots, ABeamGivesItsTargetTheBuffsOfItsRowsAndThoseForAHitOnlyWhenItLands) {
    AddBuff({.ID = 1, .Group = 999});
    AddBuff({.ID = 2, .Group = 999});
    // The first row gives buff 1 even when the beam does no harm, and the second gives buff 2 only
    // with a hit that lands.
    tables.Add(CfgSkillBuffTrigger{.GroupID = 5, .TriggerTartget = 1, .BuffGroupId = 1},
               CfgSkillBuffTrigger{.GroupID = 5, .TriggerTartget = 8, .BuffGroupId = 2});
    foe.SetStateFlag(OT_AddBit, CST_Invincible);
    // Each beam strikes twice, and a cast gives each receiver its buffs once.
    for (UserInfo* target : {&foe, &third}) {
        Shoot(7, "tracebullet(0);", Beam, {target}, {{"HitBuffTriggerGroup", "5"}, {"DamageTimes", "2"}});
        Step(9);
    }
    EXPECT_EQ(Hp(foe), 1000);
    EXPECT_EQ(foe.BuffStateInfo().GetBuffCount(1), 1);
    EXPECT_FALSE(foe.BuffStateInfo().HaveBuff(2));
    // Two strikes of 50 make up the 100, and still there is only one layer of each buff.
    EXPECT_EQ(Hp(third), 900);
    EXPECT_EQ(third.BuffStateInfo().GetBuffCount(1), 1);
    EXPECT_EQ(third.BuffStateInfo().GetBuffCount(2), 1);
}

TEST_F(Shots, AShotLandsAfterItsCasterHasDied) {
    // The second defender stands in the line of flight, but with TraceDamage 2 the shot strikes
    // only its target. The next test sets 1 and hits that defender on the way.
    Shoot(2, "tracebullet(0);", Flight, {&foe}, {{"TraceDamage", "2"}, {"TraceWidth", "1"}, {"MaxDamageTimes", "1"}});
    Step(2);
    Kill(hero);
    Step(2);
    // The shot is still in flight here. The hit has to come after the death, or the test would
    // show nothing.
    EXPECT_EQ(Hp(foe), 1000);
    Step(6);
    EXPECT_EQ(Hp(foe), 900);
    EXPECT_EQ(Hp(second), 1000);
    EXPECT_THAT(Bullets(), IsEmpty());
}

TEST_F(Shots, APiercingShotWeakensAndBursts) {
    Shoot(2, "tracebullet(0);", Flight + std::string("onmessage(createfixedbullet) { fixedbullet(0); };"), {&foe},
          {{"TraceDamage", "1"},
           {"TraceWidth", "1"},
           {"MaxDamageTimes", "1"},
           {"TriggerType", "2"},
           {"TraceDelay", "1"},
           {"DamageChange", "500"},
           {"CritType", "3"},
           {"CritParam", "1"},
           {"Crit", "4000"}});
    Step(10);
    // The caster is the first that the shot passes, and is treated.
    EXPECT_EQ(Hp(second), 800);
    // DamageChange halves the power with each fighter passed, and the crit multiplies it by 4.
    // After the caster, second takes 100 × 0.5 × 4 = 200 and foe takes 100 × 0.25 × 4 = 100.
    EXPECT_EQ(Hp(foe), 900);
    // The shot itself has stopped. The bullet left is the one it launched on its createfixedbullet
    // message, at foe's place.
    ASSERT_THAT(Bullets(), SizeIs(1));
    EXPECT_EQ(Bullets()[0]->SkillType(), SkillType::FixedPoint);
    EXPECT_EQ(Bullets()[0]->Position(), foe.Position());
}

TEST_F(Shots, AWaveSweepsHalfItsLengthAheadAndHealsItsCasterLater) {
    // Half the length of 12 takes the wave 6 ahead of the caster at (0, 5), to z = -1. This
    // defender at z = 2 is inside, and the next one at z = -3 is not.
    UserInfo& aside = AddDefender(At(2, 2));
    UserInfo& ahead = AddDefender(At(0, -3));
    SetHp(hero, 500);

    // The one sweep is at the launch, from the caster's place.
    Shoot(2, "tracebullet(0);", "section() { $tracedamage; delay(66) { skillbloodsuck(); }; };", {&foe},
          {{"TraceDamage", "1"},
           {"TraceDamageInterval", "9000"},
           {"TriggerArea", "4"},
           {"TriggerParam1", "3"},
           {"TriggerParam2", "12"},
           {"CritType", "1"},
           {"CritParam", "1000"},
           {"Crit", "2000"},
           {"BloodSuckType", "1"},
           {"BloodSucking", "500"}});
    EXPECT_THAT((std::vector{Hp(second), Hp(aside), Hp(ahead), Hp(hero)}), ElementsAre(800, 900, 1000, 500));

    // Lets the delayed skillbloodsuck run. It pays back half of the 200 + 100 dealt, which is 150.
    Step(2);
    EXPECT_EQ(Hp(hero), 650);
}

TEST_F(Shots, ABeamStrikesAtItsRhythmEvenAfterTheCast) {
    foe.ActualProperty().SetCritOdds(OT_Absolute, Fix64(1000));
    // The resetskill leaves at once for the empty section 1, so the cast ends while the beam still
    // has its strikes to make.
    Shoot(7, "tracebullet(0); resetskill(1, 0);", "section(1) {};" + std::string(Beam), {&foe},
          {{"DamageTimes", "4"}, {"DamageChange", "2000"}, {"DamageAudio", "7|8"}});
    Step(9);
    // Quarters of 100 that double each time, and crit by the target's own odds.
    EXPECT_EQ(Hp(foe), 850);
    // The crit doubles each strike, so 25, 50 and 100 become 50, 100 and 200, and the third falls
    // in this frame. The list of two sounds has none for it, so 8 repeats.
    Step();
    EXPECT_EQ(Hp(foe), 650);
    EXPECT_THAT(Sounds(), ElementsAre(7, 8, 8));

    // With 0 strikes asked for, the beam makes one of the full 100 and logs an error.
    Shoot(7, "tracebullet(0);", Beam, {&third}, {{"DamageTimes", "0"}});
    Step(5);
    EXPECT_EQ(Hp(third), 900);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("script 7000, linkdamage")));
}

TEST_F(Shots, ACasterWaitsForItsOwnBeamsOnly) {
    Shoot(7,
          "tracebullet(0); delay(200) { stopalllinkoncebullet(); };"
          "delay(0) { dudgealllinkbullet(0) { unknown(); skilleffect(1); }; dudgealllinkbullet(1) { skilleffect(2); }; "
          "};",
          Idle, foes);
    // A beam of foe's own, which must neither hold up the hero's wait nor be removed by the hero's
    // stop.
    Cast(foe, Learn(foe, {}, {.DisplayType = 7}), {&hero});
    foe.SetPauseState(true);
    EXPECT_THAT(EffectFrames(9), ElementsAre(5));
    ASSERT_THAT(Bullets(), SizeIs(1));
    EXPECT_EQ(Bullets()[0]->Parent(), &foe);
}

TEST_F(Shots, AChainRunsFromTargetToTargetWithItsListOfPowers) {
    Shoot(9, "circle(3, 0) { tracebullet(5); }; delay(100) { stopallSortlinkbullet(); };", Beam, foes,
          {{"TraceDamage", "2"}, {"DamagePower", "2000|500"}});
    CharacterList starts;
    for (const BulletInfo* link : Bullets()) {
        starts.push_back(link->MovementStateInfo().SortLinkTarget());
    }
    // The first link starts at the caster, and each later one at the target of the link before it.
    EXPECT_THAT(starts, ElementsAre(&hero, &foe, &second));
    Step(2);
    // The first power doubles the hit to 200 and the second halves it to 50. The list has no third
    // entry, so the last target takes 50 as well.
    EXPECT_THAT((std::vector{Hp(foe), Hp(second), Hp(third)}), ElementsAre(800, 950, 950));
    EXPECT_THAT(Bullets(), IsEmpty());

    Controller(hero).ResetCurSkill();
    foe.SetStateFlag(OT_AddBit, CST_Banishment);
    Shoot(9, "tracebullet(5);", Beam, {&foe});
    EXPECT_THAT(Effects(), ElementsAre(99));
}

TEST_F(Shots, BulletsThatLaunchThemselvesRunOut) {
    ASSERT_TRUE(LoadScripts("skill(1) { section(1) { fixedbullet(0); }; };"
                            "skill(999000) { section() { delay(0) { stopbullet(); fixedbullet(0); fixedbullet(0);"
                            "skilleffect(1); }; }; };"));
    SkillInfo& skill = Learn(hero);
    // Each bullet launches two more from inside its own launch, which would double the number at
    // every level. The chain is cut at 200 effects with one error, and the second cast gets its
    // full 200 again, so the count starts over.
    for (int cast = 0; cast < 2; ++cast) {
        Cast(hero, skill, {&foe});
        EXPECT_THAT(Effects(), SizeIs(200));
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("script 999000, fixedbullet")));
        Step(2);
        EXPECT_THAT(Bullets(), IsEmpty());
    }
}

TEST_F(Shots, ABulletThatStopsItselfAndLaunchesAnotherStillRunsTheRestOfItsScript) {
    // Each bullet shows 1, stops, launches the next, and shows 2 once that launch has returned; the chain ends where
    // launches nest too deep.
    ASSERT_TRUE(LoadScripts("skill(1) { section(1) { fixedbullet(0); }; };"
                            "skill(999000) { section() { delay(0) { skilleffect(1); stopbullet(); fixedbullet(0); };"
                            "delay(0) { skilleffect(2); }; }; };"));
    Cast(hero, Learn(hero), {&foe});
    // The parentheses make this 200 ones, and the resize appends 200 twos. The ones are shown on
    // the way down the nested launches and the twos as they return, so the two never mix.
    Ids expected(200, 1);
    expected.resize(400, 2);
    EXPECT_EQ(Effects(), expected);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("script 999000, fixedbullet")));
    Step(2);
    EXPECT_THAT(Bullets(), IsEmpty());
}

} // namespace Vantor
