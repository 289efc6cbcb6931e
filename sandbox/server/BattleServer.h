#pragma once

#include "sandbox/battles/BattleCatalog.h"
#include "sandbox/battles/BattleRecord.h"
#include "sandbox/server/PacketServer.h"

namespace Nimbus::Sandbox {

/// The battles of the game server: it sets a series up when asked, confirms each result, and keeps each battle that
/// has one as a recording. It must outlive the packet server's threads. Any thread.
class BattleServer {
public:
    using Result = battle::protobuff::CBattleEnd::stBattleEnd;

    struct Statistic {
        std::uint16_t kind = 0;
        std::uint32_t battleId = 0;
        std::string json;
    };

    /// The first battle has this id. The ids seed the battles, so every run of the server has the same ones.
    static constexpr std::uint32_t FirstBattleId = 7001;

    void AddHandlers(PacketServer& game);
    /// The next series set up has this many fighters a side, too many for the client to report its end, which it
    /// therefore refuses.
    static constexpr int OversizedSide = 150;
    void OversizeNextSetUp();

    /// In the order received.
    std::vector<Result> Results() const;
    std::vector<Statistic> Statistics() const;
    /// Each result with the series that it ends, in the order received.
    std::vector<BattleRecord> Records() const;
    /// By the file name in the battle's set-up.
    std::optional<std::string> Recording(const std::string& name) const;

private:
    void OnCreateBattle(Connection& client, std::string_view body);
    void OnResult(Connection& client, std::string_view body);
    void OnStatistic(std::uint16_t kind, std::string_view body);
    /// All the battles set up with this one. Under the lock.
    std::vector<BattleSetup> SeriesOf(const BattleSetup& battle) const;

    BattleCatalog m_catalog;
    mutable std::mutex m_mutex;
    std::uint32_t m_nextBattleId = FirstBattleId;
    std::map<std::uint32_t, BattleSetup> m_battles;
    std::vector<Result> m_results;
    std::vector<BattleRecord> m_records;
    std::vector<Statistic> m_statistics;
    std::map<std::string, std::string> m_recordings;
    bool m_oversizeNext = false;
};

} // namespace Nimbus::Sandbox
