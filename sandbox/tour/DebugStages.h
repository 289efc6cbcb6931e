#pragma once

#include "sandbox/tour/Stages.h"

namespace Nimbus::Tour {

/// With the developer switch on: the picker takes the debug configuration, the whitelisted client uploads a batch of
/// its log lines, the debug panel's switch opens its button grid, where the quality button sets the highest quality,
/// and the frame meter shows a rate.
std::vector<Stage> DebugStages(const TourSettings& settings);

} // namespace Nimbus::Tour
