/*
 * Checks the state a fighter carries through a battle: counted flags and immunities, limited
 * attributes and the signals they raise, and the figures for damage, healing and kills. Fighter,
 * Attributes and Statistics are three names for the one ModelTest fixture, which group the tests
 * without sharing state between them; PowerKinds extends it to note how HP and power changes are
 * reported. The tests change a fighter through Hurt, Set or a setter and read the result back.
 * Time moves only when a test passes a delta, ticks the context or sets the clock, so the frame
 * counts below are exact.
 */
#include "battle/model/FightModes.h"
#include "battle/model/ValueChangeCalculator.h"
#include "battle/skills/SkillInfo.h"
#include "tables/records/CharacterTables.h"
#include "tables/records/ModelTables.h"
#include "tests/battle/model/ModelTest.h"

namespace Vantor {
namespace {

using Fighter = ModelTest;
using Attributes = ModelTest;
using Statistics = ModelTest;
using Kind = CharacterPropertyType;

TEST_F(Fighter, FlagsAndImmunitiesLastUntilEveryGiverHasGone) {
    UserInfo& hero = AddAttacker();
    // 259 has to match buff sort 3 below, so only its low eight bits count.
    const std::int32_t camps[] = {256 + 3};
    for (int i = 0; i < 2; ++i) {
        hero.SetStateFlag(OT_AddBit, CST_Forget);
        hero.AddImmuneBadBuff(camps);
        hero.AddImmuneBuffSort(8);
    }
    for (const bool left : {true, false}) {
        // Removing reports true only when the last of the two givers goes; until then the flag
        // stays up.
        EXPECT_EQ(hero.SetStateFlag(OT_RemoveBit, CST_Forget), !left);
        hero.RemoveImmuneBadBuff(camps);
        hero.RemoveImmuneBuffSort(8);
        EXPECT_EQ(hero.IsControlState(), left);
        EXPECT_EQ(hero.HaveImmuneBadBuff(3), left);
        EXPECT_EQ(hero.HaveImmuneBuffSort(8), left);
    }
}

TEST_F(Fighter, BansMatchWholeAlternativesAndDropUnreadableOnes) {
    UserInfo& hero = AddAttacker();
    const SkillInfo& both = AddSkill(hero, {.ID = 1, .Sign = "5|3"});
    const SkillInfo& half = AddSkill(hero, {.ID = 2, .Sign = "3"});
    // Bars part the alternatives and & joins the signs that one of them needs. The 300 and the
    // empty piece after the last bar are the two errors; 3&5 still works, and asks for both signs
    // in either order.
    hero.AddBanSkills("3&5|3&300|");
    EXPECT_EQ(log.TakeErrors().size(), 2U);
    EXPECT_TRUE(hero.IsBanSkill(both));
    EXPECT_FALSE(hero.IsBanSkill(half));
    hero.RemoveBanSkills("3&5|3&300|");
    // Taking the list away once too often must not leave a debt, or the single AddBanSkills below
    // would not be enough to ban again.
    hero.RemoveBanSkills("3&5|3&300|");
    EXPECT_FALSE(hero.IsBanSkill(both));
    hero.AddBanSkills("3&5|3&300|");
    EXPECT_TRUE(hero.IsBanSkill(both));
}

TEST_F(Fighter, ModelOffsetsAreCutToThousandthsInSinglePrecision) {
    // The type leads to the model in two steps: hero row 5 names lookface 9, which is the id of
    // the row with the offsets. The last offset, -1.9 thousandths, is cut toward zero and gives
    // -1, not -2.
    tables.Add(CfgHeroBase{.id = 5, .lookface = 9}, CfgModelFace{.id = 9, .chestOffset = {0.7f, 1.2349f, -0.0019f}});
    // In double precision the first would be 699.
    EXPECT_EQ(AddFighter({.typeId = 5}).ChestOffset(),
              Fix64Vector3(Fix64(700) / Fix64::Thousand, Fix64(1234) / Fix64::Thousand, Fix64(-1) / Fix64::Thousand));
}

TEST_F(Fighter, RegeneratesEverySixteenthFrameAndStandsStillWhileStopped) {
    UserInfo& hero = AddAttacker();
    Hurt(hero, 500);
    Set(hero, CharacterPropertyType::HpReplay, 10);
    Set(hero, CharacterPropertyType::Speed, 100);
    Set(hero, CharacterPropertyType::AtkSpeedPer, 250);
    hero.ReSetSpeed();
    for (int frame = 1; frame <= 32; ++frame) {
        hero.TickAttr(FrameTime);
        // The division is a whole one and comes first: 500 up to frame 15, 510 from frame 16 and
        // 520 at frame 32.
        ASSERT_EQ(hero.ActualProperty().Hp(), Fix64(500 + frame / 16 * 10));
    }
    EXPECT_EQ(hero.TickAtkSpeed(), Fix(1.75));
    EXPECT_EQ(hero.MoveSpeed(), Fix(1.5));
    hero.MovementStateInfo().SetInImpactShow(true);
    hero.SetStopState(true);
    // Lifting a pause must not undo the stop: the attack speed stays at zero, and a single Fight
    // animation has been shown.
    hero.SetPauseState(false);
    EXPECT_EQ(hero.AtkSpeed(), Fix64::Zero);
    EXPECT_THAT(shown.TakeAnimations(), ElementsAre(EAnimName::Fight));
}

TEST_F(Fighter, RegeneratesOnceTheCountReachesASecond) {
    UserInfo& hero = AddAttacker();
    Hurt(hero, 500);
    Set(hero, CharacterPropertyType::HpReplay, 7);
    // 400 + 599 = 999 is one short, and the next 1 brings the first gain. Then 999 falls short
    // again, and 1002 more make 2001, which still give one gain of 7 and not two.
    for (const auto& [delta, hp] : {std::pair(400U, 500), {599U, 500}, {1U, 507}, {999U, 507}, {1002U, 514}}) {
        hero.TickAttr(delta);
        EXPECT_EQ(hero.ActualProperty().Hp(), Fix64(hp)) << delta;
    }
}

TEST_F(Fighter, SummonsJoinInTheEighthFrameNewestFirstAndNeverCount) {
    AddFighter({.id = 1});
    AddFighter({.id = 2, .summonId = 9});
    AddFighter({.id = 3, .summonId = 9});
    // The check comes before the tick, so the summons may not show up until the eighth tick is
    // done. At 66 ms a frame, seven make 462 ms and eight make 528, past the wait of 500.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(Characters().UserMgr().GetUser(2), nullptr);
        context.Tick();
    }
    // The two summons stand newest first behind the ordinary fighter, and GetUserNum leaves them
    // out.
    EXPECT_THAT(Ids(Characters().UserMgr().CampUsers(1)), ElementsAre(1, 3, 2));
    EXPECT_EQ(Characters().UserMgr().GetUserNum(1), 1U);
    EXPECT_THROW(AddFighter({.id = 1}), std::invalid_argument);

