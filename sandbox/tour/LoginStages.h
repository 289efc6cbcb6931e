#pragma once

#include "sandbox/tour/Stages.h"
#include "sandbox/tour/input/LoginInput.h"

namespace Nimbus::Tour {

/// From the login window through the server list and the account window into the game: the login window with the
/// stand-in's list, the server list on a zone tab, the account window with the typed account and masked word.
std::vector<Stage> LoginWindowStages();
/// The town reached through the login: the login windows are closed and the game server counted re-keyed packets.
Stage EnteredStage(const TourSettings& settings);
/// A second run on the same data folder: the login window shows the stored server, and one press enters the town.
std::vector<Stage> SecondPassStages();
/// The same, with a stage where the login has ended and the switch into the town begins.
std::vector<Stage> WatchedSecondPassStages();

} // namespace Nimbus::Tour
