#pragma once

#include "sandbox/tour/Stages.h"

namespace Nimbus::Tour {

/// The loading view of the switch that the game server's map message set going, over the old scene.
Stage SwitchingStage();

/// Whether the server's switch has put the trainer in the town: its kind, its one report of the map entered, its day
/// part, and its NPCs with their name plates.
bool EnteredTheTown(const TourSettings& settings);

/// Whether the trainer has come back to the town whole, with one map entered since `entries`.
bool BackInTheTown(const TourSettings& settings, int entries);

} // namespace Nimbus::Tour
