#pragma once

#include "sandbox/tour/Stages.h"

namespace Nimbus::Tour {

/// The loading window while the town loads.
Stage LoadingStage();
/// The message box that the battle button opens, and the wait window behind which its confirm asks for a battle.
std::vector<Stage> MessageBoxStages();
/// The flow message of a battle result, and the battle window's count-down.
std::vector<Stage> ResultNoticeStages();

} // namespace Nimbus::Tour
