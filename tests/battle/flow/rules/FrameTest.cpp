/*
 * Checks what a battle does from frame to frame: how it ends, where fighters stand, how long
 * summons live, when ultimates and passive skills run, and what the HUD and the show queue
 * receive. A test edits the setup and the tables, starts the battle, acts between frames and reads
 * the state back. One logic frame is 66 ms, and most expected times are counted in such frames.
 * Where a test starts several battles, edits to the setup carry over from one to the next. Errors
 * a test provokes must be taken from the log, or the fixture fails it.
 */
#include "base/Files.h"
#include "base/Text.h"
#include "battle/buffs/CorrectStateInfo.h"
#include "battle/flow/FightCharacterPropertyManage.h"
#include "battle/skills/SkillInfo.h"
#include "tables/records/CorrectionTables.h"
#include "tables/records/FormationTables.h"
#include "tables/records/SkillTables.h"
#include "tests/battle/flow/rules/FlowFixture.h"

#include <sstream>

namespace Vantor {
namespace {

using namespace testing;

// The limit of one second is 1000 ms: 15 frames make 990 ms, and the sixteenth passes it. When the
// time runs out, the camp opposed to the player's wins.
TEST_F(Flow, TimeGoesToTheEnemyButAWinInTheLastFrameStands) {
    setup.parameters.set_dwsecondlimit(1);
    Start();
    Tick(15);
    EXPECT_THAT(winners, IsEmpty());
    Tick(2);
    EXPECT_THAT(winners, ElementsAre(2));

    Start();
    Tick(15);
    // Both camps fall before the frame that uses up the time. Time alone would give the win to
    // camp 2, so a winner of 1 shows that the kills decided the battle.
    KillCamp(1);
    KillCamp(2);
    Tick();
    EXPECT_THAT(winners, ElementsAre(1));
    EXPECT_EQ(fight.FightModel().RemainTime, 0u);

    // The player now belongs to side 1, so running out of time favours camp 1. At speed 2, eight
    // ticks cover the sixteen frames needed.
    setup.sides[0].set_idfightgroup(5);
    setup.sides[1].set_idfightgroup(Sandbox::PlayerId);
    Start();
    fight.SetSpeed(2);
    Tick(8);
    EXPECT_THAT(winners, ElementsAre(1));
}

TEST_F(Flow, AnImitateBattleDrawsItsDefendersAndWaitsInsteadOfEnding) {
    *setup.sides[0].add_vecbatfighter() = Record(1101);
    // The fourth fighter is a copy of 1101 and needs a role id of its own. Three of the four come
    // into camp 1.
    Record(1104).set_idrole(1104);
    setup.parameters.set_dwsecondlimit(0);
    int rounds = 0;
    fight.FightSignal().onImitateEnd().AddListener([&] { ++rounds; });
    Start(8192);
    EXPECT_THAT(fight.Users().CampUsers(1), SizeIs(3));

    FightLogCache unused;
    BattleRandomHelper dice(unused);
    // A second generator with the same seed repeats the battle's draws. The order matters: for
    // each defender first the id, then the slot, both taken out of their lists, so the ranges run
    // 3, 3, 2, 2, 1, 1. One draw more or less would shift all that follow.
    dice.SetSeed(41, false);
    std::vector<std::uint32_t> ids{1201, 1202, 1203};
    std::vector<std::uint32_t> slots{1, 2, 4};
    for (const UserInfo* defender : fight.Users().CampUsers(2)) {
        const auto id = ids.begin() + dice.Next(ids.size());
        const auto slot = slots.begin() + dice.Next(slots.size());
        EXPECT_EQ(defender->GetId(), *id);
        EXPECT_EQ(defender->ActualProperty().Pos(), *slot);
        ids.erase(id);
        slots.erase(slot);
    }

    // In this mode 1000 damage leaves 1101 with about 400 HP, so it is the fall of camp 2 that
    // completes the round.
    KillCamp(1);
    EXPECT_NEAR(Hp(1101), 400, 1);
    KillCamp(2);
    // The signal comes once in these five frames, not once per frame. After ImitateReset the next
    // frame raises it again, and the battle itself still has not ended.
    Tick(5);
    EXPECT_EQ(rounds, 1);
    fight.ImitateReset();
    Tick();
    EXPECT_EQ(rounds, 2);
    EXPECT_FALSE(fight.IsEnd());
}

// Mode 512 lays out by group 2, here with the hero camp on row 2 and the enemy on row 1: the defenders of the first
// draw stand on row 2's slots as they are, and those of a later draw on row 1's.
TEST_F(Flow, TheFirstDrawOfTheNarrowImitateBattleStandsOnTheAttackersPlaces) {
    tables.Add(CfgBattleFormationGroup{.id = 2, .heroGroupFormationId = 2, .enemyGroupFormationId = 1});
    using Places = std::map<std::uint32_t, std::pair<float, float>>;
    // Enemy row 1 has the places of row 2 enlarged by 4/3: -1.875 becomes -2.5 and -3 becomes -4.
    // The two draws can therefore be told apart in any slot.
    const Places heroRow = {{1, {-1.875f, -3}}, {2, {1.875f, -3}}, {3, {-4.5f, -6}}, {4, {-1.5f, -6}}};
    const Places enemyRow = {{1, {-2.5f, -4}}, {2, {2.5f, -4}}, {3, {-6, -8}}, {4, {-2, -8}}};
    const auto expectOn = [&](const Places& row) {
        ASSERT_THAT(fight.Users().CampUsers(2), SizeIs(3));
        for (const UserInfo* defender : fight.Users().CampUsers(2)) {
            const auto [x, z] = row.at(defender->BaseProperty().Pos());
            EXPECT_FLOAT_EQ(defender->Position().X.ToFloat(), x) << defender->GetId();
            EXPECT_FLOAT_EQ(defender->Position().Z.ToFloat(), z) << defender->GetId();
        }
    };
    ASSERT_TRUE(Start(512));
    expectOn(heroRow);
    Tick();
    // The first defenders have to go before the second draw, because expectOn wants exactly three
    // in the camp.
    fight.Users().RemoveUserByCamp(2);
    bool haveBoss = false;
    fight.CharacterManage().CreateFightObject(fight.FightModel().CurBattleTimes, 0, false, haveBoss);
    expectOn(enemyRow);
}

// The wave of side 1 selects the formation group for both camps, and the wave of side 0 has no
// say. Side 0 asks for group 3, which would put the hero at a depth of 4 on row 1, yet group 1
// applies: the hero stands at 3 on row 2 and the enemy at -4 on row 1.
TEST_F(Flow, TheEnemysWavePicksBothFormations) {
    tables.Add(CfgBattleFormationGroup{.id = 1, .heroGroupFormationId = 2, .enemyGroupFormationId = 1},
               CfgBattleFormationGroup{.id = 3, .heroGroupFormationId = 1, .enemyGroupFormationId = 9});
    setup.sides[0].mutable_stuwaveorderlist(0)->set_idorder(3);
    ASSERT_TRUE(Start());
    EXPECT_EQ(User(1101).Position().Z, Fix64(3));
    EXPECT_EQ(User(1201).Position().Z, Fix64(-4));

    // Group 3 puts the enemy on row 9, which does not exist. The start fails, and the battle
    // counts as ended.
    setup.sides[1].mutable_stuwaveorderlist(0)->set_idorder(3);
    EXPECT_FALSE(Start());
    EXPECT_TRUE(fight.IsEnd());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("id:9"), "battle 40 does not start"));

