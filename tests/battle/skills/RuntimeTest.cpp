/*
 * Runs small skill scripts frame by frame and checks which effects they show, in what order and in
 * which frame. A test loads script text, lets the hero or the foe cast a skill that uses it, steps
 * the battle and reads the trace through Effects or EffectFrames. Both drain the trace, so a check
 * sees just what was shown since the last read, and a cast can show effects before the first Step.
 * Errors go to a log that must be empty when a test ends, so a test that provokes some has to take
 * them. The expected frames fit a frame of 66 ms.
 */
#include "base/Files.h"
#include "battle/skills/SkillConfigManager.h"
#include "tests/battle/skills/SkillTest.h"

namespace Vantor {

class Runtime : public SkillTest {
protected:
    // Unlike Play, which wraps its triggers in one endless section with stock handlers, this takes
    // the body as the whole of script 1. A failed load ends this helper alone, not the test that
    // called it.
    void PlayScript(const std::string& body) {
        runner.Reset();
        ASSERT_TRUE(LoadScripts("skill(1) {" + body + "};"));
        Cast(hero, Learn(hero), {&foe});
    }
};

TEST_F(Runtime, TriggersRunInTheOrderOfTheQuicksort) {
    // Each row is the expected order for as many effects as it has entries. Four effects written
    // as 1, 2, 3, 4 run as 2, 1, 4, 3, so triggers without a delay do not keep their written
    // order.
    const Ids orders[] = {{1, 2, 3},          {2, 1, 4, 3},          {2, 1, 3, 5, 4},
                          {3, 2, 1, 6, 5, 4}, {3, 2, 1, 4, 7, 6, 5}, {3, 4, 1, 2, 7, 8, 5, 6}};
    for (const Ids& order : orders) {
        // The capitalised keyword shows nothing: 77 stands in none of the expected orders.
        std::string triggers = "Skilleffect(77);";
        for (std::size_t i = 1; i <= order.size(); ++i) {
            triggers += "skilleffect(" + std::to_string(i) + ");";
        }
        Play(triggers, {});
        EXPECT_EQ(Effects(), order);
    }
}

// A run remembers where its parameters stood in the skill's dictionaries, and that a literal was none of the keys;
// a key that the skill gains later, or loses, counts from the next run on.
TEST_F(Runtime, ParametersFollowTheKeysThatASkillGainsAndLoses) {
    runner.Reset();
    ASSERT_TRUE(LoadScripts("skill(1) { section(1) { skilleffect(7); skilleffect(MoveDis); }; };"));
    SkillInfo& skill = Learn(hero, {{"MoveDis", "3"}});
    const auto cast = [&] {
        Cast(hero, skill);
        Step(2);
        return Effects();
    };
    // No key is named "7" yet, so the literal counts as 7, while MoveDis is looked up and gives 3.
    EXPECT_THAT(cast(), ElementsAre(7, 3));
    SkillTexts& texts = *skill.DisplayData();
    texts.GetOrAdd(std::string_view("7")) = "12";
    texts[std::string_view("MoveDis")] = "5";
    EXPECT_THAT(cast(), ElementsAre(12, 5));
    texts.Remove(std::string_view("7"));
    EXPECT_THAT(cast(), ElementsAre(7, 5));
    // A key that is removed and added again may stand in another place than the one remembered,
    // yet the next run must read the new 4.
    texts.Remove(std::string_view("MoveDis"));
    texts.GetOrAdd(std::string_view("MoveDis")) = "4";
    EXPECT_THAT(cast(), ElementsAre(7, 4));
}

// Each battle runs new copies of the scripts, which find their parameters again in each skill, or find them missing
// and take the text as it is written.
TEST_F(Runtime, NewCopiesFindTheirParametersInEachSkill) {
    ASSERT_TRUE(LoadScripts("skill(1) { section(1) { skilleffect(7); skilleffect(MoveDis); }; };"));
    const std::pair<const char*, const char*> battles[] = {{"3", nullptr}, {"5", "12"}, {"4", nullptr}};
    for (const auto& [moveDis, seven] : battles) {
        runner.Reset();
        SkillInfo& skill = Learn(hero, {{"MoveDis", moveDis}});
        if (seven) {
            skill.DisplayData()->GetOrAdd(std::string_view("7")) = seven;
        }
        Cast(hero, skill);
        Step(2);
    }
    // Nothing reads the trace between the battles, so it holds all three: 7, 3 without a key "7",
    // 12, 5 with it, and 7, 4 without it again.
    EXPECT_THAT(Effects(), ElementsAre(7, 3, 12, 5, 7, 4));
}

TEST_F(Runtime, SectionsLastTheirDurations) {
    // The first section lasts the 1000 ms that Learn gives as ActionCD, so after 16 frames no
    // effect has shown yet. Of the two stop handlers the later one counts: 3 shows and 2 does not.
    // Its delayed 4 never comes.
    PlayScript("section(ActionCD) {}; section(1) { skilleffect(1); }; onstop { skilleffect(2); };"
               "onstop { skilleffect(3); delay(100) { skilleffect(4); }; };");
    Step(16);
    EXPECT_THAT(Effects(), IsEmpty());
    Step(9);
    EXPECT_THAT(Effects(), ElementsAre(1, 3));
}

TEST_F(Runtime, StopSkillEndsTheRunInTheSameTick) {
    // The script stops during the cast itself, so the stop handler's 2 is there before any Step,
    // and the second section is never reached.
    PlayScript("section(500) { stopskill(); }; section(1) { skilleffect(1); }; onstop { skilleffect(2); };");
    EXPECT_THAT(Effects(), ElementsAre(2));
    EXPECT_THAT(EffectFrames(20), IsEmpty());
}

TEST_F(Runtime, ABusyHandlerHoldsUpLaterMessages) {
    // Each "a" shows its effect 150 ms after its handler starts, in the third frame. The second
    // starts in frame 4 and shows in frame 6, after "b" in frame 5: a message waits for the one
    // before it to start, not to finish.
    PlayScript(R"(section() { circle(1, 0, "a:1", 0); circle(1, 0, "a:1", 0); circle(1, 0, b, 0); };
                  onmessage(a, 1) { delay(150) { skilleffect(1); }; }; onmessage(b) { skilleffect(2); };)");
    // The first "a" is done in frame 3, so the second starts in frame 4 and "b" follows in frame 5.
    EXPECT_THAT(EffectFrames(9), ElementsAre(3, 5, 6));
}

// A handler is busy while one of its triggers runs on, and then holds up the next message.
TEST_F(Runtime, TriggersThatFindNothingToDoEndAtOnce) {
    for (const char* idle : {"skillanimation(77);", "dudgealllinkbullet(1);"}) {
        PlayScript(std::string(R"(section() { circle(1, 0, a, 0); circle(1, 0, a, 0); }; onmessage(a) { )") + idle +
                   " skilleffect(1); };");
        // Both messages must get through within six frames; an idle trigger that kept running
        // would hold up the second. Effects shown during the cast would count as frame 1, because
        // the trace is first read after a Step.
        EXPECT_THAT(EffectFrames(6), SizeIs(2)) << idle;
    }
}

TEST_F(Runtime, DelaysNestAndCirclesKeepTheirPauses) {
    // 100 ms have passed in frame 2, at 132 ms, and the inner 66 ms run out one frame later.
    Play("delay(100) { skilleffect(1); delay(66) { skilleffect(2); }; };", {});
    EXPECT_THAT(EffectFrames(5), ElementsAre(2, 3));

    // The unreadable "x" is passed over and the last pause repeats, so passes fall due at 0, 500,
    // 700 and 900 ms. Frames 8, 11 and 14 are the first to reach the last three. Time beyond a
    // pause carries over, or the third pass would slip to frame 12. The second 14 is the moveend
    // handler's effect.
    Play(R"(circle(4, "500|x|200", moveend, 0) { skilleffect(1); };)", {});
    EXPECT_THAT(Effects(), ElementsAre(1));
    EXPECT_THAT(EffectFrames(20), ElementsAre(8, 11, 14, 14));

    // A count of 0 still gives one pass, hence the single 2 at the end.
    Play(R"(circle(3, "", moveend) { skilleffect(1); }; circle(0, 0) { skilleffect(2); };)", {});
    EXPECT_THAT(Effects(), ElementsAre(1, 1, 1, 2));
}

TEST_F(Runtime, APassRestartsWhatTheLastLeftRunning) {
    // The inner delays stand below the circle in the dynamic list, and are taken out while that list is walked.
    Play("delay(0) { circle(3, 100) { delay(250) { skilleffect(1); }; delay(250) { skilleffect(2); }; }; };", {});
    Step(30);
    EXPECT_THAT(Effects(), testing::UnorderedElementsAre(1, 2));
}

TEST_F(Runtime, AGrantedPassHoldsTheSection) {
    PlayScript("section(300) { normaldamagecircle(2, 200, 0) { skilleffect(1); skilleffect(2); }; };"
               "onstop { skilleffect(3); };");
    SkillInfo& skill = *Controller(hero).GetCurSkill();
    skill.SetIsAddedTimes(true);
    // Puts the skill into cooldown by hand, so that the checks below can show the granted pass
    // bringing it back to Action with a full CountTime.
    skill.SetSkillState(SkillState::Cool);
    skill.SetCoolCD(Fix(9000));
    Step(4);
    EXPECT_THAT(Effects(), ElementsAre(2, 2));
    EXPECT_EQ(skill.SkillState(), SkillState::Action);
    EXPECT_EQ(skill.CountTime(), skill.ActionCD());
    // These are frames 7 and 8 since the cast, or 462 and 528 ms, well past the section's 300 ms.
    EXPECT_THAT(EffectFrames(9), ElementsAre(3, 4));
}

TEST_F(Runtime, BadDataIsLoggedAndOnlyEndsItsTrigger) {
    const std::pair<const char*, const char*> cases[] = {
        {"delay() { skilleffect(1); };", "delay"},
        {"skilleffect(Nonsense);", "skilleffect"},
        {"resetskill(0);", "resetskill"},
        {"faceto(Nowhere);", "faceto"},
        {"runback(256);", "runback"},
        {"stopbullet();", "stopbullet"},
        {"$linkdamage;", "linkdamage"},
        {"damage(1, 2, 3);", "damage"},
        {"normaldamagecircle(3, 0, 1) { skilleffect(1); };", "normaldamagecircle"},
    };
    for (const auto& [trigger, keyword] : cases) {
        // The delayed 2 follows each bad trigger to prove that the run goes on. No 1 may show, so
        // a trigger with bad data does not run its body either.
        Play(trigger + std::string("delay(66) { skilleffect(2); };"), {&foe});
        Step(3);
        EXPECT_THAT(Effects(), ElementsAre(2)) << trigger;
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("script 1, " + std::string(keyword) + ":")));
    }
    // A section whose length cannot be read still runs its trigger, then ends at once, so both
    // effects show without a Step. The errors of this script and the next are taken together at
    // the end.
    PlayScript("section(soon) { skilleffect(1); }; onstop { skilleffect(2); };");
    EXPECT_THAT(Effects(), ElementsAre(1, 2));
    PlayScript("onstop { delay(0) { skilleffect(1); }; };");
    EXPECT_THAT(Effects(), IsEmpty());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("soon"), HasSubstr("script 1, section")));
}

