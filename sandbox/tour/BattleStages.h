#pragma once

#include "sandbox/tour/Stages.h"

namespace Nimbus::Tour {

/// The battles that the player watches from the battle window: the two lines in the arena, an ultimate, a shot in
/// flight, a pause, the first kill, the win and a second battle that starts clean, each arena cleared after it.
std::vector<Stage> BattleStages(const TourSettings& settings);

} // namespace Nimbus::Tour
