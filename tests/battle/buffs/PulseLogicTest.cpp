/*
 * Checks buffs that act in pulses, and the shields and changers that affect them, by the HP,
 * power, intervals and random draws they leave behind. Typically a test gives a row to the hero
 * with the foe as sender, lets Pass run the battle for some milliseconds and compares exact Fix64
 * values. The first pulse falls inside Give itself, so a shield or standing buff has to be given
 * before the poison it is to affect. Fighters start with 1000 HP and an attack of 100, and odds
 * count per thousand.
 */
#include "tests/battle/buffs/BuffWorld.h"

namespace Vantor {
namespace {

/// Against no defence each pulse takes half the sender's attack: 50.
CfgSkillBuff Poison(std::uint32_t times = 1, std::uint32_t logic = 301) {
    return {.Group = logic, .Times = times, .HpAttrOddrs = 500, .DamageType = DamageKind::Physical};
}

class PulseLogicTest : public testing::Test, public BuffWorld {};

// GoogleTest refuses a suite that mixes TEST with TEST_F, hence a suite name apart from the
// fixture's. Without a fixture, the loop can build a new world per row.
TEST(PulseLogicsTest, OnePulseOfEach) {
    using namespace ChangeType;
    struct Case {
        CfgSkillBuff row;
        /// Both start with 800 HP and 400 power.
        int hp = 800, senderHp = 800, power = 400, senderPower = 400;
    };
    // Starting below the maximum of 1000 tells shares of current HP from shares of the maximum:
    // 250 per thousand takes 200 in group 159 (800 to 600) but 250 in group 161 (800 to 550).
    // Group 160 moves no more power than there is: 450 is asked, the hero's 400 go to the sender.
    const Case cases[] = {
        {.row = {.Group = 155, .ChangeType = Subtract, .ChangeValue = 30}, .power = 370},
        {.row = {.Group = 159, .ChangeType = SubtractShare, .ChangeValue = 250}, .hp = 600},
        {.row = {.Group = 159, .ChangeType = Add, .ChangeValue = 150, .Param2 = 500}, .hp = 850},
        {.row = {.Group = 160, .ChangeType = Add, .ChangeValue = 450}, .power = 0, .senderPower = 800},
        {.row = {.Group = 161, .ChangeType = SubtractShare, .ChangeValue = 250}, .hp = 550},
        {.row = Poison(1, 301), .hp = 750},
        {.row = Poison(1, 302), .hp = 750},
        {.row = Poison(1, 303), .hp = 750},
        {.row = {.Group = 308, .HpAttrType = HpAttrType::HpMax, .HpAttrOddrs = 125}, .hp = 675, .senderHp = 925},
        {.row = {.Group = 309, .HpAttrOddrs = 500, .DamageType = DamageKind::Magic, .Param = 3}, .hp = 750},
        {.row = {.Group = 310, .HpAttrType = HpAttrType::SenderAtk, .HpAttrOddrs = 500}, .hp = 850},
        {.row = {.Group = 313, .HpAttrType = HpAttrType::Hp, .HpAttrOddrs = 250, .Param = 3}, .hp = 600},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.row.Group);
        BuffWorld world;
        for (UserInfo* fighter : {&world.hero, &world.foe}) {
            world.SetHp(*fighter, 800);
            world.SetPower(*fighter, 400);
        }
        world.Give(test.row, {.Time = 1});
        world.Pass(66);
        EXPECT_EQ(world.Hp(world.hero), Fix64(test.hp));
        EXPECT_EQ(world.Hp(world.foe), Fix64(test.senderHp));
        EXPECT_EQ(world.Power(world.hero), Fix64(test.power));
        EXPECT_EQ(world.Power(world.foe), Fix64(test.senderPower));
    }
}

TEST_F(PulseLogicTest, PulsesAreSpreadOverTheTimeAndNoneMeansTwo) {
    // The rounds share one hero, so HP is reset each time. A row with 0 pulses expects 1000 - 2 *
    // 50 = 900.
    for (const auto& [times, pulses] : {std::pair{0u, 2}, {1u, 1}, {2u, 2}, {5u, 5}}) {
        SetHp(hero, 1000);
        Give(Poison(times));
        // Twelve frames make 1500 ms, past the end of the 1000 ms group. Five pulses lie 1000 / 4
        // = 250 ms apart, so no frame has to hold two.
        for (int frame = 0; frame < 12; ++frame) {
            Pass(125);
        }
        EXPECT_EQ(Hp(hero), Fix64(1000 - 50 * pulses)) << times;
    }
}

TEST_F(PulseLogicTest, AnAuraStrikesTheSendersEnemiesWithinItsReach) {
    UserInfo& near = AddAttacker(At(2, 0));
    UserInfo& far = AddAttacker(At(9, 0));
    CfgSkillBuff aura = Poison(1, 309);
    // Param is the reach: a distance of 2 lies within 3, 9 does not. The fighter struck also
    // receives the group named in BuffID.
    aura.Param = 3;
    aura.BuffID = Define({{.Group = 999}});
    Give(aura);
    EXPECT_EQ(Hp(near), Fix64(950));
    EXPECT_TRUE(near.BuffStateInfo().HaveBuff(aura.BuffID));
    EXPECT_EQ(Hp(far), Fix64(1000));
    EXPECT_EQ(Hp(foe), Fix64(1000));
}

TEST_F(PulseLogicTest, ABanOnHealingStopsAllButTheHealByMaximum) {
    SetHp(hero, 500);
    // Raises CST_BanTreat for 1000 ms. The heals below would add 1, 125 and 20, so the total shows
    // which got through: 520 leaves just group 161.
    Give({.Group = 999, .ControlParam1 = 2, .ControlParam3 = 7});
    Give({.Group = 159, .Times = 1, .ChangeType = ChangeType::Add, .ChangeValue = 1});
    Give({.Group = 310, .Times = 1, .HpAttrType = HpAttrType::HpMax, .HpAttrOddrs = 125});
    Give({.Group = 161, .Times = 1, .ChangeType = ChangeType::Add, .ChangeValue = 20});
    EXPECT_EQ(Hp(hero), Fix64(520));
    Pass(1000);
    EXPECT_FALSE(hero.IsHaveStateFlag(CST_BanTreat));
}

TEST_F(PulseLogicTest, ShieldsStopTheirOwnKindsOfDamage) {
    for (const auto& [logic, physicalLeft, magicLeft] : {std::tuple{305u, 0, 0}, {306u, 0, 30}, {307u, 30, 0}}) {
        Give({.Group = logic, .HpAttrType = HpAttrType::SenderAtk, .HpAttrOddrs = 1000});
        Fix64 absorbed;
        EXPECT_EQ(engine.CalAbsorbDamage(foe, hero, DamageKind::Physical, Fix64(30), absorbed), Fix64(physicalLeft));
        EXPECT_EQ(engine.CalAbsorbDamage(foe, hero, DamageKind::Magic, Fix64(30), absorbed), Fix64(magicLeft));
        const CharacterProperty& actual = hero.ActualProperty();
        // A lambda, because the sum is read again after the shield ends. The shield starts at 100
        // and loses 30 per kind absorbed: 40 remain for 305, which takes both kinds, and 70 for
        // 306 and 307.
        const auto shown = [&] { return actual.Shield() + actual.PShield() + actual.MShield(); };
        EXPECT_EQ(shown(), Fix64(40 + physicalLeft + magicLeft));
        Pass(1000);
        EXPECT_EQ(shown(), Fix64::Zero);
    }
}

TEST(PulseLogicsTest, StandingBuffsThatChangeAPoisonOrAShield) {
    constexpr int PoisonId = 7;
    struct Case {
        CfgSkillBuff row;
        bool onSender = false;
        int hp;
        int power = 0;
    };
    // Three pulses of 50 against a shield of 25.
    const Case cases[] = {
        {.row = {.Group = 999}, .hp = 875},
        {.row = {.Group = 163, .ChangeType = ChangeType::Add, .ChangeValue = 4, .Param = PoisonId},
         .hp = 875,
         .power = 12},
        {.row = {.Group = 165, .Param = PoisonId, .Param2 = 1000}, .hp = 1000 - (25 + 100 + 200)},
        {.row = {.Group = 166, .Param = 1000}, .hp = 900},
        {.row = {.Group = 171, .ChangeType = ChangeType::Subtract, .ChangeValue = 45}, .onSender = true, .hp = 865},
        {.row = {.Group = 265, .Param = PoisonId, .Param2 = 2}, .hp = 775},
        {.row = {.Group = 266, .Param = PoisonId, .Param2 = 500}, .hp = 825},
        {.row = {.Group = 270, .ChangeType = ChangeType::Add, .ChangeValue = 10, .Param = 301}, .hp = 845},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.row.Group);
        BuffWorld world;
        world.Give(world.Define({test.row}, {.Time = 9000}), test.onSender ? &world.foe : &world.hero);
        world.Give({.Group = 305, .HpAttrType = HpAttrType::SenderAtk, .HpAttrOddrs = 250}, {.Time = 9000});
        world.Give(Poison(3), {.ID = PoisonId});
        for (int frame = 0; frame < 8; ++frame) {
            world.Pass(250);
        }
        EXPECT_EQ(world.Hp(world.hero), Fix64(test.hp));
        EXPECT_EQ(world.Power(world.hero), Fix64(test.power));
    }
}