    // At 50 ms a frame the tenth tick makes the wait exactly 500 ms, which is enough.
    clock.Init(25, 2);
    AddFighter({.id = 4, .summonId = 9});
    for (int i = 0; i < 9; ++i) {
        context.Tick();
    }
    EXPECT_EQ(Characters().UserMgr().GetUser(4), nullptr);
    context.Tick();
    EXPECT_NE(Characters().UserMgr().GetUser(4), nullptr);
}

TEST_F(Fighter, IsReusedWithinABattleButNeverByTheNext) {
    UserInfo& first = AddDefender();
    // A reused fighter keeps this position, as nothing clears it between uses. That makes it a
    // mark by which the test can tell an old object from a new one.
    first.AiStateInfo().SetFarPos(At(1, 1));
    first.SetStateFlag(OT_AddBit, CST_Hide);
    first.Summons().push_back(&AddDefender());
    first.SetSummonHurtAdd(Fix(1.5));
    first.SetHeroTags({4});
    first.AddImmuneBuffSort(6);
    first.AddImmuneBuffGroup(7);
    // Read before the removal, because the same object is about to serve as another fighter.
    const std::uint32_t firstId = first.GetId();
    Characters().UserMgr().RemoveUserByCamp(FightCamp::Def);
    EXPECT_EQ(Characters().UserMgr().GetUser(firstId), nullptr);
    // Both defenders were removed; the first of them is handed out first.
    ASSERT_EQ(&AddDefender(), &first);
    EXPECT_EQ(first.StateFlag(), 0);
    EXPECT_THAT(first.Summons(), IsEmpty());
    EXPECT_EQ(first.SummonHurtAdd(), Fix64::One);
    EXPECT_THAT(first.HeroTags(), IsEmpty());
    EXPECT_FALSE(first.HaveImmuneBuffSort(6));
    EXPECT_FALSE(first.HaveImmuneBuffGroup(7));
    EXPECT_EQ(first.AiStateInfo().FarPos(), At(1, 1));

    // The full 1000 HP, so the attacker becomes the murderer, a link the reset has to cut.
    Hurt(first, 1000, &AddAttacker());
    first.MovementStateInfo().SetSortLinkTarget(&AddDefender());
    const auto held = SharedFrom(&first);
    Characters().UserMgr().RemoveUserByCamp(FightCamp::Def);
    context.Reset(false);
    // Zero, where the reused fighter had (1, 1): after the reset this is a new object.
    EXPECT_EQ(AddDefender().AiStateInfo().FarPos(), Fix64Vector3::Zero);
    // The figures outlive the reset for whoever still holds the fighter; the pointers to other
    // fighters and the walk function do not.
    EXPECT_EQ(held->CombatStatisticInfo().Hurt, 1000U);
    EXPECT_EQ(held->CombatStatisticInfo().Murderer, nullptr);
    EXPECT_EQ(held->MovementStateInfo().SortLinkTarget(), nullptr);
    EXPECT_FALSE(held->MovementStateInfo().WalkFun);
}

TEST_F(Fighter, MarkPoints) {
    EXPECT_EQ(context.GetMarkPos(1, FightMarkType::EnemyAfterCenter), At(0, -8));
    EXPECT_EQ(context.GetMarkPos(2, FightMarkType::EnemyPreCenter), At(0, 4));
    // Nobody has joined, so there is no enemy to pick, and the answer is empty, not a position.
    EXPECT_EQ(context.GetMarkPos(1, FightMarkType::MaxEnemy), std::nullopt);
    context.SetMarkPos(true);
    // This is -0.72 in single precision, times 2³². In double precision it would be -3092376453.
    EXPECT_EQ(context.GetMarkPos(2, FightMarkType::FriendAfterCenter)->Z.RawValue(), -3092376576);
}

TEST_F(Attributes, TakingAClampedChangeBackRestoresTheValue) {
    CharacterProperty& actual = AddAttacker().ActualProperty();
    // The limit applies to what is read, not to the sum behind it: 100 - 150 reads as 0 but is
    // kept as -50, so adding 160 gives 110 and not 160.
    actual.SetAtk(OT_Relative, Fix64(-150));
    EXPECT_EQ(actual.Atk(), Fix64(0));
    actual.SetAtk(OT_Relative, Fix64(160));
    EXPECT_EQ(actual.Atk(), Fix64(110));
    actual.SetAtkCorrect(OT_Relative, Fix64(-900));
    actual.Reset();
    // Reset does not wipe out the earlier change: with a clean start this would read 100.
    actual.SetAtkCorrect(OT_Relative, Fix64(100));
    EXPECT_EQ(actual.AtkCorrect(), Fix64(-600));
}

TEST_F(Attributes, ReductionsAndHealingBonusesStopAtMinusAThousand) {
    CharacterProperty& actual = AddAttacker().ActualProperty();
    for (const Kind kind :
         {Kind::PhysicalHurtLessenOdds, Kind::MagicHurtLessenOdds, Kind::TreatmentEffect, Kind::BeTreatmentEffect}) {
        actual.Set(kind, OT_Absolute, Fix64(-1001));
        EXPECT_EQ(actual.Get(kind), Fix64(-1000)) << static_cast<int>(kind);
        // An absolute value replaces the sum as well, so the 1 beyond the limit from the line
        // before leaves no trace.
        actual.Set(kind, OT_Absolute, Fix64(-999));
        EXPECT_EQ(actual.Get(kind), Fix64(-999)) << static_cast<int>(kind);
    }
}

/// Notes the kind of every power change and the flags of every HP change.
struct PowerKinds : ModelTest {
    // Noted first and then passed on to ModelTest; without that call the fighter's power would not
    // change.
    void OnPowerChange(CharacterInfo& owner, Operate_Type opType, Fix64 tVal, std::uint8_t valType) override {
        kinds.push_back(valType);
        ModelTest::OnPowerChange(owner, opType, tVal, valType);
    }
    void OnHpChange(CharacterInfo& owner, CharacterInfo* sender, Operate_Type opType, Fix64 tVal, bool bCrit,
                    bool showFlowText, bool skillDamage, bool bearChangeDamageBuff) override {
        // The first entry tells whether the fighter is the sender of his own change; the others
        // follow the order of the parameters.
        hpChanges.push_back({sender == &owner, bCrit, showFlowText, skillDamage, bearChangeDamageBuff});
        ModelTest::OnHpChange(owner, sender, opType, tVal, bCrit, showFlowText, skillDamage, bearChangeDamageBuff);
    }

