#pragma once

namespace Nimbus {

/// Makes the fog's components known to templates and scripts.
void RegisterWorldFogComponents();

} // namespace Nimbus
