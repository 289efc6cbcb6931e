#pragma once

#include "battle/buffs/BuffStateInfo.h"
#include "tables/records/BuffTables.h"
#include "tests/battle/skills/support/SkillBattle.h"

namespace Vantor {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// A hero at (0, 5) faces a foe at (0, -5). Both have 1000 HP, and a plain hit takes 100. Any error that a test does
/// not take from the log fails it.
class SkillTest : public SkillBattle, public testing::Test {
protected:
    using Cells = TestTables::Cells;
    using Ids = std::vector<std::uint32_t>;

    static constexpr std::uint32_t ShotEffect = 9;
    static constexpr const char* Endings =
        "onstop { resetskill(0, ConnectSkill); }; oninterrupt { resetskill(1, 0); };";

    SkillTest() { tables.Add(CfgSkillEffect{.ID = ShotEffect}); }
    void TearDown() override { EXPECT_THAT(log.TakeErrors(), IsEmpty()); }

    /// Script 1 unless the row says otherwise.
    SkillInfo& Learn(UserInfo& fighter, Cells cells = {}, CfgSkillBase row = {.ActionCD = 1000}) {
        row.ID = row.ID != 0 ? row.ID : ++m_lastSkillId;
        row.DisplayID = row.ID;
        row.DisplayType = row.DisplayType != 0 ? row.DisplayType : 1;
        row.Reload = 1;
        const std::string effect = std::to_string(ShotEffect);
        cells.merge(Cells{{"DamageEnemyType", "1"},
                          {"DamagePower", "1000"},
                          {"DamageCorrect", "1000"},
                          {"DamageChange", "1000"},
                          {"DamageTimes", "1"},
                          {"Crit", "1000"},
                          {"MustBe", "1"},
                          {"TraceEffect", effect},
                          {"TriggerEffect", effect},
                          {"TraceSpeed", "200"}});
        tables.AddDisplay(row.ID, cells);
        return AddSkill(fighter, row);
    }

    /// Loads a fighter's script of one endless section, and one for its bullets. All other bullets idle.
    void Script(const std::string& triggers, int id = 1, const std::string& bulletScript = "section() {};") {
        runner.Reset();
        const std::string own = std::to_string(id);
        ASSERT_TRUE(LoadScripts("skill(" + own + ") { section() {" + triggers + "}; " + Endings +
                                "onmessage(moveend) { skilleffect(99); }; };" + "skill(" + own + "000) {" +
                                bulletScript + "}; skill(999000) { section() {}; };"));
    }

    /// The hero casts a new skill with these triggers.
    SkillInfo& Play(const std::string& triggers, const CharacterList& targets, Cells cells = {}) {
        Script(triggers);
        SkillInfo& skill = Learn(hero, std::move(cells));
        Cast(hero, skill, targets);
        return skill;
    }

    /// A buff group with one buff, both of that id.
    void AddBuff(CfgSkillBuff buff, std::uint32_t time = 60000) {
        for (std::string* list : {&buff.Sign, &buff.Param3, &buff.SuperpositionParam, &buff.ControlParam2}) {
            *list = list->empty() ? "0" : *list;
        }
        buff.Times = 1;
        tables.Add(buff, CfgSkillBuffGroup{.ID = buff.ID,
                                           .Type = buff.ID,
                                           .Sort = buff.ID,
                                           .SupperPointTimes = 9,
                                           .Time = time,
                                           .Per = 1000,
                                           .BuffGroup = std::to_string(buff.ID),
                                           .MaxTimesBuffGroup = "0"});
    }
    void GiveBuff(UserInfo& sender, UserInfo& owner, const CfgSkillBuff& buff) {
        AddBuff(buff);
        ASSERT_TRUE(buffs.AddBuffGroup(&sender, &owner, buff.ID, Fix64::Zero, {}, 0, 0));
    }

    static int Hp(const CharacterInfo& fighter) { return fighter.ActualProperty().Hp().ToInt(); }
    static int Power(const CharacterInfo& fighter) { return fighter.ActualProperty().Power().ToInt(); }
    static void SetHp(CharacterInfo& fighter, int hp) {
        fighter.ActualProperty().SetHp(OT_Absolute, Fix64(hp), 0, nullptr);
    }
    static Fix64 Yaw(const CharacterInfo& object) { return object.MovementStateInfo().Rotate().Y; }
    static ISkillController& Controller(const CharacterInfo& fighter) { return *fighter.SkillController(); }

    /// The `skilleffect` ids since the last call, which the tests use as their trace. 99 stands for "moveend".
    Ids Effects() {
        Ids ids;
        for (const ShowActionInfo& action : shown.Take(ShowActionType::Skill)) {
            ids.push_back(std::get<std::uint32_t>(action.CustomDatas));
        }
        return ids;
    }
    Ids Sounds() {
        Ids ids;
        for (const ShowActionInfo& action : shown.Take(ShowActionType::Audio)) {
            ids.push_back(std::get<ShowActionAudioInfo>(action.CustomDatas).AudioID);
        }
        return ids;
    }
    std::vector<int> Events() {
        std::vector<int> types;
        for (const WatchedBuffSystem::Event& event : std::exchange(buffs.events, {})) {
            types.push_back(static_cast<int>(event.type));
        }
        return types;
    }
    /// The frames, from 1, in which effects were shown; a frame is listed once for each.
    std::vector<int> EffectFrames(int frames) {
        std::vector<int> found;
        for (int frame = 1; frame <= frames; ++frame) {
            Step();
            found.insert(found.end(), Effects().size(), frame);
        }
        return found;
    }

    UserInfo& hero = AddAttacker(At(0, 5));
    UserInfo& foe = AddDefender(At(0, -5));

private:
    std::uint32_t m_lastSkillId = 1000;
};

} // namespace Vantor
