/*
 * Runs Lua chunks against the bound fixed-point math, fighters and skills, with asserts inside the
 * chunks doing most of the checking. Lua globals carry values from one chunk to the next, so a
 * script can still hold a fighter or a skill when the C++ battle that made it has ended.
 */
#include "bindings/fighters/FighterBindings.h"
#include "battle/skills/SkillInfo.h"
#include "tests/battle/support/BattleWorld.h"
#include "tests/support/lua/LuaTest.h"

namespace Vantor {
namespace {

struct FighterBindings : LuaTest {
    FighterBindings() : LuaTest({BindFighters}) {}
};

TEST_F(FighterBindings, ScriptsComputeInFixedPoint) {
    // Minus a third turns into -1, so `ToInt` rounds down and not towards zero. Doubling (3, 0, 4)
    // gives (6, 0, 8), which lies 10 from the origin. The largest raw value, 2^63 - 1, reaches Lua
    // as text, while the smaller ones compare as numbers.
    Run(R"(
        local third = Fix64.One / Fix64.New(3)
        assert(tostring(third) == "0.3333333333" and third < Fix64.Half and (-third):ToInt() == -1)
        assert(Fix64.Sqrt(Fix64.FromFloat(6.25)):ToFloat() == 2.5)
        local v = Fix64Vector3.New(3, 0, 4)
        assert(Fix64Vector3.Distance(v * Fix64.Two, Fix64Vector3.Zero) == Fix64.Ten)
        assert(Fix64.AngleY(v - Fix64Vector3.New(0, 0, 4)) == Fix64.QuarterRound)
        assert(Fix64.Ln2.RawValue == 2977044471 and Fix64.Log2Min == Fix64.New(-32))
        assert(Fix64.LutInterval.RawValue == 562946081331096)
        assert(Fix64.MAX_VALUE == "9223372036854775807" and Fix64.MaxValue.RawValue == Fix64.MAX_VALUE)
    )");
    EXPECT_THAT(ErrorOf("return Fix64.One / Fix64.Zero"), testing::HasSubstr("division by zero"));
}

TEST_F(FighterBindings, AFighterStaysReadableAfterItsBattle) {
    {
        BattleWorld battle;
        UserInfo& hero = battle.AddFighter({.id = 7, .atk = 250});
        battle.AddDefender().SetHp(&hero, OT_Relative, Fix64(-40), false, false, false, false);
        SetGlobal("hero", &hero);
    }
    // The battle is gone by now. Once `hero` is dropped and collected too, `actual` must keep its
    // values readable by itself.
    Run(R"(
        assert(hero:GetId() == 7 and hero.CampId == 1 and hero.CombatStatisticInfo.Damage == 40)
        local actual = hero.ActualProperty
        hero = nil
        collectgarbage()
        assert(actual.Atk:ToInt() == 250 and actual:Get(1):ToInt() == 1000)
    )");
}

TEST_F(FighterBindings, ScriptsHearWhenAnUltimateIsReady) {
    {
        BattleWorld battle;
        UserInfo& hero = battle.AddFighter();
        SkillInfo& ultimate = battle.AddSkill(hero, {.ID = 301, .TriggerType = 1});
        SetGlobal("hero", &hero);
        Run(R"(
            ultimate = hero.SkillStateInfo.BigSkillInfo
            ultimate.SetStateSignal:AddListener(function(state) heard = state end)
            assert(hero.SkillStateInfo:GetSkillByPos(1).SkillId == 301 and hero.SkillStateInfo:GetSkill(5) == nil)
        )");
        ultimate.SetActiveSkillState(true, nullptr, {});
    }
    // A record that a script holds is not handed to another fighter.
    BattleWorld next;
    // Had the record been reused, `SkillId` would read 101 below instead of 301.
    next.AddSkill(next.AddFighter(), {.ID = 101});
    Run("assert(heard == true and ultimate.ActiveSkillState and ultimate.SkillId == 301)");
}

} // namespace

} // namespace Vantor
