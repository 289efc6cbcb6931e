/*
 * Drives battles through the Flow fixture and checks the rules that the fight and its model keep
 * from set-up to end. A test changes the shared setup or a fighter's Record first, because Start
 * builds the battle from them, then moves on with Tick and reads the fight, the winners or the
 * error log. Several tests start again in a loop, so a new Start has to replace what the last
 * round left. Tests of the model's set-up alone call it directly, without a battle.
 */
#include "net/messages/Battle.pb.h"
#include "tests/battle/flow/rules/FlowFixture.h"

#include <cmath>

namespace Vantor {
namespace {

using namespace testing;

// At speed 1 a frame takes 66 ms. A remaining time of 132 leaves 66 after frame 1, and frame 2
// finds exactly one interval and ends the battle. 133 leaves 67, then 1, so the end comes in frame
// 3.
TEST_F(Flow, TheTimeRunsOutInTheFrameThatFindsNoMoreThanOneInterval) {
    for (const auto& [remaining, lastFrame] : {std::pair{132u, 2}, {133u, 3}}) {
        Start();
        fight.FightModel().RemainTime = remaining;
        Tick(lastFrame - 1);
        EXPECT_THAT(winners, IsEmpty()) << remaining;
        Tick();
        EXPECT_THAT(winners, ElementsAre(2)) << remaining;
        // The last frame can find less than its interval, as with the 1 ms left of 133. The time
        // is unsigned, so it has to stop at zero instead of wrapping round.
        EXPECT_EQ(fight.FightModel().RemainTime, 0u);
    }
}

TEST_F(Flow, TheSpeedScalesTheIntervalsBetweenFramesOnly) {
    Start();
    // The render interval is 33 ms times the speed, rounded to the nearest with halves to even.
    for (const auto& [speed, render] : {std::pair{1.5f, 50u}, {2.5f, 82u}, {0.6f, 20u}}) {
        // 1.5 gives 49.5, which goes up to the even 50; 2.5 gives 82.5, which goes down to the
        // even 82; 0.6 gives 19.8 and so 20. The logic interval doubles the rounded number: 164
        // for 2.5, not 165.
        fight.SetSpeed(speed);
        EXPECT_EQ(fight.SyncTimeUtils().RenderInterval(), render) << speed;
        EXPECT_EQ(fight.SyncTimeUtils().LogicInterval(), 2 * render) << speed;
    }
    fight.SetFrameTick(true);
    // A speed set while the frame flag is up is dropped, not put off: after the flag is down the
    // speed is still the 0.6 of the loop's last round.
    fight.SetSpeed(3);
    fight.SetFrameTick(false);
    EXPECT_EQ(fight.Speed(), 0.6f) << "a frame was being computed";
    EXPECT_EQ(fight.SyncTimeUtils().LogicInterval(), 40u);
}

TEST_F(Flow, ASpeedThatIsNoNumberAboveZeroIsRefused) {
    Start();
    fight.SetSpeed(2);
    for (const float speed : {0.0f, -1.0f, NAN, INFINITY}) {
        // NaN is in the list because each ordered comparison with it is false, so a check for
        // "zero or less" alone would let it through. The interval stays at the 132 ms of speed 2.
        fight.SetSpeed(speed);
        EXPECT_EQ(fight.Speed(), 2.0f) << speed;
        EXPECT_EQ(fight.SyncTimeUtils().LogicInterval(), 132u) << speed;
        // Exactly one error is expected in each round, so TakeErrors has to empty the log as it
        // reads it.
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("is refused"))) << speed;
    }
}

TEST_F(Flow, ATimeLimitThatDoesNotFitInMillisecondsIsCut) {
    for (const auto& [seconds, milliseconds] : {std::pair{4'294'967u, 4'294'967'000u}, {4'294'968u, 4'294'967'295u}}) {
        // 4294967 seconds are 4294967000 ms and still fit in 32 bits. One second more makes
        // 4294968000, which would wrap to 704 ms if it were not cut to the largest value.
        setup.parameters.set_dwsecondlimit(seconds);
        Start();
        EXPECT_EQ(fight.FightModel().SecondLimit, milliseconds) << seconds;
    }
    // Read after both rounds, so the single message also shows that the limit that fits is
    // accepted silently.
    EXPECT_THAT(log.TakeErrors(), ElementsAre("the battle's time limit of 4294968 seconds is too long; 4294967295 ms "
                                              "are used"));
}

