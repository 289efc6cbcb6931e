#pragma once

#include "sandbox/tour/Stages.h"

namespace Nimbus::Tour {

/// The dialogue that the town's story opens after the first battle: the hero's line with his avatar on the left, the
/// guard's on the right, the guard's choice, the line that the choice leads to, and the story's end, at which its Lua
/// callback has run and the trainer walks where the story sent him.
std::vector<Stage> DialogueStages();

} // namespace Nimbus::Tour
