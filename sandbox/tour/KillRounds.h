#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Nimbus::Tour {

/// Rounds of a start of the client on a data folder that a first run left, each start ended by SIGKILL at a random
/// point of its login or of the switch into the town that follows, and then a plain start that must reach the town.
struct KillRounds {
    int kills = 0;
    unsigned seed = 0;
    /// This program's words for a watched second pass on the data folder; the rounds add none of their own.
    std::vector<std::string> secondPass;
    /// Where each start's log goes; nowhere when empty.
    std::string logFolder;
    /// Empty when the last login was the stored account's by the account login; else what was wrong.
    std::function<std::string()> checkLastLogin;
};

/// Empty when every plain start reached the town with the chosen server and the stored account; else what failed.
std::string RunKillRounds(const KillRounds& rounds);

} // namespace Nimbus::Tour
