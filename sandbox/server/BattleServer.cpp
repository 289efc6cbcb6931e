/*
 * Sets up series of battles for clients and takes in their results and statistics. OnCreateBattle
 * stores each battle by its id and sends its packets; OnResult later finds the battle by that id,
 * keeps the result, the record and the recording, and confirms. The handlers run on the packet
 * server's threads and share the maps and lists with the getters, so each takes the mutex, while
 * SeriesOf relies on its caller's lock.
 */
#include "sandbox/server/BattleServer.h"

#include "framework/log/front/LogSystem.h"
#include "net/Protocol.h"
#include "net/messages/Entity.pb.h"
#include "net/messages/ProtoBufHelper.h"

#include <utility>

namespace Nimbus::Sandbox {

using namespace battle::protobuff;
using entity::protobuff::CAction;
using ProtoBufHelper::Deserialize;

namespace {

constexpr std::uint16_t EndCommand = CommandOf(ES_Protocol::SC_BATTLE_END);

std::string_view BodyOf(const NetPacket& packet) {
    // Skips the sub-command at the front of the message; substr throws std::out_of_range for a
    // message shorter than that.
    return std::string_view(packet.Message()).substr(sizeof packet.Head.SCommand);
}

/// Copies of the side's first fighter, each with an id of its own.
void Oversize(CFighterInfo::struEudFtGroupInfo& side) {
    auto& fighters = *side.mutable_vecbatfighter();
    // The side must have at least one fighter.
    const CFighterInfo::stEudFighter first = fighters[0];
    // Fighters already there stay as they are, and a side of 150 or more is left alone.
    for (int index = fighters.size(); index < BattleServer::OversizedSide; ++index) {
        CFighterInfo::stEudFighter& copy = *fighters.Add();
        copy = first;
        // For a first fighter with id 7, index 1 gives 7 * 150 + 1 = 1051 and index 149 gives
        // 1199. Id 8 would start from 1200, so copies of different first fighters do not clash.
        copy.set_idrole(first.idrole() * BattleServer::OversizedSide + static_cast<std::uint32_t>(index));
    }
}

} // namespace

void BattleServer::AddHandlers(PacketServer& game) {
    game.On(CommandOf(ES_Protocol::CS_First_ReqAllData), CAction::CREATE_BATTLE,
            [this](Connection& client, NetPacket& packet) { OnCreateBattle(client, BodyOf(packet)); });
    game.On(EndCommand, CBattleEnd::BATTLEENDMSG_OVER,
            [this](Connection& client, NetPacket& packet) { OnResult(client, BodyOf(packet)); });
    for (std::uint16_t kind = CMsgStatistical::SubType_MIN; kind <= CMsgStatistical::SubType_MAX; ++kind) {
        // The kind is captured by copy, so that one method serves all kinds and still records
        // which one came.
        game.On(CommandOf(ES_Protocol::SC_BATTLE_STATISTIC), kind,
                [this, kind](Connection& /*client*/, NetPacket& packet) { OnStatistic(kind, BodyOf(packet)); });
    }
}

void BattleServer::OnCreateBattle(Connection& client, std::string_view body) {
    const SeriesPlan& plan = m_catalog.Plan(Deserialize<CAction::Info>(body).data());
    // Held for the whole series, so that its ids follow one another without a gap, as SeriesOf
    // needs.
    const std::lock_guard lock(m_mutex);
    for (BattleSetup& setup : m_catalog.Build(plan, m_nextBattleId)) {
        // Done before the battle is stored and sent, so that the kept set-up and the client's are
        // the same.
        if (m_oversizeNext) {
            Oversize(setup.sides[0]);
            Oversize(setup.sides[1]);
        }
        // Stored before its packets go out, so that a result finds its battle.
        m_battles[m_nextBattleId++] = setup;
        for (const GamePacket& packet : setup.Packets()) {
            client.Send(packet.command, packet.sub, packet.body);
        }
    }
    // Cleared after the loop, so that every battle of the series is oversized and not just the
    // first.
    m_oversizeNext = false;
}

void BattleServer::OversizeNextSetUp() {
    const std::lock_guard lock(m_mutex);
    m_oversizeNext = true;
}

void BattleServer::OnResult(Connection& client, std::string_view body) {
    const auto result = Deserialize<Result>(body);
    const std::lock_guard lock(m_mutex);
    const auto battle = m_battles.find(result.idbattle());
    // Nothing is kept and no confirmation is sent for an unknown battle.
    if (battle == m_battles.end()) {
        LogSystem::Error("game: a result came for battle {0}, which was never set up", result.idbattle());
        return;
    }
    LogSystem::Info("game: camp {0} won battle {1} in {2} s", result.sturesult().ucwincamp(), result.idbattle(),
                    result.sturesult().dwtotaltime());
    m_results.push_back(result);
    // The body is kept as it came, not serialised again, because CheckRecords compares the bytes.
    m_records.push_back({SeriesOf(battle->second), std::string(body)});
    // A second result of the same battle replaces its recording but adds another entry to the
    // results and records.
    m_recordings[battle->second.parameters.szrecfilename()] = battle->second.Recording(&result);
    CBattleEnd::stBattleID confirmation;
    confirmation.set_idbattle(result.idbattle());
    // Sent once everything is stored, so that whoever sees the confirmation can find the result.
    client.Send(EndCommand, CBattleEnd::BATTLEENDMSG_OVER, ProtoBufHelper::Serialize(confirmation));
}

void BattleServer::OnStatistic(std::uint16_t kind, std::string_view body) {
    const auto message = Deserialize<CMsgStatistical::stBattleStatistical>(body);
    const std::lock_guard lock(m_mutex);
    m_statistics.push_back({kind, message.idbattle(), message.szjson()});
}

std::vector<BattleServer::Result> BattleServer::Results() const {
    const std::lock_guard lock(m_mutex);
    return m_results;
}

std::vector<BattleSetup> BattleServer::SeriesOf(const BattleSetup& battle) const {
    const CMapCut::stInitRole& parameters = battle.parameters;
    // The place in the series counts from 1: battle 7005 as the second of three gives 7005 + 1 - 2
    // = 7004, so the series is 7004 to 7006.
    const std::uint32_t first = parameters.idbattle() + 1 - parameters.ncurbattletimes();
    std::vector<BattleSetup> series;
    for (std::uint32_t id = first; id < first + parameters.nbattletimes(); ++id) {
        // Throws std::out_of_range if a battle of the series was not stored.
        series.push_back(m_battles.at(id));
    }
    return series;
}

std::vector<BattleRecord> BattleServer::Records() const {
    const std::lock_guard lock(m_mutex);
    return m_records;
}

std::vector<BattleServer::Statistic> BattleServer::Statistics() const {
    const std::lock_guard lock(m_mutex);
    return m_statistics;
}

std::optional<std::string> BattleServer::Recording(const std::string& name) const {
    const std::lock_guard lock(m_mutex);
    const auto found = m_recordings.find(name);
    return found == m_recordings.end() ? std::nullopt : std::optional(found->second);
}

} // namespace Nimbus::Sandbox
