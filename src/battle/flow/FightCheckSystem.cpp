/*
 * Runs series of battles on worker threads with a pool of reusable managers. Init picks the
 * current manager, the caller fills it, and TickFight hands it to a worker. The worker computes
 * one battle and puts the manager on a locked list, from which Tick takes it back on the main
 * thread. Collect then reports the result and either queues the next battle of the series or
 * returns the manager to the pool.
 */
#include "battle/flow/FightCheckSystem.h"

#include "battle/flow/FightEndDataHelper.h"
#include "battle/flow/FightManage.h"
#include "battle/flow/FightPorts.h"
#include "battle/flow/HiddenFight.h"

#include <algorithm>

namespace Vantor {

FightCheckSystem::FightCheckSystem() = default;
FightCheckSystem::~FightCheckSystem() = default;

void FightCheckSystem::Init() {
    // The thread flag doubles as the mark of an idle manager: Free sets it and Init clears it.
    const auto idle =
        std::ranges::find_if(m_fights, [](const PooledFight& pooled) { return pooled.fight->IsThread(); });
    if (idle != m_fights.end()) {
        m_fight = &*idle;
        m_fight->hasStarted = false;
        m_fight->fight->Reset(true);
        m_fight->fight->SetIsThread(false);
        return;
    }
    // Growing a deque at its end leaves its elements in place, so the pointers held by workers and
    // listeners stay valid.
    m_fight = &m_fights.emplace_back();
    m_fight->fight = std::make_unique<FightManage>(false);
    FightManage& fight = *m_fight->fight;
    fight.Init(FightManage::StandardRenderInterval);
    fight.ShowActionManager().SetEnable(false);
    fight.FightSignal().fightEnd().AddListener({m_fight, &PooledFight::FightEnd});
}

void FightCheckSystem::Reset() {
    // Nothing else would free one whose set-up was broken off.
    if (m_fight && !m_fight->hasStarted) {
        Free(*m_fight);
    }
    m_isRuning = false;
    m_fight = nullptr;
}

FightManage* FightCheckSystem::Fight() const {
    return m_fight ? m_fight->fight.get() : nullptr;
}

FightManage* FightCheckSystem::FightToSetUp() const {
    if (m_fight && m_fight->hasStarted) {
        LogSystem::Error("set-up data came after its check fight had started, and is dropped");
        return nullptr;
    }
    return Fight();
}

void FightCheckSystem::TickFight(FightManage& fight) {
    const auto pooled = std::ranges::find(m_fights, &fight, [](const PooledFight& each) { return each.fight.get(); });
    if (pooled == m_fights.end() || pooled->hasStarted || fight.IsThread()) {
        LogSystem::Error("only a check fight that is being set up can be started");
        return;
    }
    // It stays set after the series is over, until Init reuses the manager. Reset therefore does
    // not free a started manager a second time.
    pooled->hasStarted = true;
    QueueBattle(*pooled);
}

void FightCheckSystem::QueueBattle(PooledFight& pooled) {
    m_isRuning = true;
    FightServices::Get().QueueWorkItem([this, &pooled] {
        // A failed computation discards any result that was already noted, so that Collect sees
        // the failure.
        if (!ComputeHiddenFight(*pooled.fight)) {
            pooled.result.reset();
        }
        // This is the handover and has to come last: once the entry is listed, the main thread may
        // reset the manager.
        const std::lock_guard lock(m_lockObj);
        m_fightCheckDatas.push_back(&pooled);
    });
}

void FightCheckSystem::PooledFight::FightEnd(FightManage* /*fightManage*/, std::uint32_t winCamp,
                                             std::uint32_t elapseTime) {
    result = FightCheckData{winCamp, elapseTime};
}

void FightCheckSystem::Tick() {
    std::vector<PooledFight*> finished;
    {
        // Swapping keeps the lock short, and workers can deliver while the reports are being made.
        const std::lock_guard lock(m_lockObj);
        finished.swap(m_fightCheckDatas);
    }
    for (PooledFight* pooled : finished) {
        Collect(*pooled);
    }
}

void FightCheckSystem::Collect(PooledFight& pooled) {
    FightManage& fight = *pooled.fight;
    // Taking the result out leaves none behind for the next battle of the series.
    const std::optional<FightCheckData> result = std::exchange(pooled.result, std::nullopt);
    if (result) {
        // An error while reporting is logged and does not stop the series.
        try {
            SendBattleEnd(fight, result->WinCamp, result->ElapseTime);
            FightManage::Instance().FightSignal().fightResult().Dispatch(
                result->WinCamp, result->ElapseTime, fight.ShareCamp(FightCamp::Atk), fight.ShareCamp(FightCamp::Def));
        } catch (const std::exception& error) {
            LogSystem::Error("reporting a check fight failed: {0}", error.what());
        }
    }
    FightModel& model = fight.FightModel();
    // With 3 battles in total and the second just finished, the counter goes to 3 and one more is
    // queued; after that the manager is freed. A battle without a result ends the series early.
    if (result && model.CurBattleTimes < model.TotalBattleTimes) {
        ++model.CurBattleTimes;
        fight.Reset(false);
        QueueBattle(pooled);
    } else {
        m_isRuning = false;
        Free(pooled);
    }
}

void FightCheckSystem::Free(PooledFight& pooled) {
    pooled.fight->Reset(true);
    pooled.fight->SetIsThread(true);
}

} // namespace Vantor
