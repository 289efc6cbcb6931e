/*
 * Records what reaches the game server's handlers and lets a test read the reports among it. The
 * handlers and the test share m_arrivals, so it is touched only under m_mutex. Both handlers are
 * registered before the server starts and the client connects, so neither kind of packet can
 * arrive unhandled.
 */
#include "tests/battle/view/ReportedBattle.h"

#include "net/GameClient.h"
#include "net/NetworkHelper.h"
#include "net/Protocol.h"
#include "net/messages/Entity.pb.h"
#include "net/messages/ProtoBufHelper.h"
#include "tests/support/net/GameConnection.h"

namespace Vantor {

using namespace Nimbus;
using battle::protobuff::CBattleEnd;
using entity::protobuff::CAction;

namespace {

// Skips the sub-command in front of the message. The view points into the packet and must not
// outlive it.
std::string_view BodyOf(const NetPacket& packet) {
    return std::string_view(packet.Message()).substr(sizeof packet.Head.SCommand);
}

} // namespace

ReportedBattle::ReportedBattle() {
    m_game.On(CommandOf(ES_Protocol::SC_BATTLE_END), CBattleEnd::BATTLEENDMSG_OVER,
              [this](Sandbox::Connection&, NetPacket& packet) {
                  const std::lock_guard lock(m_mutex);
                  m_arrivals.emplace_back(ProtoBufHelper::Deserialize<Report>(BodyOf(packet)));
              });
    m_game.On(CommandOf(ES_Protocol::CS_First_ReqAllData), CAction::CREATE_BATTLE,
              [this](Sandbox::Connection&, NetPacket&) {
                  const std::lock_guard lock(m_mutex);
                  m_arrivals.emplace_back(Marker{});
              });
    m_game.Start();
    ConnectGameSocket(std::make_shared<GameClientHost>(), m_game.Port());
}

ReportedBattle::~ReportedBattle() {
    // Runs before the members are destroyed, so the client is shut down while the server still
    // exists.
    NetworkHelper::Shutdown();
}

// Gives a copy, so callers can go through it without holding the lock.
std::vector<ReportedBattle::Arrival> ReportedBattle::Arrivals() {
    const std::lock_guard lock(m_mutex);
    return m_arrivals;
}

std::vector<ReportedBattle::Report> ReportedBattle::ReportsSoFar() {
    // Markers of earlier calls stay in the list. After two of them, this call has to wait for a
    // third.
    const std::size_t markers = std::ranges::count_if(
        Arrivals(), [](const Arrival& arrival) { return std::holds_alternative<Marker>(arrival); });
    GameClient::SendCreateBattle(1);
    // The socket keeps the order, so every report sent before the marker is in when it is.
    EXPECT_TRUE(StepUntil([&] {
        return std::ranges::count_if(Arrivals(), [](const Arrival& arrival) {
                   return std::holds_alternative<Marker>(arrival);
               }) > static_cast<std::ptrdiff_t>(markers);
    }));
    std::vector<Report> reports;
    for (const Arrival& arrival : Arrivals()) {
        if (const Report* report = std::get_if<Report>(&arrival)) {
            reports.push_back(*report);
        }
    }
    return reports;
}

bool ReportedBattle::RunToFrame(std::uint32_t frame) {
    // A clock already at the frame gives true without a step, even if the battle has stopped.
    while (LogicFrame() < frame) {
        if (!world.IsTick()) {
            return false;
        }
        FixedStep();
    }
    return true;
}

} // namespace Vantor
