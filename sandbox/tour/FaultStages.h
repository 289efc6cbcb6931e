#pragma once

#include "sandbox/tour/Stages.h"

#include <string>
#include <vector>

namespace Nimbus::Tour {

/// The faults that a player meets off the road, from the town on: a battle too large to report, a story
/// that loops for ever and outgrows its text, the game server lost, and a login server that answers garbage.
std::vector<Stage> FaultStages(const TourSettings& settings);
/// From the privacy clause into the town, and then the faults.
std::vector<Stage> FaultRouteStages(const TourSettings& settings);
/// The error lines that those faults cause, each of which must be logged exactly once.
std::vector<std::string> FaultErrors();

} // namespace Nimbus::Tour
