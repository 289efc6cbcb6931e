/*
 * Sets up a small battle around a buff engine, so that a test can write table rows inline and
 * watch what they do. Rows go in through Define() or Listen(), Give() and Raise() put them to
 * work, and Pass() moves the buffs on. The engine is declared before the fighters because Join()
 * needs its address while they are made, and the destructor resets it while they still exist.
 */
#pragma once

#include "battle/buffs/BuffColumns.h"
#include "battle/buffs/BuffStateInfo.h"
#include "battle/buffs/BuffSystem.h"
#include "battle/buffs/CorrectStateInfo.h"
#include "battle/skills/SkillInfo.h"
#include "tables/records/BuffTables.h"
#include "tables/records/CorrectionTables.h"
#include "tests/battle/support/BattleWorld.h"

#include <deque>

namespace Vantor {

/// Two fighters of 1000 HP and 100 attack under a buff engine. `foe` sends the buffs and `hero` bears them.
class BuffWorld : public BattleWorld {
public:
    using GroupPtr = std::shared_ptr<BuffGroupInfo>;

    ~BuffWorld() override { engine.Reset(); }

    /// Adds the rows and gives the group's id. Left at 0, the group lasts a second, always takes and stacks nine deep.
    std::uint32_t Define(std::vector<CfgSkillBuff> buffs, CfgSkillBuffGroup group = {}) {
        for (CfgSkillBuff& buff : buffs) {
            buff.ID = m_nextRow++;
            // Ids are added in the order given, after any text the caller put there: "88|" grows
            // to "88|1000|1001|".
            group.BuffGroup += std::to_string(buff.ID) + "|";
            tables.Add(buff);
        }
        // A cell of 0 counts as unset, so a Per or a Time of 0 cannot be asked for here.
        const auto orElse = [](auto& cell, auto fallback) { cell = cell != 0 ? cell : fallback; };
        orElse(group.ID, m_nextRow++);
        orElse(group.Type, group.ID);
        orElse(group.Time, 1000u);
        orElse(group.Per, 1000);
        orElse(group.SupperPointTimes, 9u);
        tables.Add(group);
        return group.ID;
    }

    GroupPtr Give(std::uint32_t group, CharacterInfo* target = nullptr, CorrectValue value = {}) {
        return engine.AddBuffGroup(&foe, target ? target : &hero, group, Fix64::Zero, value, 0, 0);
    }

    // Makes new rows on each call, so two equal calls give groups that share neither id nor type
    // unless the caller names them.
    GroupPtr Give(const CfgSkillBuff& buff, const CfgSkillBuffGroup& group = {}) { return Give(Define({buff}, group)); }

    /// One frame of that length.
    void Pass(int milliseconds) {
        Characters().UserMgr().ForEachUser([&](UserInfo& user) { engine.Tick(user, Fix64(milliseconds)); });
        // Runs once after the ticks, so a buff that ends on one fighter stays in force until the
        // others have ticked.
        engine.TickRemove();
    }

    /// Gives `hero` a correction.
    CorrectInfo& Listen(const CfgSkillCreTrigger& trigger, const CfgSkillCorrect& action,
                        const CfgSkillCreGroup& group = {.TriggerPer = 1000}) {
        // A correction hangs on a skill, and fires only while that skill is active.
        if (hero.SkillStateInfo().GetAllSkill().empty()) {
            AddSkill(hero, {.ID = 1});
        }
        const Correction& rows = m_corrections.emplace_back(group, trigger, action);
        const std::shared_ptr<SkillInfo>& carrier = hero.SkillStateInfo().GetAllSkill().front();
        carrier->SetActive(true);
        hero.CorrectStateInfo().AddCorrect(
            std::make_unique<CorrectInfo>(carrier, rows.group, std::array{&rows.trigger}, std::array{&rows.action}, 0));
        return *hero.CorrectStateInfo().CorrectList().back();
    }

    void Raise(std::uint32_t event, CorrectData data = {}) { engine.TriggerCorrect(hero, CorrectEvent(event), data); }

    static Fix64 Hp(const CharacterInfo& fighter) { return fighter.ActualProperty().Hp(); }
    static Fix64 Power(const CharacterInfo& fighter) { return fighter.ActualProperty().Power(); }
    static void SetHp(CharacterInfo& fighter, int hp) {
        fighter.ActualProperty().SetHp(OT_Absolute, Fix64(hp), 0, nullptr);
    }
    static void SetPower(CharacterInfo& fighter, int power) {
        fighter.ActualProperty().SetPower(OT_Absolute, Fix64(power), 0);
    }
    std::uint32_t Count(std::uint32_t group) const { return hero.BuffStateInfo().GetBuffCount(group); }

    BuffSystem engine;
    UserInfo& hero = Join({.camp = FightCamp::Atk});
    UserInfo& foe = Join({.camp = FightCamp::Def, .at = At(0, 2)});

private:
    // Keeps copies of the rows, since CorrectInfo is given pointers to them and the arguments of
    // Listen() are often temporaries.
    struct Correction {
        CfgSkillCreGroup group;
        CfgSkillCreTrigger trigger;
        CfgSkillCorrect action;
    };

    UserInfo& Join(const FighterSpec& spec) {
        buffSystem = &engine;
        return AddFighter(spec);
    }

    // A deque, because adding at its end leaves the rows already pointed to where they are.
    std::deque<Correction> m_corrections;
    std::uint32_t m_nextRow = 1000;
};

} // namespace Vantor