TEST_F(Flow, ASecondIdSideOrSetOfWavesForABattleReplacesTheFirstAndIsNamed) {
    FightModel& model = fight.FightModel();
    model.AddBattleId(3, 7001);
    model.AddBattleId(3, 7004);
    EXPECT_EQ(model.GetBattleId(3), 7004u);

    // The copy differs from the first side in its group id only, so the 77 read back tells which
    // of the two was kept.
    SideMessage side = setup.sides[1];
    side.set_idfightgroup(77);
    // The side is filed under the model's current battle, which is why this is set before the two
    // calls.
    model.CurBattleTimes = 3;
    fight.SetFightObjectData(setup.sides[1], Sandbox::PlayerId);
    fight.SetFightObjectData(side, Sandbox::PlayerId);
    EXPECT_EQ(model.GetBattleData(3, 2)->OwnId, 77u);
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("battle 3 got a second id, 7004", "battle 3 got a second set of waves for camp 2",
                            "battle 3 got a second side for camp 2"));
}

TEST_F(Flow, ASummonTieIsBrokenByTheLaterAndTheModelKeepsTheIdGiven) {
    auto& group = *setup.summons.add_stufightlist();
    group.set_idsummongroup(7);
    group.set_dwlimitnum(2);
    group.set_nsurvivetype(1);
    group.set_dwsurvivetime(5000);
    *group.mutable_stufighterlist() = Record(1101);
    group.mutable_stufighterlist()->set_ucposition(0);
    Start();
    std::vector<SummonObjectInfo>& requests = fight.ContextInfo().Summons();
    // Two requests in the same frame give summons with equal survive times, which is the tie that
    // the third request has to break.
    requests.push_back({&User(1101), &User(1101), 7});
    requests.push_back({&User(1101), &User(1101), 7});
    // Until they have joined their camp, nobody can replace them.
    Tick(10);
    // Held as a reference because the list is read again after the third summon has been added.
    const UserList& summons = User(1101).Summons();
    ASSERT_THAT(summons, SizeIs(2));
    EXPECT_EQ(summons[0]->SurviveTime(), summons[1]->SurviveTime());
    // The group allows two at a time, so this third one can only come in by replacing one of them.
    requests.push_back({&User(1101), &User(1101), 7});
    Tick();
    // The replaced summon is dead but still listed, hence three entries and not two.
    ASSERT_THAT(summons, SizeIs(3));
    const UserList& camp = fight.Users().CampUsers(1);
    // Gives the index in the camp's list. A summon that is not there would get the list's size.
    const auto place = [&](const UserInfo* summon) { return std::ranges::find(camp, summon) - camp.begin(); };
    const bool secondIsLater = place(summons[1]) > place(summons[0]);
    // Just one of the two dies: the one that stands further back in the camp's list, whichever of
    // them that is.
    EXPECT_EQ(summons[0]->IsDead(), !secondIsLater);
    EXPECT_EQ(summons[1]->IsDead(), secondIsLater);
    EXPECT_FALSE(summons[2]->IsDead());

    // The three summons come from one entry of the group, and its record ends up with the id of
    // the last one made.
    const FightObjectEudData& kept = fight.FightModel().GetSummonEntry(7, 0)->ObjectData;
    EXPECT_EQ(kept.Id, summons[2]->GetId());
    EXPECT_EQ(kept.Camp, 1u);
}