TEST_F(PulseLogicTest, BuffsThatChangeARunningGroup) {
    const GroupPtr poison = Give(Poison(3), {.ID = 7, .Time = 4000});
    const BuffInfo& pulses = *poison->BuffDatas()[0];
    // Pulses lie time / (pulses - 1) apart: 4000 / 4 = 1000 with the two extra, and 4000 / 2 =
    // 2000 again once this 100 ms changer ends. Group 261 then adds 300 to the time, and 264 sets
    // the interval itself.
    Give({.Group = 260, .Param = 7, .Param2 = 2}, {.Time = 100});
    EXPECT_EQ(pulses.Interval(), Fix64(1000));
    Pass(100);
    EXPECT_EQ(pulses.Interval(), Fix64(2000));
    Give({.Group = 261, .Param = 7, .Param2 = 300});
    EXPECT_EQ(poison->TotalTime(), Fix64(4300));
    Give({.Group = 264, .Param = 7, .Param2 = 50});
    EXPECT_EQ(pulses.Interval(), Fix64(50));
}

// Two senders' poisons of one id both take two more pulses; when one goes, the changer still takes its pulses back
// from the other at its end: 4 s over 3 pulses is one every 2 s, over 5 one every second.
TEST_F(PulseLogicTest, AChangerForgetsOnlyTheGroupThatHasGone) {
    UserInfo& otherFoe = AddFighter({.camp = FightCamp::Def, .at = At(1, 2)});
    const std::uint32_t poison = Define({Poison(3)}, {.ID = 7, .Time = 4000});
    const GroupPtr first = Give(poison);
    // The engine is called directly to name another sender. If the two poisons merged into one
    // group, removing the first would leave nothing to check.
    const GroupPtr second = engine.AddBuffGroup(&otherFoe, &hero, poison, Fix64::Zero, {}, 0, 0);
    ASSERT_NE(first, second);
    Give({.Group = 260, .Param = 7, .Param2 = 2}, {.Time = 100});
    ASSERT_EQ(second->BuffDatas()[0]->Interval(), Fix64(1000));
    engine.RemoveBuffGroup(hero, *first);
    engine.TickRemove();
    Pass(100);
    EXPECT_EQ(second->BuffDatas()[0]->TotalTimes(), Fix64(3));
    EXPECT_EQ(second->BuffDatas()[0]->Interval(), Fix64(2000));
}