TEST_F(Runtime, LoadingSaysWhyNoBattleWillStart) {
    SkillConfigManager scripts;
    const TempFolder folder;
    // Overwrites the same file each time and returns the errors logged since the last call, so
    // each check sees one load.
    const auto load = [&](const std::string& text) {
        FileReplacer file(folder / "a.dsl");
        file.Write(text);
        file.Commit(FileReplacer::Durability::Process);
        scripts.LoadSkill(folder / "a.dsl");
        return log.TakeErrors();
    };
    EXPECT_THAT(load("skill(1) {"), testing::Contains(HasSubstr("do not parse")));
    EXPECT_THAT(load(ReplaceAll(SampleScripts(), "skill(6000)", "skill(six)")),
                ElementsAre(HasSubstr("\"six\""), HasSubstr("6000 is missing")));
    EXPECT_FALSE(scripts.PreLoad());

    // Script 1 reads the same in this load and the next, as only 6000 was renamed, and its
    // resource must stay the same one across the reload.
    const auto first = scripts.GetSkillInstanceResource(1);
    EXPECT_THAT(load(SampleScripts()), IsEmpty());
    EXPECT_TRUE(scripts.PreLoad());
    EXPECT_EQ(scripts.GetSkillInstanceResource(1), first);
}

TEST_F(Runtime, EachScriptThatABattleNeedsIsMissedAlone) {
    const TempFolder folder;
    for (const int id : {1, 2, 3, 4, 5, 6, 7, 8, 9, 2000, 5000, 6000, 7000, 9000, 999000}) {
        // A new manager for each id, so that a script kept from an earlier round cannot fill the
        // gap.
        SkillConfigManager scripts;
        FileReplacer file(folder / "a.dsl");
        const std::string number = std::to_string(id);
        // The closing bracket belongs to the search text: "skill(9)" must not match within
        // "skill(9000)".
        file.Write(ReplaceAll(SampleScripts(), "skill(" + number + ")", "skill(77777)"));
        file.Commit(FileReplacer::Durability::Process);
        scripts.LoadSkill(folder / "a.dsl");
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("script " + number + " is missing")));
        EXPECT_FALSE(scripts.PreLoad()) << id;
    }
}

