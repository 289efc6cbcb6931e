/*
 * Plays the sample content's own skills and scripts, first each skill alone and then all together
 * in a battle led by the AI. The fixture drops the errors logged while the content is set up, so
 * the empty log demanded at the end covers the test itself.
 */
#include "battle/skills/SkillTrigerManager.h"
#include "tests/battle/skills/SkillTest.h"

namespace Vantor {

class SampleSkills : public SkillBattle, public testing::Test {
protected:
    SampleSkills() : SkillBattle(SourcePath("sandbox/content")) { log.TakeErrors(); }
    void TearDown() override { EXPECT_THAT(log.TakeErrors(), IsEmpty()); }

    UserInfo& AddHero(std::int32_t camp, double x) {
        return AddFighter({.camp = camp, .at = At(x, camp == FightCamp::Atk ? 2 : -2), .hp = 5000, .def = 5});
    }
    // HP missing from the maximum, summed over the fighters, so healing lowers it.
    static int Lost(const CharacterList& fighters) {
        int lost = 0;
        for (const CharacterInfo* fighter : fighters) {
            lost += (fighter->ActualProperty().HpMax() - fighter->ActualProperty().Hp()).ToInt();
        }
        return lost;
    }
};

TEST_F(SampleSkills, UseEveryKeyword) {
    const std::vector<std::string> keywords = SkillTrigerManager::Instance().Keywords();
    EXPECT_THAT(keywords, SizeIs(36));
    const std::string scripts = SampleScripts();
    // The space and bracket make this match a whole keyword, so "damage" is not found inside
    // "normaldamagecircle".
    for (const std::string& keyword : keywords) {
        EXPECT_NE(scripts.find(" " + keyword + "("), std::string::npos) << keyword;
    }
}

TEST_F(SampleSkills, EachHasItsEffectAndLeavesNothingBehind) {
    for (const CfgSkillBase* row : DBConfigManager::Instance().cfgSkillBaseMgr().GetList()) {
        SCOPED_TRACE(row->Name);
        if (row->DisplayType == 0 || row->DisplayType == 5) {
            continue;
        }
        Clear();
        UserInfo& caster = AddHero(FightCamp::Atk, 0);
        const CharacterList foes{&AddHero(FightCamp::Def, 0), &AddHero(FightCamp::Def, 3),
                                 &AddHero(FightCamp::Def, -3)};
        // Starts the caster 1000 HP short, so that healing can show. A skill cast on himself must
        // move that number or add a second fighter to his camp.
        caster.ActualProperty().SetHp(OT_Absolute, Fix64(4000), 0, nullptr);
        SkillInfo& skill = AddSkill(caster, *row);
        AddSkill(caster, {.ID = 211});
        const bool isOnFoes = row->MarkParam1 == 0;
        Cast(caster, skill, isOnFoes ? foes : CharacterList{&caster});
        Step(60);
        EXPECT_EQ(caster.SkillController()->GetCurSkill(), nullptr);
        EXPECT_EQ(skill.Times(), 1);
        EXPECT_THAT(Bullets(), IsEmpty());
        if (isOnFoes) {
            EXPECT_GT(Lost(foes), 50);
        } else {
            EXPECT_TRUE(Lost({&caster}) != 1000 || Characters().UserMgr().CampUsers(FightCamp::Atk).size() == 2);
        }
    }
}

TEST_F(SampleSkills, AreAllCastInABattleThatEnds) {
    std::vector<SkillInfo*> specials;
    for (std::uint32_t i = 0; i < 12; ++i) {
        UserInfo& fighter = AddHero(i % 2 == 0 ? FightCamp::Atk : FightCamp::Def, i - 6.0);
        // The division comes first, so pairs of opponents share a basic skill: fighters 0 and 1
        // get 101, 2 and 3 get 102, 4 and 5 get 101 again.
        AddSkill(fighter, {.ID = 101 + i / 2 % 2});
        specials.push_back(&AddSkill(fighter, {.ID = 201 + i}));
        // The fighter with 212 also gets 211, and the final check does not require 211 to be used.
        if (specials.back()->SkillId() == 212) {
            AddSkill(fighter, {.ID = 211});
        }
    }
    usesAi = true;
    const UserManager& users = Characters().UserMgr();
    for (int frame = 0; frame < 9000 && users.GetUserNum(1) > 0 && users.GetUserNum(2) > 0; ++frame) {
        Step();
    }
    // The product is 0 once either camp is empty, so this fails if the frame limit ended the loop.
    EXPECT_EQ(users.GetUserNum(1) * users.GetUserNum(2), 0);
    for (const SkillInfo* skill : specials) {
        EXPECT_TRUE(skill->Times() > 0 || skill->SkillId() == 211) << skill->SkillId();
    }
}

} // namespace Vantor
