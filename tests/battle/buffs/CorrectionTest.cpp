/*
 * Checks corrections, which wait for an event, test a condition and then run an action on
 * fighters, buffs, skills or the event's own value. The fixture adds two fighters to those of
 * BuffWorld and gives them controllers that run nothing by themselves, so a test can read what the
 * engine asked for. Listen() puts a correction on hero and Raise() fires an event for it, while
 * Run() swaps in a single action, fires it and hands back the changed value. Many expectations
 * rest on the HP, power and positions set up here, so changing those numbers moves the thresholds.
 */
#include "tests/battle/buffs/BuffWorld.h"

#include "battle/model/ISkillController.h"

namespace Vantor {
namespace {

using testing::ElementsAre;

/// Stays in one skill, and notes what is asked of it.
class HeldSkill final : public ISkillController {
public:
    explicit HeldSkill(SkillInfo& skill) : current(&skill) {}

    SkillInfo* GetCurSkill() const override { return current; }
    void SetCurSkill(SkillInfo* skill) override { current = skill; }
    // Keeps only the latest request, so a test that queues two skills sees the second.
    void InsertWaitPassiveSkill(SkillInfo& skill) override { waiting = &skill; }
    void InterruptSkill() override { ++interruptions; }
    bool GetInterruptState() const override { return true; }

    const std::shared_ptr<BuffGroupInfo>& GetCurBuff() const override { return m_curBuff; }
    void SetCurBuff(std::shared_ptr<BuffGroupInfo> group) override { m_curBuff = std::move(group); }
    Fix64Vector3 GetCurPos() const override { return {}; }
    Fix64Vector3 GetCurRoa() const override { return {}; }
    void Tick(Fix64) override {}
    void ChangeStateToActionFromMove() override {}
    bool IsCanStartSkill() override { return false; }
    void SkipCurSkill(bool) override {}
    void ResetSkipSkills() override {}
    void StartSkill(const TargetList&, Fix64Vector3, std::int32_t) override {}
    void StartBuffSkill(SkillInfo&, const TargetList&, Fix64Vector3, std::int32_t) override {}
    void StartBulletSkill(BulletInfo&) override {}
    void ResetCurSkill() override {}
    void InterruptBulletSkill(BulletInfo&) override {}
    std::uint32_t AddSkillTrigger(CharacterInfo&) override { return 0; }
    std::uint32_t AddBulletTrigger(std::uint32_t) override { return 0; }

    // Public, so that a test can compare them directly.
    SkillInfo* current;
    SkillInfo* waiting = nullptr;
    int interruptions = 0;

private:
    std::shared_ptr<BuffGroupInfo> m_curBuff;
};

/// Four fighters at half HP and 400 power, each in its first skill. The ally and the foe stand 2 from the hero, the
/// second foe far off, in the back row and unhurt.
class CorrectionTest : public testing::Test, public BuffWorld {
protected:
    // The ally and the second foe are members, so they exist before this body runs.
    CorrectionTest() {
        for (UserInfo* fighter : {&hero, &ally, &foe, &farFoe}) {
            SetHp(*fighter, fighter == &farFoe ? 1000 : 500);
            SetPower(*fighter, 400);
            SkillInfo& skill = AddSkill(*fighter, {.ID = 1, .DisplayType = 3});
            skill.SetSkillState(SkillState::StandBy);
            fighter->SetSkillController(std::make_unique<HeldSkill>(skill));
        }
    }

    // The cast holds because the constructor gives hero a HeldSkill; a test that sets another
    // controller must not call this.
    HeldSkill& Controller() { return static_cast<HeldSkill&>(*hero.SkillController()); }

    /// Runs the action once, for an event without a condition, and gives the event's value afterwards.
    CorrectValue Run(const CfgSkillCorrect& action, CorrectValue value = {}) {
        // Takes out the corrections of earlier runs, which would otherwise fire on the same event.
        hero.CorrectStateInfo().Reset();
        Listen({.TriggerType = 2}, action);
        // The engine changes the value in place, which is how the result gets back to the caller.
        engine.TriggerCorrect(hero, CorrectEvent::Dodge, value, {&foe});
        return value;
    }