TEST_F(Runtime, OnlyScriptFiveRunsBesideAnotherAndOutlastsAnInterrupt) {
    ASSERT_TRUE(LoadScripts("skill(1) { section() { skilleffect(1); }; oninterrupt { skilleffect(2); }; };"
                            "skill(5) { section(100) {}; onstop { skilleffect(5); }; };"));
    SkillInfo& skill = Learn(hero);
    Controller(hero).StartBuffSkill(Learn(hero, {}, {.DisplayType = 5}), {}, {}, FightCamp::Atk);
    Cast(hero, skill);
    // The second cast is refused with an error, and the single 1 in the trace confirms that it ran
    // nothing.
    Cast(hero, skill);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("程序bug，正常技能只能添加一次101  类型: kUser"));
    // Script 1 answers with its interrupt handler's 2, while script 5 runs on to the end of its
    // 100 ms and shows 5 from its stop handler.
    Controller(hero).InterruptSkill();
    runner.TickRemove();
    Step(2);
    EXPECT_THAT(Effects(), ElementsAre(1, 2, 5));

    Cast(hero, Learn(hero, {}, {.DisplayType = 12}));
    EXPECT_THAT(log.TakeErrors(), testing::Contains("策划bug，找不到技能12， 路径normal.dsl"));
}

