/*
 * Runs attribute buffs through the battle engine and reads back what they do to a fighter's
 * properties. BuffWorld supplies the hero, the foe, the engine and a log; a test gives a buff by
 * its logic number, lets time pass in milliseconds and compares the property during and after the
 * buff. Unless a test sets a longer time, its buffs are over after 1000 ms, which is why many
 * tests check twice. Amounts in shares are per mille, and configuration mistakes show up as logged
 * errors rather than exceptions.
 */
#include "tests/battle/buffs/BuffWorld.h"

namespace Vantor {
namespace {

using Kind = CharacterPropertyType;

class AttributeLogicTest : public testing::Test, public BuffWorld {
protected:
    Fix64 Actual(Kind kind) const { return hero.ActualProperty().Get(kind); }
};

TEST_F(AttributeLogicTest, EachChangesItsOwnAttributeAloneAndTakesItBack) {
    // Pairs the logic number of a buff with the one attribute it may change.
    const std::pair<std::uint32_t, Kind> cases[] = {{102, Kind::Atk},
                                                    {103, Kind::Def},
                                                    {104, Kind::CritOdds},
                                                    {105, Kind::CritDamageOdds},
                                                    {106, Kind::AccurateOdds},
                                                    {107, Kind::DodgeOdds},
                                                    {108, Kind::Speed},
                                                    {109, Kind::HpReplay},
                                                    {110, Kind::MagicHurtLessenOdds},
                                                    {111, Kind::PhysicalHurtLessenOdds},
                                                    {112, Kind::VampireLev},
                                                    {113, Kind::TreatmentEffect},
                                                    {115, Kind::DefCorrect},
                                                    {116, Kind::AtkSpeedPer},
                                                    {117, Kind::MoveSpeedPer},
                                                    {118, Kind::PowerReplay},
                                                    {119, Kind::HurtPower},
                                                    {122, Kind::BeTreatmentEffect},
                                                    {125, Kind::Ward},
                                                    {126, Kind::PassThrough},
                                                    {127, Kind::PhysicalPassThrough},
                                                    {128, Kind::MagicPassThrough},
                                                    {129, Kind::CritResist},
                                                    {130, Kind::CritDamage},
                                                    {131, Kind::Block},
                                                    {132, Kind::Precise},
                                                    {133, Kind::Avoid}};
    // Takes a snapshot of every kind from 1 up to the count, so a buff that also touches some
    // other attribute breaks the comparison.
    const auto attributes = [&] {
        std::map<Kind, Fix64> all;
        for (std::size_t kind = 1; kind < PropertyKindCount; ++kind) {
            all[Kind(kind)] = Actual(Kind(kind));
        }
        return all;
    };
    const auto before = attributes();
    for (const auto& [logic, kind] : cases) {
        SCOPED_TRACE(logic);
        auto raised = before;
        raised[kind] += Fix64(30);
        Give({.Group = logic, .ChangeType = ChangeType::Add, .ChangeValue = 30});
        // Halfway through its 1000 ms the buff is still in force; the second half ends it, and the
        // next case starts from the same values.
        Pass(500);
        EXPECT_EQ(attributes(), raised);
        Pass(500);
        EXPECT_EQ(attributes(), before);
    }
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

// The fighter's factors follow its speed buffs at their start and end: a speed of 37 adds 37/200 to both, a bonus of
// 37 per mille adds 0.037 to its own.
TEST_F(AttributeLogicTest, SpeedBuffsSetTheFightersFactorsAtStartAndEnd) {
    const Fix64 bySpeed = Fix64::One + Fix64(37) / Fix64(200);
    const Fix64 byBonus = Fix64::One + Fix64(37) / Fix64::Thousand;
    // Each row holds the logic number, then the expected attack and move factors. Speed itself
    // moves both to 1.185, while 116 and 117 each move just one to 1.037.
    const std::tuple<std::uint32_t, Fix64, Fix64> cases[] = {
        {108, bySpeed, bySpeed}, {116, byBonus, Fix64::One}, {117, Fix64::One, byBonus}};
    for (const auto& [logic, attack, move] : cases) {
        SCOPED_TRACE(logic);
        Give({.Group = logic, .ChangeType = ChangeType::Add, .ChangeValue = 37});
        // Read without letting any time pass, so the factor has to be set as the buff is given and
        // not on a later tick.
        EXPECT_EQ(std::pair(hero.AtkSpeed(), hero.MoveSpeed()), std::pair(attack, move));
        Pass(1000);
        EXPECT_EQ(std::pair(hero.AtkSpeed(), hero.MoveSpeed()), std::pair(Fix64::One, Fix64::One));
    }
}

TEST_F(AttributeLogicTest, AmountsFromOtherAttributesAndForElements) {
    // 500 per mille of the sender's attack of 100 gives the 50 expected below.
    Give({.Group = 114, .HpAttrType = HpAttrType::SenderAtk, .HpAttrOddrs = 500});
    // For logic 134 the SuperpositionType picks the element, here 4 for FrostResistance, and does
    // not ask for stacking.
    Give({.Group = 134, .ChangeType = ChangeType::Add, .ChangeValue = 7, .SuperpositionType = 4});
    Give({.Group = 125, .HpAttrType = HpAttrType::LostHp, .HpAttrOddrs = 250});
    // The HP drops only after the buff was given, so an amount fixed at the start would be 0.
    // Following the loss it is 250 per mille of the missing 400, which is 100.
    SetHp(hero, 600);
    Pass(500);
    EXPECT_EQ(Actual(Kind::AtkCorrect), Fix64(50));
    EXPECT_EQ(Actual(Kind::FrostResistance), Fix64(7));
    EXPECT_EQ(Actual(Kind::Ward), Fix64(100));
    Pass(500);
    for (const Kind kind : {Kind::AtkCorrect, Kind::FrostResistance, Kind::Ward}) {
        EXPECT_EQ(Actual(kind), Fix64::Zero);
    }
}

TEST_F(AttributeLogicTest, AStackedAmountFollowsTheLivingAllies) {
    UserInfo& ally = AddAttacker();
    // With SuperpositionType 1 the amount counts once for each living member of the side, the hero
    // included: 2 × 10 while the ally lives, 10 once it is dead.
    Give({.Group = 103, .ChangeType = ChangeType::Add, .ChangeValue = 10, .SuperpositionType = 1});
    EXPECT_EQ(Actual(Kind::Def), Fix64(20));
    Kill(ally);
    Pass(100);
    EXPECT_EQ(Actual(Kind::Def), Fix64(10));
}

// At 750 of 1000 HP with 125 per mille: a quarter lost makes 25 × 0.125 and three quarters left 75 × 0.125, each
// times the base defence of 412; the sender's attack of 100 makes 12.5, which is no share and is not multiplied.
TEST_F(AttributeLogicTest, OnlyAShareOfHpIsTakenTimesTheBaseDefence) {
    UserInfo& guard = AddFighter({.def = 412});
    SetHp(guard, 750);
    // Worked out, the shares give 3.125 × 412 = 1287.5 and 9.375 × 412 = 3862.5. They are written
    // as halves of whole numbers so that the fixed-point comparison is exact.
    const std::pair<std::uint8_t, Fix64> cases[] = {{HpAttrType::LostHpPercent, Fix64(2575) / Fix64::Two},
                                                    {HpAttrType::HpPercent, Fix64(7725) / Fix64::Two},
                                                    {HpAttrType::SenderAtk, Fix64(25) / Fix64::Two}};
    for (const auto& [source, added] : cases) {
        SCOPED_TRACE(int{source});
        // The buff goes to the guard and not to the hero, since only the guard has the base
        // defence and the lowered HP that the expected amounts need.
        Give(Define({{.Group = 103, .HpAttrType = source, .HpAttrOddrs = 125}}), &guard);
        EXPECT_EQ(guard.ActualProperty().Def(), Fix64(412) + added);
        Pass(1000);
        EXPECT_EQ(guard.ActualProperty().Def(), Fix64(412));
    }
}

TEST_F(AttributeLogicTest, AGradualAmountWaitsASecondAndThenMovesToItsBound) {
    // The amount starts at 10 and grows towards 50. Readings come every 500 ms: the first three
    // still show 110, the next two add 10 each, and the last finds the buff ended at 3000 ms and
    // the attack back at 100. The bound itself is not reached at any reading.
    Give({.Group = 102, .ChangeType = ChangeType::Add, .ChangeValue = 10, .ExpandType = 1, .ExpandParam = 50},
         {.Time = 3000});
    std::vector<int> attack;
    for (int frame = 0; frame < 6; ++frame) {
        Pass(500);
        attack.push_back(Actual(Kind::Atk).ToInt());
    }
    EXPECT_THAT(attack, testing::ElementsAre(110, 110, 110, 120, 130, 100));
}

TEST_F(AttributeLogicTest, ACappedAttackAddsItsFollowUpAndSurvivesABaseOfZero) {
    // The follow-up group only has to be countable; a capped buff names it through
    // MaxTimesBuffGroup and adds it when the cap takes effect.
    const std::uint32_t followUp = Define({{.Group = 999}});
    const std::uint32_t capped =
        Define({{.Group = 102, .HpAttrType = HpAttrType::SenderAtk, .HpAttrOddrs = 1000, .MaxParam = 250}},
               {.MaxTimesBuffGroup = std::to_string(followUp)});
    Give(capped);
    // Uncapped, the sender's whole attack would make 200. The cap of 250 per mille of the hero's
    // own base of 100 leaves 25.
    EXPECT_EQ(Actual(Kind::Atk), Fix64(125));
    EXPECT_EQ(Count(followUp), 1u);

    // A share of a base of 0 would cap the amount at nothing, yet the full 100 arrives: without a
    // base there is no cap to apply.
    UserInfo& unarmed = AddFighter({.atk = 0});
    Give(capped, &unarmed);
    EXPECT_EQ(unarmed.ActualProperty().Atk(), Fix64(100));

    // A cap of 0 is none: 80 and the sender's 100.
    const std::uint32_t uncapped = Define({{.Group = 102, .HpAttrType = HpAttrType::SenderAtk, .HpAttrOddrs = 1000}},
                                          {.MaxTimesBuffGroup = std::to_string(followUp)});
    UserInfo& weaker = AddFighter({.atk = 80});
    Give(uncapped, &weaker);
    EXPECT_EQ(weaker.ActualProperty().Atk(), Fix64(180));
    // No cap was hit, so the named follow-up must stay away.
    EXPECT_EQ(weaker.BuffStateInfo().GetBuffCount(followUp), 0u);
}

TEST_F(AttributeLogicTest, MaximumHpTakesTheCurrentHpAlong) {
    // 250 per mille of 1000 raises the maximum by 250, and the current HP rises with it. At the
    // end the HP loses a quarter of its 1250, which is 312.5, and lands on a whole 937 instead of
    // the 1000 it began with.
    Give({.Group = 101, .ChangeType = ChangeType::AddShare, .ChangeValue = 250});
    EXPECT_EQ(Actual(Kind::BloodMax), Fix64(1250));
    EXPECT_EQ(Hp(hero), Fix64(1250));
    Pass(1000);
    EXPECT_EQ(Actual(Kind::BloodMax), Fix64(1000));
    EXPECT_EQ(Hp(hero), Fix64(937)) << "a quarter of the present HP, not what was added";
}

TEST_F(AttributeLogicTest, WhatIsStolenComesBack) {
    for (const auto& [logic, kind] : {std::pair{157u, Kind::Def}, {158u, Kind::Atk}}) {
        for (UserInfo* fighter : {&hero, &foe}) {
            // Both fighters start at an even 100, so what one loses and the other gains can be
            // read directly.
            fighter->ActualProperty().Set(kind, OT_Absolute, Fix64(100));
        }
        Give({.Group = logic, .Times = 3, .ChangeType = ChangeType::Add, .ChangeValue = 10});
        // By now two portions of 10 have changed hands, hence 80 and 120. When the buff ends, both
        // return to 100, so the whole sum is given back and not just the last portion.
        Pass(500);
        EXPECT_EQ(Actual(kind), Fix64(80));
        EXPECT_EQ(foe.ActualProperty().Get(kind), Fix64(120));
        Pass(500);
        EXPECT_EQ(Actual(kind), Fix64(100));
        EXPECT_EQ(foe.ActualProperty().Get(kind), Fix64(100));
    }
}

TEST_F(AttributeLogicTest, ATransformedAmountIsBoundedAndOutlivesItsBuff) {
    // Param names the attribute read and Param2 the one written, while HpAttrOddrs serves here as
    // the upper bound of the result.
    CfgSkillBuff row{.Group = 167, .ChangeType = ChangeType::AddShare, .ChangeValue = 500, .HpAttrOddrs = 70};
    row.Param = static_cast<int>(Kind::Atk);
    row.Param2 = static_cast<int>(Kind::Power);
    Give(row);
    EXPECT_EQ(Power(hero), Fix64(50));
    // Half of the new attack would be 100, but the bound holds it at 70. The buff is over after
    // this second, and the power stays at 70 rather than falling back.
    hero.ActualProperty().SetAtk(OT_Absolute, Fix64(200));
    Pass(1000);
    EXPECT_EQ(Power(hero), Fix64(70));

    // -1 names no attribute, so the buff has to report the row instead of reading a property by
    // it.
    row.Param = -1;
    Give(Define({row}), &hero, &foe);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("needs a number")));
}

TEST_F(AttributeLogicTest, ABoundOnTheWrongSideIsNamedAndTheAmountStays) {
    const std::pair<std::uint32_t, std::string> cases[] = {{102, "攻击"}, {103, "防御"}, {104, "暴击"}, {107, "闪避"}};
    for (const auto& [logic, word] : cases) {
        for (const int direction : {-1, 1}) {
            // The start value and the bound are both 10, so the bound is wrong in either
            // direction: there is no way to move towards it. The amount stays as it was, and
            // ExpandValue remains zero.
            const GroupPtr group =
                Give({.Group = logic, .ChangeValue = 10, .ExpandType = direction, .ExpandParam = 10}, {.Time = 3000});
            const BuffInfo& buff = *group->BuffDatas()[0];
            const std::string text = direction < 0 ? "渐变值的上限高等于原值:" : "渐变值的上限低等于原值:";
            // Exactly one message is expected in each round, made of the attribute's word, the
            // text for the direction and the ID of the buff.
            EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(word + text + std::to_string(buff.Data().ID)));
            EXPECT_EQ(buff.ExpandValue(), Fix64::Zero);
        }
    }
}

