#pragma once

#include "net/messages/Battle.pb.h"
#include "sandbox/server/PacketServer.h"
#include "tests/battle/view/ShownBattle.h"

#include <mutex>
#include <variant>

namespace Vantor {

/// The shown battle with the game socket connected to a stand-in game server on this machine, which notes the battle
/// reports that reach it, in their order, and each request for a new battle, which the tests send as a marker.
class ReportedBattle : public ShownBattle {
protected:
    using Report = battle::protobuff::CBattleEnd::stBattleEnd;
    struct Marker {};
    using Arrival = std::variant<Report, Marker>;

    ReportedBattle();
    ~ReportedBattle() override;

    /// Sends a marker behind whatever the client has sent so far and gives the reports that came before it.
    std::vector<Report> ReportsSoFar();
    /// Steps logic frames until the clock reads `frame`. False if the battle stops first.
    [[nodiscard]] bool RunToFrame(std::uint32_t frame);

private:
    std::vector<Arrival> Arrivals();

    Nimbus::Sandbox::PacketServer m_game{"game"};
    std::mutex m_mutex;
    std::vector<Arrival> m_arrivals;
};

} // namespace Vantor