// Each battle copies its scripts afresh, so one after the scripts are loaded again runs the new script.
TEST_F(Runtime, ABattleAfterAReloadRunsTheNewScript) {
    // The effect matters only with a reload; otherwise the battle runs the scripts as last loaded.
    // The reload comes before the reset, so it happens while the previous battle is still set up.
    const auto play = [&](const std::string& effect, bool reload) {
        if (reload) {
            ASSERT_TRUE(LoadScripts("skill(1) { section(66) { skilleffect(" + effect + "); }; };"));
        }
        runner.Reset();
        Cast(hero, Learn(hero));
        Step(2);
    };
    play("1", true);
    play("1", false);
    play("2", true);
    EXPECT_THAT(Effects(), ElementsAre(1, 1, 2));
}

// A run that is cut short is not finished, and when it ends later its stop handler stays out.
TEST_F(Runtime, AnInterruptedRunIsNotAFinishedOne) {
    ASSERT_TRUE(
        LoadScripts("skill(1) { section(66) {}; onstop { skilleffect(2); }; oninterrupt { skilleffect(3); }; };"));
    const SkillInfo& skill = Learn(hero);
    const std::unique_ptr<SkillInstance> run = SkillConfigManager::Instance().NewSkillInstance(1);
    ASSERT_TRUE(run);
    // The test drives the instance itself instead of casting, so it hands over the skill's data
    // before Start.
    run->SetLocalVariables(skill.DisplayData());
    run->SetLocalFixs(skill.FixCon());
    run->SetSkillPos(skill.SkillPos());
    ScriptNesting nesting;
    run->Start(nesting);
    run->Tick(hero, Fix64::Zero);
    run->OnInterrupt(hero, Fix64::Zero);
    EXPECT_TRUE(run->IsInterrupt());
    EXPECT_FALSE(run->IsFinished());
    // These 66 ms fill the section, which ends the run even though it was interrupted.
    run->Tick(hero, Fix64(66));
    EXPECT_TRUE(run->IsFinished());
    EXPECT_THAT(Effects(), ElementsAre(3));
}

