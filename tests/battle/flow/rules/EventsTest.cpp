/*
 * Counts how often the battle's numbered events reach the corrections that listen for them. Listen
 * adds the table rows and teaches the skill, which has to happen before Start; afterwards Tick,
 * Hit and the setters raise events, and Fires reads the count back. The counts add up over a
 * battle, so a later expectation includes the earlier firings. Many cases come in pairs around a
 * threshold, one that is met and one that just fails.
 */
#include "battle/buffs/BuffColumns.h"
#include "battle/buffs/BuffSystem.h"
#include "battle/buffs/CorrectStateInfo.h"
#include "tables/records/BuffTables.h"
#include "tables/records/CorrectionTables.h"
#include "tables/records/SkillTables.h"
#include "tests/battle/flow/rules/FlowFixture.h"

namespace Vantor {
namespace {

using namespace testing;

/// Corrections that count how often the battle raises their events; their action only adds a crit.
struct Events : Flow {
    static constexpr std::uint32_t CritAction = 10;

    /// Gives the fighter a passive skill whose one correction listens for the event. The skill's id names it.
    std::uint32_t Listen(std::uint32_t fighter, std::uint32_t event, int param = 0, std::string param2 = "0") {
        // One number serves as skill, group, trigger and action, so listeners keep separate counts
        // even on the same fighter, and Fires can find a correction by its group.
        const std::uint32_t id = m_next++;
        CfgSkillBase skill = m_passive;
        skill.ID = id;
        skill.CorrectID = std::to_string(id);
        // With a TriggerPer of 1000 the correction fires whenever its condition holds; the exact
        // counts below rely on that.
        tables.Add(skill, CfgSkillCreGroup{.Group = id, .TriggerID = id, .ActionID = id, .TriggerPer = 1000},
                   CfgSkillCreTrigger{id, event, param, std::move(param2), "0"},
                   CfgSkillCorrect{.Group = id, .ResultType = CritAction});
        Teach(fighter, id);
        return id;
    }

    /// That of the buff card "War Drums", whose camp fighter has it.
    const CfgSkillBase& CardSkill() const { return m_card; }

    /// How often the correction of that skill has fired.
    std::uint32_t Fires(UserInfo& fighter, std::uint32_t skill) {
        for (const auto& correction : fighter.CorrectStateInfo().CorrectList()) {
            if (correction->Data().Group == skill) {
                return correction->TriggerTimes();
            }
        }
        // Reported as a failure, because a bare 0 would satisfy the cases that expect no firing.
        ADD_FAILURE() << "fighter " << fighter.GetId() << " has no correction " << skill;
        return 0;
    }
    std::uint32_t Fires(std::uint32_t fighter, std::uint32_t skill) { return Fires(User(fighter), skill); }

private:
    /// Rows added replace the sample's table, so the model is copied first.
    const CfgSkillBase m_passive = *DBConfigManager::Instance().cfgSkillBaseMgr().GetConfig(401);
    const CfgSkillBase m_card = *DBConfigManager::Instance().cfgSkillBaseMgr().GetConfig(405);
    std::uint32_t m_next = 9001;
};

TEST_F(Events, TheFirstFrameAnnouncesEveryHpOnceToEveryoneWhoListens) {
    // 1101 starts at 300 of 1000 HP while the others are at full HP, which separates the cases
    // around 300.
    Record(1101).set_nlife(300);
    // The defenders' camp fighter listens for the attackers' HP through the card's own correction.
    tables.Add(CardSkill(), CfgSkillCreTrigger{405, 6, 301, "0", "0"},
               CfgSkillCreGroup{.Group = 405, .TriggerID = 405, .ActionID = 405, .TriggerPer = 1000},
               CfgSkillCorrect{.Group = 405, .ResultType = CritAction});
    setup.parameters.add_studefmagiclist()->set_idstatustype(2);
    struct Case {
        std::uint32_t fighter;
        std::uint32_t event;
        int param;
        const char* param2;
        std::uint32_t fires;
    };
    // Event 9 fires for the fighter's own HP below the parameter, event 10 for HP at or above it:
    // 1102 at 1000 per mille meets 1000. Event 5 counts the allies at or above it: for 1102 with
    // 300 these are 1101 and 1103. Events 28 and 29 count those below 301 among allies and
    // enemies, here just 1101.
    const Case cases[] = {
        // 300 / 1000 is rounded to 2^-32 first: 300.00000005 per mille, above 300.
        {1101, 9, 300, "0", 0},
        {1101, 9, 301, "0", 1},
        {1101, 10, 300, "0", 1},
        {1101, 10, 301, "0", 0},
        {1102, 9, 999, "0", 0},
        {1102, 10, 1000, "0", 1},
        // Each other fighter of the camp, and each of the other camp.
        {1102, 5, 300, "0", 2},
        {1102, 28, 301, "-1", 1},
        {1201, 6, 0, "0", 3},
        {1201, 29, 301, "-1", 1},
        {1201, 5, 0, "0", 2},
    };
    std::vector<std::uint32_t> skills;
    for (const Case& each : cases) {
        skills.push_back(Listen(each.fighter, each.event, each.param, each.param2));
    }
    Start();
    // The counts expected after the second frame are the same as after the first, as HP that has
    // not changed is not announced again.
    for (const int frames : {1, 2}) {
        Tick();
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            EXPECT_EQ(Fires(cases[i].fighter, skills[i]), cases[i].fires)
                << "event " << cases[i].event << " of " << cases[i].fighter << " after " << frames << " frames";
        }
        EXPECT_EQ(Fires(*fight.DefNpc(), 405), 2u) << "1101 has less than 301 per mille";
    }