TEST_F(AttributeLogicTest, AGradualGroupCutToOneSecondTakesNoStep) {
    const GroupPtr group = Give({.Group = 103, .ChangeValue = 10, .ExpandType = 1, .ExpandParam = 50}, {.Time = 3000});
    Pass(1500);
    // The gradual part begins after the first second, so a total of 1000 ms leaves no time to
    // spread steps over. The group is cut after 1500 ms have already passed, and the following
    // tick must keep the amount at 10.
    group->SetTotalTime(Fix64(1000));

    engine.Tick(hero, Fix64(66));

    EXPECT_EQ(Actual(Kind::Def), Fix64(10));
}

TEST_F(AttributeLogicTest, WinsMultiplyAnAmountUpToTheGroupsLimit) {
    const std::uint32_t group = Define({{.Group = 102, .ChangeValue = 50, .RiskType = 1}}, {.WinLimit = 4});
    // The amount of 50 is taken once for 0 wins, three times for 3 and, held by the limit of 4,
    // four times for 9. Added to the base attack of 100 that makes 150, 250 and 300.
    for (const auto& [wins, attack] : {std::pair{0u, 150}, {3u, 250}, {9u, 300}}) {
        engine.AddBuffDirect(&foe, &hero, group, Fix64::Zero, {}, 0, 0, wins);
        EXPECT_EQ(Actual(Kind::Atk), Fix64(attack)) << wins;
        // Lets the group run out, so that the next number of wins starts again from the base
        // attack.
        Pass(1000);
    }
}