// What the stop handler's single tick left unfinished is dropped, also when the run is reused.
TEST_F(Runtime, AStopHandlerStartsAfreshInEveryRun) {
    ASSERT_TRUE(LoadScripts("skill(1) { section(66) {}; onstop { delay(100) { skilleffect(4); }; }; };"));
    SkillInfo& skill = Learn(hero);
    // Step(2) outlasts the 66 ms section, so each cast finds the previous run over. Time kept from
    // one stop handler to the next could add up to the 100 ms and show 4.
    for (int run = 0; run < 3; ++run) {
        Cast(hero, skill);
        Step(2);
    }
    EXPECT_THAT(Effects(), IsEmpty());
}

TEST_F(Runtime, AnUltimatePausesAllOtherScripts) {
    // Shows the casting skill's ID about once a frame, so the trace tells which scripts are
    // running: 1 for the foe's, 5 for the hero's buff script and 7 for the bullet of his ultimate,
    // which runs script 2000.
    const std::string tick = "{ section() { circle(99, 66) { skilleffect(ID); }; }; };";
    ASSERT_TRUE(LoadScripts("skill(1)" + tick + "skill(5)" + tick + "skill(2) { section() { tracebullet(0);" +
                            "delay(132) { skilleffect(2); }; }; }; skill(2000)" + tick));
    Cast(foe, Learn(foe, {}, {.ID = 1}));
    Controller(hero).StartBuffSkill(Learn(hero, {}, {.ID = 5, .DisplayType = 5}), {}, {}, FightCamp::Atk);
    Cast(hero, Learn(hero, {}, {.ID = 7, .TriggerType = 1, .DisplayType = 2}), {&foe});
    // Drops what the casts have shown, so that the next check covers the pause alone.
    Effects();
    ultimateCaster = &hero;
    Step(5);
    EXPECT_THAT(Effects(), ElementsAre(2));
    ultimateCaster = nullptr;
    Step();
    EXPECT_THAT(Effects(), ElementsAre(1, 5, 7));
}