    // Without a wave for the enemy the lookup is for wave 0 and finds no group. That is logged as
    // an error, but the battle starts, with the hero at the depth of row 1.
    setup.sides[1].clear_stuwaveorderlist();
    ASSERT_TRUE(Start());
    EXPECT_EQ(User(1101).Position().Z, Fix64(4));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("no formation for wave 0")));
}

// The limit of 2 holds for each summoner by itself: 1101 summons three times and loses its oldest,
// while the one summon of 1102 does not count against it.
TEST_F(Flow, ASummonAtTheLimitReplacesTheOldestAndAllDieWithTheirSummoner) {
    auto& group = *setup.summons.add_stufightlist();
    group.set_idsummongroup(7);
    group.set_dwlimitnum(2);
    group.set_dwhurtadd(250);
    group.set_nsurvivetype(1);
    group.set_dwsurvivetime(5000);
    *group.mutable_stufighterlist() = Record(1101);
    group.mutable_stufighterlist()->set_ucposition(0);
    Start();
    // Ten frames pass after each summon, which gives the summons different ages for the check on
    // their survive time.
    const auto summon = [&](std::uint32_t id) {
        fight.ContextInfo().Summons().push_back({&User(id), &User(id), 7});
        Tick(10);
    };
    for (const std::uint32_t id : {1101, 1102, 1101, 1101}) {
        summon(id);
    }
    const UserList& summons = User(1101).Summons();
    const auto living = [&] { return std::ranges::count(summons, false, &UserInfo::IsDead); };
    // Three fighters and three living summons, two of 1101 and one of 1102. The replaced one has
    // left the camp but stays in its summoner's list, so index 0 still finds it.
    ASSERT_THAT(fight.Users().CampUsers(1), SizeIs(6));
    EXPECT_TRUE(summons[0]->IsDead());
    EXPECT_EQ(living(), 2);
    // The 250 of the group is per mille, hence a quarter.
    EXPECT_EQ(summons[2]->SummonHurtAdd(), Fix64::Quarter);
    // 5000 ms last 75.8 frames. The second summon of 1101 is now about 85 frames old, or 5610 ms,
    // and gone; the third has had at most 75 frames, or 4950 ms, and still lives.
    Tick(65);
    EXPECT_EQ(living(), 1);
    Hit(1101, 1000);
    EXPECT_EQ(living(), 0);
    EXPECT_EQ(fight.FightModel().GetSummonEntry(7, 0)->CurNum, 0u);
    // 1102 and 1103 remain. The summon of 1102, older than both of those, has run out of time too.
    EXPECT_EQ(fight.Users().GetUserNum(1), 2u);
}

