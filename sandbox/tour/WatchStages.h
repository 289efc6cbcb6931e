#pragma once

#include "sandbox/tour/Stages.h"

namespace Nimbus::Tour {

/// Begins a pause of the shown battle, noting where everything stands.
void PauseTheBattle();
/// Thirty frames of pause, in which no logic frame runs and nothing moves; then the battle goes on.
Stage PausedStage();
/// The banner of the battle's first kill, with the killer's and the victim's portraits.
Stage KillFeedStage();
/// A second battle, which starts with nothing left of the first.
Stage AgainStage();

} // namespace Nimbus::Tour