TEST_F(AttributeLogicTest, MaximumHpThatLeavesTheHpAloneOnlyCutsItDown) {
    // With Param at 1 a higher maximum leaves the current HP at 1000, unlike the plain form of the
    // same buff.
    Give({.Group = 101, .ChangeType = ChangeType::AddShare, .ChangeValue = 250, .Param = 1});
    EXPECT_EQ(Hp(hero), Fix64(1000));
    // 1150 fits under the raised maximum of 1250. Once that falls back to 1000, the 150 above it
    // are removed and counted in the foe's statistics.
    SetHp(hero, 1150);
    Pass(1000);
    EXPECT_EQ(Hp(hero), Fix64(1000));
    EXPECT_EQ(foe.CombatStatisticInfo().DamageFix, Fix64(150)) << "what is above the maximum is taken off";

    // Logic 101 does not take this change type: the maximum stays as it is, and the mistake is
    // logged.
    Give({.Group = 101, .ChangeType = ChangeType::Subtract, .ChangeValue = 250});
    EXPECT_EQ(Actual(Kind::BloodMax), Fix64(1000));
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("血量上限buff类型配置错误2"));
}

TEST(AttributeLogicsTest, AnElementIsPickedByItsNumberAndCompoundsOnWhatIsThere) {
    using enum Kind;
    // 1 and 12 are the ends of the element range, and 0 and 13 lie just outside it. For those two
    // the expected kind is None, which the loop below never meets, so every element must stay at
    // zero.
    const std::pair<std::uint8_t, Kind> cases[] = {{1, FlameInjury}, {12, ShadowResistance}, {0, None}, {13, None}};
    for (const auto& [element, kind] : cases) {
        // A fresh world for each case, because no time passes here and the buffs of the case
        // before would still be in force.
        BuffWorld world;
        const auto actual = [&](Kind each) { return world.hero.ActualProperty().Get(each); };
        // The flat 40 has to come first: the share then adds 250 per mille of it, 10, for 50 in
        // all. The other way round the share would find 0 and add nothing.
        world.Give({.Group = 134, .ChangeType = ChangeType::Add, .ChangeValue = 40, .SuperpositionType = element});
        world.Give(
            {.Group = 134, .ChangeType = ChangeType::AddShare, .ChangeValue = 250, .SuperpositionType = element});
        // Stepping by number relies on the element kinds lying next to one another in the
        // enumeration, from FlameInjury to ShadowResistance.
        for (Kind each = FlameInjury; each <= ShadowResistance; each = Kind(static_cast<int>(each) + 1)) {
            EXPECT_EQ(actual(each), each == kind ? Fix64(50) : Fix64::Zero) << int{element};
        }
    }
}

TEST_F(AttributeLogicTest, AStackedLessenIsTimesTheLivingAllies) {
    UserInfo& ally = AddAttacker(At(1, 0));
    // Two living attackers make 2 × 17 = 34, and the death of one brings it to 17 by the next 100
    // ms. The remaining 900 ms complete the buff's second, after which nothing of either amount
    // may be left.
    Give({.Group = 110, .ChangeType = ChangeType::Add, .ChangeValue = 17, .SuperpositionType = 1});
    EXPECT_EQ(Actual(Kind::MagicHurtLessenOdds), Fix64(34));
    Kill(ally);
    Pass(100);
    EXPECT_EQ(Actual(Kind::MagicHurtLessenOdds), Fix64(17));
    Pass(900);
    EXPECT_EQ(Actual(Kind::MagicHurtLessenOdds), Fix64::Zero);
}

} // namespace
} // namespace Vantor
