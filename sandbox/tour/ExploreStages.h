#pragma once

#include "sandbox/tour/Stages.h"

#include <vector>

namespace Nimbus::Tour {

/// The exploration map, entered through the field's transfer point as a player would: its board under the fog.
std::vector<Stage> ExploreStages();

} // namespace Nimbus::Tour
