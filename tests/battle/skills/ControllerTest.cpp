/*
 * Tests how skill records take their values from table rows, keep their own changes and return to
 * a pool, and how a controller picks, starts and times a skill. Two aliases of one fixture split
 * the cases into two suites that share the same hero, foe, tables and log. A case usually teaches
 * a fighter a skill with Learn, then reads the record or hands it to Cast and moves time on with
 * Step. Expected frame counts rest on a frame of 66 ms.
 */
#include "battle/model/FightModes.h"
#include "battle/skills/SkillInfoManage.h"
#include "tests/battle/skills/SkillTest.h"

namespace Vantor {

using SkillRecords = SkillTest;
using Controllers = SkillTest;

TEST_F(SkillRecords, ReadTheirRows) {
    tables.Add(CfgSkillEffect{.ID = 3, .OffsetPosY = 150, .TargetOffsetPosZ = -50});
    // Crit is given in thousandths, so "1500" becomes 1.5, while MoveDis is taken as it stands.
    // The TraceEffect cell names effect row 3, whose offsets are hundredths: 150 becomes 1.5 and
    // -50 becomes -0.5.
    const SkillInfo& skill = Learn(hero, {{"Crit", "1500"}, {"MoveDis", "-2"}, {"TraceEffect", "3"}},
                                   {.Sign = "0|3", .BeginCD = 1, .PrepareCD = 200, .ActionCD = 300, .ConnectSkill = 8});
    const SkillFixes& fixes = *skill.FixCon();
    EXPECT_EQ(fixes["Crit"], Fix(1.5));
    EXPECT_EQ(fixes["MoveDis"], Fix(-2));
    // The derived CD is PrepareCD plus ActionCD, 200 + 300. BeginCD stays out of it, or this would
    // be 501.
    EXPECT_EQ(fixes["CD"], Fix(500));
    EXPECT_EQ(fixes["TraceOffsetY"], Fix(1.5));
    EXPECT_EQ(fixes["TraceTargetOffsetZ"], Fix(-0.5));
    EXPECT_EQ((*skill.DisplayData())["ConnectSkill"], "8");
    EXPECT_THAT(skill.Signs(), ElementsAre(0, 3));
    EXPECT_THAT(skill.Jobs(), IsEmpty());
    EXPECT_EQ(skill.SkillState(), SkillState::Begin);
}

// A buff changes the dictionaries of one record only, so another fighter's use of the same row starts from the row.
TEST_F(SkillRecords, KeepTheirChangesToThemselves) {
    SkillInfo& changed = Learn(hero, {{"Crit", "1500"}}, {.ID = 7, .ActionCD = 300});
    // Counted before the extra key goes in, so the equal count of the fresh record proves that the
    // key stayed here.
    const std::size_t fixedCount = changed.FixCon()->Count();
    (*changed.DisplayData())["Crit"] = "2500";
    (*changed.FixCon())["Crit"] = Fix(2.5);
    changed.FixCon()->GetOrAdd(std::string_view("Added")) = Fix(1);

    // Both records come from the same row object, so a shared dictionary would show up below as
    // "2500" and 2.5.
    const SkillInfo& fresh = AddSkill(foe, changed.Data());
    EXPECT_EQ((*fresh.DisplayData())["Crit"], "1500");
    EXPECT_EQ((*fresh.FixCon())["Crit"], Fix(1.5));
    EXPECT_EQ((*fresh.FixCon())["CD"], Fix(300));
    EXPECT_EQ(fresh.FixCon()->Count(), fixedCount);
    EXPECT_EQ((*changed.DisplayData())["Crit"], "2500");
}

TEST_F(SkillRecords, SharePowerAmongTriggersAndHits) {
    // The full shares are 70 for the reply and 50, 70 or 125 for the hit with types 0, 1 and 2.
    // Both are split over the 2 triggers, and again over the 5 DamageTimes with displayType 1, or
    // with 4 when TraceDamage is 2. The third row gives 70 / 2 / 5 = 7 and 125 / 2 / 5 = 12.5; the
    // last one skips the second split.
    const struct {
        std::uint8_t type, displayType;
        const char* traceDamage;
        double reply, hit;
    } cases[] = {{1, 2, "0", 35, 35}, {0, 1, "0", 7, 5}, {2, 4, "2", 7, 12.5}, {2, 4, "1", 35, 62.5}};
    for (const auto& c : cases) {
        const SkillInfo& skill = Learn(
            hero,
            {{"ReplyPower", "1000"}, {"HitReplyPower", "1000"}, {"DamageTimes", "5"}, {"TraceDamage", c.traceDamage}},
            {.Type = c.type, .TriggerTimes = 2, .DisplayType = c.displayType});
        EXPECT_EQ(skill.ReplyPower(), Fix(c.reply));
        EXPECT_EQ(skill.HitReplyPower(), Fix(c.hit));
    }
}

TEST_F(SkillRecords, OnlyAReplacementStartsInactiveAndTheLastActiveOneIsTheUltimate) {
    std::vector<const SkillInfo*> skills;
    for (std::uint8_t trigger = 0; trigger <= 5; ++trigger) {
        skills.push_back(&Learn(hero, {}, {.TriggerType = trigger}));
        EXPECT_EQ(skills.back()->Active(), trigger != 5) << int{trigger};
        EXPECT_EQ(skills.back()->SkillState(), SkillState::StandBy);
    }
    EXPECT_EQ(hero.SkillStateInfo().BigSkillInfo(), skills[1]);
    const SkillInfo& later = Learn(hero, {}, {.TriggerType = 1});
    // Learned after the new ultimate to show that a skill of another trigger type does not take
    // its place.
    Learn(hero, {}, {.TriggerType = 2});
    EXPECT_EQ(hero.SkillStateInfo().BigSkillInfo(), &later);
}

TEST_F(SkillRecords, PowerSharesRoundInTheirOwnPlaces) {
    // 1373 / 1000 × 70, then / 3 triggers, then / 7 parts; the hit's factor is 125 for a row of type 2.
    const SkillInfo& skill = Learn(hero, {{"ReplyPower", "1373"}, {"HitReplyPower", "1129"}, {"DamageTimes", "7"}},
                                   {.Type = 2, .TriggerTimes = 3, .DisplayType = 1});
    // Raw values count units of 2^-32, so these digits pin the rounding of the separate steps. The
    // value itself is about 4.5767.
    EXPECT_EQ(skill.ReplyPower().RawValue(), 19656633657);
    EXPECT_EQ(skill.HitReplyPower().RawValue(), 28863202839);
}

TEST_F(SkillRecords, BadRowsAreLoggedAndLeftOut) {
    const SkillInfo& skill = Learn(hero, {{"HitReplyPower", "x"}, {"ReplyPower", "1000"}}, {.ID = 7, .ActionCD = 50});
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("skill 7, column HitReplyPower")));
    // One unreadable cell empties both dictionaries, the valid ReplyPower and the derived CD
    // included, while ActionCD from the base row survives.
    EXPECT_EQ(skill.DisplayData()->Count() + skill.FixCon()->Count(), 0);
    EXPECT_EQ(skill.ReplyPower(), Fix64::Zero);
    EXPECT_EQ(skill.ActionCD(), Fix(50));

    // Slot 1 is already taken by the skill learned above, so this one is refused with an error. ID
    // 8 has no row and yields a null record.
    hero.SkillStateInfo().AddSkill(context.SkillPool().NewSkillInfo(7, 1));
    EXPECT_FALSE(context.SkillPool().NewSkillInfo(8, 2));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("策划bug：同一个英雄不能有相同槽位的技能7", "策划bug，技能数据错误8"));
}

