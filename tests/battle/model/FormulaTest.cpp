/*
 * Replays known random rolls through the skill damage, damage-over-time and healing formulas and
 * compares the results with values worked out by hand. Strike seeds the generator and throws rolls
 * away until the wanted one is next, so a skip count decides which check meets which roll. The
 * checks come in the order hit, ward, crit, block; one that needs no roll draws none, and the
 * later checks then meet earlier rolls. Properties, buffs, table rows and the battle mode stay set
 * between strikes, so later expectations in a test build on the lines before them.
 */
#include "battle/model/DamageCalculator.h"
#include "tables/records/CorrectionTables.h"
#include "tests/battle/model/ModelTest.h"

namespace Vantor {
namespace {

using DamageCalculator::SkillHit;
using Kind = CharacterPropertyType;

/// Attack 1000 against defence 100: 1000² / 1500.
constexpr double Plain = 2000.0 / 3;

struct Formulas : ModelTest {
    /// The rolls of seed 1 are 0, 85, 511, 623, 722, 893.
    Fix64 Strike(SkillHit hit, int skippedRolls = 1, std::int32_t seed = 1) {
        // Reseeding on every call makes strikes independent of each other: a test can add or drop
        // one without moving the rolls of the next.
        random.SetSeed(seed, true);
        for (int i = 0; i < skippedRolls; ++i) {
            random.Next(1000);
        }
        // Forgets the skipped rolls, so the next TakeDraws returns what the calculation itself
        // drew.
        TakeDraws();
        return DamageCalculator::CalcSkillDamage(hero, foe, hit, crit);
    }