    // The card's correction listens for the attackers' HP only, so a blow on 1201 leaves it at 2.
    // The blow on 1102 leaves 983 per mille, still at least 301, and brings it to 3.
    Hit(1201, 17);
    EXPECT_EQ(Fires(*fight.DefNpc(), 405), 2u) << "a defender";
    Hit(1102, 17);
    EXPECT_EQ(Fires(*fight.DefNpc(), 405), 3u);
}

TEST_F(Events, TheBuffPassRaisesTheEventsOfTheFieldEveryFrame) {
    // The first two listeners differ in the sign of the threshold: -99 is met in each frame, 99 in
    // none.
    const std::uint32_t enemyNear = Listen(1101, 27, -99);
    const std::uint32_t noEnemyNear = Listen(1102, 27, 99);
    const std::uint32_t strongFriend = Listen(1103, 32, 0, "99");
    Start();
    Tick(2);
    EXPECT_EQ(Fires(1101, enemyNear), 2u);
    EXPECT_EQ(Fires(1102, noEnemyNear), 0u);
    // 2 allies * 2 frames = 4. Once 1102 is dead a frame adds only 1, and once the listener itself
    // is dead it adds nothing.
    EXPECT_EQ(Fires(1103, strongFriend), 4u) << "both allies, in each frame";
    Hit(1102, 1000);
    Tick();
    EXPECT_EQ(Fires(1103, strongFriend), 5u) << "the living ally only";
    Hit(1103, 1000);
    Tick();
    EXPECT_EQ(Fires(1103, strongFriend), 5u) << "nobody listens once dead";
}

TEST_F(Events, PowerAndDamageReachTheirOwnEvents) {
    const std::uint32_t enoughPower = Listen(1101, 11, 41);
    const std::uint32_t tooLittlePower = Listen(1101, 11, 42);
    const std::uint32_t frontRow = Listen(1102, 16);
    const std::uint32_t backRow = Listen(1103, 16);
    Start();
    // The expectations on event 16 rest on these slots, so a change of the sample data stops the
    // test here instead of failing it obscurely.
    ASSERT_EQ(User(1102).ActualProperty().Pos(), 2u);
    ASSERT_EQ(User(1103).ActualProperty().Pos(), 3u);
    // The power lands exactly on 41, which meets a threshold of 41 but not one of 42.
    User(1101).SetPower(OT_Relative, Fix64(41), 0);
    EXPECT_EQ(Fires(1101, enoughPower), 1u);
    EXPECT_EQ(Fires(1101, tooLittlePower), 0u);
    Hit(1102, 23);
    Hit(1103, 23);
    EXPECT_EQ(Fires(1102, frontRow), 0u) << "slot 2 is the front row";
    EXPECT_EQ(Fires(1103, backRow), 1u);
}

// An HP pushed over its maximum raises event 20 on the fighter that pushed it, with the attribute's kind, 1 for HP.
TEST_F(Events, AnAttributePushedOverItsMaximumTellsTheFighterWhoPushedIt) {
    const std::uint32_t overHealed = Listen(1102, 20, 1);
    const std::uint32_t overPowered = Listen(1102, 20, 2);
    const std::uint32_t healed = Listen(1101, 20, 1);
    Start();
    // At full HP the whole healing of 37 goes over the maximum; with HP missing, the event might
    // not be raised.
    ASSERT_EQ(User(1101).ActualProperty().Hp(), User(1101).ActualProperty().HpMax());
    // Negative damage heals, and the last argument names who did it. Without that argument, as
    // further down, there is nobody to tell.
    Hit(1101, -37, 1102);
    EXPECT_EQ(Fires(1102, overHealed), 1u);
    EXPECT_EQ(Fires(1102, overPowered), 0u);
    EXPECT_EQ(Fires(1101, healed), 0u) << "the healed one did not push";
    Hit(1101, -37);
    EXPECT_EQ(Fires(1102, overHealed), 1u) << "nobody pushed";
}

TEST_F(Events, APowerShareWithNothingToShareTellsTheAlliesNothing) {
    // A threshold of 0 would accept even a gain of 0, so a share of nothing that was announced
    // would be counted.
    const std::uint32_t allyPower = Listen(1102, 11, 0);
    tables.Add(
        CfgSkillBuff{.ID = 71, .Group = 155, .Times = 1, .HpAttrType = HpAttrType::SharedPower},
        CfgSkillBuffGroup{.ID = 72, .Type = 72, .SupperPointTimes = 1, .Time = 1000, .Per = 1000, .BuffGroup = "71"});
    Start();
    for (const auto& [power, fires] : {std::pair{0, 0u}, {90, 1u}}) {
        User(1101).ActualProperty().SetPower(OT_Absolute, Fix64(power), 0);
        // No frame passes between adding and removing the buff, so the power has to be shared
        // within these two calls.
        fight.BuffSystem().AddBuffGroup(&User(1101), &User(1101), 72, Fix64::Zero, {}, 0, 0);
        fight.BuffSystem().RemoveBuffGroupById(User(1101), 72, 0);
        EXPECT_EQ(Fires(1102, allyPower), fires) << power;
    }
    // Of the 90 that 1101 had, 45 reach this ally.
    EXPECT_EQ(User(1102).ActualProperty().Power(), Fix64(45));
}

} // namespace
} // namespace Vantor
