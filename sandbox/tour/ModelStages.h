#pragma once

#include "sandbox/tour/Stages.h"

namespace Nimbus::Tour {

/// The battle window's avatar container, dragged 100 pixels to the left, which turns the trainer by 30 degrees.
Stage AvatarDragStage();

} // namespace Nimbus::Tour