TEST_F(PulseLogicTest, PoisonShieldStunAndCounterAttackTogether) {
    const std::uint32_t counter =
        Define({{.Group = 159, .Times = 1, .ChangeType = ChangeType::Subtract, .ChangeValue = 40}});
    const std::uint32_t stun = Define({{.Group = 203}}, {.Time = 750});
    const std::uint32_t shield =
        Define({{.Main = 1, .Group = 305, .HpAttrType = HpAttrType::SenderAtk, .HpAttrOddrs = 750, .BuffID = stun}},
               {.Time = 9000});
    Listen({.TriggerType = 35, .TriggerParam = -1},
           {.TargetType = 3, .ResultType = 3, .ResultData = static_cast<int>(counter)});

    // The shield of 75 takes the first pulse whole and keeps 25, so the second pulse costs 50 - 25
    // = 25 HP.
    Give(shield);
    Give(Poison(3));
    EXPECT_EQ(Hp(hero), Fix64(1000));
    EXPECT_EQ(TakeDraws().size(), 2u);

    // The second pulse breaks the shield: one draw each for the stun, the correction and the counter-attack.
    Pass(500);
    EXPECT_EQ(Hp(hero), Fix64(975));
    EXPECT_EQ(Hp(foe), Fix64(960));
    EXPECT_TRUE(hero.IsControlState());
    EXPECT_EQ(TakeDraws().size(), 3u);

    // These two steps lead to 1500 ms: the third pulse lands in full at 1000, and the stun, begun
    // at 500, ends at 1250. The foe stays at 960 because the shield breaks only once.
    Pass(500);
    Pass(500);
    EXPECT_EQ(Hp(hero), Fix64(925));
    EXPECT_EQ(Hp(foe), Fix64(960));
    EXPECT_FALSE(hero.IsControlState());
    EXPECT_THAT(TakeDraws(), testing::IsEmpty());
}