    UserInfo& ally = AddFighter({.camp = FightCamp::Atk, .at = At(2, 0), .atk = 200, .slot = 3});
    UserInfo& farFoe = AddFighter({.camp = FightCamp::Def, .at = At(0, 20), .slot = 3});
};

TEST_F(CorrectionTest, EachConditionPassesAndFails) {
    struct Setting {
        int param;
        std::string list = "";
        std::string buffs = "";
    };
    // One event with its data, and two settings of the condition that are chosen close together,
    // so that a wrong comparison or a misread field shows up.
    struct Case {
        std::uint32_t event;
        std::vector<CorrectValue> data;
        Setting passes;
        Setting fails;
    };
    // Must outlive the table, since the case for event 46 holds only a span over it.
    static constexpr std::int32_t Signs[] = {4, 5};
    // Serves the cases that ask for group 7 or for sign 4. The raw pointer stays good because no
    // frame passes in this test and nothing removes the group.
    BuffInfo* shield = Give({.Sign = "4", .Group = 305}, {.ID = 7, .Time = 9000})->BuffDatas()[0].get();
    const int shieldId = static_cast<int>(shield->Data().ID);
    hero.SetJobId(3);
    // The thresholds lie next to this state: 250 damage taken, 132 on the clock after two frames
    // of 66, 500 HP and 400 power. Event 11 passes at 400 and fails at 401, so it means "at
    // least"; event 39 passes at 400 and fails at 399, so it means "at most".
    hero.CombatStatisticInfo().HurtFix = Fix64(250);
    AdvanceClock(2);
    const Case cases[] = {
        {1, {}, {1}, {2}},
        // -1 is any slot.
        {1, {}, {-1}, {2}},
        {3, {}, {1, "1"}, {1, "2"}},
        {5, {&ally}, {500}, {501}},
        {6, {&foe}, {500}, {501}},
        {7, {Fix64(-250)}, {250, "", "7"}, {250, "", "8"}},
        {8, {}, {132, "-1"}, {133, "-1"}},
        {9, {}, {500}, {499}},
        {10, {}, {500}, {501}},
        {11, {}, {400}, {401}},
        {13, {&foe, 1u}, {1, "2|3"}, {1, "2"}},
        {15, {}, {0, "", "7"}, {0, "", "8"}},
        {17, {&ally}, {1}, {2}},
        {18, {&foe}, {-1}, {2}},
        {20, {Fix64(5), std::uint8_t{2}}, {2}, {1}},
        {21, {7u}, {7}, {8}},
        {22, {std::uint8_t{1}, std::uint8_t{2}}, {0, "2"}, {0, "3"}},
        {23, {&foe, 1u}, {1}, {2}},
        {24, {&foe, 1u}, {-1}, {2}},
        {25, {&foe, 1u}, {1, "1"}, {2, "1"}},
        {26, {1u}, {1}, {2}},
        {27, {}, {1}, {3}},
        {28, {&ally}, {500, "3"}, {500, "1"}},
        {29, {&foe}, {500, "1"}, {500, ""}},
        {30, {Fix64(-250)}, {250}, {249}},
        {31, {}, {1}, {2}},
        {31, {}, {-1}, {2}},
        {32, {&ally}, {400, "3"}, {400, "1"}},
        {33, {}, {1000}, {1001}},
        {34, {Fix64(66)}, {66}, {67}},
        {35, {Fix64::Zero, shield}, {-shieldId}, {0}},
        {37, {}, {1, "500"}, {1, "499"}},
        {39, {}, {400}, {399}},
        {40, {}, {250}, {251}},
        {41, {&foe, 1u}, {1, "-500"}, {1, "501"}},
        {42, {&foe, 1u}, {1, "1|1|7"}, {2, "1|1|7"}},
        {43, {4, 2}, {4, "2"}, {4, "0"}},
        {44, {}, {3, "1"}, {3, "2"}},
        {45, {}, {3, "1"}, {3, "2"}},
        {46, {std::span<const std::int32_t>(Signs)}, {0, "5"}, {0, "6"}},
        {47, {9u}, {0, "9"}, {0, "8"}},
        {48, {9u, &ally}, {9}, {8}},
        {49, {&foe, 1u}, {3, "-1|1|4"}, {3, "-1|2|4"}},
        {51, {&foe, 1u}, {1, "-1"}, {1, "2"}},
        {52, {&foe, 1u, 3}, {1, "3"}, {1, "-2"}},
        {53, {7u, 2}, {7, "2"}, {7, "3"}},
    };
    const auto fires = [&](const Case& test, const Setting& setting) {
        hero.CorrectStateInfo().Reset();
        // A new correction starts with no fires, so a count of one means that the condition
        // passed. The action adds 0 to the crit number and so leaves the state that later cases
        // read as it was.
        const CorrectInfo& correction = Listen({.TriggerType = test.event,
                                                .TriggerParam = setting.param,
                                                .TriggerParam2 = setting.list,
                                                .BuffGroupId = setting.buffs},
                                               {.ResultType = 10});
        Raise(test.event, CorrectData(test.data.data(), test.data.size()));
        return correction.TriggerTimes() == 1;
    };
    for (const Case& test : cases) {
        EXPECT_TRUE(fires(test, test.passes)) << test.event;
        EXPECT_FALSE(fires(test, test.fails)) << test.event;
    }

    // Without the time that passed unhurt there is nothing to count, even against a threshold of 0.
    EXPECT_FALSE(fires(Case{.event = 34}, {0}));

    const Case frontRowLives{.event = 16};
    EXPECT_TRUE(fires(frontRowLives, {}));
    // The ally has slot 3, like the second foe in the back row, so once the hero moves to 4 its
    // side has nobody left in front.
    hero.ActualProperty().SetPos(4);
    EXPECT_FALSE(fires(frontRowLives, {}));
}

TEST_F(CorrectionTest, TheActionsRunOncePerBatchOfRemovedBuffs) {
    // Five buffs in batches of two make two runs, and the one left over adds none.
    Listen({.TriggerType = 43, .TriggerParam = 4, .TriggerParam2 = "2"}, {.ResultType = 10, .ResultData = 1});
    for (int i = 0; i < 5; ++i) {
        Give({.Sign = "4", .Group = 999});
    }
    engine.RemoveSameSignBuffs(hero, 4, 0);
    EXPECT_EQ(hero.CritNum(), 2);
}

TEST_F(CorrectionTest, WhoReceivesABuff) {
    // Makes the ally the weakest of its side, which type 8 picks with a count of 1. The tribe
    // shared across the camps tells types 12, 13 and 14 apart: the ally, the foe, or both.
    SetHp(ally, 100);
    ally.SetTribeId(2);
    foe.SetTribeId(2);
    hero.BuffStateInfo().SetLockTarget(&farFoe);
    // By initial: hero, ally, foe, distant foe.
    const std::tuple<std::uint8_t, int, std::string_view> cases[] = {
        {0, 0, "h"},  {1, 0, "f"},   {2, 0, "ha"},  {3, 0, "fd"}, {4, 0, "h"},  {6, 0, "f"},
        {7, 0, "h"},  {8, 1, "a"},   {9, 500, "f"}, {10, 0, "d"}, {11, 1, "a"}, {12, 2, "a"},
        {13, 2, "f"}, {14, 2, "af"}, {15, 3, "a"},  {16, 5, "f"}, {17, 0, ""}};
    const auto receivers = [&](std::uint8_t type, int param) {
        // A new group for each case, so that buffs left from earlier ones are not counted.
        const std::uint32_t group = Define({{.Group = 999}});
        Run({.TargetType = type, .ResultType = 3, .ResultParam = param, .ResultData = static_cast<int>(group)});
        std::string initials;
        for (const auto& [fighter, initial] : {std::pair{&hero, "h"}, {&ally, "a"}, {&foe, "f"}, {&farFoe, "d"}}) {
            // The initials are collected in this fixed order, so the expected texts must keep to
            // h, a, f, d.
            initials += fighter->BuffStateInfo().HaveBuff(group) ? initial : "";
        }
        return initials;
    };
    for (const auto& [type, param, expected] : cases) {
        EXPECT_EQ(receivers(type, param), expected) << int{type};
    }
    // Comes last, because the death changes whom the other types would find.
    Kill(foe);
    EXPECT_EQ(receivers(5, 0), "d");
}

TEST_F(CorrectionTest, ActionsOnTheEventsValue) {
    // With ResultParam 3 the value grows by 500 per mille: 80 + 80 * 500 / 1000 = 120. Without it,
    // the value is replaced by 5.
    EXPECT_EQ(std::get<Fix64>(Run({.ResultType = 8, .ResultParam = 3, .ResultData = 500}, Fix64(80))), Fix64(120));
    EXPECT_EQ(std::get<Fix64>(Run({.ResultType = 8, .ResultData = 5}, Fix64(80))), Fix64(5));
    // The damage is paid in power at 100 per mille: 250 * 100 / 1000 = 25, so the value drops to
    // zero and 400 power becomes 375.
    EXPECT_EQ(std::get<Fix64>(Run({.ResultType = 4, .ResultData = 100}, Fix64(-250))), Fix64::Zero);
    EXPECT_EQ(Power(hero), Fix64(375));

    // An event without a value is passed over quietly. A value of the wrong kind is logged with
    // the row's group, and so is a ResultType that does not exist.
    Run({.Group = 31, .ResultType = 8});
    Run({.Group = 32, .ResultType = 8}, &foe);
    Run({.ResultType = 2});
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("action 32"), "修正类型不存在ResultType2"));
}

