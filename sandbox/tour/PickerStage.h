#pragma once

#include "sandbox/tour/Stages.h"

namespace Nimbus::Tour {

/// The config picker of a debug start-up: its list from the stand-in file host, on which the first entry is clicked,
/// and the chosen configuration in its text, which is confirmed. The platform configuration that the tour writes
/// must switch debug mode on and name the stand-ins' file host as "PlatformCfgListHost".
std::vector<Stage> PickerStages();

} // namespace Nimbus::Tour