TEST_F(SkillRecords, ReturnToThePoolOnlyWhenNothingHoldsThem) {
    Learn(hero, {}, {.ID = 7});
    SkillInfoManage pool;
    // Recycles a record while `held` keeps whatever hold returned, then asks the pool for another.
    // Getting the same object back means it was pooled; a freed one makes lock() null and the
    // comparison false.
    const auto comesBack = [&](auto hold) {
        std::shared_ptr<SkillInfo> skill = pool.NewSkillInfo(7, 1);
        const std::weak_ptr<SkillInfo> watched = skill;
        [[maybe_unused]] const auto held = hold(skill);
        pool.RecycleSkillInfo(std::move(skill));
        return pool.NewSkillInfo(7, 2) == watched.lock();
    };
    EXPECT_TRUE(comesBack([](auto&) { return 0; }));
    EXPECT_FALSE(comesBack([](auto& skill) { return skill; }));
    // Holding just a dictionary of the record is enough to keep the record out of the pool.
    EXPECT_FALSE(comesBack([](auto& skill) { return skill->FixCon(); }));

    int heard = 0;
    std::shared_ptr<SkillInfo> skill = pool.NewSkillInfo(7, 1);
    skill->SetStateSignal().AddListener([&](bool) { ++heard; });
    skill->SetActiveSkillState(true, nullptr, {});
    pool.RecycleSkillInfo(std::move(skill));
    // The signal has to lose its listener on the way through the pool, or the next user of the
    // record would raise the count to 2.
    pool.NewSkillInfo(7, 1)->SetActiveSkillState(true, nullptr, {});
    EXPECT_EQ(heard, 1);
}