TEST_F(CorrectionTest, ActionsOnTheFighterAndItsBuffs) {
    const std::uint32_t group = Define({{.Sign = "4", .Group = 999}});
    const int id = static_cast<int>(group);
    for (int i = 0; i < 5; ++i) {
        Give(group);
    }
    // Goes by group id and takes two, from 5 to 3. The next action has no ConditionParam and goes
    // by sign 4, taking one more.
    Run({.ConditionParam = {1}, .ResultType = 9, .ResultParam = 2, .ResultData = id});
    EXPECT_EQ(Count(group), 3u);
    Run({.ResultType = 9, .ResultParam = 1, .ResultData = 4});
    EXPECT_EQ(hero.BuffStateInfo().GetSignBuffCount(4), 2u);
    Run({.ResultType = 7, .ResultData = id});
    EXPECT_EQ(Count(group), 0u);

    Run({.ResultType = 6, .ResultData = 250});
    EXPECT_EQ(Hp(hero), Fix64(750));
    Run({.ResultType = 5});
    EXPECT_TRUE(hero.IsDead());
}

TEST_F(CorrectionTest, ASkillBreaksInOrWaitsItsTurn) {
    SkillInfo& counter = AddSkill(hero, {.ID = 2, .TriggerType = 2});
    SkillInfo& patient = AddSkill(hero, {.ID = 3, .TriggerType = 3});
    // A skill that is still cooling down is not started.
    counter.SetSkillState(SkillState::Cool);
    Run({.ResultType = 1, .ResultData = 2});
    EXPECT_EQ(hero.PassiveSkill(), nullptr);

    counter.SetSkillState(SkillState::StandBy);
    patient.SetSkillState(SkillState::StandBy);
    Run({.ResultType = 1, .ResultData = 2});
    Run({.ResultType = 1, .ResultParam = 1, .ResultData = 3});
    // The counter interrupts the running skill and becomes the passive one. The patient skill is
    // only handed to the controller to wait, so there is a single interruption.
    EXPECT_EQ(hero.PassiveSkill(), &counter);
    EXPECT_EQ(Controller().waiting, &patient);
    EXPECT_EQ(Controller().interruptions, 1);
}