TEST_F(Flow, AChainOfPassiveSkillsIsCutInItsTenthPass) {
    // The first is set off by the battle's start, and each further one by the use of the one before.
    CfgSkillBase skill = *DBConfigManager::Instance().cfgSkillBaseMgr().GetConfig(402);
    skill.TriggerDistance = 99;
    // Fourteen skills make the chain longer than the passes allowed, so it stops at the limit and
    // not for want of a further skill. One number serves as skill, correction group, trigger and
    // action, which ties the rows of a link together.
    for (std::uint32_t id = 1; id <= 14; ++id) {
        skill.ID = id;
        skill.CorrectID = std::to_string(id);
        const int before = static_cast<int>(id) - 1;
        tables.Add(skill,
                   CfgSkillCreGroup{.Group = id, .TriggerID = id, .ActionID = id, .TriggerPer = 1000, .MaxTimes = 1},
                   CfgSkillCreTrigger{id, id == 1 ? 8u : 3u, id == 1 ? 300 : before, "1", "0"},
                   CfgSkillCorrect{.Group = id, .ResultType = 1, .ResultData = before + 1});
        Teach(1101, id);
    }
    Start();
    Tick(6);
    // The AI's own turn starts the first, so the tenth pass meets the eleventh.
    EXPECT_THAT(log.TakeErrors(), ElementsAre("程序bug，被动技能强制清除11"));
    // The cut leaves no passive skill pending on the fighter.
    EXPECT_EQ(User(1101).PassiveSkill(), nullptr);
}

// The end of a battle triggers 401 for living winners of camp 1 alone: not for the dead 1102, not
// for the losing 1201, and not for 1201 when camp 2 wins.
TEST_F(Flow, WinsAndCampFightersRaiseTheirEventsUnevenly) {
    tables.Add(CfgSkillCreTrigger{405, 8, 0, "-1", "0"}, CfgSkillCreTrigger{401, 14, 0, "0", "0"});
    const auto fires = [](UserInfo& user) { return user.CorrectStateInfo().CorrectList().at(0)->TriggerTimes(); };
    setup.parameters.add_studefmagiclist()->set_idstatustype(2);
    for (const std::uint32_t id : {1101, 1102, 1201}) {
        Teach(id, 401);
    }
    Start();
    Tick();
    EXPECT_EQ(fires(*fight.DefNpc()), 1u);
    Hit(1102, 1000);
    fight.EndGame(1);
    EXPECT_THAT((std::array{fires(User(1101)), fires(User(1102)), fires(User(1201))}), ElementsAre(1, 0, 0));

    // With 1201 as the only defender the camp fighter's own trigger stays at 0, where three
    // defenders brought it to 1.
    setup.sides[1].mutable_vecbatfighter()->DeleteSubrange(1, 2);
    Start();
    Tick();
    EXPECT_EQ(fires(*fight.DefNpc()), 0u);
    fight.EndGame(2);
    EXPECT_EQ(fires(User(1101)) + fires(User(1201)), 0u);
}

