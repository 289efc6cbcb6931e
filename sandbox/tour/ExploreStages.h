#pragma once

#include "sandbox/tour/Stages.h"

#include <vector>

namespace Nimbus::Tour {

/// The exploration map, entered through the field's transfer point as a player would: its board under the fog, and
/// the explored fog kept after leaving it and coming back.
std::vector<Stage> ExploreStages(const TourSettings& settings);

} // namespace Nimbus::Tour
