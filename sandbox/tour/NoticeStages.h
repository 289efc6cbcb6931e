#pragma once

#include "sandbox/tour/Stages.h"

namespace Nimbus::Tour {

/// The loading window while the town loads.
Stage LoadingStage();
/// The message box that the battle button opens, and the wait window behind which its confirm asks for a battle.
std::vector<Stage> MessageBoxStages();
/// The box that tells a battle's outcome, which the player closes.
Stage OutcomeStage();
/// The flow message that sends the trainer on after the dialogue, and the battle window's count-down.
std::vector<Stage> ResultNoticeStages();

} // namespace Nimbus::Tour
