#pragma once

namespace Nimbus {

/// The players and effect add-ons, and the clips and controllers that bundles hold for them.
void RegisterAnimationComponents();

} // namespace Nimbus