TEST_F(Flow, ABigBossKeepsItsSummonsFurtherOff) {
    auto& group = *setup.summons.add_stufightlist();
    group.set_idsummongroup(7);
    group.set_dwlimitnum(1);
    *group.mutable_stufighterlist() = Record(1201);
    group.mutable_stufighterlist()->set_ucposition(0);
    // The boss looks 6 away, where the arena leaves room; a normal fighter 2.
    for (const auto& [kind, distance] : {std::pair{0u, 2}, {3u, 3}}) {
        // The summon's record was copied before the loop, so the kind set here changes the
        // summoner alone.
        Record(1201).set_nfightertype(kind);
        group.mutable_stufighterlist()->set_idrole(1201);
        Start();
        EXPECT_EQ(fight.ContextInfo().IsBossFight(), kind == 3) << kind;
        fight.ContextInfo().Summons().push_back({&User(1201), &User(1201), 7});
        // One frame places the summon but leaves it among the delayed users, so it is looked up
        // there and not in its camp.
        Tick();
        ASSERT_THAT(fight.Users().Delays(), SizeIs(1));
        const UserInfo* summon = fight.Users().Delays()[0];
        // The distance is measured on the ground: Y, the height, is left out, and ToInt drops the
        // fraction.
        const Fix64Vector3 apart = summon->Position() - User(1201).Position();
        EXPECT_EQ(Fix64::Sqrt(apart.X * apart.X + apart.Z * apart.Z).ToInt(), distance) << kind;
    }
}

TEST_F(Flow, KeptShowActionsAreDrainedInTheOrderOfTheirCalls) {
    Start();
    ShowActionManager& queue = fight.ShowActionManager();
    UserInfo& user = User(1203);
    const auto effects = [&](ShowActionType type) {
        std::vector<std::uint32_t> ids;
        for (const ShowActionInfo& action : queue.GetActions()[&user][type]) {
            ids.push_back(std::get<std::uint32_t>(action.CustomDatas));
        }
        return ids;
    };
    // The ids 31, 17, 23 are sorted neither up nor down, so a queue ordered by id would fail. The
    // offsets 1 and 2 keep the three kinds of action apart.
    for (const std::uint32_t effect : {31u, 17u, 23u}) {
        queue.AddDamageAction(user, effect, ShowActionState::Add);
        queue.AddBuffEndAction(user, effect + 1, ShowActionState::Add);
        queue.AddSummonObjectAction(user, effect + 2, ShowActionState::Add);
    }
    EXPECT_THAT(effects(ShowActionType::Damage), ElementsAre(31, 17, 23));
    EXPECT_THAT(effects(ShowActionType::BuffEnd), ElementsAre(32, 18, 24));
    EXPECT_THAT(effects(ShowActionType::SummonObject), ElementsAre(33, 19, 25));
}

