#pragma once

namespace Nimbus {

/// Makes the board's components known to templates and scripts.
void RegisterExploreComponents();

} // namespace Nimbus
