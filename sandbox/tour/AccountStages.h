#pragma once

#include "sandbox/tour/Stages.h"

namespace Nimbus::Tour {

/// The route of a client that logs in through the account platform: after the boot, the login finds no stored
/// account and offers the login types.
std::vector<Stage> AccountStages(const TourSettings& settings);

} // namespace Nimbus::Tour
