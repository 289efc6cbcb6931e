#pragma once

#include "battle/flow/FightRecords.h"
#include "net/messages/Battle.pb.h"

namespace Vantor {

class FightManage;

/// A fighter that the server sent, with its record.
struct ReportedFighter {
    const FightObjectEudData* record = nullptr;
    const UserInfo* user = nullptr;
};

/// Builds the report of a battle that has ended and not yet been reset.
namespace FightEndDataHelper {

using AwardGroup = battle::protobuff::CBattleEnd::stAwardFightGroup;
using Steps = google::protobuf::RepeatedPtrField<battle::protobuff::CBattleEnd::stBattleStep>;

/// It uses up the battle's tower record, and a won tower battle leaves its rewards in the model's `Param2`.
BattleEndMessage GetBattleEndData(FightManage& fightManage, std::uint32_t winCamp, std::uint32_t elapseTime);
/// Appends the recorded ultimates, newest first.
void SetFightEndStepList(const FightManage& fightManage, std::uint32_t battleTimes, Steps& steps);
AwardGroup GetFightEndGroupData(const FightManage& fightManage, std::uint32_t battleTimes, std::uint32_t camp,
                                std::uint32_t winCamp);
/// The tower rewards earned, one bit for each level of box; the lowest is always set.
std::uint32_t CheckFightEndDataByResult(std::uint32_t layerId, std::uint32_t winCamp, std::uint32_t elapseTime,
                                        const AwardGroup& attackers, const AwardGroup& defenders,
                                        FightManage& fightManage);

/// The fighters of a camp's first wave that took part, in the server's order.
std::vector<ReportedFighter> GetReportedFighters(const FightManage& fightManage, std::uint32_t battleTimes,
                                                 std::uint32_t camp);
/// The group id of a camp; 0 if it has no side.
std::uint32_t GetOwnId(const FightManage& fightManage, std::uint32_t battleTimes, std::uint32_t camp);

} // namespace FightEndDataHelper

/// Main thread only. The first reports a battle, and keeps the message in the shown battle's model; the second sends a
/// kept one again. Scripts find both on `GameClient`.
void SendBattleEnd(FightManage& fightManage, std::uint32_t winCamp, std::uint32_t elapseTime);
void SendBattleEnd(std::uint32_t battleTimes);

} // namespace Vantor