    // Levels 20 and 13 are 7 apart, the gap with which the level table is searched.
    UserInfo& hero = AddFighter({.atk = 1000, .level = 20});
    UserInfo& foe = AddFighter({.camp = 2, .def = 100, .level = 13});
    bool crit = false;
    const Fix64 full = Fix64::Thousand;
};

// With one roll skipped, the hit check meets 85 and the ward check 511, which is why Ward 510 lets
// the hit through and 511 cuts it to 1. The roll near 623 goes to the crit check, or to the block
// check when there is no crit chance. So CritResist 400 prevents the crit by lowering its chance
// to 600, Block 700 is enough without a crit roll, and the row with one uses 800 to meet the roll
// after it.
TEST_F(Formulas, EachModifierScalesTheHit) {
    struct Case {
        UserInfo& fighter;
        Kind kind;
        int value;
        SkillHit hit;
        double damage;
    };
    AddSkill(hero, {.ID = 1, .Sign = "33", .Element = 2});
    AddSkill(hero, {.ID = 2, .Element = 7});
    // damageTimes 2 halves the attack before defence counts: 500² / 1000 = 250, times
    // damageCorrect 3 is 750. A hurtLessenOdds of x leaves 600 / (600 + x), so 1000 leaves 0.375,
    // while 2000 stops at the floor of 0.3. With 500 of 800 ignored, 600 / 900 is raised by the
    // two pass-through values, 50 + 150, to 2/3 * 1.2 = 0.8. The crit factor, normally 2, stays
    // between 1.5 and 3.5: 0.8 is raised to 1.5, and 2 + 2 is cut to 3.5.
    const Case cases[] = {
        {foe, Kind::Ward, 510, {full}, Plain},
        {foe, Kind::Ward, 511, {full}, 1},
        {hero, Kind::Atk, 0, {full}, 1},
        {hero, Kind::Atk, 1000, {.power = full, .damageCorrect = Fix64(3), .damageTimes = Fix64(2)}, 750},
        {hero, Kind::Atk, 1000, {.power = full, .hurtLessenOdds = Fix64(1000)}, Plain * 0.375},
        {hero, Kind::Atk, 1000, {.power = full, .hurtLessenOdds = Fix64(2000)}, Plain * 0.3},
        {hero, Kind::PassThrough, 800, {full}, Plain * 1.5},
        {hero, Kind::PassThrough, 50, {full, Fix64::One, Fix64(800), Fix64(500), Fix64(150)}, Plain * 0.8},
        {foe, Kind::DefCorrect, 250, {full}, Plain * 0.75},
        {hero, Kind::CritDamageOdds, 800, {.power = full, .critOdds = full}, Plain * 1.5},
        {hero, Kind::CritDamage, 2000, {.power = full, .critOdds = full}, Plain * 3.5},
        {foe, Kind::CritResist, 400, {.power = full, .critOdds = full}, Plain},
        {foe, Kind::Block, 700, {full}, Plain * 0.7},
        {foe, Kind::Block, 800, {.power = full, .critOdds = full}, Plain},
        {hero, Kind::Precise, 500, {full}, Plain * 1.15},
        {foe, Kind::Avoid, 250, {.power = full, .skillPos = 1}, Plain * 0.75},
        {foe, Kind::FrostResistance, 300, {.power = full, .skillPos = 1}, Plain * 0.7},
        {hero, Kind::FrostInjury, 900, {.power = full, .skillPos = 1}, Plain * 1.4},
        {foe, Kind::Avoid, 250, {.power = full, .skillPos = 2}, Plain * 0.6},
        {foe, Kind::PveHurtLess, 200, {full}, Plain * 0.8},
        {foe, Kind::PvpHurtLess, 200, {full}, Plain},
    };
    // The loop variable must stay a reference, since the case number is its distance from the
    // start of the array.
    for (const Case& c : cases) {
        Set(c.fighter, c.kind, c.value);
        EXPECT_THAT(Strike(c.hit), IsAbout(c.damage)) << "case " << &c - cases;
        // Puts the base values back over the changed one. Otherwise the Ward of 511 would still
        // cut the hits of the rows after it to 1.
        c.fighter.BaseProperty().Clone(c.fighter.ActualProperty());
    }
}

// Multiplying first would give 1000000 / 1500, raw 2863311530667, so the last digits show which
// step came first.
TEST_F(Formulas, RoundsInTheWrittenOrder) {
    // 1000 / 1500 is raw 2863311531, and only then multiplied by the attack.
    EXPECT_EQ(Strike({full}).RawValue(), 2863311531000);
}

// No factor here is exact in binary, so any regrouping shows. The results were worked out in whole-number arithmetic.
TEST_F(Formulas, EveryFactorRoundsInItsOwnPlace) {
    for (const auto& [kind, value] : {std::pair(Kind::Atk, 4321),
                                      {Kind::PassThrough, 37},
                                      {Kind::AtkCorrect, 113},
                                      {Kind::CritDamage, 171},
                                      {Kind::Precise, 77},
                                      {Kind::FrostInjury, 61},
                                      {Kind::PveHurtAdd, 29},
                                      {Kind::TreatmentEffect, 113}}) {
        Set(hero, kind, value);
    }
    for (const auto& [kind, value] : {std::pair(Kind::Def, 317),
                                      {Kind::DefCorrect, 41},
                                      {Kind::Block, 1100},
                                      {Kind::Avoid, 93},
                                      {Kind::FrostResistance, 143},
                                      {Kind::PveHurtLess, 83},
                                      {Kind::BeTreatmentEffect, 41}}) {
        Set(foe, kind, value);
    }
    AddSkill(hero, {.ID = 1, .Sign = "33", .Element = 2});
    hero.SetIgnoreDef(Fix64(130));
    hero.SetTribeId(1);
    foe.SetTribeId(2);
    tables.Add(CfgLevelCorrect{7, 1130});
    // Block 1100 less Precise 77 is 1023, above the highest roll of 1000, so the strike is blocked
    // whatever is rolled. Both expected values below therefore contain the block, first without a
    // crit and then with a certain one.
    SkillHit hit{.power = Fix64(1370),
                 .damageCorrect = Fix64(1130) / full,
                 .hurtLessenOdds = Fix64(910),
                 .ignoreHurtLessenOdds = Fix64(170),
                 .passThrough = Fix64(59),
                 .damageTimes = Fix64(3),
                 .skillPos = 1};
    EXPECT_EQ(Strike(hit).RawValue(), 2030293160124);
    hit.critOdds = full;
    EXPECT_EQ(Strike(hit).RawValue(), 3148404607934);
    // Damage over time leaves out the ignored defence and the corrections set above: 4321² / (4321
    // + 5 * 317) * 1.37 * (1 - 0.91) * 1.13 is about 440.5. The 1.13 comes from the level row for
    // a gap of 7, which a gap of exactly 7 already reaches.
    EXPECT_EQ(DamageCalculator::CalcDotDamage(hero, foe, hit.power, hit.hurtLessenOdds).RawValue(), 1891805446991);
    // The two treatment effects are added before they multiply: 4321 * (1 + 0.113 + 0.041) is
    // about 4986.4.
    EXPECT_EQ(DamageCalculator::CalTreatment(hero, foe, Fix64(4321)).RawValue(), 21416570955460);
}

TEST_F(Formulas, DrawsOnlyTheRollsThatAreReached) {
    // Without power the calculation ends before any roll.
    EXPECT_EQ(Strike({}), Fix64::Zero);
    EXPECT_THAT(TakeDraws(), IsEmpty());
    // mustBe leaves out the hit roll, so the ward check gets the first roll, 0. That meets even a
    // chance of 0, and nothing is drawn after a ward.
    EXPECT_EQ(Strike({.power = full, .mustBe = true}, 0), Fix64::One);
    EXPECT_THAT(TakeDraws(), ElementsAre(0));

    Set(hero, Kind::AccurateOdds, 600);
    // Accuracy does not help against kind 2: the hit chance falls to its floor of 200, 511 lies
    // above it, and the dodge ends the rolls.
    EXPECT_EQ(Strike({.power = full, .damageEnemyType = 2, .dodgeOdds = Fix64(300)}, 2), Fix64::Zero);
    EXPECT_THAT(TakeDraws(), ElementsAre(511));
    EXPECT_THAT(Strike({.power = full, .damageEnemyType = 1, .dodgeOdds = Fix64(300)}, 2), IsAbout(Plain));
    EXPECT_THAT(Strike({.power = full, .damageEnemyType = 2, .dodgeOdds = Fix64(300)}, 1), IsAbout(Plain));

    // A crit chance of 1 is already enough to call for a crit roll, which makes four draws in all.
    Strike({.power = full, .critOdds = Fix64::One});
    EXPECT_EQ(TakeDraws().size(), 4U);
    // A stored crit replaces the crit roll, leaving three draws, and one of the two stored is used
    // up.
    hero.SetCritNum(2);
    EXPECT_THAT(Strike({.power = full, .critOdds = Fix64::One, .skillPos = 0}), IsAbout(Plain * 2));
    EXPECT_EQ(TakeDraws().size(), 3U);
    EXPECT_TRUE(crit);
    EXPECT_EQ(hero.CritNum(), 1);
    // The recorder has kept everything since the test began, so this also shows that the earlier
    // strikes, none of them a crit, raised no event.
    EXPECT_THAT(events.raised, ElementsAre(CorrectEvent::CritDecided));
}

// From the third roll of seed 1, the bound 1000 gives 722 and 893, the bound 1001 gives 723 and 894. A crit doubles
// the hit, a block takes it to 0.7, or to half of the crit.
TEST_F(Formulas, CritAndBlockRollUpToAThousand) {
    // A chance equal to the roll succeeds: 723 crits against a roll of 723, and 722 does not.
    const struct {
        int critOdds;
        int block;
        double damage;
    } cases[] = {{722, 893, Plain}, {723, 893, Plain * 2}, {722, 894, Plain * 0.7}, {723, 894, Plain}};
    for (const auto& c : cases) {
        Set(foe, Kind::Block, c.block);
        EXPECT_THAT(Strike({.power = full, .critOdds = Fix64(c.critOdds)}, 2), IsAbout(c.damage))
            << c.critOdds << " " << c.block;
        EXPECT_THAT(TakeDraws(), ElementsAre(511, 623, 723, 894));
    }
    // Without a crit roll the block roll is 723. Precision lowers the block chance and adds 0.3 per mille of itself.
    Set(foe, Kind::Block, 724);
    // 724 - 2 = 722 misses the roll of 723, so the precision bonus alone remains. With 1 instead,
    // 723 just meets it and the hit is blocked.
    Set(hero, Kind::Precise, 2);
    EXPECT_THAT(Strike({full}, 2), IsAbout(Plain * 1.0006));
    Set(hero, Kind::Precise, 1);
    EXPECT_THAT(Strike({full}, 2), IsAbout(Plain * 0.7 * 1.0003));
}

// The seventh roll of seed 8 is 200: it meets the least hit chance, 200, and does not pass it. The ward chance of 250
// lies below the next roll, 269.
TEST_F(Formulas, OnlyARollAboveTheHitChanceDodges) {
    // The hit chance is 1000 - 250 / 0.3, about 167, raised to 200. The same dodgeOdds of 250 also
    // serve as the ward chance, and the third draw, 204, is the block roll.
    for (const std::uint8_t kind : {1, 2, 3}) {
        EXPECT_THAT(Strike({.power = full, .damageEnemyType = kind, .dodgeOdds = Fix64(250)}, 6, 8), IsAbout(Plain))
            << int{kind};
        EXPECT_THAT(TakeDraws(), ElementsAre(200, 269, 204));
    }
    // Accuracy counts for kinds 1 and 3 only: 1000 + 300 / 0.3 is never passed, 200 is by 511.
    Set(hero, Kind::AccurateOdds, 600);
    const std::pair<std::uint8_t, double> kinds[] = {{1, Plain}, {2, 0}, {3, Plain}, {4, 0}};
    for (const auto& [kind, damage] : kinds) {
        EXPECT_THAT(Strike({.power = full, .damageEnemyType = kind, .dodgeOdds = Fix64(300)}, 2), IsAbout(damage))
            << int{kind};
    }
}

TEST_F(Formulas, TheWardChanceLiesBetweenNoneAndSevenHundred) {
    // The first roll of a seed is 0, which wards even a chance below 0 once it is raised to 0.
    Set(hero, Kind::AccurateOdds, 100);
    // Accuracy is taken off the ward chance, which would be -100 here.
    EXPECT_EQ(Strike({.power = full, .mustBe = true}, 0), Fix64::One);
    // From the fifth roll: dodge 722, ward 893 against a chance of 900 cut to 700.
    Set(hero, Kind::AccurateOdds, 0);
    Set(foe, Kind::Ward, 900);
    EXPECT_THAT(Strike({full}, 4), IsAbout(Plain));
    // Two rolls earlier the ward check meets 623, which lies within the 700.
    EXPECT_EQ(Strike({full}, 2), Fix64::One);
}

TEST_F(Formulas, FourModesUseThePvpPair) {
    Set(hero, Kind::PvpHurtAdd, 137);
    Set(hero, Kind::PveHurtAdd, 59);
    Set(foe, Kind::PvpHurtLess, 11);
    Set(foe, Kind::PveHurtLess, 23);
    // 2049 holds the bit of 2048 and still counts as no PvP mode: the mode is compared as a whole,
    // not bit by bit.
    for (const std::uint32_t mode : {64U, 128U, 2048U, 1048576U, 0U, 1U, 32U, 256U, 4096U, 65536U, 2049U}) {
        context.SetBattleMode(mode);
        const bool isPvp = mode == 64 || mode == 128 || mode == 2048 || mode == 1048576;
        EXPECT_THAT(Strike({full}), IsAbout(Plain * (isPvp ? 1.126 : 1.036))) << mode;
    }
}

TEST_F(Formulas, TribesModesAndBuffs) {
    hero.SetTribeId(3);
    foe.SetTribeId(6);
    EXPECT_THAT(Strike({full}), IsAbout(Plain * 1.25));
    // The handler replaces the tribe bonus of 250 per mille with 1000, which doubles the hit.
    events.onEvent = [](CorrectValue& bonus, CorrectData) { bonus = Fix64(1000); };
    EXPECT_THAT(Strike({full}), IsAbout(Plain * 2));
    // Against tribe 5 no bonus is due and the handler is not asked. It is still set and would
    // double the strikes below.
    foe.SetTribeId(5);

    context.SetBattleMode(128);
    Set(hero, Kind::PvpHurtAdd, 500);
    // Half of the defence is left: 1000² / (1000 + 250) = 800.
    hero.SetIgnoreDef(Fix64(500));
    EXPECT_THAT(Strike({full}), IsAbout(800 * 1.5));
    hero.SetStateFlag(OT_AddBit, CST_ForceSkillEffect);
    // With the flag set the defence no longer counts, so the base is 1000 instead of 800. Of the
    // two buffs in group 154 just the 200 takes effect; the 100 does not add to it.
    AddBuff(foe, hero, {.ID = 1, .Group = 154, .ChangeValue = 200});
    AddBuff(hero, hero, {.ID = 2, .Group = 154, .ChangeValue = 100});
    EXPECT_THAT(Strike({full}), IsAbout(1000 * 0.8 * 1.5));
}

TEST_F(Formulas, DamageOverTimeFollowsTheLevelTable) {
    // 1000² / 1500 * 0.5 * (1 - 0.25) = 250.
    const auto tick = [&] { return DamageCalculator::CalcDotDamage(hero, foe, Fix64(500), Fix64(250)); };
    EXPECT_THAT(tick(), IsAbout(250));
    // The rows are read in the order added, up to the first one above the gap of 7. The row for 9
    // ends the search with the one for 5 as the last match, so the row for 6 behind it is not
    // reached.
    tables.Add(CfgLevelCorrect{2, 1100}, CfgLevelCorrect{5, 1200}, CfgLevelCorrect{9, 1500}, CfgLevelCorrect{6, 9000});
    EXPECT_THAT(tick(), IsAbout(300));
    Set(hero, Kind::Atk, 0);
    // The tick is raised to 1 before the level factor of 1.2 is applied.
    EXPECT_THAT(tick(), IsAbout(1.2));
    // In this mode the level factor is left out, and the bare minimum of 1 remains.
    context.SetBattleMode(256);
    EXPECT_EQ(tick(), Fix64::One);
}

TEST_F(Formulas, Healing) {
    Set(hero, Kind::TreatmentEffect, 200);
    Set(foe, Kind::BeTreatmentEffect, -100);
    EXPECT_THAT(DamageCalculator::CalTreatment(hero, foe, full), IsAbout(1100));
    // Half of an attack of 1.
    Set(hero, Kind::Atk, 1);
    AddBuff(hero, hero, {.ID = 1, .Group = 311, .HpAttrType = 2, .HpAttrOddrs = 500});
    // The buff adds 0.5 times the attack itself to a factor of 1, so an attack of 1 gives 1100 *
    // 1.5.
    EXPECT_THAT(DamageCalculator::CalTreatment(hero, foe, full), IsAbout(1650));
    Set(hero, Kind::TreatmentEffect, -1000);
    // The sum of effects has no floor: 1 - 1 - 0.1 = -0.1, and the healing turns negative.
    EXPECT_THAT(DamageCalculator::CalTreatment(hero, foe, full), IsAbout(-150));
}

} // namespace

} // namespace Vantor