TEST_F(Runtime, ARunInterruptedTwiceIsNotSharedLater) {
    tables.Add(CfgSkillHitStatus{.ID = 1, .HitStatus = 1, .Interrupt = 1});
    ASSERT_TRUE(LoadScripts("skill(1) { section(200) { delay(100) { skilleffect(ID); }; };"
                            "oninterrupt { resetskill(0, ConnectSkill); }; };"));
    SkillInfo& connect = Learn(hero, {}, {.ID = 8, .ActionCD = 200, .TriggerType = 2});
    Cast(hero, Learn(hero, {}, {.ActionCD = 1000, .ConnectSkill = 8}));
    Vantor::GfxSkillSystem::SetSkillHitStatus(1, foe, hero, 1, 0);
    runner.TickRemove();
    ASSERT_TRUE(Controller(hero).IsCanStartSkill());
    ASSERT_EQ(Controller(hero).GetCurSkill(), &connect);

    // The two casts start one frame apart, and each shows its ID in the second frame after its
    // cast. If both skills were given the same run, 8 and 9 could not each appear in its own
    // frame.
    Cast(hero, connect);
    Step();
    Cast(foe, Learn(foe, {}, {.ID = 9}));
    Step();
    EXPECT_THAT(Effects(), ElementsAre(8));
    Step();
    EXPECT_THAT(Effects(), ElementsAre(9));
}

TEST_F(Runtime, ResetSkillChainsOnlyAfterACompletedUse) {
    SkillInfo& waiting = Learn(hero, {}, {.ID = 8, .TriggerType = 3});
    SkillInfo& pending = Learn(hero, {}, {.ID = 9, .TriggerType = 2});
    const SkillInfo& used = Play("skilltimes(); skilltimes(); resetskill(1, 9);", {&foe});
    EXPECT_EQ(used.Times(), 2);
    EXPECT_EQ(used.SkillState(), SkillState::StandBy);
    // Events empties the list, so the event's data must be read before it is called.
    EXPECT_EQ(std::get<CharacterInfo*>(buffs.events.back().data[0]), &foe);
    EXPECT_EQ(Events().back(), 23);
    EXPECT_EQ(hero.PassiveSkill(), nullptr);

    // With 0 as its first argument resetskill makes skill 9 the hero's passive skill, where the 1
    // above left that empty.
    Play("resetskill(0, 9);", {});
    EXPECT_EQ(Events().back(), 24);
    EXPECT_EQ(hero.PassiveSkill(), &pending);
    hero.SetPassiveSkill(nullptr);

    hero.SetStateFlag(OT_AddBit, CST_Silent);
    Play("resetskill(0, 9);", {});
    Play("resetskill(0, 8);", {});
    EXPECT_TRUE(Controller(hero).IsCanStartSkill());
    EXPECT_EQ(Controller(hero).GetCurSkill(), &waiting);
    // The hero never learned skill 10, which gives an error and no chain.
    Play("resetskill(0, 10);", {});
    EXPECT_THAT(log.TakeErrors(), ElementsAre("英雄缺少关联技能10修正"));
}

TEST_F(Runtime, AConnectSkillBreaksInOnlyWithItsRankAndALivingLockTarget) {
    SkillInfo& breaker = Learn(hero, {}, {.ID = 9, .TriggerType = 4});
    // Tells whether skill 9 became the passive skill while a skill with the given Sort was being
    // cast. The passive skill is cleared first, so an earlier success cannot count again.
    const auto chains = [&](std::uint8_t sortOfCurrent) {
        CfgSkillBase row{.ActionCD = 1000};
        row.Sort = sortOfCurrent;
        hero.SetPassiveSkill(nullptr);
        Script("resetskill(0, 9);");
        Cast(hero, Learn(hero, {}, row));
        return hero.PassiveSkill() == &breaker;
    };

    EXPECT_FALSE(chains(0));
    // The lock target stays set for the remaining checks, so the last two fail for other reasons:
    // a current skill with Sort 1, then a foe without HP.
    hero.BuffStateInfo().SetLockTarget(&foe);
    EXPECT_TRUE(chains(0));
    EXPECT_FALSE(chains(1));
    SetHp(foe, 0);
    EXPECT_FALSE(chains(0));
}

} // namespace Vantor
