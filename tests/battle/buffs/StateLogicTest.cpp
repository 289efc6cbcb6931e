/*
 * Checks buffs that put a fighter or a skill into a state: flags, markers, immunities, replaced
 * skills and groups passed on at death. A case typically gives a buff to the hero with the foe as
 * sender, looks at the state, lets Pass run the buff out, often after 1000 ms, and looks again.
 * The second look separates states that end with their buff, such as flags and markers, from those
 * that stay, such as a lock's target or a changed cooldown. Loops in the TEST_F cases share one
 * world, so a round has to outlast or remove what would disturb the next.
 */
#include "tests/battle/buffs/BuffWorld.h"

namespace Vantor {
namespace {

class StateLogicTest : public testing::Test, public BuffWorld {};

TEST_F(StateLogicTest, AFlagStaysUpUntilTheLastOfItsBuffsHasStopped) {
    const std::pair<std::uint32_t, CharacterState_Type> cases[] = {{153, CST_BanAtkPower},
                                                                   {156, CST_BanHitPower},
                                                                   {201, CST_Low_Enchantment},
                                                                   {202, CST_High_Enchantment},
                                                                   {203, CST_Vertigo},
                                                                   {204, CST_Shackles},
                                                                   {205, CST_Frozen},
                                                                   {206, CST_Sleep},
                                                                   {207, CST_Banishment},
                                                                   {208, CST_Silent},
                                                                   {209, CST_Taunt},
                                                                   {210, CST_Forget},
                                                                   {250, CST_Invincible},
                                                                   {251, CST_Immune},
                                                                   {252, CST_ImmuneMaigc},
                                                                   {254, CST_ForceSkillEffect},
                                                                   {255, CST_Hide},
                                                                   {257, CST_ImmuneControl},
                                                                   {268, CST_IgnoreBigSkillHpPer}};
    for (const auto& [logic, flag] : cases) {
        SCOPED_TRACE(logic);
        const std::uint32_t group = Define({{.Group = logic}});
        // Two overlapping buffs: one runs from 0 to 1000 ms, the other from 500 to 1500. At 1000
        // the flag must still stand, which fails if the first stop simply clears it.
        Give(group);
        Pass(500);
        Give(group);
        Pass(500);
        EXPECT_TRUE(hero.IsHaveStateFlag(flag));
        Pass(500);
        EXPECT_FALSE(hero.IsHaveStateFlag(flag));
    }
    // The taunt ended inside the loop, yet its target is still stored.
    EXPECT_EQ(hero.BuffStateInfo().TauntTarget(), &foe);
}

TEST_F(StateLogicTest, ALockIsOnTheSenderAndItsTargetOutlivesIt) {
    Give({.Group = 253});
    // The buff sits on the hero but raises the flag on the foe. Its end clears the flag and leaves
    // the target, so a stored target does not prove that a lock is running.
    EXPECT_TRUE(foe.IsHaveStateFlag(CST_LockTarget));
    Pass(1000);
    EXPECT_FALSE(foe.IsHaveStateFlag(CST_LockTarget));
    EXPECT_EQ(foe.BuffStateInfo().LockTarget(), &hero);
}

TEST_F(StateLogicTest, MarkersAreListedForTheRulesThatReadThem) {
    const std::pair<std::uint32_t, BuffKind> cases[] = {
        {123, BuffKind::AtkCorrect},         {154, BuffKind::TargetDefCorrect},
        {162, BuffKind::TargetAtkCorrect},   {164, BuffKind::ChangeSenderDamage},
        {168, BuffKind::ChangeTargetDamage}, {169, BuffKind::PowerCorrect},
        {170, BuffKind::HurtReturn},         {211, BuffKind::Bump},
        {259, BuffKind::FreeDead},           {262, BuffKind::InterruptOnDB},
        {263, BuffKind::PassiveSkill},       {304, BuffKind::AntiInjury},
        {311, BuffKind::BloodTreatment},     {312, BuffKind::SkillDamageBloodSuck}};
    for (const auto& [logic, kind] : cases) {
        std::vector<std::uint32_t> listed;
        Give({.Group = logic});
        // One look while the buff runs, one after its end. Both append to the same list, so
        // exactly one entry means listed at first and gone afterwards.
        for (int look = 0; look < 2; ++look) {
            hero.BuffStateInfo().ForEachBuff(kind, [&](const BuffInfo& buff) { listed.push_back(buff.Data().Group); });
            Pass(1000);
        }
        EXPECT_THAT(listed, testing::ElementsAre(logic));
    }
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

TEST_F(StateLogicTest, AnImmunityCleansesAndWardsOffWhileItLasts) {
    const std::uint32_t stun = Define({{.Sign = "4", .Camp = 2, .Group = 203}}, {.Sort = 6, .Time = 5000});
    // The rows match the stun in different ways: 150 by its Sort of 6, 151 by its Group of 203,
    // and the last by its Sign "4".
    const std::pair<CfgSkillBuff, bool> cases[] = {
        {{.Group = 150, .Param = 6}, true},
        {{.Group = 151, .Param = 203}, true},
        {{.Group = 251, .Param3 = "1|2"}, true},
        {{.Group = 257}, false},
        {{.Group = 999, .ControlParam1 = 3, .ControlParam2 = "4"}, false},
    };
    for (const auto& [immunity, cleanses] : cases) {
        SCOPED_TRACE(immunity.Group);
        Give(stun);
        Give(immunity);
        Pass(1);
        EXPECT_EQ(hero.IsHaveStateFlag(CST_Vertigo), !cleanses);
        // Takes away the stun that two of the rows leave in place; otherwise the check below could
        // see the old stun instead of the new one.
        engine.RemoveBuffGroupById(hero, stun, 0);
        Give(stun);
        // Together with the 1 ms above this uses up the immunity. A stun given under it would
        // still have about 4000 ms to run, so a missing flag means that it was refused, not just
        // hidden.
        Pass(999);
        EXPECT_FALSE(hero.IsHaveStateFlag(CST_Vertigo));
        Give(stun);
        EXPECT_TRUE(hero.IsHaveStateFlag(CST_Vertigo));
        Pass(5000);
    }
}

TEST_F(StateLogicTest, ControlColumnsOfAnyBuffAreUndoneAtItsStop) {
    const SkillInfo& skill = AddSkill(hero, {.ID = 1, .Sign = "3"});
    // ControlParam1 picks the effect; 3 is covered by the immunities above. One row serves all of
    // these: "3" is the skill's sign, and 1 in ControlParam3 picks CST_BanMove for control 2.
    const std::pair<std::uint8_t, std::function<bool()>> cases[] = {
        {1, [&] { return hero.IsBanSkill(skill); }},
        {2, [&] { return hero.IsHaveStateFlag(CST_BanMove); }},
        {4, [&] { return hero.HaveIgnoreImmuneSignBuff(3); }},
        {5, [&] { return hero.IgnoreDef() == Fix64::One; }},
        {6, [&] { return hero.IgnorePhysicalHurtLessenOdds() == Fix64::One; }},
        {7, [&] { return hero.IgnoreMagicHurtLessenOdds() == Fix64::One; }},
        {8, [&] { return hero.HaveImmuneSignHitstate(3); }},
    };
    for (const auto& [control, holds] : cases) {
        Give({.Group = 999, .ControlParam1 = control, .ControlParam2 = "3", .ControlParam3 = 1});
        EXPECT_TRUE(holds()) << int{control};
        Pass(1000);
        EXPECT_FALSE(holds()) << int{control};
    }
}

TEST_F(StateLogicTest, OnlyABuffThatEndsOnTheDeadPassesItsGroupOn) {
    const std::uint32_t legacy = Define({{.Group = 999}}, {.Time = 9000});
    const std::uint32_t mark = Define({{.Group = 256, .BuffID = legacy}}, {.DieRelieve = 1});
    Give(mark);
    // This mark runs out on a living hero and passes nothing on; the next one ends through the
    // hero's death.
    Pass(1000);
    EXPECT_FALSE(foe.BuffStateInfo().HaveBuff(legacy));
    Give(mark);
    Kill(hero);
    Pass(1);
    EXPECT_TRUE(foe.BuffStateInfo().HaveBuff(legacy));
}

TEST_F(StateLogicTest, GroupsAreClearedByFlagAndLoseLevels) {
    const std::uint32_t flagged = Define({{.Group = 999}}, {.ClearFlag = 5});
    const std::uint32_t levelled = Define({{.Group = 999}}, {.Coexist = Coexist::LevelUp});
    const GroupPtr first = Give(levelled);
    for (const std::uint32_t group : {flagged, flagged, levelled, levelled}) {
        Give(group);
    }
    // HpAttrOddrs is not set here, and both flagged groups go at once. With it set to 1, as in a
    // later test, they go one at a time.
    Give({.Group = 267, .Param = 5});
    EXPECT_EQ(Count(flagged), 0u);

    // Three gifts raised the one group to level 3. Taking two leaves 1, and taking two again uses
    // up the last level, which removes the group.
    const std::uint32_t takeTwo = Define({{.Group = 271, .Param = static_cast<int>(levelled), .Param2 = 2}});
    Give(takeTwo);
    EXPECT_EQ(first->Level(), Fix64::One);
    Give(takeTwo);
    EXPECT_EQ(Count(levelled), 0u);
}

TEST_F(StateLogicTest, ASkillIsReplacedUntilTheLastReplacementEnds) {
    SkillInfo& own = AddSkill(hero, {.ID = 101});
    SkillInfo& first = AddSkill(hero, {.ID = 102});
    SkillInfo& second = AddSkill(hero, {.ID = 103});
    Give({.Group = 152, .Param = 102, .Param2 = 1});
    EXPECT_EQ(own.ReplaceSkill(), &first);
    // Names the replacement by its slot, 3, where the row above used an id. It overlaps the first
    // and lasts longer, so the first one's end at 1000 ms must not bring back skill 101; that
    // waits until 2000.
    Give({.Group = 152, .Param = 3, .Param2 = 1}, {.Time = 2000});
    Pass(1000);
    EXPECT_EQ(std::tuple(own.Active(), first.Active(), second.Active()), std::tuple(false, false, true));
    Pass(1000);
    EXPECT_EQ(std::tuple(own.Active(), first.Active(), second.Active()), std::tuple(true, false, false));
}

TEST_F(StateLogicTest, ChangesToASkillAreNotUndone) {
    tables.AddDisplay(70, {{"DamageTimes", "3"}});
    SkillInfo& skill = AddSkill(hero, {.ID = 101, .CoolCD = 1000, .DisplayID = 70});
    skill.SetSkillState(SkillState::Cool);
    skill.DisplayData()->GetOrAdd("Hits") = "3";
    // 900 per thousand on top of 1000 would give 1900; the 1500 expected below shows the change
    // held at half.
    Give({.Group = 124, .ChangeType = ChangeType::AddShare, .ChangeValue = 900});
    Give({.Group = 258, .Param = 300, .Param2 = 1});
    Give({.Group = 269, .Param = 101});
    // Param is the slot and Param2 the amount: 3 - 5 = -2, so the stored text can go below zero.
    Give({.Group = 272, .ChangeType = 2, .Param = 1, .Param2 = 5, .Param3 = "Hits", .SuperpositionType = 1});
    Give({.Group = 273, .Param = 1, .Param2 = 4, .SuperpositionType = 3});
    // Runs past the end of these buffs, so the checks see what is left after they stop.
    Pass(1000);
    EXPECT_EQ(skill.CoolCD(), Fix64(1500));
    EXPECT_EQ(skill.CountTime(), Fix64(300));
    EXPECT_FALSE(skill.Active());
    EXPECT_EQ(*skill.DisplayData()->TryGetValue("Hits"), "-2");
    EXPECT_EQ(skill.MarkNum(), 4u);
}

// A row's `Param` up to 99 is a slot, 99 being the first card skill's; above that it is a skill's id. The hero has
// skills 99 and 100 in slots 1 and 2, and skill 777 in slot 99.
TEST_F(StateLogicTest, ASkillIsNamedByItsSlotUpTo99AndByItsIdAbove) {
    SkillInfo& ninetyNine = AddSkill(hero, {.ID = 99});
    SkillInfo& hundred = AddSkill(hero, {.ID = 100});
    // Skill 777 goes to the foe, so the hero holds it in slot 99 and nowhere else.
    AddSkill(foe, {.ID = 777});
    const std::shared_ptr<SkillInfo> card = context.SkillPool().NewSkillInfo(777, 99);
    hero.SkillStateInfo().AddSkill(card);
    ASSERT_EQ(hero.SkillStateInfo().GetSkillByPos(99), card.get());
    for (SkillInfo* skill : {&ninetyNine, &hundred, card.get()}) {
        // The checks look for skills being switched off, so the three have to start switched on.
        skill->SetActive(true);
    }
    // 99 is both a slot and a skill's id here. The slot wins: the card goes off and the skill with
    // id 99 stays active.
    Give({.Group = 269, .Param = 99});
    EXPECT_EQ(std::tuple(ninetyNine.Active(), hundred.Active(), card->Active()), std::tuple(true, true, false));
    Give({.Group = 269, .Param = 100});
    EXPECT_EQ(std::tuple(ninetyNine.Active(), hundred.Active(), card->Active()), std::tuple(true, false, false));
}

TEST_F(StateLogicTest, ASilenceLastsAsLongAsItsAttributeSays) {
    const GroupPtr group =
        Give({.Group = 208, .HpAttrType = HpAttrType::SenderHpBonus, .HpAttrOddrs = 250}, {.Time = 4000});

    // No time has passed yet, so the length is settled when the group is given, and the 4000 ms
    // asked for does not stand.
    EXPECT_EQ(group->TotalTime(), Fix64(2000));
}

TEST_F(StateLogicTest, ARemovedGroupTakesOneSurplusFlaggedGroupWithIt) {
    const std::uint32_t reference = Define({{.Group = 999}});
    const std::uint32_t flagged = Define({{.Group = 999}}, {.ClearFlag = 5});
    const std::uint32_t clear = Define({{.Group = 267, .HpAttrOddrs = 1, .Param = 5}});
    // Removing the reference group from the hero sets off the clearing group.
    Listen({.TriggerType = 21, .TriggerParam = static_cast<int>(reference)},
           {.ResultType = 3, .ResultData = static_cast<int>(clear)});
    for (int i = 0; i < 3; ++i) {
        Give(flagged);
    }
    Give(reference, &foe);

    // Three flagged groups fall to 2, then to 1; the third removal finds no surplus and leaves the
    // last one in place.
    for (const std::uint32_t left : {2u, 1u, 1u}) {
        Give(reference);
        engine.RemoveBuffGroupById(hero, reference, 0);
        EXPECT_EQ(Count(flagged), left);
    }
}

TEST(StateLogicsTest, TheHeirOfABuffOnTheDeadFollowsItsParamAndTheKiller) {
    // The values index the fighters array below, so both orders must agree. Nobody maps to the
    // null entry, which the loop skips by starting at Sender.
    enum Who { Nobody, Sender, Other, Ally };
    struct Case {
        int param;
        bool senderKills;
        Who heir;
    };
    // Param 0 names the sender, whoever kills, and 1 names the killer. Param 2 names the sender
    // and 3 an ally of the hero, but both pass the group on only if the sender kills.
    const Case cases[] = {{0, false, Sender}, {1, false, Other}, {1, true, Sender}, {2, true, Sender},
                          {2, false, Nobody}, {3, true, Ally},   {3, false, Nobody}};
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.param << (each.senderKills ? " by the sender" : " by another"));
        BuffWorld world;
        UserInfo& other = world.AddDefender(At(1, 2));
        UserInfo& ally = world.AddAttacker(At(1, 0));
        const std::uint32_t legacy = world.Define({{.Group = 999}}, {.Time = 9000});
        world.Give({.Group = 256, .Param = each.param, .BuffID = legacy}, {.DieRelieve = 1});
        UserInfo& killer = each.senderKills ? world.foe : other;
        // Takes the full 1000 HP in the name of a chosen killer, on whom the heir depends for
        // Param 1 to 3.
        world.hero.SetHp(&killer, OT_Relative, Fix64(-1000), false, false, false, false);
        world.Pass(1);
        const std::array<UserInfo*, 4> fighters{nullptr, &world.foe, &other, &ally};
        for (int who = Sender; who <= Ally; ++who) {
            EXPECT_EQ(fighters[who]->BuffStateInfo().HaveBuff(legacy), who == each.heir) << who;
        }
    }
}

TEST_F(StateLogicTest, ADisplayValueIsSetInTheFormThatItsRowNames) {
    enum Form : std::uint8_t { Signed = 1, Unsigned, Fixed };
    constexpr std::uint8_t Set = 3;
    SkillInfo& skill = AddSkill(hero, {.ID = 101});
    // The two numbers show which column was read. Signed and Unsigned store the text "-41" as it
    // stands, even below zero; Fixed stores Param2, 37, and puts it in FixCon instead of the
    // display data.
    for (const auto& [form, name] : {std::pair{Signed, "Hits"}, {Unsigned, "Rounds"}, {Fixed, "Reach"}}) {
        Give({.Group = 272,
              .ChangeType = Set,
              .Param = 1,
              .Param2 = 37,
              .Param3 = name,
              .SuperpositionType = form,
              .SuperpositionParam = "-41"});
    }
    EXPECT_EQ(*skill.DisplayData()->TryGetValue("Hits"), "-41");
    EXPECT_EQ(*skill.DisplayData()->TryGetValue("Rounds"), "-41");
    EXPECT_EQ(skill.DisplayData()->TryGetValue("Reach"), nullptr);
    EXPECT_EQ(*skill.FixCon()->TryGetValue("Reach"), Fix64(37));
    EXPECT_EQ(skill.FixCon()->TryGetValue("Hits"), nullptr);
}

} // namespace
} // namespace Vantor