TEST_F(CorrectionTest, BuffsThatReachIntoTheRunningSkill) {
    const std::uint32_t repetition = Define({{.Group = 314, .Param = -1}});
    Give(repetition);
    // The same group given a second time adds no further repetition.
    Give(repetition);
    EXPECT_EQ(Controller().current->AddTimes(), 1);

    // Borne by the foe, this makes its magic pulse on the hero interrupt the hero's skill. The
    // group with Interrupt set does the same later without any damage.
    Give(Define({{.Group = 262, .Param = 1000}}), &foe);
    Give({.Group = 301, .Times = 1, .DamageType = DamageKind::Magic});
    EXPECT_EQ(Controller().interruptions, 1);
    Give({.Group = 999}, {.Interrupt = 1});
    EXPECT_EQ(Controller().interruptions, 2);
}

TEST_F(CorrectionTest, ACountingConditionStartsOverAfterEachPass) {
    const CorrectInfo& third = Listen({.TriggerType = 3, .TriggerParam = -1, .TriggerParam2 = "3"}, {.ResultType = 10});
    const CorrectInfo& timed =
        Listen({.TriggerType = 8, .TriggerParam = 5000, .TriggerParam2 = "1000"}, {.ResultType = 10});
    std::vector<std::uint32_t> times;
    for (int frame = 0; frame < 110; ++frame) {
        AdvanceClock();
        Raise(3);
        Raise(8);
        // Notes the time once for each new pass, at the frame where it happened.
        if (timed.TriggerTimes() > times.size()) {
            times.push_back(timed.TriggerTime());
        }
    }

    // 110 events make 36 threes with two left over. The timed one first passes at frame 76, as 76
    // * 66 = 5016, and then 15 frames or 990 apart; the loop ends at 7260, before a fourth pass at
    // that spacing.
    EXPECT_EQ(third.TriggerTimes(), 36u);
    EXPECT_THAT(times, ElementsAre(5016, 6006, 6996));
}

