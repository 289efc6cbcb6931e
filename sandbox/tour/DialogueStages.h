#pragma once

#include "sandbox/tour/Stages.h"

namespace Nimbus::Tour {

/// The sample dialogue, opened through the plot queue: the hero's line with his avatar on the left, the guard's on
/// the right, the guard's choice and the line that the choice leads to.
std::vector<Stage> DialogueStages();

} // namespace Nimbus::Tour
