#pragma once

#include "sandbox/tour/Stages.h"

#include <cstddef>

namespace Nimbus::Tour {

/// The ultimate of an attacker, cast by touching its icon as soon as one is ready: the darkened arena with the enlarged
/// caster and its aura on top, and every other fighter frozen.
Stage UltimateStage();
/// The scene camera darkens the arena, as it does while an ultimate plays.
bool ArenaDark();
/// Touches the icons of the player's side whose fighters' ultimates are ready, as a player does: one at a time and each
/// in its turn, so that one whose requests are refused (a controlled fighter) keeps none of the others waiting.
class UltimateTouches {
public:
    /// Touches the next ready icon after the one touched last; false when none is ready.
    bool TouchNext();

private:
    std::size_t m_next = 0;
};

} // namespace Nimbus::Tour