TEST_F(SkillRecords, GoBackToTheContextOfTheirBattle) {
    Learn(hero, {}, {.ID = 7});
    const std::weak_ptr<SkillInfo> learned = hero.SkillStateInfo().GetAllSkill().front();
    SceneContextInfo other{clock};
    context.Reset(true);
    EXPECT_NE(other.SkillPool().NewSkillInfo(7, 1), learned.lock());
    // This also proves that the record was still alive, as a null pointer would not equal a new
    // record. The pool gives up its reference when it hands the record out, so the record dies
    // with this temporary.
    EXPECT_EQ(context.SkillPool().NewSkillInfo(7, 1), learned.lock());
    EXPECT_TRUE(learned.expired());

    // Without a context the records are freed, not left in some other battle's pool.
    SkillStateInfo skills;
    skills.SetDymaicData(DBConfigManager::Instance().BattleDisPlayData());
    skills.AddSkill(context.SkillPool().NewSkillInfo(7, 1));
    const std::weak_ptr<SkillInfo> loose = skills.GetAllSkill().front();
    skills.Reset(nullptr);
    EXPECT_TRUE(loose.expired());
}

TEST_F(Controllers, PhasesFollowTheAttackSpeedAndDropTheirOvershoot) {
    Script("");
    // An attack speed of 1000 thousandths halves the phases after Begin: 140, 1000 and 132 ms
    // become 70, 500 and 66, which take 2, 8 and 1 frames. Begin keeps its 100 ms and 2 frames.
    // Prepare ends 62 ms late; carried over, that would cut Action to 438 ms and 7 frames.
    SkillInfo& skill = Learn(hero, {}, {.BeginCD = 100, .PrepareCD = 140, .ActionCD = 1000, .CoolCD = 132});
    hero.ActualProperty().SetAtkSpeedPer(OT_Absolute, Fix64(1000));
    hero.ReSetSpeed();
    // The limit of 99 turns a phase that does not end into a failed check instead of an endless
    // loop.
    const auto framesIn = [&](SkillState state) {
        int frames = 0;
        for (; skill.SkillState() == state && frames < 99; ++frames) {
            Step();
        }
        return frames;
    };
    EXPECT_EQ(framesIn(SkillState::Begin), 2);
    Cast(hero, skill);
    EXPECT_EQ(framesIn(SkillState::Prepare), 2);
    EXPECT_EQ(framesIn(SkillState::Action), 8);
    EXPECT_EQ(framesIn(SkillState::Cool), 1);
}

