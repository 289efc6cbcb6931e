#pragma once

namespace Nimbus {

/// Makes the delayed display, the count-down and the cursor-mode handlers known by name to templates and scripts.
void RegisterDelayComponents();

} // namespace Nimbus