// Three heroes and one enemy begin with full power and the ultimate 304. In the default mode 1201
// uses its own unasked, while the heroes wait for Tap.
struct Ultimates : Flow {
    Ultimates() {
        for (const std::uint32_t id : {1101, 1102, 1103, 1201}) {
            Teach(id, 304);
            Record(id).set_usactionpower(1000);
        }
    }

    void Tap(std::uint32_t id) { fight.BigSkillManage().StarBigSkillDirectByOut(User(id), 304); }

    /// Oldest first.
    std::vector<std::uint32_t> Recorded() {
        std::vector<std::uint32_t> ids;
        if (const auto* infos = fight.FightModel().GetBigSkillActiveInfos(1)) {
            for (const BigSkillActiveInfo& info : *infos) {
                // The model keeps the newest first, so inserting at the front turns the order
                // round. With nothing recorded there is no list, and the result is empty.
                ids.insert(ids.begin(), info.ID);
            }
        }
        return ids;
    }
};

// While an ultimate tapped by the player runs, the battle clock stands still and the others are
// frozen, but the remaining time goes on falling.
TEST_F(Ultimates, OneStopsTheClockWhileOthersQueueAndARefusedOneIsDropped) {
    Start();
    Tick(3);
    EXPECT_THAT(Recorded(), ElementsAre(1201));
    EXPECT_EQ(fight.BigSkillManage().BigSkillCharacter(), nullptr);

    // 1103 starts at once and its second tap is ignored; 1101 and 1102 wait, which makes two in
    // the queue.
    for (const std::uint32_t id : {1103, 1103, 1101, 1102}) {
        Tap(id);
    }
    EXPECT_EQ(fight.BigSkillManage().BigSkillCharacterCache().Count(), 2u);
    // 1101 is stunned while it waits. When its turn comes it is refused and dropped, and lifting
    // the stun later does not bring it back.
    User(1101).SetStateFlag(OT_AddBit, CST_Vertigo);
    Tick(3);
    // Six frames have run, three of them under the ultimate: the clock shows 198 ms, while 396 ms
    // are gone from the 60000.
    EXPECT_EQ(fight.SyncTimeUtils().CurTime(), 3 * 66u);
    EXPECT_EQ(fight.FightModel().RemainTime, 60000 - 6 * 66u);
    EXPECT_EQ(User(1102).AtkSpeed(), Fix64::Zero);
    Tick(30);
    User(1101).SetStateFlag(OT_RemoveBit, CST_Vertigo);
    Tick(30);
    EXPECT_THAT(Recorded(), ElementsAre(1201, 1103, 1102));
    EXPECT_GT(User(1103).AtkSpeed(), Fix64::Zero);

    // The model's own recording plays again.
    const std::uint32_t time = fight.SyncTimeUtils().CurTime();
    // Reset(false) keeps the model with its recording, where the Reset(true) in Start would not
    // serve here.
    fight.Reset(false);
    fight.FightModel().PlayBack = true;
    fight.StartGame();
    // 66 ticks are the 3 + 3 + 30 + 30 of the first run, so both clocks must agree. The three
    // recorded ultimates are not recorded a second time.
    Tick(66);
    EXPECT_EQ(fight.SyncTimeUtils().CurTime(), time);
    EXPECT_THAT(Recorded(), SizeIs(3));
}

TEST_F(Ultimates, QueuedOnesStartEachInTurn) {
    Start();
    Tick(3);
    for (const std::uint32_t id : {1103, 1101, 1102}) {
        Tap(id);
    }
    ASSERT_EQ(fight.BigSkillManage().BigSkillCharacterCache().Count(), 2u);
    // An ultimate is recorded when it starts, not when it is tapped, so the two in the queue are
    // absent until their turn comes, in the order of the taps.
    EXPECT_THAT(Recorded(), ElementsAre(1201, 1103));
    Tick(99);
    EXPECT_THAT(Recorded(), ElementsAre(1201, 1103, 1101, 1102));
}

// A tap between frames starts the caster's script there and then. Its heal comes 600 ms in, which at the caster's
// attack speed of 1.5 is 400 ms of battle: in the seventh frame of 66 ms.
TEST_F(Ultimates, ATappedOneRunsFromTheFrameAfterTheTap) {
    Start();
    Tick(3);
    // The arithmetic above holds for this speed alone, so the test stops here if the sample data
    // changes it.
    ASSERT_EQ(User(1101).TickAtkSpeed().ToFloat(), 1.5f);
    // The wound leaves room for the heal to show. Six frames are 396 ms, just short of the 400.
    Hit(1102, 437);
    Tap(1101);
    Tick(6);
    EXPECT_EQ(Hp(1102), 563);
    Tick();
    EXPECT_GT(Hp(1102), 563);
}