TEST_F(Controllers, AStartEntersTheFirstPhaseThatHasALength) {
    Script("");
    // A phase without a length is passed over, so Prepare leads straight to Cool when ActionCD is
    // 0, and to StandBy when nothing follows. A MoveType of 1 or 2 brings in a Move phase without
    // any CD.
    const struct {
        CfgSkillBase row;
        SkillState first, afterPrepare;
    } cases[] = {
        {{.ActionCD = 0}, SkillState::StandBy, SkillState::StandBy},
        {{.CoolCD = 5}, SkillState::Cool, SkillState::Cool},
        {{.ActionCD = 5, .CoolCD = 5}, SkillState::Action, SkillState::Action},
        {{.PrepareCD = 5, .CoolCD = 5}, SkillState::Prepare, SkillState::Cool},
        {{.PrepareCD = 5}, SkillState::Prepare, SkillState::StandBy},
        {{.PrepareCD = 5, .MoveType = 2}, SkillState::Prepare, SkillState::Move},
        {{.MoveType = 1}, SkillState::Move, SkillState::Move},
    };
    for (const auto& c : cases) {
        Script("");
        SkillInfo& skill = Learn(hero, {}, c.row);
        Cast(hero, skill);
        EXPECT_EQ(skill.SkillState(), c.first) << &c - cases;
        if (c.first == SkillState::Prepare) {
            Step();
            EXPECT_EQ(skill.SkillState(), c.afterPrepare) << &c - cases;
        }
        // The cases share one hero, so his controller has to let go of this skill before the next
        // cast.
        Controller(hero).ResetCurSkill();
        skill.SetSkillState(SkillState::StandBy);
    }
}

TEST_F(Controllers, ASkillThatIgnoresControlInPartIsInterruptibleOnlyWhileItWindsUpOrCools) {
    Script("");
    ISkillController& controller = Controller(hero);
    EXPECT_TRUE(controller.GetInterruptState());
    SkillInfo& partly = Learn(hero, {}, {.ActionCD = 500, .IngoreControl = 1});
    Cast(hero, partly);
    // The states are set by hand, since this row has a length for Action alone. The first pair
    // spells out its type and the list deduces the others from it.
    for (const auto& [state, interruptible] : {std::pair(SkillState::Prepare, true),
                                               {SkillState::Move, false},
                                               {SkillState::Action, false},
                                               {SkillState::Cool, true}}) {
        partly.SetSkillState(state);
        EXPECT_EQ(controller.GetInterruptState(), interruptible) << static_cast<int>(state);
    }
    controller.ResetCurSkill();
    Script("");
    SkillInfo& wholly = Learn(hero, {}, {.ActionCD = 500, .IngoreControl = 2});
    Cast(hero, wholly);
    wholly.SetSkillState(SkillState::Cool);
    EXPECT_FALSE(controller.GetInterruptState());
}

TEST_F(Controllers, ChooseTheBestReadySkill) {
    SkillInfo& plain = Learn(hero, {}, {.Type = 0});
    SkillInfo& first = Learn(hero, {}, {.Type = 1, .Sort = 5});
    SkillInfo& second = Learn(hero, {}, {.Type = 1, .Sort = 5});
    SkillInfo& replacement = Learn(hero, {}, {.Type = 1, .Sort = 9, .MaxTimes = 1, .TriggerType = 5});
    // Its Sort of 99 is the highest, yet the controller passes over this skill in the choices
    // below.
    Learn(hero, {}, {.Sort = 99, .TriggerType = 1});
    ISkillController& controller = Controller(hero);
    // IsCanStartSkill makes the choice and leaves it in GetCurSkill. Asking can use up a waiting
    // skill, so the order of the checks matters.
    const auto choice = [&] { return controller.IsCanStartSkill() ? controller.GetCurSkill() : nullptr; };

    // With equal Sort, the skill learned later wins.
    EXPECT_EQ(choice(), &second);
    controller.SkipCurSkill(false);
    EXPECT_EQ(choice(), &first);
    controller.ResetSkipSkills();
    // The first skill lost the tie at Sort 5, but its replacement comes in with Sort 9 and wins
    // until its MaxTimes of 1 is used up.
    first.SetReplaceSkill(&replacement);
    EXPECT_EQ(choice(), &replacement);
    replacement.SetTimes(1);
    EXPECT_EQ(choice(), &second);
    hero.SetStateFlag(OT_AddBit, CST_Taunt);
    EXPECT_EQ(choice(), &plain);

    plain.SetSkillState(SkillState::Action);
    // The waiting skill alone yields no choice here. Once the hero has a passive skill set, that
    // one goes first and the waiting one after it, in spite of the taunt.
    controller.InsertWaitPassiveSkill(first);
    EXPECT_EQ(choice(), nullptr);
    hero.SetPassiveSkill(&second);
    EXPECT_EQ(choice(), &second);
    EXPECT_EQ(choice(), &first);
    // A skill waits once: taken off the list, it leaves the taunted hero only his plain attack, which is busy.
    EXPECT_EQ(choice(), nullptr);
}