TEST_F(PulseLogicTest, ARectangularAuraIsCentredOnItsOwnerAndSparesIt) {
    UserInfo& ahead = AddAttacker(At(0, 2));
    UserInfo& behind = AddAttacker(At(0, -2));
    UserInfo& beyond = AddAttacker(At(0, 4));
    UserInfo& aside = AddAttacker(At(2, 0));
    CfgSkillBuff aura = Poison(1, 309);
    // With Param2 set the area is a rectangle, 6 long and centred on the owner, so it reaches 3
    // either way. One that began at the owner would miss the fighter at -2 and strike the one at
    // 4.
    aura.Param = 1;
    aura.Param2 = 6;

    Give(aura);

    for (const auto& [fighter, hp] :
         {std::pair{&ahead, 950}, {&behind, 950}, {&beyond, 1000}, {&aside, 1000}, {&hero, 1000}}) {
        EXPECT_EQ(Hp(*fighter), Fix64(hp)) << fighter->GetId();
    }
}

TEST_F(PulseLogicTest, AShortIntervalIsReportedAndDoesNotLimitThePulses) {
    // The interval is 40 / 4 = 10 ms. One pulse at the start and six at 10 to 60 ms fit into the
    // 66 ms, which makes seven, more than the row's five.
    const GroupPtr group = Give(Poison(5), {.Time = 40});
    Pass(66);

    EXPECT_EQ(Hp(hero), Fix64(1000 - 7 * 50));
    const std::string id = std::to_string(group->BuffDatas()[0]->Data().ID);
    EXPECT_THAT(log.TakeErrors(),
                testing::ElementsAre("需策划确认，buff间隔太短，一帧执行三次以上，buffID：" + id + "间隔：10"));
}

TEST_F(PulseLogicTest, PowerIsSharedAmongTheLivingAllies) {
    const std::uint32_t share = Define({{.Group = 155, .Times = 1, .HpAttrType = HpAttrType::SharedPower}});
    SetPower(hero, 900);
    // The dead take no share: the hero keeps 900 while it has no living ally, and later the power
    // splits into two parts of 450, not three of 300.
    Kill(AddAttacker());
    Give(share);
    EXPECT_EQ(Power(hero), Fix64(900));

    UserInfo& first = AddAttacker();
    UserInfo& second = AddAttacker();
    Give(share);
    EXPECT_EQ(std::tuple(Power(hero), Power(first), Power(second)), std::tuple(Fix64::Zero, Fix64(450), Fix64(450)));
}

} // namespace
} // namespace Vantor