// A tap on 304 is passed on to the replacement 101. As long as 101 is not active the tap does
// nothing; afterwards the record names 101, although 304 was tapped.
TEST_F(Ultimates, AReplacedOneIsRecordedAsItsReplacement) {
    Teach(1101, 101);
    Start();
    Tick();
    SkillInfo& replacement = *User(1101).SkillStateInfo().GetSkill(101);
    User(1101).SkillStateInfo().GetSkill(304)->SetReplaceSkill(&replacement);
    Tap(1101);
    EXPECT_THAT(Recorded(), Not(Contains(1101)));

    replacement.SetActiveSkillState(true, nullptr, Fix64Vector3::Zero);
    Tap(1101);
    ASSERT_THAT(Recorded(), Contains(1101));
    EXPECT_EQ(fight.FightModel().GetBigSkillActiveInfos(1)->front().SkillId, 101u);
}

// Mode 4 lets 1201 start unasked and records it, but raises no startBigSkill for it. Mode 512
// starts none, 2048 those of the heroes, and 64 those of both camps; these three record nothing.
TEST_F(Ultimates, TheModeDecidesWhoseStartByThemselvesAndPause) {
    const std::pair<std::uint32_t, std::vector<std::uint32_t>> cases[] = {
        {4, {}}, {512, {}}, {2048, {1101, 1102, 1103}}, {64, {1101, 1102, 1103, 1201}}};
    std::vector<std::uint32_t> pausing;
    fight.FightSignal().startBigSkill().AddListener([&](std::uint32_t id) { pausing.push_back(id); });
    for (const auto& [mode, expected] : cases) {
        Start(mode);
        Tick(80);
        // The exchange empties the list for the next mode, since the listener stays on through all
        // four battles.
        EXPECT_EQ(std::exchange(pausing, {}), expected) << mode;
        EXPECT_EQ(Recorded().size(), mode == 4 ? 1u : 0u) << mode;
    }
}

TEST_F(Flow, ASilencedFighterStartsNoMagicUltimate) {
    // The sample row of 304 with another kind of damage.
    const auto row = [](const char* kind) {
        const std::string path = SourcePath("sandbox/content/config/skilldisplay.txt");
        std::istringstream lines(ReadFile(path));
        std::string titles;
        std::string cells;
        std::getline(lines, titles);
        while (std::getline(lines, cells) && !cells.starts_with("304\t")) {}
        // The file may have Windows line ends, which would otherwise stick to the last title and
        // the last cell. The returned view points into the line, so the line must outlive the
        // split parts.
        const auto withoutReturn = [](std::string& line) {
            if (line.ends_with('\r')) {
                line.pop_back();
            }
            return std::string_view(line);
        };
        TestTables::Cells row;
        const std::vector<std::string_view> names = Split(withoutReturn(titles), '\t');
        const std::vector<std::string_view> values = Split(withoutReturn(cells), '\t');
        // Column 0 is the id, which AddDisplay takes separately. The shorter of the two lines sets
        // the end.
        for (std::size_t i = 1; i < names.size() && i < values.size(); ++i) {
            row[std::string(names[i])] = values[i];
        }
        row["DamageEnemyType"] = kind;
        return row;
    };
    CfgSkillBase skill = *DBConfigManager::Instance().cfgSkillBaseMgr().GetConfig(304);
    Record(1102).set_usactionpower(1000);
    for (const auto& [kind, starts] : {std::pair{"1", true}, {"2", false}, {"3", false}}) {
        // Each kind gets a skill id and a display id of its own, from 305 on, so no round reads
        // the display row of the one before.
        ++skill.ID;
        skill.DisplayID = skill.ID;
        fight.Reset(true);
        tables.Add(skill);
        tables.AddDisplay(skill.ID, row(kind));
        fight.ResetDisplayData();
        Record(1102).clear_stuposmagiclist();
        Teach(1102, skill.ID);
        Start();
        Tick();
        User(1102).SetStateFlag(OT_AddBit, CST_Silent);
        fight.BigSkillManage().StarBigSkillDirectByOut(User(1102), skill.ID);
        Tick(3);
        // No other fighter has a skill, so a record can come from 1102 alone.
        EXPECT_EQ(fight.FightModel().GetBigSkillActiveInfos(1) != nullptr, starts) << kind;
    }
}

