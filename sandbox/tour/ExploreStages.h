#pragma once

#include "sandbox/tour/Stages.h"

#include <vector>

namespace Nimbus::Tour {

/// The exploration map, entered through the field's transfer point as a player would: its board under the fog, the
/// road and room that come into view as the trainer walks into the next room, the one-way road closed behind him,
/// the explored fog kept after leaving it by its way out in the last room and coming back, and the walk across it
/// once more and out to the town.
std::vector<Stage> ExploreStages(const TourSettings& settings);

} // namespace Nimbus::Tour
