#pragma once

#include "sandbox/battles/BattleRecord.h"

namespace Vantor {
class FightManage;
}

namespace Nimbus::Sandbox {

using BattleEnd = battle::protobuff::CBattleEnd::stBattleEnd;

/// Fills a new manager's model with the battles of a series, as the handlers would, and makes the first one current.
void SetUpSeries(Vantor::FightManage& fight, const std::vector<BattleSetup>& series);

/// The end message of the battle that `received` ends, computed with no presentation from the series that holds it,
/// with the player's ultimates asked for after the logic frames in which `received` records them: all that the game
/// server has to check a result. Throws `std::invalid_argument` when the series has no such battle.
BattleEnd ReplayBattle(const std::vector<BattleSetup>& series, const BattleEnd& received);

/// Empty when `computed` serialises to `received`; else the first field that differs, or that only the bytes do.
std::string EndDifference(std::string_view received, const BattleEnd& computed);

/// What the replays of a file of records found.
struct RecordsChecked {
    std::size_t alike = 0;
    /// One for each line that could not be read or whose replay differs, naming the line and the battle.
    std::vector<std::string> failures;
};

/// Replays each line, as `BattleRecord::ToLine` writes them, and compares the end message that it builds with the
/// recorded one byte for byte.
RecordsChecked CheckRecords(std::string_view text);

} // namespace Nimbus::Sandbox
