#pragma once

#include "sandbox/tour/Stages.h"

namespace Nimbus::Tour {

/// Skills at work, all in one picture: a shot in flight, a hit effect, a damage number over a head and a shortened
/// bar. The battle is then paused.
Stage SkillsStage();

} // namespace Nimbus::Tour
