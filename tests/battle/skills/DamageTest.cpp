/*
 * Checks what hits, heals and their side effects do to fighters, either through a cast whose
 * script runs `$damage` or by calling GfxSkillSystem directly with a strike built by hand. The
 * first way also covers areas, buff rows, events and animations; the second gives the exact signed
 * amount, negative for damage. Many expectations start from a plain hit of 100, with powers, odds
 * and ratios in thousandths. Fighters, tables and random draws last for a whole case, so loops set
 * back what they are about to measure.
 */
#include "battle/skills/DamageStaticTrigger.h"
#include "tables/records/CorrectionTables.h"
#include "tests/battle/skills/SkillTest.h"

namespace Vantor {

class Damage : public SkillTest {
protected:
    /// The HP that one `damage` on the marks takes from each of the fighters, who all start with 1000.
    std::vector<int> Losses(const Cells& cells, const CharacterList& marks, const CharacterList& fighters) {
        // HP is set before each cast, so a loss does not include what an earlier call took.
        for (CharacterInfo* fighter : fighters) {
            SetHp(*fighter, 1000);
        }
        Play("$damage;", marks, cells);
        std::vector<int> losses;
        for (const CharacterInfo* fighter : fighters) {
            losses.push_back(1000 - Hp(*fighter));
        }
        return losses;
    }
    int Loss(const Cells& cells = {}) { return Losses(cells, {&foe}, {&foe}).front(); }