// Full power is asserted first, so that a lack of it cannot be why the tap fails. Since it is
// still full afterwards, the refused tap has cost nothing.
TEST_F(Ultimates, ATapAfterTheEndStartsNothingAndRecordsNothing) {
    Start();
    Tick(3);
    fight.EndGame(1);
    ASSERT_TRUE(fight.IsEnd());
    const auto recorded = Recorded();
    const Fix64 power = User(1102).ActualProperty().Get(CharacterPropertyType::Power);
    ASSERT_EQ(power, CharacterProperty::FullPower);
    Tap(1102);
    Tick();
    EXPECT_EQ(Recorded(), recorded);
    EXPECT_EQ(User(1102).ActualProperty().Get(CharacterPropertyType::Power), power);
}

// In the default mode 1101 starts nothing unasked, so a start of 1101 can come from the history
// alone. The history is given after Start, and a Reset before the first frame discards it.
TEST_F(Ultimates, AResetForgetsTheUltimatesOfAHistory) {
    std::vector<std::uint32_t> started;
    fight.FightSignal().startBigSkill().AddListener([&](std::uint32_t id) { started.push_back(id); });
    for (const bool reset : {false, true}) {
        started.clear();
        Start();
        fight.FightModel().PlayBackHistory = true;
        fight.BigSkillManage().InitHistoryPlayBackData({{1101, 304, 2}});
        if (reset) {
            fight.BigSkillManage().Reset();
        }
        Tick(5);
        EXPECT_EQ(std::ranges::count(started, 1101u), reset ? 0 : 1) << reset;
    }
}

// Removing one entry from index 2 leaves 1201 and 1202. Two defenders are thus enough for the
// trigger, which a single one does not set off.
TEST_F(Flow, TheDefendersCampFighterAppearsAfterTheSecondOfTwo) {
    tables.Add(CfgSkillCreTrigger{405, 8, 0, "-1", "0"});
    setup.parameters.add_studefmagiclist()->set_idstatustype(2);
    setup.sides[1].mutable_vecbatfighter()->DeleteSubrange(2, 1);
    Start();
    Tick();
    EXPECT_EQ(fight.DefNpc()->CorrectStateInfo().CorrectList().at(0)->TriggerTimes(), 1u);
}

TEST_F(Flow, ASummonLivesWhileItHasAMillisecondLeft) {
    // Ten frames of 66 ms, and one millisecond more for the second.
    AddSummonGroup(7, 660);
    AddSummonGroup(8, 661);
    Start();
    fight.ContextInfo().Summons().push_back({&User(1101), &User(1101), 7});
    fight.ContextInfo().Summons().push_back({&User(1101), &User(1101), 8});
    const UserList& summons = User(1101).Summons();
    int frames = 0;
    // The limit of 100 frames ends the loop if no summon appears or dies. The list is empty until
    // the first one comes.
    while (frames < 100 && (summons.empty() || !summons[0]->IsDead())) {
        Tick();
        ++frames;
    }
    ASSERT_THAT(summons, SizeIs(2));
    // The first died when its 660 ms reached 0, and the same ten frames leave 661 - 660 = 1 for
    // the second.
    EXPECT_EQ(summons[1]->SurviveTime(), 1);
    EXPECT_FALSE(summons[1]->IsDead());
    Tick();
    EXPECT_TRUE(summons[1]->IsDead());
}

// A survive time below 1 means no end; one of 1 ms is gone in the first logic frame after the summon joined.
TEST_F(Flow, ASummonOfNoSurviveTimeLastsAndOneOfAMillisecondGoesAtOnce) {
    AddSummonGroup(7, 0);
    AddSummonGroup(8, 1);
    Start();
    fight.ContextInfo().Summons().push_back({&User(1101), &User(1101), 7});
    fight.ContextInfo().Summons().push_back({&User(1101), &User(1101), 8});
    const UserList& summons = User(1101).Summons();
    // Their time runs from the frame in which they join their camp.
    const auto joined = [&] { return std::ranges::count(fight.Users().CampUsers(1), summons.back()) == 1; };
    // The test for an empty list has to come first, because joined reads the last element.
    for (int frame = 0; frame < 20 && (summons.empty() || !joined()); ++frame) {
        Tick();
    }
    ASSERT_THAT(summons, SizeIs(2));
    ASSERT_TRUE(joined());
    EXPECT_EQ(summons[0]->SurviveTime(), 2147483647);
    EXPECT_EQ(summons[1]->SurviveTime(), 1);
    EXPECT_FALSE(summons[1]->IsDead());
    Tick();
    EXPECT_TRUE(summons[1]->IsDead());
    Tick(40);
    EXPECT_FALSE(summons[0]->IsDead());
    // 41 frames of 66 ms taken from the longest time there is.
    EXPECT_EQ(summons[0]->SurviveTime(), 2147483647 - 41 * 66);
}

