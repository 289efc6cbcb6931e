#pragma once

#include "sandbox/tour/Stages.h"

namespace Nimbus::Tour {

/// The end of the watched battle, in which the player taps the ready ultimates: its winners play their win clip, and
/// the result that the game server received says what a battle computed here without the screen says, from the same
/// set-up and with the same ultimates. `listen` begins listening to the fighters' clips, and `tap` taps once in a
/// while; the stage taps too.
struct WonStage {
    Delegate<void()> listen;
    Delegate<void()> tap;
    Stage stage;
};

WonStage MakeWonStage(const TourSettings& settings);

} // namespace Nimbus::Tour
