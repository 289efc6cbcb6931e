#pragma once

#include "net/messages/Battle.pb.h"

#include <array>
#include <map>

namespace Nimbus::Sandbox {

/// The id of the sandbox's player.
inline constexpr std::uint32_t PlayerId = 1000001;

struct GamePacket {
    std::uint16_t command = 0;
    std::uint16_t sub = 0;
    std::string body;

    /// As it stands in a recording.
    std::string Recorded() const;
};

/// All that the server sends for one battle.
struct BattleSetup {
    battle::protobuff::CMapCut::stInitRole parameters;
    /// The attackers and the defenders.
    std::array<battle::protobuff::CFighterInfo::struEudFtGroupInfo, 2> sides;
    battle::protobuff::CFighterInfo::stSummonFighterGroupList summons;

    std::vector<GamePacket> Packets() const;
    /// Those packets, and the client's result if there is one.
    std::string Recording(const battle::protobuff::CBattleEnd::stBattleEnd* result = nullptr) const;
};

/// A series of battles. Each pair of lists holds the attackers and then the defenders.
struct SeriesPlan {
    using Lists = std::array<std::vector<std::uint32_t>, 2>;

    std::uint32_t instance = 0;
    std::uint32_t map = 0;
    std::uint32_t mode = 0;
    std::uint32_t seconds = 0;
    std::uint32_t playerCamp = 1;
    Lists cards;
    Lists halos;
    /// The heroes of each battle, by slot.
    std::vector<Lists> battles;
};

/// The sample heroes and series, from "heroes.json" and "series.json". A file that is missing or wrong throws.
class BattleCatalog {
public:
    /// Those of the source tree.
    BattleCatalog();
    explicit BattleCatalog(const std::string& folder);

    /// The series of an instance template; the first one stands in for all that have none.
    const SeriesPlan& Plan(std::uint32_t instance) const;
    /// The battles have consecutive ids. A fighter's is its battle index, its camp and its slot: 2104.
    std::vector<BattleSetup> Build(const SeriesPlan& plan, std::uint32_t firstBattleId) const;

private:
    struct Hero {
        battle::protobuff::CFighterInfo::stEudFighter fighter;
        /// What it summons, but for the fighter, and which hero that is.
        battle::protobuff::CFighterInfo::stSummonFighterGroup summon;
        std::uint32_t summonedHero = 0;
    };

    const Hero& Find(std::uint32_t heroId) const;
    void AddSide(BattleSetup& setup, const SeriesPlan& plan, std::uint32_t camp) const;

    std::map<std::uint32_t, Hero> m_heroes;
    std::vector<SeriesPlan> m_plans;
};

} // namespace Nimbus::Sandbox