// The conditions are strict. Priority 1 needs the target's HP share, here 250 per mille, below the
// limit: 251 starts and 250 does not. Priority 3 needs its power below the limit and priority 4
// above it, so for 400 power 401 and 399 start, and 400 fails in both. Priority 0 sets no
// condition.
TEST_F(Flow, AnAutomaticUltimateWaitsForItsPriorityCondition) {
    // Its only target has a quarter of its HP, and 400 power.
    const struct {
        std::uint8_t priority;
        std::uint32_t limit;
        bool starts;
    } cases[] = {{0, 0, true},   {1, 251, true},  {1, 250, false}, {2, 999, false},
                 {3, 401, true}, {3, 400, false}, {4, 399, true},  {4, 400, false}};
    setup.sides[0].mutable_vecbatfighter()->DeleteSubrange(1, 2);
    Record(1101).set_nlife(250);
    Record(1101).set_usactionpower(400);
    Record(1201).set_usactionpower(1000);
    CfgSkillBase skill = *DBConfigManager::Instance().cfgSkillBaseMgr().GetConfig(303);
    for (const auto& each : cases) {
        // A new id for each case keeps the rows apart. The display id remains the one in the row
        // of 303.
        ++skill.ID;
        skill.Priority = each.priority;
        skill.PriorityParam = each.limit;
        fight.Reset(true);
        tables.Add(skill);
        fight.ResetDisplayData();
        Record(1201).clear_stuposmagiclist();
        Teach(1201, skill.ID);
        Start();
        Tick(3);
        EXPECT_EQ(fight.FightModel().GetBigSkillActiveInfos(1) != nullptr, each.starts)
            << int{each.priority} << " with " << each.limit;
    }
}

TEST_F(Flow, ASideOfAnUnknownCampDoesNotSpoilTheBattlesAfterIt) {
    setup.sides[0].set_uccamp(7);
    EXPECT_FALSE(Start());
    EXPECT_THAT(log.TakeErrors(), Contains("battle 40 does not start"));

    // The player only watches this one, so no side names the hero camp anew.
    setup.sides[0].set_uccamp(1);
    setup.sides[0].set_idfightgroup(5);
    EXPECT_TRUE(Start());
}

// Changes made after frame 1 are held back when the HUD is ticked with 1 and come out with 2.
// Those of 1201 still arrive, although its disappearance was signalled before the hit.
TEST_F(Flow, TheHudTrailsTheLogicByOneFrame) {
    Start();
    std::vector<std::string> seen;
    FightCharacterPropertyManage& updates = *fight.CharacterPropertyManage();
    fight.FightSignal().characterUpdateProperty().AddListener([&](CharacterPropertyUpdateInfo info) {
        seen.push_back(Format("{0} {1} {2} {3} {4}", info.id, static_cast<int>(info.updateType), info.val, info.valType,
                              info.extra));
        // Reports a further change from inside the dispatch. It must not join the round being
        // sent, and so comes as the fourth entry with the next Tick.
        if (seen.size() == 1) {
            updates.OnCharacterStartBigSkill(9);
        }
    });
    Tick();
    fight.FightSignal().fightCharacterDisappear().Dispatch(1201, false);
    Hit(1201, 1000, 1101);
    updates.Tick(1);
    EXPECT_THAT(seen, IsEmpty());
    updates.Tick(2);
    EXPECT_THAT(seen, ElementsAre("1201 0 0 10 1000", "1101 2 200 2 0", "1101 3 1201 1 0"));
    updates.Tick(2);
    EXPECT_THAT(seen, AllOf(SizeIs(4), Contains("9 7 0 1 0")));
}

