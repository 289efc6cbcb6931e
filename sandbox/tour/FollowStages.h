#pragma once

#include "sandbox/tour/Stages.h"

namespace Nimbus::Tour {

/// The town's patrol walking its path, the trainer's walk to the exit with his creature behind him, and the field
/// that the exit leads to, where the creature is made anew beside him.
std::vector<Stage> FollowStages(const TourSettings& settings);

} // namespace Nimbus::Tour