TEST_F(Flow, TheSetUpAppendsItsCardsUntilTheModelIsCleared) {
    MapCutMessage message;
    message.set_dwsecondlimit(37);
    auto& card = *message.add_stuatkmagiclist();
    card.set_idstatustype(5);
    card.set_dwparam1(3);
    message.add_studefmagiclist()->set_idstatustype(6);
    message.add_idbuffcardlist(11);
    fight.SetMapCutData(message);
    // The same message again: the card lists grow to two entries each, while the time limit is
    // assigned and stays at 37 seconds.
    fight.SetMapCutData(message);
    const FightModel& model = fight.FightModel();
    EXPECT_EQ(model.SecondLimit, 37'000u);
    ASSERT_THAT(model.AtkMagicList, SizeIs(2));
    // Index 1 is the card added by the second call; the size check above must stop the test first
    // if it is missing.
    EXPECT_EQ(std::tuple(model.AtkMagicList[1].ID, model.AtkMagicList[1].WinNum), std::tuple(5u, 3u));
    EXPECT_THAT(model.DefMagicList, SizeIs(2));
    EXPECT_THAT(model.MultiWaveBuffCardList, ElementsAre(11, 11));
    // A battle without an id reads as 0.
    EXPECT_EQ(model.GetBattleId(99), 0u);
    fight.FightModel().Clear();
    EXPECT_THAT(model.AtkMagicList, IsEmpty());
    EXPECT_EQ(model.SecondLimit, 37'000u) << "kept until the next set-up";
}

TEST_F(Flow, ABigBossMovesTheMarksOfTheField) {
    for (const auto& [kind, friendCenter] : {std::pair{0u, Fix64(6)}, {3u, Fix64::FromFloat(5.88f)}}) {
        Record(1201).set_nfightertype(kind);
        Start();
        const auto mark = fight.ContextInfo().GetMarkPos(1, FightMarkType::FriendCenter);
        // Stops the test before the empty optional would be dereferenced.
        ASSERT_TRUE(mark.has_value());
        // The comparison is exact, so the expected 5.88 is made from a float as well and not
        // written as a fraction.
        EXPECT_EQ(mark->Z, friendCenter) << kind;
    }
}

TEST_F(Flow, OnlyABattleThatPlaysItselfTakesTheUltimatesCounted) {
    Record(1101).set_nultimateskilltimes(3);
    // The same three counted ultimates are in the record both times; mode 1 takes them over and
    // mode 4 starts at 0.
    for (const auto& [mode, times] : {std::pair{1u, 3}, {4u, 0}}) {
        Start(mode);
        EXPECT_EQ(User(1101).BigSkillTimes(), times) << mode;
    }
}

TEST_F(Flow, ACriticalHitIsCountedForItsSender) {
    Start();
    // The two hits differ in their first flag only, the one that marks a critical hit. Both lower
    // the health by 37, and the sender's damage adds them up as the positive 74.
    User(1201).SetHp(&User(1101), OT_Relative, Fix64(-37), true, true, true, true);
    User(1202).SetHp(&User(1101), OT_Relative, Fix64(-37), false, true, true, true);
    EXPECT_EQ(User(1101).CombatStatisticInfo().CritNum, 1u);
    EXPECT_EQ(User(1101).CombatStatisticInfo().DamageFix, Fix64(74));
}

TEST_F(Flow, ASummonSlotBeyondTheGroupIsNothing) {
    auto& group = *setup.summons.add_stufightlist();
    group.set_idsummongroup(7);
    *group.mutable_stufighterlist() = Record(1101);
    Start();
    // The group holds one fighter, so slot 0 is the only valid one. A slot past the end and an
    // unknown group both give null, which callers have to check.
    EXPECT_NE(fight.FightModel().GetSummonEntry(7, 0), nullptr);
    EXPECT_EQ(fight.FightModel().GetSummonEntry(7, 1), nullptr);
    EXPECT_EQ(fight.FightModel().GetSummonEntry(8, 0), nullptr);
}

TEST_F(Flow, TheBattleEndSaysItsFrameIntervalIsZeroAndFightersKeepTheirHeroesSex) {
    Start();
    const BattleEndMessage message = FightEndDataHelper::GetBattleEndData(fight, 1, 3);
    // A field that was never set reads as 0 too, so only its presence shows that the zero was
    // written on purpose.
    EXPECT_TRUE(message.has_dwframeinterval());
    EXPECT_EQ(message.dwframeinterval(), 0u);
    EXPECT_EQ(std::tuple(User(1101).Sex(), User(1102).Sex(), User(1103).Sex()), std::tuple(1u, 2u, 1u));
}

// The attackers are made before a defender repeats an attacker's id: none of them is left.
TEST_F(Flow, AStartThatFailsHalfWayLeavesNoFighterBehind) {
    // The first defender takes the id of the first attacker, so the clash shows only after the
    // attackers exist.
    Record(1201).set_idrole(1101);
    EXPECT_FALSE(Start());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("two fighters have the id 1101"), "battle 40 does not start"));
    // A failed start counts as an ended battle, so a loop that ticks until the end does not run at
    // all.
    EXPECT_TRUE(fight.IsEnd());
    EXPECT_EQ(fight.Users().GetUserNum(FightCamp::Atk), 0u);
    EXPECT_EQ(fight.Users().GetUserNum(FightCamp::Def), 0u);
}

