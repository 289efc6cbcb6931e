#pragma once

#include "sandbox/battles/BattleCatalog.h"

namespace Nimbus::Sandbox {

/// One battle as the game server saw it, for another process to replay: what it sent to set up the battle's series,
/// and the end message that it received.
struct BattleRecord {
    std::vector<BattleSetup> series;
    /// The body of the end message, as it came.
    std::string end;

    /// The series' packets as they were sent and then the end message, each in hex, with a space between.
    std::string ToLine() const;
    /// Throws `std::invalid_argument` or `std::runtime_error` saying what is wrong.
    static BattleRecord FromLine(std::string_view line);
};

} // namespace Nimbus::Sandbox
