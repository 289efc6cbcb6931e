#pragma once

#include "sandbox/tour/Stages.h"

namespace Nimbus::Tour {

/// The route of a client that logs in through the account platform: after the boot, the login finds no stored
/// account and offers the login types; the visitor button leads to the welcome window with its greeting, and the
/// login window enters the game with the token that the account platform issued, which the history keeps as its one
/// record, in a file of its owner's alone.
std::vector<Stage> AccountStages(const TourSettings& settings);

} // namespace Nimbus::Tour