    void Hit(CfgSkillHitStatus row) {
        // A fresh ID for each call keeps the row apart from those that earlier calls in the same
        // case added. The row is a copy, so the caller's own is not changed.
        row.ID = ++m_lastStatusId;
        tables.Add(row);
        Play("$damage;", {&foe}, {{"HitStatusId", std::to_string(row.ID)}});
    }

private:
    std::uint32_t m_lastStatusId = 0;
};

TEST_F(Damage, AHitRaisesItsEventsInOrderAndPaysBothSides) {
    // The foe's share of 50 for being hit doubles with a hurt power of 1000 thousandths, which
    // gives the 100 checked below. The crit number on the hero makes the hit crit, so the loss is
    // 200 instead of 100.
    foe.ActualProperty().SetHurtPower(OT_Absolute, Fix64(1000));
    hero.SetCritNum(1);
    EXPECT_EQ(Loss({{"ReplyPower", "1000"}, {"HitReplyPower", "1000"}, {"DamageEffect", "6"}, {"DamageAudio", "5"}}),
              200);
    EXPECT_THAT(Events(), ElementsAre(3, 37, 18, 52, 1, 41, 42, 49, 51, 13, 40, 25));
    EXPECT_EQ(Power(hero), 70);
    EXPECT_EQ(Power(foe), 100);
    EXPECT_THAT(shown.Take(ShowActionType::Damage), SizeIs(1));
    EXPECT_THAT(shown.TakeAnimations(), ElementsAre(EAnimName::Wound));
    EXPECT_THAT(Sounds(), IsEmpty());

    // Four hits meet a list of three sounds: the first three take one entry each, and the fourth
    // repeats the last.
    Play("circle(4, 0) { $damage; };", {&foe}, {{"DamageAudio", "11|12|13"}});
    EXPECT_THAT(Sounds(), ElementsAre(11, 12, 13, 13));
}

TEST_F(Damage, StatesAndKindsKeepHitsOff) {
    const struct {
        std::int32_t state;
        const char* kind;
        int loss;
    } cases[] = {{CST_Invincible, "1", 0},
                 {CST_Banishment, "1", 0},
                 {CST_ImmuneMaigc, "3", 0},
                 {CST_ImmuneMaigc, "1", 100},
                 {0, "0", 0},
                 {0, "4", 0}};
    for (const auto& [state, kind, loss] : cases) {
        // Without this, the state of the previous row could still keep the hit off.
        foe.ResetStateFlag();
        foe.SetStateFlag(OT_AddBit, state);
        EXPECT_EQ(Loss({{"DamageEnemyType", kind}}), loss) << state << " " << kind;
    }
    // Five of the rows take no HP, but a single one counts as a dodge.
    EXPECT_EQ(foe.CombatStatisticInfo().DogeCount, 1);
    EXPECT_EQ(Events().back(), 2);

    foe.ActualProperty().SetMagicHurtLessenOdds(OT_Absolute, Fix64(250));
    EXPECT_EQ(Loss({{"DamageEnemyType", "2"}}), 75);
    foe.SetStateFlag(OT_AddBit, CST_Invincible);
    // The flag on the attacker gets the hit through the target's invincibility, which gave 0 in
    // the table above.
    hero.SetStateFlag(OT_AddBit, CST_ForceSkillEffect);
    EXPECT_EQ(Loss(), 100);
}

TEST_F(Damage, AreasFindTheirFighters) {
    UserInfo& beside = AddDefender(At(4, -5));
    UserInfo& between = AddDefender(At(0, 0));
    UserInfo& behind = AddDefender(At(0, -7));
    const CharacterList all{&foe, &beside, &between, &behind};
    const auto area = [](const char* kind, const char* first, const char* second) {
        return Cells{{"TriggerArea", kind}, {"TriggerParam1", first}, {"TriggerParam2", second}};
    };
    EXPECT_THAT(Losses({}, {&foe, &behind}, all), ElementsAre(100, 0, 0, 100));
    // The circle of radius 3 lies around the last mark, the foe, and also catches the fighter 2
    // behind him. The first mark stands 4 away and gets nothing.
    EXPECT_THAT(Losses(area("1", "3", "0"), {&beside, &foe}, all), ElementsAre(100, 0, 0, 100));
    EXPECT_THAT(Losses(area("1", "3", "0"), {}, all), ElementsAre(0, 0, 100, 0));
    EXPECT_THAT(Losses(area("2", "11", "30"), {&foe}, all), ElementsAre(100, 100, 100, 0));
    // Each mark gets a strip of its own, so two marks in one line hit the fighters on it twice.
    // Without marks there is no strip and no hit.
    EXPECT_THAT(Losses(area("3", "1", "11"), {&foe, &between}, all), ElementsAre(200, 0, 200, 0));
    EXPECT_THAT(Losses(area("3", "1", "11"), {}, all), ElementsAre(0, 0, 0, 0));
    // This area starts from the target and catches the fighter behind him, but not the one in
    // front.
    EXPECT_THAT(Losses(area("4", "1", "6"), {&foe}, all), ElementsAre(100, 0, 0, 100));

    Cells core = area("1", "3", "0");
    // With this crit kind the marks themselves take the doubled hit, even `beside`, who stands
    // outside the circle. The fighter who is in the circle without being marked takes the plain
    // 100.
    core.merge(Cells{{"CritType", "1"}, {"CritParam", "1000"}, {"Crit", "2000"}});
    EXPECT_THAT(Losses(core, {&beside, &foe}, all), ElementsAre(200, 200, 0, 100));
}

TEST_F(Damage, CritKindsScaleTheHit) {
    EXPECT_EQ(Loss({{"CritType", "3"}, {"CritParam", "5"}, {"Crit", "2000"}}), 100);
    // The bound is exclusive: 1000 leaves the hit plain and 1001 lets it crit.
    EXPECT_EQ(Loss({{"CritType", "4"}, {"CritParam", "1000"}, {"Crit", "2000"}}), 100);
    EXPECT_EQ(Loss({{"CritType", "4"}, {"CritParam", "1001"}, {"Crit", "2000"}}), 200);
    EXPECT_EQ(Loss({{"CritOddsType", "1"}, {"CritOddsParam", "1000"}, {"CritOdds", "1000"}}), 200);
    // Kind 5 adds the factor halved once for each other opponent; five opponents get none.
    const Cells fewOpponents{{"CritType", "5"}, {"Crit", "1000"}};
    EXPECT_EQ(Loss(fewOpponents), 200);
    // One opponent gave 1 + 1. The second and the third make the factor 1 + 1 / 2 and 1 + 1 / 4.
    for (const int loss : {150, 125}) {
        AddDefender(At(3, -9));
        EXPECT_EQ(Loss(fewOpponents), loss);
    }
    AddDefender(At(3, -9));
    AddDefender(At(3, -9));
    EXPECT_EQ(Loss(fewOpponents), 100);
    // Six: 100 × (1 + 1 / 32) = 103.125, and HP stays whole by rounding down.
    AddDefender(At(3, -9));
    EXPECT_EQ(Loss(fewOpponents), 104);

    // Kind 2 squares whatever factor the trigger hands on.
    Learn(hero);
    const SkillStrike strike{.damageEnemyType = 1, .power = Fix(100), .mustBe = 1, .critType = 2, .crit = Fix(1.5)};
    // A power of 100 makes the base 10. The strike itself is const, but the factor is squared once
    // more for each hit already counted on the target: 10 × 1.5², 10 × 1.5⁴, 10 × 1.5⁸.
    for (const double expected : {22.5, 50.625, 256.289}) {
        Fix64 damage;
        EXPECT_TRUE(Vantor::GfxSkillSystem::CalSkillDamage(hero, hero, foe, strike, damage));
        EXPECT_THAT(damage, IsAbout(-expected, 0.01));
    }
}

// The expected raw values were worked out in whole-number arithmetic: a product rounds down, a quotient to the
// nearest. A plain hit here is 100, and 1.21 stands for the quotient 1210 / 1000.
TEST_F(Damage, BonusesMultiplyInTheirOwnGrouping) {
    // The buff supplies 1.17, and the level gap of 20 - 13 = 7 picks the row with 1.13. The
    // factors 1.37 and 1.09 come from the strike.
    GiveBuff(hero, hero, {.ID = 1, .Group = 123, .HpAttrOddrs = 170, .Param = -1});
    hero.SetLevel(20);
    foe.SetLevel(13);
    tables.Add(CfgLevelCorrect{7, 1130});
    foe.SetSummonHurtAdd(Fix64(1210) / Fix64::Thousand);
    random.SetSeed(2, false);
    random.Next(1000);
    const SkillStrike strike{.damageEnemyType = 1,
                             .power = Fix64::Thousand,
                             .damageChange = Fix64(1370) / Fix64::Thousand,
                             .mustBe = 1,
                             .crit = Fix64(1090) / Fix64::Thousand};
    // ((100 × 1.21) × ((1.17 × 1.13) × 1.37)) × 1.09
    Fix64 damage;
    EXPECT_TRUE(GfxSkillSystem::CalSkillDamage(hero, hero, foe, strike, damage));
    EXPECT_EQ(damage.RawValue(), -1026021831840);
}

TEST_F(Damage, LifestealIsTheDamageTimesTheSumOfBothRatios) {
    hero.ActualProperty().SetVampireLev(OT_Absolute, Fix64(37));
    foe.SetSummonHurtAdd(Fix64(1210) / Fix64::Thousand);
    // 100 × 1.21 = 519691042800 raw, times 113 / 1000 + 37 / 1000 and times 229 / 1000 + 37 / 1000. HP is whole.
    const std::int64_t first = 77953656371;
    const std::int64_t second = 138237817416;
    // Type 0 heals at once by the first ratio, type 1 stores that amount, type 2 heals by the
    // first and stores by the second, and type 3 does neither. 121 × 0.15 = 18.15 heals 18 whole
    // HP, while the store keeps the fraction.
    const struct {
        std::uint8_t type;
        int healed;
        std::int64_t stored;
    } cases[] = {{0, 18, 0}, {1, 0, first}, {2, 18, second}, {3, 0, 0}};
    for (const auto& c : cases) {
        SetHp(hero, 500);
        // Cleared so that a row is not judged by what the one before it stored.
        hero.SetBloodSuckNum(Fix64::Zero);
        const SkillStrike strike{.damageEnemyType = 1,
                                 .power = Fix64::Thousand,
                                 .mustBe = 1,
                                 .bloodSuckType = c.type,
                                 .bloodSucking = Fix64(113),
                                 .bloodSucking2 = Fix64(229)};
        Fix64 damage;
        EXPECT_TRUE(GfxSkillSystem::CalSkillDamage(hero, hero, foe, strike, damage));
        EXPECT_EQ(Hp(hero) - 500, c.healed) << int{c.type};
        EXPECT_EQ(hero.BloodSuckNum().RawValue(), c.stored) << int{c.type};
        SetHp(foe, 1000);
    }
    // Without the ban, this strike would heal at once like type 0 above.
    hero.SetStateFlag(OT_AddBit, CST_BanBloodSuck);
    SetHp(hero, 500);
    Fix64 damage;
    EXPECT_TRUE(GfxSkillSystem::CalSkillDamage(
        hero, hero, foe, {.damageEnemyType = 1, .power = Fix64::Thousand, .mustBe = 1, .bloodSucking = Fix64(113)},
        damage));
    EXPECT_EQ(hero.ActualProperty().Hp(), Fix64(500));
}

TEST_F(Damage, AHealIsItsBaseTimesThePowerInThousandths) {
    UserInfo& ally = AddAttacker(At(1, 5));
    ally.ActualProperty().SetHpMax(OT_Absolute, Fix64(1700));
    SetHp(ally, 1);
    // The target's 1700 HP at most, the healer's 1000, his attack of 100, or nothing, times the quotient 1373 / 1000,
    // whose raw value is 5896990097.
    const std::pair<int, std::int64_t> cases[] = {{1, 10024883164900}, {2, 10024883164900}, {3, 0},
                                                  {4, 5896990097000},  {5, 589699009700},   {6, 0}};
    // The ally is not set back between rows, so their order can matter. The first heal, 1700 ×
    // 1.373 = 2334.1, is above his maximum and still comes back uncapped.
    for (const auto& [base, raw] : cases) {
        const SkillStrike strike{
            .skillCampId = FightCamp::Atk, .damageFriendType = static_cast<std::uint8_t>(base), .power = Fix(1373)};
        Fix64 heal;
        EXPECT_TRUE(GfxSkillSystem::CalSkillDamage(hero, hero, ally, strike, heal));
        EXPECT_EQ(heal.RawValue(), raw) << base;
    }
}

TEST_F(Damage, EachSideOfAStrikeShowsItsOwnEffect) {
    UserInfo& ally = AddAttacker(At(1, 5));
    // The friend's effect shows though he may not be healed.
    ally.SetStateFlag(OT_AddBit, CST_BanTreat);
    const SkillStrike strike{.skillCampId = FightCamp::Atk,
                             .damageEnemyType = 1,
                             .damageFriendType = 1,
                             .power = Fix64::Thousand,
                             .mustBe = 1,
                             .damageEffect = 31,
                             .treatEffect = 17};
    // One strike serves both sides: the target's camp decides whether the friend fields or the
    // enemy fields apply, and with them effect 17 or 31.
    for (CharacterInfo* target : {static_cast<CharacterInfo*>(&ally), static_cast<CharacterInfo*>(&foe)}) {
        Fix64 amount;
        EXPECT_TRUE(GfxSkillSystem::CalSkillDamage(hero, hero, *target, strike, amount));
    }
    const std::vector<ShowActionInfo> effects = shown.Take(ShowActionType::Damage);
    // Stops the case on a wrong size, since the lines below index into the list.
    ASSERT_THAT(effects, SizeIs(2));
    EXPECT_EQ(effects[0].Target, &ally);
    EXPECT_EQ(std::get<std::uint32_t>(effects[0].CustomDatas), 17u);
    EXPECT_EQ(effects[1].Target, &foe);
    EXPECT_EQ(std::get<std::uint32_t>(effects[1].CustomDatas), 31u);
}

TEST_F(Damage, HitPowerGrowsByTheTargetsHurtPower) {
    // 1125 / 1000 × 125 / 3 triggers = 46.875; with 216 / 1000 of it added that is exactly 57, which a product with
    // the inexact quotient 216 / 1000 would raise above 57 and the power's rounding up then to 58.
    const SkillInfo& skill =
        Learn(hero, {{"ReplyPower", "0"}, {"HitReplyPower", "1125"}}, {.Type = 2, .TriggerTimes = 3, .DisplayType = 2});
    EXPECT_EQ(skill.HitReplyPower(), Fix(46.875));
    foe.ActualProperty().SetHurtPower(OT_Absolute, Fix64(216));
    EXPECT_TRUE(GfxSkillSystem::CalcPowerReply(hero, foe, skill.SkillPos(), FightCamp::Atk, Fix64::MinusOne, 0));
    EXPECT_EQ(Power(foe), 57);
    EXPECT_EQ(foe.ActualProperty().Power(), Fix64(57));
    // A hit of zero damage pays nothing, and neither does a strike from the target's own camp, so
    // the power stays at 57.
    EXPECT_FALSE(GfxSkillSystem::CalcPowerReply(hero, foe, skill.SkillPos(), FightCamp::Atk, Fix64::Zero, 0));
    EXPECT_FALSE(GfxSkillSystem::CalcPowerReply(hero, foe, skill.SkillPos(), FightCamp::Def, Fix64::MinusOne, 0));
    EXPECT_EQ(Power(foe), 57);
}

TEST_F(Damage, AnAbsorbedHitSignalsABlock) {
    int blocks = 0;
    foe.ActualProperty()
        .GetPropertySignal(CharacterPropertySignalType::Block)
        .AddListener([&](Fix64 old, Fix64 now, std::uint8_t, CharacterInfo*) {
            // The signal reports a fixed step from 0 to 1, not the amount absorbed, which is 30
            // here.
            EXPECT_EQ(old, Fix64::Zero);
            EXPECT_EQ(now, Fix64::One);
            ++blocks;
        });
    EXPECT_EQ(Loss(), 100);
    EXPECT_EQ(blocks, 0);
    GiveBuff(foe, foe, {.ID = 1, .Group = 305, .HpAttrType = 1, .HpAttrOddrs = 30});
    EXPECT_EQ(Loss(), 70);
    EXPECT_EQ(blocks, 1);
}

// A hurt-return group whose only such buff has gone keeps its list, and the hit is still counted there, which the
// next growing crit on that target reads.
TEST_F(Damage, AnEmptiedHurtReturnListStillCountsTheHit) {
    AddBuff({.ID = 1, .Group = 999});
    // This buff pays 30 power to the attacker of its owner, which later tells the full list from
    // the emptied one.
    AddBuff({.ID = 2, .Group = 170, .ChangeType = 1, .ChangeValue = 30});
    CfgSkillBuffGroup both = *DBConfigManager::Instance().cfgSkillBuffGroupMgr().GetConfig(1);
    both.ID = both.Type = 3;
    both.BuffGroup = "1|2";
    tables.Add(both);
    UserInfo& other = AddDefender(At(1, -5));
    for (UserInfo* target : {&foe, &other}) {
        ASSERT_TRUE(buffs.AddBuffGroup(&hero, target, both.ID, Fix64::Zero, {}, 0, 0));
    }
    BuffGroupInfo& group = *foe.BuffStateInfo().GetAllBuffs().GetTempList().back().front();
    // Buff 1 stays behind and keeps the group alive, and with it the emptied list.
    buffs.RemoveBuff(foe, group, *group.HurtReturnBuffs().front());
    ASSERT_TRUE(group.HurtReturnBuffs().empty());

    Learn(hero);
    const SkillStrike plain{.damageEnemyType = 1, .power = Fix(100), .mustBe = 1};
    SkillStrike growing = plain;
    growing.critType = CritType::Growing;
    growing.crit = Fix(1.5);
    // The second hit on each: 10 × 1.5⁴ where the first was counted, 10 × 1.5² where it was not.
    for (const auto& [target, first, second, power] : {std::tuple(&foe, 10, 50.625, 0), {&other, 10, 50.625, 30}}) {
        Fix64 damage;
        const int before = Power(hero);
        EXPECT_TRUE(GfxSkillSystem::CalSkillDamage(hero, hero, *target, plain, damage));
        EXPECT_THAT(damage, IsAbout(-first));
        // The removed buff pays the hero nothing, 0 against 30 for the other target, yet both
        // targets take the same second hit.
        EXPECT_EQ(Power(hero) - before, power);
        EXPECT_TRUE(GfxSkillSystem::CalSkillDamage(hero, hero, *target, growing, damage));
        EXPECT_THAT(damage, IsAbout(-second, 0.01));
    }
    // On a fighter without such a list the plain hit is not counted, so the growing one after it
    // starts at 10 × 1.5² = 22.5.
    UserInfo& bare = AddDefender(At(-1, -5));
    for (const double expected : {10.0, 22.5}) {
        Fix64 damage;
        EXPECT_TRUE(GfxSkillSystem::CalSkillDamage(hero, hero, bare, expected == 10 ? plain : growing, damage));
        EXPECT_THAT(damage, IsAbout(-expected, 0.01));
    }
}

TEST_F(Damage, FriendsAreTreated) {
    UserInfo& ally = AddAttacker(At(1, 5));
    const auto heal = [&](const char* base, const char* camp) {
        SetHp(ally, 100);
        Play("$damage;", {&ally},
             {{"DamageFriendType", base},
              {"DamagePower", "500"},
              {"TriggerArea", "1"},
              {"TriggerParam1", "20"},
              {"TriggerCamp", camp}});
        return Hp(ally) - 100;
    };
    // Base "1" heals 500 thousandths of 1000 HP, base "5" the same share of the attack of 100.
    EXPECT_EQ(heal("1", "1"), 500);
    EXPECT_EQ(heal("5", "1"), 50);
    EXPECT_EQ(Hp(foe), 1000);
    EXPECT_EQ(heal("1", "0"), 0);
    ally.SetStateFlag(OT_AddBit, CST_BanTreat);
    EXPECT_EQ(heal("1", "2"), 0);
    // At half power a hit takes 50, so the 100 lost are one hit with camp "0" and one with camp
    // "2". The ban on treatment stops the healing but not the hit.
    EXPECT_EQ(Hp(foe), 900);
}

TEST_F(Damage, LifestealHealsAtOnceOrLater) {
    SetHp(hero, 500);
    // Type 2 pays 250 thousandths of the 100 at once, which is 25. It stores 500 thousandths, 50,
    // until skillbloodsuck runs one frame later and empties the store.
    Play("$damage; delay(66) { skillbloodsuck(); };", {&foe},
         {{"BloodSuckType", "2"}, {"BloodSucking", "250"}, {"BloodSucking2", "500"}});
    EXPECT_EQ(Hp(hero), 525);
    Step();
    EXPECT_EQ(Hp(hero), 575);
    EXPECT_EQ(hero.BloodSuckNum(), Fix64::Zero);
}

TEST_F(Damage, BuffsAddDrinkAndReturnPower) {
    SetHp(hero, 500);
    GiveBuff(hero, hero, {.ID = 1, .Group = 123, .HpAttrOddrs = 500, .Param = -1});
    GiveBuff(hero, foe, {.ID = 2, .Group = 162, .HpAttrOddrs = 500, .Param = 1});
    GiveBuff(foe, foe, {.ID = 3, .Group = 162, .HpAttrOddrs = 500, .Param = -1});
    GiveBuff(hero, foe, {.ID = 4, .Group = 312, .HpAttrOddrs = 250});
    GiveBuff(hero, foe, {.ID = 5, .Group = 170, .ChangeType = 1, .ChangeValue = 30});
    // Two hits of 200 make 400. The hero drinks 250 thousandths of each, 50 + 50, but the buff
    // that returns power pays its 30 once for both.
    Play("$damage; $damage;", {&foe});
    EXPECT_EQ(Hp(foe), 600);
    EXPECT_EQ(Hp(hero), 600);
    EXPECT_EQ(Power(hero), 30);
}

TEST_F(Damage, ReflectionDrainsShieldsOnceMoreAndMayKillTheAttacker) {
    GiveBuff(foe, foe, {.ID = 1, .Group = 305, .HpAttrType = 1, .HpAttrOddrs = 125});
    GiveBuff(foe, foe, {.ID = 2, .Group = 304, .HpAttrType = 7, .HpAttrOddrs = 500, .DamageType = 1});
    SetHp(hero, 50);
    // The hit uses up 100 of the shield's 125. The reflection sets the same 100 against the
    // remaining 25, and the other 75 are lost. Half of the hit, 50, goes back to the hero and is
    // all the HP he has.
    EXPECT_EQ(Loss(), 75);
    EXPECT_TRUE(hero.IsDead());
    // Runs the battle on for two frames after its caster has died.
    Step(2);
}

TEST_F(Damage, AReflectionByFormulaIsLessenedByTheReflectingSide) {
    AddBuff({.ID = 1, .Group = 999});
    CfgSkillBuff thorns{.ID = 2, .Group = 304, .HpAttrOddrs = 2000, .DamageType = 2};
    // Names the group that the attacker receives along with the reflected damage.
    thorns.BuffID = 1;
    GiveBuff(foe, foe, thorns);
    foe.ActualProperty().SetMagicHurtLessenOdds(OT_Absolute, Fix64(250));
    hero.ActualProperty().SetMagicHurtLessenOdds(OT_Absolute, Fix64(500));

    // 2000 thousandths make a hit of 200, and the foe's own 250 takes a quarter off, leaving 150.
    // The hero's 500 would have left 100.
    EXPECT_THAT(Losses({}, {&foe}, {&foe, &hero}), ElementsAre(100, 150));
    EXPECT_TRUE(hero.BuffStateInfo().HaveBuff(1));
}

TEST_F(Damage, OnlyALandedHitAppliesActivatableBuffsAgain) {
    AddBuff({.ID = 1, .Group = 999});
    CfgSkillBuffGroup mark = *DBConfigManager::Instance().cfgSkillBuffGroupMgr().GetConfig(1);
    mark.ID = mark.Type = 2;
    mark.Active = 1;
    tables.Add(mark);
    UserInfo& shielded = AddDefender(At(1, -5));
    for (UserInfo* target : {&foe, &shielded}) {
        ASSERT_TRUE(buffs.AddBuffGroup(&hero, target, mark.ID, Fix64::Zero, {}, 0, 0));
    }
    shielded.SetStateFlag(OT_AddBit, CST_Invincible);

    Play("$damage;", {&foe, &shielded}, {{"ActiveBuff", "2"}});

    // Both targets started with a count of 1. The hit that does no damage adds nothing.
    EXPECT_EQ(foe.BuffStateInfo().GetBuffCount(mark.ID), 3);
    EXPECT_EQ(shielded.BuffStateInfo().GetBuffCount(mark.ID), 1);
}

TEST_F(Damage, BuffRowsReachTheirReceivers) {
    AddBuff({.ID = 1, .Group = 999}, 100);
    // He has the highest attack but stands outside the circle of 11 around the foe, so the kinds
    // that go by range leave him out.
    UserInfo& ally = AddFighter({.at = At(8, 8), .atk = 500});
    UserInfo& shielded = AddDefender(At(1, -5));
    UserInfo& far = AddDefender(At(-8, 11));
    shielded.SetStateFlag(OT_AddBit, CST_Invincible);
    using enum DamageBuffTriggerType;
    const std::pair<DamageBuffTriggerType, CharacterList> cases[] = {
        {Target, {&foe, &shielded}},
        {Self, {&hero}},
        {AllFriend, {&hero, &ally}},
        {FriendInRange, {&hero}},
        {EnemyInTarget, {&foe, &shielded}},
        {TargetOnDamage, {&foe}},
        {FriendInRangeNoSelf, {}},
        {AllEnemy, {&foe, &shielded, &far}},
        {LockTarget, {&foe}},
        {MaxAtkFriend, {&ally}},
    };
    for (const auto& [type, expected] : cases) {
        const auto id = static_cast<std::uint8_t>(type);
        tables.Add(CfgSkillBuffTrigger{.GroupID = id, .TriggerTartget = id, .BuffGroupId = 1});
        // Drops the draws made so far, so that the count below covers this cast alone.
        TakeDraws();
        Losses({{"TriggerArea", "1"}, {"TriggerParam1", "11"}, {"HitBuffTriggerGroup", std::to_string(id)}}, {&foe},
               {&foe});
        CharacterList receivers;
        Characters().UserMgr().ForEachUser([&](UserInfo& user) {
            if (user.BuffStateInfo().HaveBuff(1)) {
                receivers.push_back(&user);
            }
        });
        EXPECT_EQ(receivers, expected) << int{id};
        // Two for the hit, one for the row and one for each receiver.
        EXPECT_THAT(TakeDraws(), SizeIs(3 + expected.size()));
        // Four frames let the buff run out, or the next row would find receivers left over from
        // this one.
        Step(4);
    }
    Loss({{"HitBuffTriggerGroup", "77"}});
    EXPECT_THAT(log.TakeErrors(), ElementsAre("CfgSkillBuffTrigger 表找不到对应id77"));
}

// From the fourth roll of seed 1: ward 623, block 723, then 893 for the row (894 with the bound 1001) and 105 for
// the receiver.
TEST_F(Damage, ABuffRowRollsOnceUpToNineHundredNinetyNineAndTheReceiverOnceMore) {
    const struct {
        std::uint32_t id;
        std::uint32_t chance;
        std::vector<int> draws;
    } cases[] = {{1, 892, {623, 723, 893}}, {2, 893, {623, 723, 893, 105}}};
    for (const auto& c : cases) {
        AddBuff({.ID = c.id, .Group = 999});
        CfgSkillBuffGroup group = *DBConfigManager::Instance().cfgSkillBuffGroupMgr().GetConfig(c.id);
        group.ID = group.Type = c.id + 10;
        group.Per = c.chance;
        tables.Add(group, CfgSkillBuffTrigger{.GroupID = c.id, .TriggerTartget = 1, .BuffGroupId = group.ID});
        random.SetSeed(1, true);
        // Throws three rolls away, so that the cast begins with the fourth.
        for (int i = 0; i < 3; ++i) {
            random.Next(1000);
        }
        TakeDraws();
        EXPECT_EQ(Loss({{"HitBuffTriggerGroup", std::to_string(c.id)}}), 100);
        // A roll equal to the chance succeeds: 893 passes at 893 and fails at 892. The failed row
        // asks for no receiver roll.
        EXPECT_EQ(TakeDraws(), c.draws) << c.chance;
        EXPECT_EQ(foe.BuffStateInfo().HaveBuff(group.ID), c.chance == 893) << c.chance;
    }
}

TEST_F(Damage, AnAreaBuffLeavesWithItsReceiver) {
    AddBuff({.ID = 1, .Group = 999});
    tables.Add(CfgSkillBuffTrigger{.GroupID = 1, .TriggerTartget = 11, .BuffGroupId = 1});
    UserInfo& other = AddDefender(At(1, -5));
    Play("circle(9, 66) { $damage; };", {&foe},
         {{"TriggerArea", "1"}, {"TriggerParam1", "3"}, {"HitBuffTriggerGroup", "1"}});
    // The circle strikes once a frame with a radius of 3 around the foe. At x = 1 the other
    // defender is inside and holds the buff once, at x = 8 he loses it, and on his return he gets
    // it again.
    for (const auto& [x, count] : {std::pair(1, 1), {8, 0}, {1, 1}}) {
        other.MovementStateInfo().SetPosition(At(x, -5));
        Step();
        EXPECT_EQ(other.BuffStateInfo().GetBuffCount(1), count);
    }
}

TEST_F(Damage, AKillGivesBuffsAndNoReaction) {
    AddBuff({.ID = 1, .Group = 999});
    tables.Add(CfgSkillBuffTrigger{.GroupID = 1, .TriggerTartget = 3, .BuffGroupId = 1},
               CfgSkillHitStatus{.ID = 1, .HitParam1 = 2, .HitStatus = 2});
    UserInfo& ally = AddAttacker();
    // Exactly what one plain hit takes, so the hit kills. Its hit status would push a living
    // target back.
    SetHp(foe, 100);
    Play("$damage;", {&foe}, {{"KillBuffTriggerGroup", "1"}, {"HitStatusId", "1"}});
    EXPECT_TRUE(ally.BuffStateInfo().HaveBuff(1));
    EXPECT_FALSE(foe.MovementStateInfo().InImpact());
}

TEST_F(Damage, ReactionsMoveTheTargetForTheirTime) {
    // A push of kind 2 lasts 200 ms whatever its length: 2 in that time is 0.66 a frame, done in 4
    // frames. A push of 20 would end at -25 but stops at -12. Kind 6 holds the target in place for
    // HitParam1, and 1000 ms take 16 frames.
    const struct {
        std::uint32_t kind;
        int first, second;
        double zAfterOneFrame, zAtTheEnd;
        int frames;
    } cases[] = {
        {2, 2, 0, -5.66, -7, 4},      {2, 20, 100, -11.6, -12, 4}, {3, 4, 1000, -5.264, -9, 31}, {3, 4, 0, -5, -9, 31},
        {4, 4, 2000, -4.868, -1, 31}, {5, 0, 0, -4.34, 1.5, 10},   {6, 1000, 0, -5, -5, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.second);
        foe.MovementStateInfo().SetPosition(At(0, -5));
        Hit({.HitParam1 = c.first, .HitParam2 = c.second, .HitStatus = c.kind});
        Step();
        EXPECT_THAT(foe.Position().Z, IsAbout(c.zAfterOneFrame));
        // One frame is already done and one is kept for the end, so the target is checked just
        // before and just after his last frame.
        Step(c.frames - 2);
        EXPECT_TRUE(foe.MovementStateInfo().InImpact());
        Step();
        EXPECT_FALSE(foe.MovementStateInfo().InImpact());
        EXPECT_THAT(foe.Position(), IsAboutAt(At(0, c.zAtTheEnd)));
    }
}

TEST_F(Damage, EachMovingReactionShowsItsOwnAnimation) {
    const std::pair<std::uint32_t, EAnimName> cases[] = {{2, EAnimName::Wound},
                                                         {3, EAnimName::HitUp},
                                                         {4, EAnimName::HitUp},
                                                         {5, EAnimName::HitCatch},
                                                         {6, EAnimName::HitDown}};
    for (const auto& [kind, animation] : cases) {
        shown.TakeAnimations();
        Hit({.HitParam1 = 2, .HitParam2 = 100, .HitStatus = kind});
        // After the caster's stance and the target's.
        EXPECT_THAT(shown.TakeAnimations(), ElementsAre(EAnimName::Fight, EAnimName::Fight, animation)) << kind;
        // Lets the reaction end before the target is put back for the next kind.
        Step(40);
        foe.MovementStateInfo().SetPosition(At(0, -5));
    }
}

TEST_F(Damage, APreviewOfAReactionChangesNothing) {
    for (const std::uint32_t kind : {2, 5}) {
        Hit({.HitStatus = kind});
        const std::uint32_t controlled = foe.CombatStatisticInfo().BeControlTime;
        shown.actions.clear();
        Fix64Vector3 step;
        Fix64Vector3 rotate;
        // The last argument, false, asks for a preview. 5000 ms is longer than the reaction lasts,
        // so its end is covered too.
        EXPECT_TRUE(foe.MovementStateInfo().WalkFun(foe, Fix(5000), step, rotate, false));
        EXPECT_EQ(foe.CombatStatisticInfo().BeControlTime, controlled);
        EXPECT_TRUE(shown.actions.empty());
        Step(20);
    }
}

TEST_F(Damage, AKnockBackInterruptsACastUnlessItIgnoresControl) {
    AddBuff({.ID = 1, .Group = 999});
    tables.Add(CfgSkillHitStatus{.ID = 1, .HitParam1 = 2, .BuffID = 1, .HitStatus = 2, .Interrupt = 1});
    // Both skills run this script. The foe winds up for 500 ms, or 8 frames, while the shove hits
    // without that wait and finds him still preparing.
    Script("preparedelay(PrepareCD) { $damage; };");
    SkillInfo& shove = Learn(hero, {{"HitStatusId", "1"}});
    // The long CoolCD keeps the interrupted skill in Cool for the 12 frames that follow, so its
    // state can still be read.
    SkillInfo& slow = Learn(foe, {}, {.PrepareCD = 500, .CoolCD = 9000});
    Cast(foe, slow, {&hero});
    Cast(hero, shove, {&foe});
    Step(12);
    EXPECT_EQ(Hp(hero), 1000);
    EXPECT_EQ(slow.SkillState(), SkillState::Cool);
    EXPECT_THAT(foe.Position(), IsAboutAt(At(0, -7)));

    runner.Reset();
    Cast(foe, Learn(foe, {}, {.PrepareCD = 500, .IngoreControl = 2}), {&hero});
    Cast(hero, shove, {&foe});
    Step(12);
    // 12 frames are 792 ms, so this cast gets its hit in, and the foe stays at -7 instead of being
    // pushed on to -9.
    EXPECT_EQ(Hp(hero), 900);
    EXPECT_THAT(foe.Position(), IsAboutAt(At(0, -7)));
    // The buff of the status row goes to the hero who strikes, once for each shove, even when the
    // target ignores the push.
    EXPECT_EQ(hero.BuffStateInfo().GetBuffCount(1), 2);
}

} // namespace Vantor