TEST_F(Flow, AStartThatFailsKeepsTheSetUpForAnotherTry) {
    setup.sides[0].set_uccamp(7);
    EXPECT_FALSE(Start(64));
    // Contains, because the reason for the failure may be logged as well and is not the subject
    // here.
    EXPECT_THAT(log.TakeErrors(), Contains("battle 40 does not start"));
    EXPECT_TRUE(fight.IsEnd());
    // The side of camp 2 and the mode are still in the model, so only the wrong camp would have to
    // be set again.
    EXPECT_NE(fight.FightModel().GetBattleData(1, 2), nullptr);
    EXPECT_EQ(fight.FightModel().BattleMode, 64u);
}

/// Each side becomes that many copies of its first fighter, with ids of their own.
void Grow(Sandbox::BattleSetup& setup, std::size_t attackers, std::size_t defenders) {
    const std::size_t counts[] = {attackers, defenders};
    for (std::size_t side = 0; side < 2; ++side) {
        auto& fighters = *setup.sides[side].mutable_vecbatfighter();
        // A copy, not a reference: Clear would take the contents away before they are used. The
        // side must have at least one fighter, so a side grown to none cannot be grown again.
        const Flow::Fighter first = fighters[0];
        fighters.Clear();
        for (std::size_t index = 0; index < counts[side]; ++index) {
            Flow::Fighter& copy = *fighters.Add();
            copy = first;
            // Set after the assignment, which overwrites the id. Attackers count from 20000 and
            // defenders from 40000, so ids stay unique below 20000 fighters a side.
            copy.set_idrole(static_cast<std::uint32_t>(20000 * (side + 1) + index));
        }
    }
}

TEST_F(Flow, ABattleWhoseReportCannotGoInOnePacketIsRefusedAtItsSetUp) {
    // Every number of the widest report takes 5 bytes: a fighter 68, a side 15 more (17 past 127 bytes), the rest 54.
    // 45 against 44 take 6,136 bytes of the 6,144 a packet carries; 45 against 45 take 6,204, and 150 a side 20,484.
    struct Case {
        std::size_t attackers;
        std::size_t defenders;
        std::uint32_t mode;
        // The whole first error, or empty when the battle has to start.
        std::string refusal;
    };
    const Case cases[] = {
        {45, 44, 4, ""},
        {44, 45, 4, ""},
        {45, 45, 4,
         "The battle 40 is not played: the report of its 45 and 45 fighters may take 6204 bytes, and a "
         "packet carries 6144"},
        // A battle that plays itself is reported by its check fight.
        {150, 150, 1,
         "The battle 40 is not played: the report of its 150 and 150 fighters may take 20484 bytes, and "
         "a packet carries 6144"},
        // An imitate battle reports nothing.
        {150, 150, FightModes::Imitate, ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.attackers + test.defenders);
        Grow(setup, test.attackers, test.defenders);
        EXPECT_EQ(Start(test.mode), test.refusal.empty());
        if (test.refusal.empty()) {
            // An imitate battle does not take its defenders from the grown side: 3 are expected
            // although 150 were set up.
            EXPECT_EQ(fight.Users().GetUserNum(FightCamp::Def), FightModes::IsImitate(test.mode) ? 3u : test.defenders);
        } else {
            // The refusal comes first and the general message last, and no other error may stand
            // between them.
            EXPECT_THAT(log.TakeErrors(), ElementsAre(test.refusal, "battle 40 does not start"));
            EXPECT_EQ(fight.Users().GetUserNum(FightCamp::Atk), 0u);
        }
    }
}

TEST_F(Flow, APlaybackOfABattleTooLargeToReportIsPlayed) {
    Grow(setup, 150, 150);
    for (const auto flag : {&FightModel::PlayBack, &FightModel::PlayBackHistory, &FightModel::PlayBackError}) {
        fight.Reset(true);
        SetUpSeries(fight, {setup});
        // The flag has to be in place before StartGame, which decides whether to refuse. That is
        // why the steps are written out here instead of calling Start.
        fight.FightModel().*flag = true;
        EXPECT_TRUE(fight.StartGame());
        EXPECT_EQ(fight.Users().GetUserNum(FightCamp::Atk), 150u);
    }
}

} // namespace
} // namespace Vantor
