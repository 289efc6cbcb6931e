/*
 * Computes a battle on the calling thread by waiting for its data, starting it and ticking it
 * until it is over. Both loops ask on each turn whether the client is quitting, and a
 * std::exception from any step is logged and turned into false.
 */
#include "battle/flow/HiddenFight.h"

#include "battle/flow/FightManage.h"
#include "battle/flow/FightPorts.h"
#include "battle/skills/SkillConfigManager.h"
#include "tables/managers/DBConfigManager.h"

#include <thread>

namespace Vantor {

namespace {

constexpr std::chrono::milliseconds PollInterval{5};

bool WaitForBattleData() {
    // The order matters: PreLoad is not called before the tables are loaded, and then once per
    // turn until it returns true.
    while (!DBConfigManager::Instance().IsFightCfgLoaded() || !SkillConfigManager::Instance().PreLoad()) {
        if (FightServices::Get().IsQuitting()) {
            return false;
        }
        std::this_thread::sleep_for(PollInterval);
    }
    return true;
}

bool IsImitateOver(FightManage& fight) {
    const SyncTimeUtils& clock = fight.SyncTimeUtils();
    // Widened before the multiplication, so the product is not cut to 32 bits: 300 frames at an
    // interval of 50 give 15000.
    const std::uint64_t elapsed = std::uint64_t{clock.Frame()} * clock.LogicInterval();
    return FightModes::IsImitate(fight.BattleMode()) &&
           (fight.IsWaitImitate() || elapsed >= fight.FightModel().SecondLimit);
}

bool RunToEnd(FightManage& fight) {
    while (!fight.IsEnd()) {
        if (FightServices::Get().IsQuitting()) {
            return false;
        }
        fight.Tick();
        if (IsImitateOver(fight)) {
            LogSystem::Info("a hidden imitate battle stops in frame {0}", fight.SyncTimeUtils().Frame());
            break;
        }
    }
    return true;
}

} // namespace

bool ComputeHiddenFight(FightManage& fight) {
    try {
        if (!WaitForBattleData()) {
            return false;
        }
        fight.ResetDisplayData();
        return fight.StartGame() && RunToEnd(fight);
    } catch (const std::exception& error) {
        const FightModel& model = fight.FightModel();
        LogSystem::Error("battle {0} failed in frame {1}: {2}", model.GetBattleId(model.CurBattleTimes),
                         fight.SyncTimeUtils().Frame(), error.what());
        return false;
    }
}

} // namespace Vantor
