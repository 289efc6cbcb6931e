#pragma once

#include "sandbox/tour/Stages.h"

namespace Nimbus::Tour {

/// The ultimate of an attacker, cast by touching its icon as soon as one is ready: the darkened arena with the enlarged
/// caster and its aura on top, and every other fighter frozen.
Stage UltimateStage();
/// The scene camera darkens the arena, as it does while an ultimate plays.
bool ArenaDark();
/// Touches the first icon of the player's side whose fighter's ultimate is ready, as a player does; false when none is.
bool TouchReadyIcon();

} // namespace Nimbus::Tour
