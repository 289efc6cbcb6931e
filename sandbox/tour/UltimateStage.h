#pragma once

#include "sandbox/tour/Stages.h"

namespace Nimbus::Tour {

/// The ultimate of an attacker, asked for as soon as one is ready: the darkened arena with the enlarged caster and its
/// aura on top, and every other fighter frozen.
Stage UltimateStage();
/// The scene camera darkens the arena, as it does while an ultimate plays.
bool ArenaDark();

} // namespace Nimbus::Tour