TEST_F(Controllers, ImitatedDefendersDropQueuedSummons) {
    context.SetBattleMode(FightModes::Imitate);
    SkillInfo& summon = Learn(foe, {}, {.TriggerType = 2, .DisplayType = 10});
    SkillInfo& plain = Learn(foe);
    // The summon is offered both as the passive skill and on the waiting list, and has to be
    // dropped from both for the plain skill to be chosen.
    foe.SetPassiveSkill(&summon);
    Controller(foe).InsertWaitPassiveSkill(summon);
    EXPECT_TRUE(Controller(foe).IsCanStartSkill());
    EXPECT_EQ(Controller(foe).GetCurSkill(), &plain);
}

TEST_F(Controllers, AStartTellsEverybodyAndKeepsLivingTargets) {
    AddAttacker();
    UserInfo& dead = AddDefender(At(5, 5));
    Kill(dead);
    // Drops the events of the setup, so that the list checked below starts with the cast.
    Events();
    Script("");
    SkillInfo& ultimate = Learn(hero, {}, {.ID = 7, .ActionCD = 500, .TriggerType = 1, .IngoreControl = 1});
    ultimate.SetActiveSkillState(true, nullptr, {});
    ultimate.SetMoveTarget(&dead);
    ultimate.SetCurSortLinkIndex(3);
    Controller(hero).AddSkillTrigger(foe);
    Cast(hero, ultimate, {&dead, &foe});

    // A friend hears the cast as 17 and an enemy as 18; the two 18s match the two defenders, the
    // dead one counted.
    EXPECT_THAT(Events(), ElementsAre(3, 37, 17, 18, 18));
    EXPECT_THAT(trace.des, HasSubstr("id:101skill:7"));
    EXPECT_THAT(ultimate.GetTargets(), ElementsAre(&foe));
    EXPECT_EQ(ultimate.MoveTarget(), nullptr);
    EXPECT_EQ(ultimate.CurSortLinkIndex(), 0);
    EXPECT_THAT(Yaw(hero), IsAbout(90, 0.5));
    EXPECT_FALSE(ultimate.ActiveSkillState());
    EXPECT_FALSE(Controller(hero).GetInterruptState());
    // The foe was already counted once before the cast, so getting 1 again shows that the start
    // cleared the count.
    EXPECT_EQ(Controller(hero).AddSkillTrigger(foe), 1);
}

// A replacement used in place of the ultimate uses the ultimate up too; a replaced skill of another kind stays ready.
TEST_F(Controllers, AReplacementCastMarksAReplacedUltimateUsed) {
    const struct {
        std::uint8_t parentTrigger;
        bool readyAfter;
    } cases[] = {{1, false}, {2, true}};
    for (const auto& c : cases) {
        Script("");
        SkillInfo& parent = Learn(hero, {}, {.TriggerType = c.parentTrigger});
        // Both parents start ready, so their state afterwards shows what the replacement's cast
        // did to them.
        parent.SetActiveSkillState(true, nullptr, {});
        SkillInfo& replacement = Learn(hero, {}, {.TriggerType = 5});
        replacement.SetParentSkill(&parent);
        Cast(hero, replacement);
        EXPECT_EQ(parent.ActiveSkillState(), c.readyAfter) << int{c.parentTrigger};
    }
}

TEST_F(Controllers, CampFightersHearOfEveryCastAsFriendAndAsEnemy) {
    UserInfo attacking(1);
    UserInfo defending(2);
    attacking.SetBuffSystem(&buffs);
    defending.SetBuffSystem(&buffs);
    atkNpc = &attacking;
    defNpc = &defending;

    Play("", {&foe});

    CharacterList listeners;
    // The listeners are read first, because Events() empties the recorded list.
    for (const WatchedBuffSystem::Event& event : buffs.events) {
        listeners.push_back(event.fighter);
    }
    EXPECT_THAT(listeners, ElementsAre(&hero, &hero, &foe, atkNpc, atkNpc, defNpc, defNpc));
    EXPECT_THAT(Events(), ElementsAre(3, 37, 18, 17, 18, 17, 18));
}

} // namespace Vantor
