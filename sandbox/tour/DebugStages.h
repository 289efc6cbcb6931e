#pragma once

#include "sandbox/tour/Stages.h"

namespace Nimbus::Tour {

/// With the developer switch on: the debug panel's switch opens its button grid, where the quality button sets the
/// highest quality, and the frame meter shows a rate.
std::vector<Stage> DebugStages();

} // namespace Nimbus::Tour
