/*
 * Drives whole battles from Lua through the one `FightManage` instance: scripts listen to its
 * signals, start a battle from sample data and tick it, either to its end or until a listener
 * resets it. The fixture prepares the battle series and the globals `fight` and `signals` for each
 * test. The chunks also check what a script may keep after a reset and which records it gets as
 * copies.
 */
#include "bindings/flow/FlowBindings.h"

#include "battle/flow/BattleHandlers.h"
#include "bindings/fighters/FighterBindings.h"
#include "bindings/net/NetBindings.h"
#include "bindings/tables/TableBindings.h"
#include "net/NetworkHelper.h"
#include "tests/battle/flow/support/SampleBattles.h"
#include "tests/support/lua/LuaTest.h"

namespace Vantor {
namespace {

struct FlowBindings : LuaTest {
    FlowBindings() : LuaTest({BindBattleFlow, BindFighters, BindNet, BindTables}) {
        LoadSampleData();
        // The sample tables are loaded before `Init`, and the series is set up after it.
        Run("fight = FightManage.Instance; signals = fight.FightSignal; fight:Init(33)");
        SetUpSeries(FightManage::Instance(), SampleCatalog().Build(SampleCatalog().Plan(2), 50));
    }
    ~FlowBindings() override {
        // The fight manager is reached through a static function and outlives the fixture, so its
        // battles are ended here and do not leak into the next test.
        ShutDownBattles();
        NetworkHelper::Shutdown();
    }
};

TEST_F(FlowBindings, AScriptRunsAndReportsABattle) {
    // `IsAutoPlay` and `SendBattleEnd` are each called in two forms, so the binding has to pick
    // the overload by the arguments. `winner` starts as nil and gets a value only from the
    // `fightEnd` listener, so the comparison with the stored result also proves that the signal
    // came.
    Run(R"(
        local model, names, updates, winner = fight.FightModel, {}, 0
        signals.createFightCharacter:AddListener(function(user, data, hero) names[data.Id] = hero.name end)
        signals.characterUpdateProperty:AddListener(function(info) updates = updates + 1; assert(info.id > 0) end)
        signals.fightEnd:AddListener(function(manager, camp, seconds)
            assert(manager == fight)
            winner = camp
            GameClient.SendBattleEnd(manager, camp, seconds)
        end)
        assert(model:GetBattleData(1, 2):GetObjectDatas(0)[1].MaxHp == 4200)
        assert(not fight:IsAutoPlay() and FightManage.IsAutoPlay(64))
        model.IsAutoActiveBigSkill = true
        fight.Speed = 2
        assert(fight:StartGame() and names[1101] == "Boulderback" and fight.SyncTimeUtils.LogicInterval == 132)
        assert(fight.IsRunning and not fight.IsWaitImitate and fight.BattleMode == model.BattleMode)
        assert(#fight:ShareCamp(1) > 0 and fight:ShareCamp(1)[1].CampId == 1 and fight.AtkNpc == nil)
        while not fight.IsEnd do fight:Tick() end
        assert(not fight.IsRunning)
        fight.CharacterPropertyManage:Tick(fight.SyncTimeUtils.Frame + 1)
        assert(updates > 100 and #model:GetBigSkillActiveInfos(1) > 0)
        assert(model:GetBattleEndData(1).stuResult.ucWinCamp == winner)
        GameClient.SendBattleEnd(1)
        assert(GameClient.SendCreateBattle)
    )");
}

TEST_F(FlowBindings, AScriptMayKeepTheFightersOfAResult) {
    Run(R"(signals.fightResult:AddListener(function(camp, seconds, attackers, defenders) kept = defenders end)
           fight:StartGame())");
    FightManage& fight = FightManage::Instance();
    fight.FightSignal().fightResult().Dispatch(1, 5, fight.ShareCamp(1), fight.ShareCamp(2));
    // The list must outlive the reset, and starting a skill for a fighter of the ended battle must
    // not raise an error.
    Run(R"(fight:Reset(true)
           assert(#kept == 6 and kept[1]:GetId() == 1201)
           fight.BigSkillManage:StarBigSkillDirectByOut(kept[1], 301))");
}

TEST_F(FlowBindings, AListenerMayLeaveTheBattleInMidFrameButNotStepIt) {
    // `nested` takes only the first result of `pcall`: false means that the inner `Tick` was
    // refused. The reset in the same listener is accepted, and the loop stops because `nested` is
    // no longer nil.
    Run(R"(signals.startBigSkill:AddListener(function()
               nested = pcall(fight.Tick, fight)
               fight:Reset(true)
           end)
           fight.FightModel.IsAutoActiveBigSkill = true
           fight:StartGame()
           while nested == nil and not fight.IsEnd do fight:Tick() end
           assert(nested == false and fight.ContextInfo:GetUser(1101) == nil and fight.FightModel.BattleMode == 0))");
}

TEST_F(FlowBindings, AScriptReachesTheBattlesEnginesAndChangesItsCopiesOfTheRecords) {
    SummonsMessage summons;
    // Group 7 must be stored before the script asks for `GetBattleSummonData(7)`.
    summons.add_stufightlist()->set_idsummongroup(7);
    FightManage::Instance().SetFightSummonObjectData(summons);
    Run(R"(
        assert(fight:StartGame())
        local buffs = fight.BuffSystem
        buffs.AddNew = true
        assert(buffs.AddNew)
        local draw = fight.RandomHelper:Next(10)
        assert(draw >= 0 and draw <= 10)
        fight.GfxSkillSystem:StopSkill(fight.ContextInfo:GetUser(1101))
        fight.GfxSkillSystem:ClearSkill(fight.ContextInfo:GetUser(1101))
        local side = fight.FightModel:GetBattleData(1, 1)
        side.OwnId, side.Camp, side.WaveCount = 77, 2, 3
        assert(side.OwnId == 77 and side.Camp == 2 and side.WaveCount == 3)
        assert(fight.FightModel:GetBattleData(1, 1).OwnId ~= 77)
        local summon = fight.FightModel:GetBattleSummonData(7)[1]
        summon.LimitNum, summon.SurviveTime = 4, 2500
        summon.ObjectData = fight.FightModel:GetBattleData(1, 1):GetObjectDatas(0)[1]
        assert(summon.LimitNum == 4 and summon.SurviveTime == 2500 and summon.ObjectData.Id == 1101)
    )");
}

} // namespace
} // namespace Vantor
