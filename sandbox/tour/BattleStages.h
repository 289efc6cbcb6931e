#pragma once

#include "sandbox/tour/Stages.h"

namespace Nimbus::Tour {

/// A battle that the player watches from the battle window: the two lines in the arena, a shot in flight, then the
/// arena cleared.
std::vector<Stage> BattleStages();

} // namespace Nimbus::Tour
