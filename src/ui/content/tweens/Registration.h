#pragma once

namespace Nimbus {

/// Makes the UI's tween and effect components known by their class names.
void RegisterTweenComponents();

} // namespace Nimbus
