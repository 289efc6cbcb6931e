/*
 * Builds a sample battle result message with its numbers at their longest, measures it as protobuf
 * would write it, and refuses the battle if that exceeds the packet limit. Nothing built here is
 * sent; only its size matters.
 */
#include "net/BattleReportLimit.h"

#include "base/Format.h"
#include "net/messages/Battle.pb.h"
#include "net/transport/NetService.h"

#include <limits>

namespace Nimbus::BattleReportLimit {

namespace {

using battle::protobuff::CBattleEnd;

// An unsigned varint takes one byte for the value 1 but five for this one, so real values of such
// a field cannot take more.
constexpr std::uint32_t Widest = std::numeric_limits<std::uint32_t>::max();
constexpr std::size_t SubCommandSize = 2;

// The group is appended even for zero fighters, so an empty side still counts with its own two
// numbers.
void AddSide(CBattleEnd::stBattleEnd& report, std::size_t fighters) {
    CBattleEnd::stAwardFightGroup& side = *report.add_stufightgroup();
    side.set_idfightgroup(Widest);
    side.set_uccamp(Widest);
    for (std::size_t index = 0; index < fighters; ++index) {
        CBattleEnd::stAwardFighter& fighter = *side.add_stfighterlist();
        fighter.set_idhero(Widest);
        fighter.set_idherotype(Widest);
        fighter.set_uslevel(Widest);
        fighter.set_ucposition(Widest);
        fighter.set_dwcurlife(Widest);
        fighter.set_usactionpower(Widest);
        fighter.set_dwmaxlife(Widest);
        fighter.set_uckillnum(Widest);
        fighter.set_dwatkdamage(Widest);
        fighter.set_dwreplylife(Widest);
        fighter.set_dwhurt(Widest);
    }
}

} // namespace

std::size_t WidestPayload(std::size_t attackers, std::size_t defenders) {
    CBattleEnd::stBattleEnd report;
    report.set_idbattle(Widest);
    report.set_dwframeinterval(0);
    CBattleEnd::stBattleResult& result = *report.mutable_sturesult();
    result.set_ubattlemode(Widest);
    result.set_ucwincamp(Widest);
    result.set_dwparam(Widest);
    result.set_dwparam2(Widest);
    result.set_nbattletimes(Widest);
    result.set_ncurbattletimes(Widest);
    result.set_dwtotaltime(Widest);
    AddSide(report, attackers);
    AddSide(report, defenders);
    // The sub-command shares the payload with the message: a message of 100 bytes gives 102.
    return SubCommandSize + report.ByteSizeLong();
}

std::optional<std::string> Refusal(std::uint32_t battleId, std::size_t attackers, std::size_t defenders) {
    const std::size_t widest = WidestPayload(attackers, defenders);
    // A payload of exactly the limit still fits.
    if (widest <= NetService::MAX_CLIENT_PACKET_SIZE) {
        return std::nullopt;
    }
    return Format("The battle {0} is not played: the report of its {1} and {2} fighters may take {3} bytes, and a "
                  "packet carries {4}",
                  battleId, attackers, defenders, widest, NetService::MAX_CLIENT_PACKET_SIZE);
}

} // namespace Nimbus::BattleReportLimit
