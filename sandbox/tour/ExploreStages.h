#pragma once

#include "sandbox/tour/Stages.h"

#include <vector>

namespace Nimbus::Tour {

/// The exploration map, entered through the field's transfer point as a player would: its board under the fog, the
/// road and room that come into view as the trainer walks into the next room, the one-way road closed behind him,
/// and the explored fog kept after leaving it and coming back.
std::vector<Stage> ExploreStages(const TourSettings& settings);

} // namespace Nimbus::Tour