// With a step of 300 per mille of the base maximum HP: a pass at 317 taken sets the level there, so 523 is not
// enough, 650 is, and 880 is not while 951 is.
TEST_F(CorrectionTest, TheDamageTakenPassesAgainOnlyAStepAboveTheLastPass) {
    const CorrectInfo& correction = Listen({.TriggerType = 40, .TriggerParam = 300}, {.ResultType = 10});
    // The amounts are running totals, not additions. After 317 the next pass needs 317 + 300 =
    // 617, and after 650 it needs 950.
    const std::pair<int, std::uint32_t> steps[] = {{299, 0}, {317, 1}, {523, 1}, {650, 2}, {880, 2}, {951, 3}};
    for (const auto& [taken, passes] : steps) {
        hero.CombatStatisticInfo().HurtFix = Fix64(taken);
        AdvanceClock();
        Raise(40);
        EXPECT_EQ(correction.TriggerTimes(), passes) << taken;
    }
}

TEST_F(CorrectionTest, AnInactiveSkillsCorrectionIsFoundButDoesNotFire) {
    const CorrectInfo& correction = Listen({.TriggerType = 2}, {.ResultType = 10});
    // Listen() switches the skill on, so it can be switched off only afterwards. Looking a
    // correction up does not ask for an active skill, but firing does.
    correction.Parent().SetActive(false);

    Raise(2);

    EXPECT_EQ(correction.TriggerTimes(), 0u);
    EXPECT_TRUE(engine.HaveTriggerCorrect(hero, CorrectEvent::Dodge));
}

TEST_F(CorrectionTest, ANestedFireLeavesTheOuterReceiversAsTheyWere) {
    UserInfo& third = AddAttacker(At(5, 0));
    SetHp(third, 700);
    const std::uint32_t heal = Define({{.Group = 159, .Times = 1, .ChangeValue = 500}});
    Listen({.TriggerType = 22, .TriggerParam2 = "-1"},
           {.TargetType = 8, .ResultType = 3, .ResultParam = 2, .ResultData = static_cast<int>(heal)},
           {.TriggerPer = 1000, .MaxTimes = 2});

    // The two weakest are the hero and the ally. Healing the hero fires again, now for the ally and the third.
    Raise(22);

    // One heal comes from the inner fire and one from the outer, which goes on with its own second
    // receiver. Had the inner fire overwritten that list, the third would have been healed twice
    // instead. MaxTimes 2 keeps these heals from firing again.
    EXPECT_EQ(ally.BuffStateInfo().GetBuffCount(heal), 2u);
    EXPECT_EQ(third.BuffStateInfo().GetBuffCount(heal), 1u);
}

TEST_F(CorrectionTest, OnlyTheRunningSkillsOwnGroupKeepsPaceWithTheAttackSpeed) {
    const GroupPtr haste = Give({.Group = 116, .ChangeValue = 1000});
    const GroupPtr own = Give({.Group = 999});
    // Marks this group as the running skill's own, while haste stays an ordinary one. With 1000
    // per mille more attack speed, a frame of 100 counts as 200 for this group alone.
    Controller().SetCurBuff(own);
    hero.TickAttr(FrameTime); // The speed is taken once a frame.

    Pass(100);

    EXPECT_EQ(haste->CountTime(), Fix64(100));
    EXPECT_EQ(own->CountTime(), Fix64(200));
}

} // namespace
} // namespace Vantor