    std::vector<std::uint8_t> kinds;
    std::vector<std::array<bool, 5>> hpChanges;
};

TEST_F(PowerKinds, RegenerationIsTheFightersOwnShownUnskilledChange) {
    UserInfo& hero = AddAttacker();
    Hurt(hero, 500);
    // Power starts from zero, so that the gain of 11 can be read directly. Hurt and this call are
    // reported too, hence the two clears that follow.
    hero.SetPower(OT_Absolute, Fix64::Zero, 0);
    kinds.clear();
    hpChanges.clear();
    Set(hero, CharacterPropertyType::HpReplay, 7);
    Set(hero, CharacterPropertyType::PowerReplay, 11);
    hero.TickAttr(1000);
    EXPECT_THAT(hpChanges, ElementsAre(std::array{true, false, true, false, true}));
    EXPECT_THAT(kinds, ElementsAre(0));
    EXPECT_EQ(hero.ActualProperty().Power(), Fix64(11));
}

// Regeneration of nothing, or less than nothing, hands the battle no change to show or count.
TEST_F(PowerKinds, NoRegenerationAsksForNoChange) {
    UserInfo& hero = AddAttacker();
    Hurt(hero, 500);
    // At -3 the fighter would lose HP if the amount were not checked for its sign; both rounds
    // have to leave him at 500.
    for (const int replay : {0, -3}) {
        hpChanges.clear();
        kinds.clear();
        Set(hero, CharacterPropertyType::HpReplay, replay);
        Set(hero, CharacterPropertyType::PowerReplay, replay);
        hero.TickAttr(1000);
        EXPECT_THAT(hpChanges, IsEmpty()) << replay;
        EXPECT_THAT(kinds, IsEmpty()) << replay;
        EXPECT_EQ(hero.ActualProperty().Hp(), Fix64(500));
    }
}

TEST_F(PowerKinds, OnlyPowerAndMagicDodgeTakeAnActualValue) {
    UserInfo& hero = AddAttacker();
    CharacterProperty& actual = hero.ActualProperty();
    // Three different numbers, so that a value stored under the wrong kind would show. Power goes
    // through the battle's report as kind 1, the magic dodge is stored without one, and the plain
    // dodge is ignored.
    actual.SetActualValue(hero, Kind::Power, Fix64(37));
    actual.SetActualValue(hero, Kind::MagicDodgeOdds, Fix64(41));
    actual.SetActualValue(hero, Kind::DodgeOdds, Fix64(43));
    EXPECT_THAT(kinds, ElementsAre(1));
    EXPECT_EQ(actual.Power(), Fix64(37));
    EXPECT_EQ(actual.MagicDodgeOdds(), Fix64(41));
    EXPECT_EQ(actual.DodgeOdds(), Fix64::Zero);
}

TEST_F(Attributes, SignalsComeBeforeTheValueIsStoredOrHeldUp) {
    CharacterProperty& actual = AddAttacker().ActualProperty();
    std::vector<std::string> heard;
    // The listener reads Power while it is being called, which is how the test sees that the old
    // 950 is still in place.
    actual.GetAttOutPropertySignal().AddListener([&](Fix64 excess, std::uint8_t kind, CharacterInfo*, CharacterInfo*) {
        heard.push_back(Format("kind {0} over by {1} at {2}", kind, excess, actual.Power()));
    });
    for (const char* name : {"Blood", "Power", "Shield"}) {
        // name is captured by value, as the loop variable is gone by the time the signal is
        // raised.
        actual.GetPropertySignal(name).AddListener([&, name](Fix64 old, Fix64 now, std::uint8_t type, CharacterInfo*) {
            heard.push_back(Format("{0} {1} to {2}, {3}", name, old, now, type));
        });
    }
    // Stored as 950, rounded up, and without a signal. The next 100 would make 1050, which is 50
    // over the limit of 1000.
    actual.SetPower(OT_Absolute, Fix(949.2), 0);
    actual.SetPower(OT_Relative, Fix64(100), 2);
    actual.SetShield(OT_Absolute, ShieldKind::Physical, Fix64(500));
    actual.SetShield(OT_Absolute, 304, Fix64(500));
    actual.SetInvincible(true);
    actual.SetHp(OT_Relative, Fix(-899.5), 10, nullptr);
    actual.SetSpeed(OT_Absolute, Fix64(50));
    for (const auto type : {CharacterPropertySignalType::AttrOut, CharacterPropertySignalType::Over}) {
        // These two kinds are not to be had by type; the excess signal has a getter of its own,
        // used above.
        EXPECT_THROW(actual.GetPropertySignal(type), std::invalid_argument);
    }
    EXPECT_THAT(heard, ElementsAre("kind 2 over by 50 at 950", "Power 950 to 1000, 2", "Shield 0 to 500, 1",
                                   "Blood 1000 to 100, 10"));
    // The signal spoke of 1000 to 100, the value asked for. What is stored afterwards is 400, so a
    // listener cannot take the new value it hears for the final one.
    EXPECT_EQ(actual.Hp(), Fix64(400));
    EXPECT_EQ(actual.Speed(), Fix64(0));
}

TEST_F(Attributes, AnEndlessBossLosesBarsWhetherOrNotACorrectionListens) {
    std::vector<int> valueTypes;
    for (const bool listening : {true, false}) {
        events.listening = listening;
        UserInfo& boss = AddFighter({.kind = EudType::InviBoss});
        boss.ActualProperty().GetPropertySignal("Blood").AddListener(
            [&](Fix64, Fix64, std::uint8_t type, CharacterInfo*) { valueTypes.push_back(type); });
        // The boss has five bars of 1000. This hit uses up three and takes 50 from the fourth; the
        // 1950 below are the 950 left in it and the whole fifth.
        Hurt(boss, 3050);
        EXPECT_EQ(boss.ActualProperty().Hp(), Fix64(950));
        EXPECT_EQ(boss.InviBloodNum(), 4U);
        Hurt(boss, 1950);
        EXPECT_TRUE(boss.IsDead());
    }
    EXPECT_EQ(std::ranges::count(events.raised, CorrectEvent::BloodBarLost), 4);
    // Each hit took at least one bar, the last one too.
    EXPECT_THAT(valueTypes, ElementsAre(100, 100, 100, 100));

    UserInfo& blank = context.CreateUser(1, EudType::InviBoss, 1, 0, 1, 0);
    // A value below zero has to end at zero for an endless boss as well.
    blank.ActualProperty().SetHp(OT_Absolute, Fix64(-5), 0, nullptr);
    EXPECT_EQ(blank.ActualProperty().Hp(), Fix64::Zero);
}

TEST_F(Attributes, AChangeTypeGivesTheValueItsNegativeOrAShareOfTheBase) {
    // 1370 × (113 / 1000): the quotient first.
    const std::pair<std::uint8_t, std::int64_t> cases[] = {{0, 113LL << 32},  {1, 113LL << 32},   {2, -(113LL << 32)},
                                                           {3, 664903886480}, {4, -664903886480}, {5, 0}};
    // 113 / 1000 comes to the raw value 485331304, and 1370 times that is 664903886480.
    // Multiplying first would give 664903887093. Unknown types, such as 5, give zero.
    for (const auto& [type, raw] : cases) {
        EXPECT_EQ(ValueChangeCalculator::GetFixChangeValue(type, Fix64(1370), Fix64(113)).RawValue(), raw) << int{type};
    }
}

TEST_F(Attributes, BuffAmounts) {
    using namespace ValueChangeCalculator;
    UserInfo& hero = AddFighter({.hp = 10'000});
    // 300 / 1000 rounds to a hair above 0.3, so slightly more than 300 is lost, and the HP left,
    // 9699.99…, are cut to 9699.
    hero.SetHp(nullptr, OT_Relative, GetFixChangeValue(4, Fix64(1000), Fix64(300)), false, false, false, false);
    EXPECT_EQ(hero.ActualProperty().Hp(), Fix64(10'000 - 301));

    hero.SetTribeId(3);
    AddAttacker().SetHeroTags({4, 6});
    Kill(AddAttacker());
    UserInfo& boss = AddFighter({.camp = 2, .hp = 1'000'000, .kind = EudType::BigBoss});
    // Only the living count: the hero and the tagged attacker make 2, both for kind 1 seen from
    // the hero and for kind 4 seen from the boss. The x in the list below is passed over, and the
    // attacker with both tags 4 and 6 counts once.
    EXPECT_EQ(GetSuperpositionValue(hero, 1, ""), Fix64(2));
    EXPECT_EQ(GetSuperpositionValue(hero, 2, "1|x|3"), Fix64(1));
    EXPECT_EQ(GetSuperpositionValue(hero, 3, ""), Fix64(0));
    EXPECT_EQ(GetSuperpositionValue(boss, 4, ""), Fix64(2));
    EXPECT_EQ(GetSuperpositionValue(hero, 5, "6|4"), Fix64(1));

    Hurt(boss, 500'000);
    EXPECT_THAT(LimitBossPercentDamage(hero, boss, Fix64(50), Fix64(-25'000)), IsAbout(-750));
    // The limit works one way: a blow from the boss to the hero keeps its full amount.
    EXPECT_EQ(LimitBossPercentDamage(boss, hero, Fix64(50), Fix64(-25'000)), Fix64(-25'000));
}

TEST_F(Statistics, DamageGoesToItsCastAndHealingToTheOldest) {
    context.SetBattleMode(FightModes::AutoPlay);
    tables.AddDisplay(1, {{"DamageEnemyType", "2"}});
    UserInfo& hero = AddAttacker();
    UserInfo& foe = AddDefender();
    SkillInfo& skill = AddSkill(hero, {.ID = 7, .DisplayID = 1});
    CombatStatisticInfo& figures = hero.CombatStatisticInfo();
    figures.StartSkill(&skill);
    // The same skill is started twice, so a changed count is what tells the second cast from the
    // first.
    skill.SetTimes(1);
    figures.StartSkill(&skill);
    figures.AddSkillDamage(foe, 1, 2, Fix(30.9), false);
    // These 99, on the hero himself, must turn up in none of the figures.
    figures.AddSkillDamage(hero, 1, 2, Fix64(99), true);
    figures.AddSkillCure(hero, 500, 200, 1);
    figures.AddSkillBlood(1, 2, Fix64(7));
    figures.AddShield(foe, 300);
    figures.AddDamage(foe, Fix(10.7));
    figures.AddDamage(foe, Fix(0.6));

    const auto& casts = figures.SkillStatisticDatas;
    ASSERT_EQ(casts.size(), 2U);
    // Damage and blood go to the second cast, and the damage of 30.9 is cut to 30. The healing
    // goes to the first, the oldest.
    EXPECT_THAT((std::array{casts[0].Cure, casts[0].Damage, casts[1].Damage, casts[1].Blood}),
                ElementsAre(500, 0, 30, 7));
    // 10.7 + 0.6 = 11.3 reads as 11, and the healing adds up to 500 + 7. On the foe's side each
    // hit is cut by itself: 300 + 10 + 0 = 310.
    EXPECT_THAT((std::array{figures.Damage, figures.DotDamage, figures.CompositeCure}), ElementsAre(11, 0, 507));
    EXPECT_EQ(foe.CombatStatisticInfo().CompositeHurt, 310U);
    EXPECT_THAT(events.raised, ElementsAre(CorrectEvent::TotalHurt, CorrectEvent::TotalHurt));
}

TEST_F(Statistics, AResetZeroesTheCountsAndDropsTheListeners) {
    UserInfo& hero = AddFighter({.id = 3});
    UserInfo& foe = AddFighter({.id = 17, .camp = 2});
    CombatStatisticInfo& figures = hero.CombatStatisticInfo();
    std::vector<std::pair<std::uint32_t, std::uint32_t>> kills;
    figures.GetPropertySignal("Kill").AddListener(
        [&](std::uint32_t victim, std::uint32_t count) { kills.emplace_back(victim, count); });
    figures.AddKill(foe);
    figures.AddKill(foe);
    EXPECT_THAT(kills, ElementsAre(testing::Pair(17, 1), testing::Pair(17, 2)));
    EXPECT_EQ(foe.CombatStatisticInfo().Murderer, &hero);

    figures.Reset();
    // The count starts again at 1, and the listener, dropped by the reset, hears nothing of this
    // kill.
    figures.AddKill(foe);
    EXPECT_EQ(figures.KillCount, 1);
    EXPECT_THAT(kills, testing::SizeIs(2));
}

TEST_F(Statistics, KillsCountByTimeAndForTheBattlesOwnTowerRecord) {
    context.SetBattleMode(FightModes::AutoPlay);
    UserInfo& hero = AddFighter({.id = 1});
    // A frame now lasts 500 × 2 ms, one second, so SetFrame can be given seconds.
    clock.Init(500, 2);
    std::uint32_t order = 0;
    for (const std::uint32_t second : {15, 16, 30}) {
        clock.SetFrame(second);
        UserInfo& foe = AddDefender();
        Hurt(foe, 1000, &hero);
        EXPECT_EQ(foe.CombatStatisticInfo().DeadIndex, ++order);
        EXPECT_EQ(foe.CombatStatisticInfo().HpBelow25, second * 1000);
    }
    // Both limits are inclusive: the kill at 15 falls into the first span, those at 16 and 30 into
    // the second.
    EXPECT_EQ(hero.CombatStatisticInfo().KillCount15, 1U);
    EXPECT_EQ(hero.CombatStatisticInfo().KillCount30, 2U);

    context.SetBattleMode(FightModes::Tower);
    MysticStaticData& tower = context.GetMysticStaticData();
    tower.SetCurTimes(42);
    Hurt(AddFighter({.id = 9, .camp = 2}), 1000, &hero);
    // Kept under the killer's id, this is his total, with the three kills from before the change
    // of mode. The times below are kept under the id of the killed.
    EXPECT_EQ(tower.GetAtkKilledTotalDect()[1U], 4U);
    EXPECT_EQ(tower.GetKilledDefUsedTimes()[9U], 42U);
    context.Reset(false);
    EXPECT_EQ(tower.GetKilledDefUsedTimes().Count(), 0U);
}

} // namespace

} // namespace Vantor