// A maximum raised by 250, a dodge, a block and 137 of physical shield in one frame reach the HUD in that order.
TEST_F(Flow, EachKindOfChangeReachesTheHud) {
    Start();
    Tick();
    FightCharacterPropertyManage& updates = *fight.CharacterPropertyManage();
    // Sends what the start of the battle left waiting before the listener is added, so that `seen`
    // holds nothing but the four changes below.
    updates.Tick(2);
    std::vector<std::string> seen;
    fight.FightSignal().characterUpdateProperty().AddListener([&](CharacterPropertyUpdateInfo info) {
        seen.push_back(Format("{0} {1} {2} {3} {4}", info.id, static_cast<int>(info.updateType), info.val, info.valType,
                              info.extra));
    });
    // Read before the change, because the HUD entry carries both the new maximum and the old one.
    const std::uint32_t maxHp = User(1102).ActualProperty().HpMax().ToUInt();
    User(1102).ActualProperty().SetHpMax(OT_Relative, Fix64(250));
    User(1103).ActualProperty().DiapchProperty(CharacterPropertySignalType::Doge, Fix64::Zero, Fix64::One, 0);
    User(1201).ActualProperty().DiapchProperty(CharacterPropertySignalType::Block, Fix64::Zero, Fix64::One, 0);
    User(1202).ActualProperty().SetShield(OT_Relative, ShieldKind::Physical, Fix64(137));
    updates.Tick(2);
    EXPECT_THAT(seen, ElementsAre(Format("1102 1 {0} 0 {1}", maxHp + 250, maxHp), "1103 5 1 0 0", "1201 6 1 0 0",
                                  "1202 8 137 1 0"));
}

// Opposite or repeated actions of one fighter are merged while they wait, by rules that differ
// with the type of action.
TEST_F(Flow, TheShowQueueKeepsOnlyWhatIsStillToBeShown) {
    Start();
    ShowActionManager& queue = fight.ShowActionManager();
    UserInfo& user = User(1202);
    constexpr auto add = ShowActionState::Add;
    constexpr auto remove = ShowActionState::Remove;
    // Returns a copy, so each call shows the queue as it is at that moment.
    const auto pending = [&](ShowActionType type) { return queue.GetActions()[&user][type]; };
    const auto sounds = [&] {
        std::vector<std::uint32_t> ids;
        for (const ShowActionInfo& action : pending(ShowActionType::Audio)) {
            ids.push_back(std::get<ShowActionAudioInfo>(action.CustomDatas).AudioID);
        }
        return ids;
    };
    queue.AddBulletAction(user, add);
    // Taking away a bullet whose add is still waiting cancels both. For skills a later add
    // replaces the waiting remove.
    queue.AddBulletAction(user, remove);
    EXPECT_THAT(pending(ShowActionType::Bullet), IsEmpty());
    queue.AddSkillAction(user, 0, remove);
    queue.AddSkillAction(user, 5, add);
    EXPECT_THAT(pending(ShowActionType::Skill), ElementsAre(Field(&ShowActionInfo::State, add)));
    // A second face replaces the first, so the `true` of the last round remains, while both damage
    // numbers are kept.
    for (const bool smooth : {false, true}) {
        queue.AddFaceAction(user, smooth, add);
        queue.AddDamageAction(user, 1, add);
    }
    EXPECT_THAT(pending(ShowActionType::Face),
                ElementsAre(Field(&ShowActionInfo::CustomDatas, VariantWith<bool>(true))));
    EXPECT_THAT(pending(ShowActionType::Damage), SizeIs(2));

    queue.AddAudioAction(user, 1, 1, BattleAudioType::Skill, add);
    queue.AddAudioAction(user, 2, 1, BattleAudioType::Hurt, add);
    // The same sound of the same type is not queued twice.
    queue.AddAudioAction(user, 1, 1, BattleAudioType::Skill, add);
    EXPECT_THAT(sounds(), ElementsAre(1, 2));
    // The remove drops the waiting skill sound 1, spares the hurt sound 2 and waits itself as 0.
    // The add that follows takes this remove out again and leaves 2 listed once.
    queue.AddAudioAction(user, 0, 1, BattleAudioType::Skill, remove);
    EXPECT_THAT(sounds(), ElementsAre(2, 0));
    queue.AddAudioAction(user, 2, 1, BattleAudioType::Skill, add);
    EXPECT_THAT(sounds(), ElementsAre(2));

    queue.AddPosAction(User(1101), add);
    // Switching the queue off keeps what is waiting and ignores new actions, so 1102 is missing
    // from the list.
    queue.SetEnable(false);
    queue.AddPosAction(User(1102), add);
    EXPECT_THAT(queue.GetActions().GetList(), ElementsAre(&user, &User(1101)));
}

} // namespace
} // namespace Vantor
