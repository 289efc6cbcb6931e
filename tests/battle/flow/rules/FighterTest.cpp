/*
 * Follows fighters from their records, cards and table rows through damage and buffs to the end
 * message and the statistics. A test first changes setup, Record, tables or the taught skills and
 * then calls Start, which builds the fighters from them; some tests call it again for each case.
 * After that Hit, SetHp, SetPower and Tick move the battle on, and the test reads HP, corrections
 * or reports. A frame lasts 66 ms, which explains the times expected here: 5 frames are 330 and 10
 * are 660.
 */
#include "battle/buffs/CorrectStateInfo.h"
#include "battle/flow/FightStatisticHelper.h"
#include "battle/model/IBuffSystem.h"
#include "battle/skills/SkillInfo.h"
#include "tables/records/BuffTables.h"
#include "tables/records/CharacterTables.h"
#include "tables/records/CorrectionTables.h"
#include "tables/records/TowerTables.h"
#include "tests/battle/flow/rules/FlowFixture.h"

#include <filesystem>

namespace Vantor {
namespace {

using namespace testing;

TEST_F(Flow, TheNumberedAttributesReachTheFighterOutOfOrder) {
    // Each field from 12 to 34 is given its own number, so a value read from the fighter tells
    // which field it came from. These are the 23 attributes read below.
    for (int number = 12; number <= 34; ++number) {
        // The lookup goes by name at run time and yields null for a field that the message lacks;
        // SetInt32 also needs a field of type int32.
        const auto* field = Fighter::descriptor()->FindFieldByName("dwAttrData" + std::to_string(number));
        Fighter::GetReflection()->SetInt32(&Record(1101), field, number);
    }
    Start();
    std::vector<int> values;
    for (const auto& attribute : std::span(ExtendedAttributes).first(23)) {
        values.push_back(User(1101).ActualProperty().Get(attribute.kind).ToInt());
    }
    // The first deviation is the third attribute, which comes from field 18 and not 14. From 29
    // on, two runs of fields alternate.
    EXPECT_THAT(values, ElementsAre(12, 13, 18, 19, 14, 15, 16, 17, 22, 20, 21, 23, 29, 24, 30, 25, 31, 26, 32, 27, 33,
                                    28, 34));
}

TEST_F(Flow, BadRecordsAreLeftOut) {
    Record(1101).set_ucposition(13);
    Record(1102).set_ucposition(0);
    Record(1201).set_ideudtype(99);
    Teach(1202, 0);
    ASSERT_TRUE(Start());
    // The slots 13 and 0 cost the attackers 1101 and 1102, and the unknown type 99 costs the
    // defenders 1201. A skill id of 0 is only logged: 1202 still fights, so two defenders remain.
    EXPECT_EQ(fight.Users().GetUserNum(1), 1u);
    EXPECT_EQ(fight.Users().GetUserNum(2), 2u);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("策划bug, 服务器下发技能id为0,精灵类型为2", HasSubstr("slot 13"),
                                              HasSubstr("slot 0"), "CfgEudemonBase can not find id:99"));
}

TEST_F(Flow, BuffCardsGoToTheirTargets) {
    // Heroes 1 to 3 have the jobs 1, 1, 2, and their own numbers as tribes and first tags.
    const std::pair<CfgBuffCard, const char*> cases[] = {
        {{.targetType = 0, .hero_tag = "0"}, "111"},
        {{.targetType = 2, .hero_tag = "0"}, "110"},
        {{.targetType = 3, .hero_tag = "0"}, "001"},
        {{.targetType = 4, .hero_tag = "0"}, "000"},
        {{.targetType = 5, .Param = "3|1", .hero_tag = "0"}, "101"},
        {{.targetType = 6, .Param = "x|2", .hero_tag = "0"}, "010"},
        {{.targetType = 7, .Param = "1", .hero_tag = "2|3"}, "010"},
        {{.targetType = 2, .LinkCard = 1, .LinkTriggerSkill = 403, .hero_tag = "0"}, "330"},
        {{.targetType = 2, .LinkCard = 77, .LinkTriggerSkill = 403, .hero_tag = "0"}, "110"},
    };
    // Card 1 is held in every round, so LinkCard = 1 finds its partner and gives skill 403 instead
    // of 401. Card 77 is never held, and that case keeps 401.
    tables.Add(CfgBuffCard{.id = 1});
    setup.parameters.add_stuatkmagiclist()->set_idstatustype(1);
    // The same second entry is overwritten each round, so the attackers hold just card 1 and the
    // card under test.
    auto& entry = *setup.parameters.add_stuatkmagiclist();
    for (std::uint32_t id = 2; auto [card, expected] : cases) {
        card.id = id++;
        card.skill = 401;
        card.quality = 2;
        tables.Add(card);
        entry.set_idstatustype(card.id);
        Start();
        std::string got;
        for (UserInfo* fighter : fight.Users().CampUsers(1)) {
            const SkillInfo* skill = fighter->SkillStateInfo().GetSkillByPos(99);
            // Gives 1 for skill 401, 3 for skill 403 and 0 if the hero has nothing at position 99.
            got += std::to_string(skill ? skill->SkillId() % 10 : 0);
        }
        EXPECT_EQ(got, expected) << "card " << card.id;
        // The card under test has quality 2 and counts; card 1 has no quality set and does not.
        EXPECT_EQ(fight.ContextInfo().HighQualityBuffCard(), Fix64::One);
    }
    EXPECT_THAT(log.TakeErrors(), AllOf(SizeIs(3), Each(HasSubstr("\"x\", which is no number"))));
}

// Two high-quality cards for the attackers and one for the defenders; only a slot-1 fighter counts its side's.
TEST_F(Flow, TheFirstSlotCountsItsSidesHighQualityCards) {
    // Qualities 2 and 3 count and 1 does not: the attackers have 2 such cards and the defenders 1,
    // together 3.
    tables.Add(CfgBuffCard{.id = 21, .quality = 2, .skill = 0}, CfgBuffCard{.id = 22, .quality = 3, .skill = 0},
               CfgBuffCard{.id = 23, .quality = 1, .skill = 0});
    for (const std::uint32_t card : {21, 22, 23}) {
        setup.parameters.add_stuatkmagiclist()->set_idstatustype(card);
    }
    setup.parameters.add_studefmagiclist()->set_idstatustype(22);
    Start();
    EXPECT_EQ(fight.ContextInfo().HighQualityBuffCard(), Fix64(3));
    // Without a slot-2 fighter the count is the same; without a slot-1 fighter the side counts nothing.
    Record(1102).set_ucposition(4);
    Start();
    EXPECT_EQ(fight.ContextInfo().HighQualityBuffCard(), Fix64(3));
    // 1201 was the defenders' fighter in slot 1. Without it their card drops out, and 3 - 1 = 2.
    Record(1201).set_ucposition(5);
    Start();
    EXPECT_EQ(fight.ContextInfo().HighQualityBuffCard(), Fix64(2));
}

TEST_F(Flow, CorrectionsAreSharedByTheirType) {
    // One digit per fighter, 1101 to 1103 and then 1201 to 1203, with the number of corrections it
    // holds.
    const auto holders = [&] {
        std::string counts;
        fight.Users().ForEachUser(
            [&](UserInfo& user) { counts += std::to_string(user.CorrectStateInfo().CorrectList().size()); });
        return counts;
    };
    const auto shareAs = [&](std::uint8_t type) {
        // The table's file is removed first, so the row of the previous type does not stay beside
        // the new one. Removing a file that does not exist is no error, which covers the first
        // call.
        std::filesystem::remove(DBConfigManager::persistentDataPathNoHead() + "/config/skillcregroup.txt");
        tables.Add(CfgSkillCreGroup{.Group = 405, .TriggerID = 405, .ActionID = 405, .ShareTarget = type});
        Start();
    };
    Teach(1101, 405);
    // The index is the ShareTarget. 0 leaves the correction with its owner, 1 gives it to the
    // whole camp, 2 to the camp without the owner and 3 to the enemies; the higher ones pick
    // single allies or a pair.
    const char* expected[] = {"100000", "111000", "011000", "000111", "001000", "110000", "010000", "001000", "001000"};
    for (std::uint8_t type = 0; type < std::size(expected); ++type) {
        shareAs(type);
        EXPECT_EQ(holders(), expected[type]) << int{type};
    }

    // The attackers' camp fighter is made twice, and so shares twice. It has its camp's average attributes.
    Record(1101).clear_stuposmagiclist();
    for (const auto& [id, hp, maxHp] : {std::tuple(1101u, 700u, 1300u), {1102u, 880u, 900u}, {1103u, 1000u, 2000u}}) {
        Record(id).set_nlife(hp);
        Record(id).set_nmaxlife(maxHp);
    }
    setup.parameters.add_stuatkmagiclist()->set_idstatustype(2);
    shareAs(2);
    EXPECT_EQ(holders(), "222000");
    EXPECT_EQ(fight.AtkNpc()->ActualProperty().Atk(), Fix64(430 + 440 + 520) / Fix64(3));
    // (1300 + 900 + 2000) / 3 = 1400, and for the current HP (700 + 880 + 1000) / 3 = 860. The
    // camp fighter therefore starts wounded if its heroes do.
    EXPECT_EQ(fight.AtkNpc()->ActualProperty().HpMax(), Fix64(1400));
    EXPECT_EQ(fight.AtkNpc()->ActualProperty().Hp(), Fix64(860));
    EXPECT_EQ(fight.DefNpc(), nullptr);
}

TEST_F(Flow, DamagePassesCorrectionsStatesAndRescues) {
    // The Param of 2 is the number of deadly blows that this buff turns into a survival with 1 HP.
    tables.Add(CfgSkillBuff{.ID = 1, .Sign = "0", .Group = 259, .Times = 1, .Param = 2, .Param3 = "0"},
               CfgSkillBuffGroup{.ID = 1,
                                 .Type = 1,
                                 .SupperPointTimes = 1,
                                 .Time = 9000,
                                 .Per = 1000,
                                 .BuffGroup = "1",
                                 .MaxTimesBuffGroup = "0"});
    Teach(1201, 404);
    Start();
    // The first blow takes its full 50. The second is cut by 15 % to slightly over 170, which
    // costs 171: 1000 - 50 - 171 = 779.
    Hit(1201, 50, 1101);
    Hit(1201, 200, 1101);
    // 15 % is no exact fraction, and a loss is rounded up.
    EXPECT_EQ(Hp(1201), 779);

    User(1202).SetStateFlag(OT_AddBit, CST_Invincible);
    Hit(1202, 5000, 1101);
    EXPECT_EQ(Hp(1202), 1000);
    // This flag on the attacker overrides the target's invincibility, so the same blow now kills.
    User(1101).SetStateFlag(OT_AddBit, CST_ForceSkillEffect);
    Hit(1202, 5000, 1101);
    EXPECT_TRUE(User(1202).Dead());
    // 50 + 170 + 5000: the statistic leaves out the fraction that HP rounds up, adds nothing for
    // the blow on the invincible target, and counts the deadly blow in full although only 1000 HP
    // were left.
    EXPECT_EQ(User(1101).CombatStatisticInfo().Damage, 5220u);
    EXPECT_EQ(User(1101).ActualProperty().Power(), Fix64(200));

    User(1203).BuffSystem()->AddBuffGroup(&User(1203), &User(1203), 1, Fix64::Zero, {}, 0, 0);
    Tick();
    for (const int left : {1, 1, 0}) {
        // Lifts the fighter from 1 to 501 HP between the blows, so each rescue starts from a
        // fighter with HP to lose.
        User(1203).SetHp(nullptr, OT_Relative, Fix64(500), true, true, false, false);
        Hit(1203, 5000);
        EXPECT_EQ(Hp(1203), left);
    }
}

TEST_F(Flow, DamageBuffsCompoundWhilePowerBuffsAddUp) {
    constexpr std::uint8_t add = 1;
    constexpr std::uint8_t addShare = 3;
    // For addShare the value is per mille, so 500 means half as much again. The -20 is added to a
    // change of HP that is itself negative, which makes a blow 20 stronger.
    const struct {
        std::uint32_t logic;
        std::uint8_t changeType;
        int value;
        std::uint32_t carrier;
    } buffs[] = {{164, add, -20, 1101},
                 {168, addShare, 500, 1201},
                 {168, addShare, 500, 1201},
                 {169, addShare, 500, 1201},
                 {169, addShare, 500, 1201}};
    // Every row gets its own id for buff, group and Type, so two rows with the same logic can be
    // carried side by side.
    for (std::uint32_t id = 1; const auto& buff : buffs) {
        tables.Add(CfgSkillBuff{.ID = id,
                                .Sign = "0",
                                .Group = buff.logic,
                                .Times = 1,
                                .ChangeType = buff.changeType,
                                .ChangeValue = buff.value,
                                .Param3 = "0"},
                   CfgSkillBuffGroup{.ID = id,
                                     .Type = id,
                                     .SupperPointTimes = 1,
                                     .Time = 9000,
                                     .Per = 1000,
                                     .BuffGroup = std::to_string(id),
                                     .MaxTimesBuffGroup = "0"});
        ++id;
    }
    Start();
    // Runs through the rows in the same order as above, so id again matches the row that it was
    // given to.
    for (std::uint32_t id = 1; const auto& buff : buffs) {
        UserInfo& carrier = User(buff.carrier);
        carrier.BuffSystem()->AddBuffGroup(&carrier, &carrier, id++, Fix64::Zero, {}, 0, 0);
    }
    Tick();

    // The sender's come first: (100 + 20) * 1.5 * 1.5.
    Hit(1201, 100, 1101);
    // 120 * 1.5 * 1.5 = 270, and 1000 - 270 = 730. Adding the two shares would give 240 instead.
    EXPECT_EQ(Hp(1201), 730);
    // A change of HP made directly, with these flags, passes by the buffs: exactly 100 are lost.
    User(1201).SetHp(&User(1101), OT_Relative, Fix64(-100), false, true, true, false);
    EXPECT_EQ(Hp(1201), 630);
    User(1201).SetPower(OT_Relative, Fix64(100), 0);
    // Here the two shares do add up: 100 * (1 + 0.5 + 0.5) = 200, not the 225 of compounding.
    EXPECT_EQ(User(1201).ActualProperty().Power(), Fix64(200));
}

TEST_F(Flow, DamageRestartsTheWaitOfANoDamageCorrection) {
    // The second counts only blows from the target of its owner's skill.
    tables.Add(CfgSkillCreTrigger{401, 34, 660, "0", "0"}, CfgSkillCreTrigger{405, 34, 660, "1", "0"});
    // The order of teaching decides the order of the corrections: index 0 below is 401 and index 1
    // is 405.
    Teach(1101, 401);
    Teach(1101, 405);
    Start();
    const auto waited = [&](std::size_t index) {
        return User(1101).CorrectStateInfo().CorrectList().at(index)->TriggerDatas()[0].FixParam1().ToInt();
    };
    Tick(5);
    // A gain of HP is no damage, so the wait goes on and stands at 5 frames * 66 ms = 330.
    User(1101).SetHp(nullptr, OT_Relative, Fix64(1), false, true, false, false);
    EXPECT_EQ(waited(0), 330);
    // 1201 is not the target of a skill of 1101, so this blow restarts the first wait and leaves
    // the second at 330.
    Hit(1101, 1, 1201);
    EXPECT_EQ(waited(0), 0);
    EXPECT_EQ(waited(1), 330);
}

TEST_F(Flow, TheReportFollowsTheMode) {
    setup.parameters.set_dwparam2(8);
    setup.parameters.add_idbuffcardlist(3);
    setup.parameters.add_idbuffcardlist(4);
    // Camp 2 is passed as the winner each time and nobody is hurt, so deviations come from the
    // mode alone. Mode 32 reports the losers with 0 HP, 1024 names camp 1 as the winner, and
    // 262144 reports 4, the second entry of idbuffcardlist, in place of the 8.
    const std::array<std::uint32_t, 4> cases[] = {
        {4, 2, 1000, 8}, {32, 2, 0, 8}, {1024, 1, 1000, 8}, {32768, 2, 1000, 8}, {262144, 2, 1000, 4}};
    for (const auto& [mode, winner, losersHp, param2] : cases) {
        Start(mode);
        const BattleEndMessage message = FightEndDataHelper::GetBattleEndData(fight, 2, 60);
        EXPECT_EQ(message.sturesult().ucwincamp(), winner) << mode;
        EXPECT_EQ(message.stufightgroup(0).stfighterlist(2).dwcurlife(), losersHp) << mode;
        EXPECT_EQ(message.stufightgroup(1).stfighterlist(2).dwcurlife(), 1000u) << mode;
        EXPECT_EQ(message.sturesult().dwparam2(), param2) << mode;
    }
}

TEST_F(Flow, TowerConditions) {
    // The limit, three parameters, and whether the battle below meets it.
    const std::array<int, 5> cases[] = {
        {1, 0, 0, 0, 1},  {2, 2, 1, 3, 1},  {2, 3, 1, 3, 0},  {3, 0, 0, 0, 0},  {4, 0, 0, 0, 1},  {5, 1, 3, 0, 1},
        {5, 1, 4, 0, 0},  {6, 30, 0, 0, 1}, {6, 29, 0, 0, 0}, {7, 1, 2, 0, 1},  {7, 1, 3, 0, 0},  {8, 1, 0, 0, 1},
        {8, 0, 0, 0, 0},  {9, 3, 0, 0, 1},  {9, 2, 0, 0, 0},  {10, 1, 0, 0, 0}, {11, 4, 0, 0, 1}, {11, 3, 0, 0, 0},
        {12, 0, 0, 0, 0}, {13, 1, 1, 0, 1}, {13, 2, 1, 0, 0}, {14, 2, 1, 0, 1}, {14, 3, 1, 0, 0}, {14, 1, 0, 2, 0},
        {15, 2, 0, 0, 1}, {15, 3, 0, 0, 0}, {16, 0, 0, 0, 0},
    };
    // Bit 0 is set in the result whatever the conditions say, so the cases start at bit 1.
    std::uint32_t expected = 1;
    for (int bit = 1; const auto& [limit, first, second, third, isMet] : cases) {
        // A row with boxLevel n answers for bit n - 1. The first case has boxLevel 2 and is met,
        // which sets bit 1.
        tables.Add(MysticTowerGiftMgr{.Id = bit,
                                      .LayerId = 5,
                                      .boxLevel = bit + 1,
                                      .limit = limit,
                                      .param1 = first,
                                      .param2 = second,
                                      .param3 = third});
        expected |= isMet << bit++;
    }
    // Limit 1 is met by any battle, yet neither row may show: the first has a box level beyond
    // those reported, the second belongs to layer 6 while the battle is on layer 5.
    tables.Add(MysticTowerGiftMgr{.Id = 50, .LayerId = 5, .boxLevel = 32, .limit = 1},
               MysticTowerGiftMgr{.Id = 51, .LayerId = 6, .boxLevel = 31, .limit = 1});
    setup.parameters.set_dwparam1(5);
    Start(32768);
    Hit(1103, 1000, 1201);
    Hit(1202, 1000, 1101);
    Hit(1201, 1000, 1101);
    // The 50 frames put the last defender's death 3300 ms after the others, which matters to the
    // conditions on time.
    Tick(50);
    Hit(1203, 1000, 1102);
    EXPECT_EQ(FightEndDataHelper::GetBattleEndData(fight, 1, 30).sturesult().dwparam2(), expected);
    // Building the message also stores the bits in the model.
    EXPECT_EQ(fight.FightModel().Param2, expected);
}

TEST_F(Flow, StatisticsAreCompactJsonInAFixedOrder) {
    // Puts two defenders in slot 1, so the slot alone cannot settle their order in deadOrder.
    Record(1202).set_ucposition(1);
    Start(1);
    Tick(10);
    // The defenders die in one frame from 1203 down to 1201, yet deadOrder lists them from 1201
    // upwards.
    Hit(1203, 1000, 1101);
    Hit(1202, 1000, 1101);
    Hit(1201, 1000, 1102);
    Hit(1102, 250, 1201);
    Tick();
    // A cure of 2,000,000,000 in 1 ms is far more per second than 32 bits hold, so cureAdv has to
    // stop at 4294967295 instead of wrapping round.
    User(1103).CombatStatisticInfo().AliveTime = 1;
    User(1103).CombatStatisticInfo().Cure = 2'000'000'000;
    const auto records = FightStatisticHelper::GetStatisticData(fight, 1, 2);
    // Six fighters come first, then the two sides, then the battle.
    ASSERT_THAT(records, SizeIs(9));
    // 1102 lived for 11 frames, 726 ms: 1000 / 0.726 gives 1377 and 250 / 0.726 gives 344. Its
    // 1000 are 33 % of the camp's 3000, and 750 of 1000 HP are left.
    EXPECT_THAT(
        records[1].json,
        AllOf(
            StartsWith(
                R"({"id":1102,"typeId":2,"winCamp":1,"winFormationId":1000001,"name":"Ramhorn","camp":1,"damage":1000,)"),
            HasSubstr(R"("damageAdv":1377,"hurt":250,"hurtAdv":344,)"),
            EndsWith(
                R"("damagePer":33,"hurtPer":100,"curePer":0,"shieldPer":0,"deadIndex":0,"hpRemainPer":75,"killCount":1})")));
    EXPECT_THAT(records[2].json, HasSubstr(R"("cureAdv":4294967295,)"));
    // A side's average uses the battle time that was passed in, not the frames: 250 / 2 = 125.
    EXPECT_EQ(records[7].json,
              R"({"id":2000001,"campName":"防守方","winFlag":0,"damage":250,"damageAdv":125,"aliveCount15":0,)"
              R"("killCount15":0,"aliveCount30":0,"killCount30":0,"endAliveCount":0,"hurt":3000,"cure":0,"shield":0,)"
              R"("bigSkillCount":0,"firstBigTime":0,"firstDeadTime":660,"allDeadTime":660,)"
              R"("deadOrder":"1201,1|1202,1|1203,3"})");
    EXPECT_EQ(records[8].json,
              R"({"atkFormationId":1000001,"defFormationId":2000001,"winCamp":1000001,"battleTime":2})");
}

TEST_F(Flow, StatisticsEscapeAHeroNameAndReplaceItsBrokenBytes) {
    // All three heroes are given, because added rows replace the sample's table.
    tables.Add(CfgHeroBase{.id = 1, .name = "Boulderback", .hero_tag = "1|11"},
               CfgHeroBase{.id = 2, .name = "Ram\"horn\\\xff", .hero_tag = "2|11"},
               CfgHeroBase{.id = 3, .name = "Cinderwing", .hero_tag = "3|11"});
    Start(1);
    Tick();
    const auto records = FightStatisticHelper::GetStatisticData(fight, 1, 2);
    // The quote and the backslash are escaped. The byte 0xFF can never occur in UTF-8 and becomes
    // U+FFFD, written as EF BF BD, so the text stays valid JSON.
    EXPECT_THAT(records, Contains(Field(&FightStatisticHelper::Record::json,
                                        HasSubstr("{\"id\":1102,\"typeId\":2,\"winCamp\":1,\"winFormationId\":1000001,"
                                                  "\"name\":\"Ram\\\"horn\\\\\xEF\xBF\xBD\",\"camp\":1,"))));
}

} // namespace
} // namespace Vantor
