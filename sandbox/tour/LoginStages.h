#pragma once

#include "sandbox/tour/Stages.h"

namespace Nimbus::Tour {

/// The account and entry word that the tour types in the account window; the word, being neither the account word
/// nor the developer password, is taken as a token.
inline constexpr char TourAccount[] = "810777";
inline constexpr char TourWord[] = "tk-5581";
/// The server that the tour picks: the second of the first zone, which is open.
inline constexpr char TourServer[] = "区服2";

/// From the login window through the server list and the account window into the game: the login window with the
/// stand-in's list, the server list on a zone tab, the account window with the typed account and masked word.
std::vector<Stage> LoginWindowStages();
/// The town reached through the login: the login windows are closed and the game server counted re-keyed packets.
Stage EnteredStage(const TourSettings& settings);
/// A second run on the same data folder: the login window shows the stored server, and one press enters the town.
std::vector<Stage> SecondPassStages();

} // namespace Nimbus::Tour
