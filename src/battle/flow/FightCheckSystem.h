#pragma once

#include "base/Trackable.h"
#include "framework/singleton/Singleton.h"

#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

namespace Vantor {

class FightManage;

/// Computes battles that play themselves on workers, and reports them. Main thread only; it may be destroyed only once
/// the workers have stopped.
class FightCheckSystem final : public Nimbus::NBSingleton<FightCheckSystem>, public Nimbus::Trackable {
public:
    static FightCheckSystem& Instance() { return instance(); }
    ~FightCheckSystem();

    /// Makes an idle or new manager current, for a new series.
    void Init();
    /// Forgets the current one. A series that has started goes on.
    void Reset();
    /// The current manager, or null. Once its series has started it belongs to a worker.
    FightManage* Fight() const;
    /// The same, but null and logged once its series has started.
    FightManage* FightToSetUp() const;
    bool IsRuning() const { return m_isRuning; }
    void SetIsRuning(bool value) { m_isRuning = value; }
    std::size_t PoolSize() const { return m_fights.size(); }

    /// Starts the series of one of its managers, once.
    void TickFight(FightManage& fight);
    /// Once in every fixed step: reports the finished battles, and starts those that follow them.
    void Tick();

private:
    struct FightCheckData {
        std::uint32_t WinCamp = 0;
        std::uint32_t ElapseTime = 0;
    };

    struct PooledFight : Trackable {
        std::unique_ptr<FightManage> fight;
        bool hasStarted = false;
        /// None for a battle that failed.
        std::optional<FightCheckData> result;

        /// On the worker, inside the last frame.
        void FightEnd(FightManage* fightManage, std::uint32_t winCamp, std::uint32_t elapseTime);
    };

    friend class Nimbus::NBSingleton<FightCheckSystem>;
    FightCheckSystem();

    void QueueBattle(PooledFight& pooled);
    void Collect(PooledFight& pooled);
    static void Free(PooledFight& pooled);

    bool m_isRuning = false;
    std::deque<PooledFight> m_fights;
    PooledFight* m_fight = nullptr;
    std::mutex m_lockObj;
    /// Those that their workers have let go of.
    std::vector<PooledFight*> m_fightCheckDatas;
};

} // namespace Vantor
