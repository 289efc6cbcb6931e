#pragma once

#include "sandbox/tour/Stages.h"

namespace Nimbus::Tour {

/// The boss fight that the battle window asks for: the boss enters alone over a bar of three bars, and loses the
/// first of them to the player's line, whose ultimates `tap` asks for.
std::vector<Stage> BossStages(const Delegate<void()>& tap);

} // namespace Nimbus::Tour
